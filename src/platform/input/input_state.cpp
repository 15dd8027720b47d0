/*
 * Turns what the keyboard, wheel and on-screen controls report into axis values and key edges.
 * Edges gather in `fresh` until `BeginFrame` publishes them for the frame and queues them for
 * physics, where `BeginStep` hands them on. `EdgesOf` picks the set by whether the clock is in a
 * step. `BeginFrame` also eases the pushed axes and lets out stored movement, while finger events
 * wait in `touches`.
 */
#include "platform/input/input_state.h"

#include "platform/core/clock.h"

namespace {

constexpr float easingSpeed = 6;  // full deflections a second
constexpr float scrollPerNotch = 0.1f;

struct AxisKey {
    std::string_view key, axis;
    float direction;
};
constexpr AxisKey axisKeys[] = {{"a", "Horizontal", -1},  {"d", "Horizontal", 1},     {"s", "Vertical", -1},
                                {"w", "Vertical", 1},     {"left", "Horizontal", -1}, {"right", "Horizontal", 1},
                                {"down", "Vertical", -1}, {"up", "Vertical", 1}};

float Limited(float value) { return std::clamp(value, -1.0f, 1.0f); }

}  // namespace

float InputState::Axis(std::string_view name) const {
    const auto found = axes.find(name);
    return found == axes.end() ? 0 : Limited(found->second.eased + found->second.stick + found->second.moved);
}

float InputState::AxisRaw(std::string_view name) const {
    const auto found = axes.find(name);
    return found == axes.end() ? 0 : Limited(found->second.pushed + found->second.stick + found->second.moved);
}

bool InputState::Held(std::string_view name) const {
    const auto found = keys.find(name);
    // A press that was over within the frame still counts as held for that frame.
    return found != keys.end() && (found->second.holders > 0 || Pressed(name));
}

InputState::Edges InputState::EdgesOf(std::string_view name) const {
    const auto found = keys.find(name);
    if (found == keys.end()) return {};
    return clock.InStep() ? found->second.step : found->second.frame;
}

void InputState::Feed(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::KeyDown: SetKeyboardKey(event.key, true); break;
        case InputEvent::Kind::KeyUp: SetKeyboardKey(event.key, false); break;
        case InputEvent::Kind::Scroll: Move("Mouse ScrollWheel", event.scroll * scrollPerNotch); break;
        default: touches.push_back(event);
    }
}

void InputState::SetKeyboardKey(const std::string& key, bool down) {
    // A repeated KeyDown finds the key already listed, so it is put back and the call ends without
    // a second hold or push.
    const bool wasDown = std::erase(keyboardDown, key) > 0;
    if (down) keyboardDown.push_back(key);
    if (down == wasDown) return;

    Hold(key, down);
    // Pushes add up: "a" with "d" gives 0, and "a" with "left" gives -2, which readers limit to
    // -1.
    for (const AxisKey& binding : axisKeys)
        if (binding.key == key) Push(binding.axis, down ? binding.direction : -binding.direction);
}

void InputState::Hold(std::string_view name, bool down) {
    Key& key = keys[std::string(name)];
    if (down && key.holders++ == 0) key.fresh.pressed = true;
    if (!down && key.holders > 0 && --key.holders == 0) key.fresh.released = true;
    // Keys that also press one of the on-screen buttons.
    if (name == "space") Hold("Jump", down);
    if (name == "q") Hold("Aim Shoulder", down);
}

void InputState::ReleaseKeyboard() {
    // Works on a copy, since each call erases from `keyboardDown`.
    for (const std::string& key : std::vector(keyboardDown)) SetKeyboardKey(key, false);
}

void InputState::BeginFrame() {
    for (auto& [name, key] : keys) {
        key.frame = std::exchange(key.fresh, {});
        // Added up, so a press in a frame without a physics step waits for the next step.
        key.awaitingStep.pressed |= key.frame.pressed;
        key.awaitingStep.released |= key.frame.released;
    }
    for (auto& [name, axis] : axes) {
        if (axis.eased * axis.pushed < 0) axis.eased = 0;  // turning round is immediate
        // In a frame of 1/60 s this moves by 0.1, so a full push takes ten frames.
        axis.eased = MoveTowards(axis.eased, Limited(axis.pushed), easingSpeed * clock.RealDelta());
        // A backlog of 2.5 comes out as 1, 1 and 0.5 over three frames.
        axis.moved = Limited(axis.backlog);
        axis.backlog -= axis.moved;
    }
}

void InputState::BeginStep() {
    for (auto& [name, key] : keys) key.step = std::exchange(key.awaitingStep, {});
}
