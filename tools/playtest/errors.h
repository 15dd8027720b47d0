#pragma once

#include <fmt/format.h>

#include <stdexcept>

/// The script, or the command line, cannot be understood.
struct ScriptError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The game did not do what the script expects.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Failure(fmt::format(format, std::forward<Args>(args)...));
}
