/*
 * Generates standing, walking, running and dashing for a figure of any leg length. Gait turns a
 * velocity into a pace, a cycle time and a stance, and stores them in a Stride, which the clip
 * then calls with its phase. Stride moves the trunk first, because the feet are reached for from
 * the hips, then feet and arms, and drapes the skirt once the thighs are settled.
 * GaitsByGroundSpeed lines up the idle and a row of gaits by speed for blending.
 */
#include "art/characters/motion/gait.h"

#include "art/characters/motion/posture.h"

namespace {

constexpr float gravity = 9.81f;
// Serves both as a distance in MoveFoot and as a time in the phase shift. The two agree because a
// planted foot moves at a steady rate.
constexpr float stanceAhead = 0.42f;  // the share of a foot's time on the ground that it spends ahead of the hip

/// One gait, in leg lengths. At phase 0 the left foot is on the ground under its hip.
struct Stride {
    GaitStyle style;
    Vec3 direction;
    float stanceLength;  // how far a foot travels on the ground
    float stanceShare;   // of the cycle
    // The feet are half a cycle apart, so above 0.5 both are down at times, and below 0.5 there
    // are moments with neither on the ground.
    float vigour;        // 0 is a shuffle, 1 a full walk
    float run, dash;     // each from 0 to 1

    void operator()(Pose& pose, float phase) const {
        MoveTrunk(pose, phase);
        for (const Side side : bothSides) {
            const float own = side == Left ? phase : phase + 0.5f;
            // Shifts the phase so that step 0 is the foot's landing. At phase 0 the left foot is
            // 0.42 of the way through its stance, where front and back cancel and it lies right
            // under the hip.
            MoveFoot(pose, side, Repeat(own + stanceShare * stanceAhead, 1));
            MoveArm(pose, side, own);
        }
        Drape(pose, run * (0.04f + 0.05f * Wave(phase, 2, 0.35f)));
        Flutter(pose, 22 * run + 20 * dash, Lerp(4, 15, run) * Wave(phase, 2, 0.4f), 7 * Wave(phase, 1, 0.1f));
        OpenMouth(pose, dash > 0.5f);
    }

    void MoveTrunk(Pose& pose, float phase) const {
        // A walker is highest over the standing foot, and a runner lowest.
        const float overFoot = Cos(720 * phase), onLeft = Cos(360 * phase), leftAhead = -Wave(phase);
        // At full vigour a walker's hips go from -0.025 over the foot to -0.095 between steps; a
        // runner's from -0.15 up to 0.05.
        const float height = Lerp(vigour * (0.035f * overFoot - 0.05f) - 0.01f, -0.05f - 0.1f * overFoot, run);
        // Follows the forward part of the direction, so walking backwards leans back and a
        // sidestep adds nothing. Hips and spine take half each, and the head gives back 0.7 to
        // keep looking ahead.
        const float lean = style.lean + direction.z * (2 + 9 * run + 13 * dash);
        // The hips turn with the leading leg by 0.7 of the twist, the spine undoes 1.6 and the
        // head returns 0.7, so the shoulders counter the hips while the face stays almost still.
        const float twist = leftAhead * Lerp(6 * vigour, 11, run), rock = onLeft * style.waddle * (1 - 0.4f * run);
        // Sideways, the hips move over the standing foot; this fades out in a run.
        ShiftHips(pose, {-0.035f * onLeft * (1 - run), height, 0});
        pose.Turn(Bone::Hips, lean * 0.5f, twist * 0.7f, rock);
        pose.Turn(Bone::Spine, lean * 0.5f + 2 * run * overFoot, -twist * 1.6f, -rock * 0.3f);
        pose.Turn(Bone::Head, -lean * 0.7f + Lerp(1, 2.5f, run) * Wave(phase, 2, -0.1f), twist * 0.7f, -rock * 0.3f);
    }

    /// `step` is 0 as the foot comes down.
    void MoveFoot(Pose& pose, Side side, float step) const {
        const float front = stanceLength * stanceAhead, back = front - stanceLength;
        const float pushOff = Lerp(28 * vigour, 42, run), heelStrike = Lerp(-16 * vigour, -4, run);
        // On the ground the foot slides back under the body at exactly the speed of travel. Easing
        // this Lerp would make planted feet skate.
        if (step < stanceShare) {
            const float t = step / stanceShare;
            // Lands on the heel, lies flat from 0.2 to 0.6, then rolls up onto the toes. In a pure
            // sidestep the factor for direction brings the pitch to 0.
            const float pitch = Keys(t, {{0, heelStrike}, {0.2f, 0}, {0.6f, 0}, {1, pushOff}});
            PlaceFoot(pose, side, direction * Lerp(front, back, t), pitch * std::abs(direction.z));
            return;
        }
        const float t = InverseLerp(stanceShare, 1, step);
        // Starts and ends where the stance ends and starts. The wave in between trails the foot
        // further behind at first and carries it further ahead later, before it comes down.
        const float along = Lerp(back, front, SmoothStep(0, 1, t)) - Lerp(0.04f, 0.3f, run) * Wave(t);
        // The power makes t larger, so the foot rises early in the swing, ahead of its way
        // forward.
        const float lift = Lerp(0.06f + 0.1f * vigour, 0.46f + 0.08f * dash, run) * Hop(std::pow(t, 0.85f));
        // The first and last keys repeat the stance's pitch at push-off and landing, so the foot
        // doesn't snap between the two branches.
        const float pitch =
            Keys(t, {{0, pushOff}, {0.25f, pushOff + 45 * run}, {0.8f, heelStrike - 10 * run}, {1, heelStrike}});
        PlaceFoot(pose, side, direction * along + Axis::up * lift, pitch * std::abs(direction.z));
    }

    void MoveArm(Pose& pose, Side side, float phase) const {
        // Positive while the foot on the same side is travelling back, so an arm swings against
        // its own leg.
        const float swing = Wave(phase, 1, -0.05f * run) * style.armSwing;
        SetArm(pose, side,
               {.forward = swing * Lerp(28 * vigour, 52 + 14 * dash, run) - 8 * run,
                .out = style.armLift,
                .elbow = Lerp(16, 72, run) + 14 * swing,
                .roll = -12 * run});
    }
};

/// Leg lengths and gravity set the scale of a gait: at the same pace, small and tall figures move alike.
float SpeedAtPace(const Physique& physique, float pace) { return pace * std::sqrt(gravity * physique.LegLength()); }

// Cycle times are kept as multiples of sqrt(leg / gravity), so one curve serves all sizes. With a
// leg of 0.5 and a pace of 0.57 that is 2.9 * 0.226, about 0.65 seconds. The floor of 0.34 stops
// very short legs from whirring.
float CycleSeconds(const Physique& physique, float pace) {
    static const Curve swings{{{0.2f, 3.9f}, {0.57f, 2.9f}, {1.2f, 2.55f}, {2.1f, 2.35f}, {4, 1.9f}}};
    return std::max(swings.Evaluate(pace) * std::sqrt(physique.LegLength() / gravity), 0.34f);
}

}  // namespace

Clip Idle(const GaitStyle& style) {
    // The style is captured by copy, because the clip outlives the caller's reference.
    return {
        .length = 7, .pose = [style](Pose& pose, float t) {
            const float breath = Wave(t, 3), sway = Wave(t);
            const float glance = Keys(
                t, {{0.2f, 0}, {0.26f, 24}, {0.4f, 22}, {0.47f, 0}, {0.66f, 0}, {0.72f, -20}, {0.83f, -18}, {0.9f, 0}});
            ShiftHips(pose, {0.04f * sway, -0.016f + 0.008f * breath, 0});
            pose.Turn(Bone::Hips, 0, 0, 2 * sway);
            pose.Turn(Bone::Spine, style.lean - 1.5f * breath, glance * 0.25f, -3 * sway);
            pose.Turn(Bone::Head, 1.5f * Wave(t, 3, 0.15f), glance, 3 * Wave(t, 1, 0.1f));
            SetArms(pose, {.forward = 4, .out = style.armLift * 0.4f + 2.5f * Wave(t, 3, 0.1f), .elbow = 16});
            Stand(pose, 0.02f);
            Flutter(pose, 0, 2 * Wave(t, 3, 0.25f), 5 * Wave(t, 2, 0.2f));
            // Each blink lasts 0.018 of 7 seconds, about an eighth of a second, and falls at or
            // just before the start of a glance, as people blink when they look away.
            ShutEyes(pose, During(t, 0.2f, 0.218f) || During(t, 0.64f, 0.658f));
        }};
}

// The velocity must not be zero, since the direction is found by dividing by the speed. Standing
// still is Idle's part.
Clip Gait(const Physique& physique, Vec3 velocity, const GaitStyle& style) {
    const float speed = glm::length(velocity), pace = speed / SpeedAtPace(physique, 1);
    const float cycle = CycleSeconds(physique, pace), cycleLength = speed * cycle / physique.LegLength();
    // The stance is 0.58 of the cycle until it reaches one leg length. At pace 0.57 the cycle
    // covers 0.57 * 2.9 = 1.65 legs and the stance 0.96; at pace 1.2 it covers 3.06, the stance
    // stops at 1, and its share drops to 0.33, which makes a run.
    const float stanceLength = std::min(0.58f * cycleLength, 1.0f);
    const Stride stride{.style = style,
                        .direction = velocity / speed,
                        .stanceLength = stanceLength,
                        .stanceShare = stanceLength / cycleLength,
                        .vigour = stanceLength,
                        .run = SmoothStep(0.65f, 1.4f, pace),
                        .dash = SmoothStep(2.2f, 3.8f, pace)};
    return {.length = cycle, .pose = stride, .velocity = velocity};
}

std::vector<BlendPoint> GaitsByGroundSpeed(const Physique& physique, const GaitStyle& style) {
    std::vector<BlendPoint> points{{0, Idle(style)}};
    // In rising order after the idle at 0. Pace 0.6 lies just below where running sets in, 1.5
    // just above where it is complete, and 4.2 beyond the full dash, so the blend has a pure form
    // of each.
    for (const float pace : {0.2f, 0.6f, 1.0f, 1.5f, 2.4f, 4.2f}) {
        const float speed = SpeedAtPace(physique, pace);
        points.push_back({speed, Gait(physique, Axis::forward * speed, style)});
    }
    return points;
}
