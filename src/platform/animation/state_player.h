#pragma once

#include "platform/animation/animator_controller.h"

/// Runs one state machine: which state plays, how far it has got, and which are still fading out under it.
class StatePlayer {
public:
    /// Goes to the entry state at once. The machine must outlive its use here.
    void Start(const StateMachine* newMachine);
    /// False when the machine has no such state.
    bool Play(std::string_view name);
    /// Goes to a state from its start, with nothing left fading out under it. False when there is no such state.
    bool Cut(std::string_view name);
    std::string_view StateName() const;

    void TakeTransition(AnimatorParameters& parameters);
    void Advance(float seconds, const AnimatorParameters& parameters);
    /// Takes the parameters into the blends, without moving on in time.
    void Weigh(const AnimatorParameters& parameters);

    void Apply(Pose& pose) const;
    void Drive(Object& object);
    Vec3 Velocity() const;
    /// The lift of the current state, the first time it is asked for; 0 after that.
    float TakeLift();

private:
    struct Share {
        const Clip* clip;
        float weight;
    };
    struct Track {
        const AnimatorState* state;
        float fade = 0;    // from 0 to 1, over the tracks before it
        double time = 0;   // seconds
        float stride = 0;  // the phase that travelling clips have in common
        std::vector<Share> shares{};
        bool lifted = false, drivenToEnd = false;

        void Weigh(const AnimatorParameters& parameters);
        float StridesPerSecond(const AnimatorParameters& parameters) const;
        float PhaseOf(const Clip& clip) const;
        float Weight() const { return SmoothStep(0, 1, fade); }
        Vec3 Velocity() const;
        Pose Sample(const Pose& under) const;
    };

    bool Holds(const Transition& transition, const AnimatorParameters& parameters) const;

    const StateMachine* machine = nullptr;
    std::vector<Track> tracks;  // the last is the current state
};
