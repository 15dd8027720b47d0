#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// A parameter of an animator, given by its name or by the identifier of that name.
struct AnimatorParameter {
    int id = 0;

    constexpr AnimatorParameter() = default;
    constexpr AnimatorParameter(int id) : id(id) {}
    constexpr AnimatorParameter(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (const char letter : name) hash = (hash ^ static_cast<std::uint8_t>(letter)) * 16777619u;
        id = static_cast<int>(hash);
    }
    constexpr AnimatorParameter(const char* name) : AnimatorParameter(std::string_view(name)) {}
    AnimatorParameter(const std::string& name) : AnimatorParameter(std::string_view(name)) {}
    bool operator==(const AnimatorParameter&) const = default;
};

/// Kept up by the animator itself: how fast its object really moves over the ground, at scale 1.
inline constexpr AnimatorParameter groundSpeedParameter = "GroundSpeed";

/// The values of an animator's parameters. A bool or trigger is 0 or 1, and what was never set is 0.
class AnimatorParameters {
public:
    float Get(AnimatorParameter parameter) const;
    void Set(AnimatorParameter parameter, float value);
    /// Moves smoothly towards `target`, taking about `dampTime` to get there.
    void Damp(AnimatorParameter parameter, float target, float dampTime, float deltaTime);

private:
    struct Entry {
        AnimatorParameter parameter;
        float value = 0, velocity = 0;
    };

    Entry& EntryOf(AnimatorParameter parameter);

    std::vector<Entry> entries;
};
