#pragma once

#include <functional>
#include <utility>

#include "platform/core/event.h"

/// One handler's hold on an event: subscribing again while it holds changes nothing, so that no event is handled
/// twice.
template <class... Args>
class Subscription {
public:
    void Subscribe(Event<Args...>& event, std::function<void(Args...)> handler) {
        if (id) return;
        source = &event;
        id = event.Add(std::move(handler));
    }

    void Unsubscribe() {
        if (id) source->Remove(std::exchange(id, 0));
    }

private:
    Event<Args...>* source = nullptr;
    typename Event<Args...>::Id id = 0;
};

using AdInfoSubscription = Subscription<const std::string&, const struct AdInfo&>;
