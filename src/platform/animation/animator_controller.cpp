/*
 * Builds animator graphs by chained calls. A state added to a machine comes back by reference, and
 * each further call on it fills in transitions, fade or cross clips. Transitions name their
 * targets as text, which is looked up by Find when it is needed, so a state may point to one that
 * is added later.
 */
#include "platform/animation/animator_controller.h"

AnimatorState& AnimatorState::To(std::string target, std::vector<Condition> conditions) {
    transitions.push_back({std::move(target), std::move(conditions)});
    return *this;
}

AnimatorState& AnimatorState::Then(std::string target) {
    // Reads the length of the first clip at the time of this call, so the points must already be
    // there; without points the threshold is 0 and the transition holds at once.
    return To(std::move(target), {When::Played(points.empty() ? 0 : points.front().clip.length)});
}

AnimatorState& AnimatorState::FadeIn(float seconds) {
    fadeTime = seconds;
    return *this;
}

AnimatorState& AnimatorState::Across(AnimatorParameter parameter, std::vector<BlendPoint> clips) {
    crossOn = parameter;
    crossPoints = std::move(clips);
    return *this;
}

AnimatorState& StateMachine::Add(std::string name) {
    // A deque leaves its elements in place as it grows at the end, so references and pointers to
    // earlier states stay good.
    AnimatorState& state = states.emplace_back();
    state.name = std::move(name);
    return state;
}

AnimatorState& StateMachine::Add(std::string name, Clip clip) {
    return AddBlend(std::move(name), {}, {{0, std::move(clip)}});
}

AnimatorState& StateMachine::AddBlend(std::string name, AnimatorParameter parameter, std::vector<BlendPoint> points) {
    AnimatorState& state = Add(std::move(name));
    state.blendOn = parameter;
    state.points = std::move(points);
    return state;
}

void StateMachine::FromAny(std::string target, std::vector<Condition> conditions) {
    commonTransitions.push_back({std::move(target), std::move(conditions)});
}

const AnimatorState* StateMachine::Find(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &AnimatorState::name);
    return found == states.end() ? nullptr : &*found;
}
