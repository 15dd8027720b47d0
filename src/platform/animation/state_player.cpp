/*
 * Plays a state machine as a stack of tracks, oldest first, each fading in over those before it.
 * TakeTransition picks the next state and Play puts it on top; Advance weighs the clips, moves
 * time on and drops tracks that are fully covered. Apply, Velocity, Drive and TakeLift then read
 * the shares that weighing left behind, so a new track needs Weigh or Advance before it has any
 * effect of its own. The first track is kept at full fade.
 */
#include "platform/animation/state_player.h"

#include <utility>

namespace {

constexpr std::size_t mostTracks = 4;
constexpr float leastWeight = 1e-3f;

bool Travels(const Clip& clip) { return clip.loops && !IsZero(clip.velocity); }

}  // namespace

void StatePlayer::Start(const StateMachine* newMachine) {
    machine = newMachine;
    tracks.clear();
    // The states must be in the machine by now, because Play reads the current track as soon as it
    // finds the state it was asked for.
    if (machine && machine->Entry()) tracks.push_back({.state = machine->Entry(), .fade = 1});
}

bool StatePlayer::Play(std::string_view name) {
    const AnimatorState* state = machine ? machine->Find(name) : nullptr;
    if (!state) return false;
    const Track& current = tracks.back();
    if (state == current.state) return true;

    // What nobody has seen yet needs no fading out, and legs carry on from where they are.
    const bool cut = state->fadeTime <= 0 || (tracks.size() == 1 && current.time == 0);
    // Adding may move the tracks, so current isn't used after this line.
    tracks.push_back({.state = state, .fade = cut ? 1.0f : 0.0f, .stride = current.stride});
    if (tracks.size() > mostTracks) tracks.erase(tracks.begin());
    // Whichever track is now at the bottom has to cover the starting pose in full, even if it was
    // still fading in when the one below it was dropped.
    tracks.front().fade = 1;
    return true;
}

bool StatePlayer::Cut(std::string_view name) {
    const AnimatorState* state = machine ? machine->Find(name) : nullptr;
    if (!state) return false;
    tracks.clear();
    tracks.push_back({.state = state, .fade = 1});
    return true;
}

std::string_view StatePlayer::StateName() const {
    return tracks.empty() ? std::string_view() : tracks.back().state->name;
}

bool StatePlayer::Holds(const Transition& transition, const AnimatorParameters& parameters) const {
    const auto met = [&](const Condition& condition) {
        switch (condition.test) {
            case Condition::Test::Played: return tracks.back().time >= condition.threshold;
            case Condition::Test::Below: return parameters.Get(condition.parameter) <= condition.threshold;
            // Above and Trigger share this test. It leaves out the threshold while Below takes it
            // in, so at exactly 0.5 False holds and True does not.
            default: return parameters.Get(condition.parameter) > condition.threshold;
        }
    };
    return std::ranges::all_of(transition.conditions, met);
}

void StatePlayer::TakeTransition(AnimatorParameters& parameters) {
    if (tracks.empty()) return;
    for (const auto* transitions : {&machine->CommonTransitions(), &tracks.back().state->transitions}) {
        for (const Transition& transition : *transitions) {
            if (!Holds(transition, parameters)) continue;
            // Triggers are used up as soon as all conditions hold, even if the target is already
            // playing and the search goes on.
            for (const Condition& condition : transition.conditions)
                if (condition.test == Condition::Test::Trigger) parameters.Set(condition.parameter, 0);
            if (transition.target != StateName() && Play(transition.target)) return;
        }
    }
}

void StatePlayer::Weigh(const AnimatorParameters& parameters) {
    for (Track& track : tracks) track.Weigh(parameters);
}

void StatePlayer::Advance(float seconds, const AnimatorParameters& parameters) {
    // Comes first because the stride below is worked out from the shares.
    Weigh(parameters);
    for (Track& track : tracks) {
        track.time += seconds;
        track.stride = Repeat(track.stride + seconds * track.StridesPerSecond(parameters), 1);
        // Play starts a state without fade time at full fade, so this never divides by 0.
        if (track.fade < 1) track.fade += seconds / track.state->fadeTime;
    }
    while (tracks.size() > 1 && tracks[1].fade >= 1) tracks.erase(tracks.begin());
}

void StatePlayer::Apply(Pose& pose) const {
    // Each track samples from the pose as it came in, not from what the tracks before it have made
    // of it.
    const Pose under = pose;
    for (const Track& track : tracks) {
        if (track.fade >= 1)
            pose = track.Sample(under);
        else
            pose.Mix(track.Sample(under), track.Weight());
    }
}

void StatePlayer::Drive(Object& object) {
    if (tracks.empty() || tracks.back().drivenToEnd || tracks.back().shares.empty()) return;
    Track& track = tracks.back();
    const Clip& clip = *track.shares.front().clip;
    if (!clip.drive) return;
    const float phase = track.PhaseOf(clip);
    // A clip that doesn't loop is still driven once at phase 1, so that it reaches its end, and
    // then left alone.
    track.drivenToEnd = !clip.loops && phase >= 1;
    clip.drive(object, phase);
}

Vec3 StatePlayer::Velocity() const {
    Vec3 velocity{0};
    // Mixed in the same order as the poses: over a track moving at 2, one at 6 with a weight of
    // 0.5 gives 4.
    for (const Track& track : tracks) velocity = Lerp(velocity, track.Velocity(), track.Weight());
    return velocity;
}

float StatePlayer::TakeLift() {
    // Asking marks the lift as taken, whatever the result, so the shares must have been weighed by
    // then.
    if (tracks.empty() || std::exchange(tracks.back().lifted, true)) return 0;
    float lift = 0;
    for (const auto& [clip, weight] : tracks.back().shares) lift += clip->lift * weight;
    return lift;
}

void StatePlayer::Track::Weigh(const AnimatorParameters& parameters) {
    shares.clear();
    const auto& points = state->points;
    if (points.empty()) return;
    const auto add = [&](const BlendPoint& point, float weight) {
        if (weight > leastWeight) shares.push_back({&point.clip, weight});
    };

    const float value = parameters.Get(state->blendOn);
    float rest = 1;
    for (const BlendPoint& point : state->crossPoints) {
        const float across = InverseLerp(0, point.at, parameters.Get(state->crossOn));
        // With the cross parameter halfway to its point and the main one at 0, the cross clip gets
        // 0.5 and the first row keeps the other 0.5.
        const float weight = across / std::max(across + std::abs(value), 1.0f);  // a diagonal takes half of each
        add(point, weight);
        rest -= weight;
    }
    // The search leaves out the last point, so there is an upper neighbour even for a value beyond
    // the row. With points at 0, 2 and 6, a value of 3 lies between 2 and 6, a quarter along, for
    // shares of 0.75 and 0.25.
    const auto above = std::ranges::lower_bound(points.begin(), points.end() - 1, value, {}, &BlendPoint::at);
    const auto below = above == points.begin() ? above : above - 1;
    const float along = InverseLerp(below->at, above->at, value);
    add(*below, rest * (1 - along));
    add(*above, rest * along);
}

/// The pace at which the blended stride covers the blended speed, so that feet do not slide.
float StatePlayer::Track::StridesPerSecond(const AnimatorParameters& parameters) const {
    float speed = 0, strideLength = 0;
    for (const auto& [clip, weight] : shares) {
        if (!Travels(*clip)) continue;
        const float part = glm::length(clip->velocity) * weight;
        speed += part;
        strideLength += part * clip->length;
    }
    // Half each of a clip at speed 2 lasting 1 s and one at speed 6 lasting 0.5 s make a speed of
    // 4 and a stride of 2.5, so 1.6 strides a second. A real ground speed of 5 raises that to 2; a
    // lower one does not slow it.
    if (state->blendOn == groundSpeedParameter) speed = std::max(speed, parameters.Get(groundSpeedParameter));
    return strideLength > 0 ? speed / strideLength : 0;
}

float StatePlayer::Track::PhaseOf(const Clip& clip) const {
    // Sharing one stride keeps the feet of blended clips in step, whatever their lengths.
    if (Travels(clip)) return stride;
    const double plays = time / clip.length;
    return static_cast<float>(clip.loops ? plays - std::floor(plays) : std::min(plays, 1.0));
}

Vec3 StatePlayer::Track::Velocity() const {
    Vec3 velocity{0};
    for (const auto& [clip, weight] : shares) velocity += clip->velocity * weight;
    return velocity;
}

Pose StatePlayer::Track::Sample(const Pose& under) const {
    Pose blend = under;
    float total = 0;
    for (const auto& [clip, weight] : shares) {
        Pose pose = under;
        if (clip->pose) clip->pose(pose, PhaseOf(*clip));
        total += weight;
        // Dividing by the total so far makes the order of shares matter little: 0.5, 0.25 and 0.25
        // mix in at 1, 1/3 and 1/4, which leaves each clip its own share. The first always
        // replaces the starting pose entirely.
        blend.Mix(pose, weight / total);
    }
    return blend;
}
