#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/ref.h"

/// Something that happens, with handlers bound by the scene. They may come and go while it is being raised.
template <class... Args>
class Event {
public:
    using Id = int;

    Id Add(std::function<void(Args...)> call) {
        handlers.push_back(std::make_shared<Handler>(++lastId, std::move(call)));
        return lastId;
    }

    /// Calls `method` on `target` for as long as that lives: with the event's own arguments when it takes
    /// those, otherwise with `bound`.
    template <class T, class Method, class... Bound>
    Id Add(T& target, Method method, Bound... bound) {
        return Add([ref = Ref<T>(&target), method, bound...]([[maybe_unused]] Args... args) {
            if (!ref) return;
            if constexpr (sizeof...(Bound) == 0 && std::invocable<Method, T&, Args...>)
                std::invoke(method, *ref, args...);
            else
                std::invoke(method, *ref, bound...);
        });
    }

    void Remove(Id id) {
        std::erase_if(handlers, [id](const auto& handler) { return handler->removed = handler->id == id; });
    }

    /// A handler added meanwhile waits for the next raise; one removed meanwhile is not called.
    void Raise(Args... args) const {
        for (const auto& handler : decltype(handlers)(handlers))
            if (!handler->removed) handler->call(args...);
    }

private:
    struct Handler {
        Handler(Id id, std::function<void(Args...)> call) : id(id), call(std::move(call)) {}

        Id id;
        std::function<void(Args...)> call;
        bool removed = false;
    };

    std::vector<std::shared_ptr<Handler>> handlers;
    Id lastId = 0;
};
