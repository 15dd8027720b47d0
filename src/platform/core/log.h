#pragma once

#include <fmt/format.h>

#include <functional>
#include <mutex>
#include <string_view>
#include <vector>

/// `Fault` is an error that cut a callback short: a missing reference, a bad index or a non-finite pose.
enum class LogLevel { Info, Warning, Error, Fault };

/// The debug log. Any thread may write to it.
class DebugLog {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    explicit DebugLog(Sink sink = {}) { AddSink(std::move(sink)); }

    void AddSink(Sink sink);
    void SetEnabled(bool on);
    void Write(LogLevel level, std::string_view line);

    template <class... Args>
    void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

private:
    std::mutex mutex;
    std::vector<Sink> sinks;
    bool enabled = true;
};
