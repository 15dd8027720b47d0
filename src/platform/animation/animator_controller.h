#pragma once

#include <deque>
#include <memory>
#include <string>

#include "platform/animation/animator_parameters.h"
#include "platform/animation/clip.h"

/// Something that must hold for a transition to be taken.
struct Condition {
    enum class Test { Above, Below, Trigger, Played };

    Test test;
    AnimatorParameter parameter;
    float threshold = 0;
};

namespace When {
inline Condition Above(AnimatorParameter parameter, float value) { return {Condition::Test::Above, parameter, value}; }
inline Condition Below(AnimatorParameter parameter, float value) { return {Condition::Test::Below, parameter, value}; }
inline Condition True(AnimatorParameter parameter) { return Above(parameter, 0.5f); }
inline Condition False(AnimatorParameter parameter) { return Below(parameter, 0.5f); }
/// Taking the transition uses the trigger up.
inline Condition Triggered(AnimatorParameter parameter) { return {Condition::Test::Trigger, parameter, 0.5f}; }
/// The state has been playing for this many seconds.
inline Condition Played(float seconds) { return {Condition::Test::Played, {}, seconds}; }
}  // namespace When

struct Transition {
    std::string target;
    std::vector<Condition> conditions;
};

/// A clip and the parameter value at which it has a blend to itself.
struct BlendPoint {
    float at = 0;
    Clip clip;
};

/// A named motion: one clip, a blend of several, or in the overlay none at all.
struct AnimatorState {
    std::string name;
    /// In rising order. Clips that travel keep in step with each other.
    std::vector<BlendPoint> points;
    AnimatorParameter blendOn;
    /// A second row of clips across the first, each counting as far as `crossOn` has gone towards it from 0.
    std::vector<BlendPoint> crossPoints;
    AnimatorParameter crossOn;
    std::vector<Transition> transitions;  // the first that holds is taken
    float fadeTime = 0.15f;               // seconds, into this state

    AnimatorState& To(std::string target, std::vector<Condition> conditions);
    /// Moves on when the clip has played to its end.
    AnimatorState& Then(std::string target);
    AnimatorState& FadeIn(float seconds);
    AnimatorState& Across(AnimatorParameter parameter, std::vector<BlendPoint> clips);
};

/// States of which one plays at a time. The first one added is the entry state.
class StateMachine {
public:
    AnimatorState& Add(std::string name);
    AnimatorState& Add(std::string name, Clip clip);
    AnimatorState& AddBlend(std::string name, AnimatorParameter parameter, std::vector<BlendPoint> points);
    /// A transition out of every state but its target, tried before the state's own.
    void FromAny(std::string target, std::vector<Condition> conditions);

    const AnimatorState* Entry() const { return states.empty() ? nullptr : &states.front(); }
    const AnimatorState* Find(std::string_view name) const;
    const std::vector<Transition>& CommonTransitions() const { return commonTransitions; }

private:
    std::deque<AnimatorState> states;
    std::vector<Transition> commonTransitions;
};

/// Everything that one kind of animator can do.
struct AnimatorController {
    StateMachine body;
    /// Played on top of the body, so that arms can carry or throw while legs run. Its entry state is usually empty.
    StateMachine overlay;
    AnimatorParameters defaults;
};

using AnimatorControllerPtr = std::shared_ptr<AnimatorController>;
