#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/input/input_event.h"

class Clock;

/// The player's axes, buttons and keys, by name. The keyboard and the on-screen controls feed the same names:
/// WASD and the arrows are "Horizontal" and "Vertical", "space" is also "Jump", "q" is also "Aim Shoulder", the wheel
/// is "Mouse ScrollWheel".
class InputState {
public:
    explicit InputState(const Clock& clock) : clock(clock) {}

    /// From -1 to 1. What keys and buttons add eases in and out.
    float Axis(std::string_view name) const;
    /// The same without the easing.
    float AxisRaw(std::string_view name) const;

    // Frames see each press and release once, and so do physics steps, whichever of them asks.

    bool Held(std::string_view name) const;
    bool Pressed(std::string_view name) const { return EdgesOf(name).pressed; }
    bool Released(std::string_view name) const { return EdgesOf(name).released; }

    /// Takes effect at the start of the next frame.
    void Feed(const InputEvent& event);

    // For on-screen controls

    /// A key stays down until everything that holds it has let go.
    void Hold(std::string_view key, bool down);
    /// Leans on an axis as a key does; take it back with the opposite amount.
    void Push(std::string_view axis, float amount) { axes[std::string(axis)].pushed += amount; }
    void SetStick(std::string_view axis, float value) { axes[std::string(axis)].stick = value; }
    /// Adds to an axis that reports movement per frame. What exceeds 1 is carried over to the next frames.
    void Move(std::string_view axis, float amount) { axes[std::string(axis)].backlog += amount; }

private:
    friend class Engine;

    struct Edges {
        bool pressed = false, released = false;
    };
    struct Key {
        int holders = 0;
        Edges fresh, frame, awaitingStep, step;
    };
    struct AxisState {
        float pushed = 0, eased = 0, stick = 0, backlog = 0, moved = 0;
    };

    std::vector<InputEvent> TakeTouches() { return std::exchange(touches, {}); }
    void BeginFrame();
    void BeginStep();
    void ReleaseKeyboard();

    void SetKeyboardKey(const std::string& key, bool down);
    Edges EdgesOf(std::string_view name) const;

    const Clock& clock;
    std::map<std::string, Key, std::less<>> keys;
    std::map<std::string, AxisState, std::less<>> axes;
    std::vector<std::string> keyboardDown;
    std::vector<InputEvent> touches;
};
