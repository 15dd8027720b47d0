#pragma once

#include "platform/core/event.h"
#include "platform/core/object.h"

/// A coin for whoever walks, rides or drives through it.
class CoinPickup : public Component {
public:
    /// The tags of those who collect coins, in the order in which new coins are dealt out to them.
    static constexpr std::string_view collectors[] = {"Player", "Bikes", "Car"};

    int coinValue = 1;
    Event<> collected;

private:
    void OnTriggerEnter(Collider& other) override;
};
