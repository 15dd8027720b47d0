#pragma once

#include <cstdint>
#include <initializer_list>

/// What kind of thing an object is to physics and to cameras.
enum class Layer : std::uint8_t {
    Default,    // ground, buildings and scenery
    Zone,       // trigger volumes; no query sees them unless it asks
    Player,     // whoever the player walks about as
    Character,  // everyone else who walks
    Prop,       // loose things
    Toy,        // loose things that the pick zone offers
    PickZone,   // the trigger volume that notices toys
    Vehicle,
    Projectile,
    Enemy,
    Bumper,   // what the player's vehicle rams with; it sets off no zone
    Barrier,  // unseen walls that bound the world
    Foliage,  // tree crowns, roofs and racks overhead: nothing meets them and no query sees them unless it asks, so
              // only cameras keep out
    Count
};

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) : bits(1u << static_cast<int>(layer)) {}
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) bits |= LayerMask(layer).bits;
    }

    static constexpr LayerMask All() { return FromBits(~0u); }
    /// What a query sees unless it names its layers.
    static constexpr LayerMask Solid() { return All().Without({Layer::Zone, Layer::PickZone, Layer::Foliage}); }

    constexpr bool Has(Layer layer) const { return bits & LayerMask(layer).bits; }
    constexpr LayerMask With(LayerMask other) const { return FromBits(bits | other.bits); }
    constexpr LayerMask Without(LayerMask other) const { return FromBits(bits & ~other.bits); }
    constexpr std::uint32_t Bits() const { return bits; }

private:
    static constexpr LayerMask FromBits(std::uint32_t bits) {
        LayerMask mask;
        mask.bits = bits;
        return mask;
    }

    std::uint32_t bits = 0;
};
