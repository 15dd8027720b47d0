/*
 * Builds the doll's animator from two state machines: `body` for the ground, the air and shows,
 * and `overlay` for the arms. States are added by name and linked by exits that test parameters or
 * follow the end of a clip. CanJump, YieldsToStick and EndsWithJump give groups of states the same
 * exits, so a change to one of them reaches each state wrapped in it.
 */
#include "art/characters/motion/controllers.h"
#include "art/characters/motion/doll_moves.h"
#include "art/characters/motion/gestures.h"
#include "art/characters/motion/slapstick.h"

namespace {

using namespace When;

/// "Speed" and the metres a second that it stands for.
constexpr Vec2 paces[] = {{0.06f, 0.48f}, {0.15f, 1.2f}, {0.36f, 2.0f}, {0.62f, 3.0f}, {1, 4.5f}, {2, 8}};
constexpr float standingSpeed = 0.1f;  // the "Speed" up to which the game leaves a jump to the clip
constexpr float strafeSpeed = 1.2f;

std::vector<BlendPoint> Gaits(const Physique& physique) {
    // The table of paces starts at 0.06, so this point at 0 lets her blend from standing into the
    // slowest walk.
    std::vector<BlendPoint> points{{0, Idle()}};
    for (const Vec2 pace : paces) points.push_back({pace.x, Gait(physique, Axis::forward * pace.y)});
    return points;
}

/// One clip at every pace, so that she keeps her way in the air.
std::vector<BlendPoint> Airborne(Clip clip) {
    std::vector<BlendPoint> points{{0, clip}};
    for (const Vec2 pace : paces) {
        // `clip` is this function's own copy. Each point stores it with another velocity, while
        // the point at 0 keeps the clip's own.
        clip.velocity = Axis::forward * pace.y;
        points.push_back({pace.x, clip});
    }
    return points;
}

AnimatorState& CanJump(AnimatorState& state) {
    // While she runs both conditions hold, so the narrower one, for the leap, is listed first.
    return state.To("leap", {True("Jump"), Above("Speed", standingSpeed)}).To("jump", {True("Jump")});
}

AnimatorState& YieldsToStick(AnimatorState& state) {
    return CanJump(state).To("move", {Above("Speed", standingSpeed)});
}

AnimatorState& EndsWithJump(AnimatorState& state) {
    // Letting go of the jump while moving leads straight back to "move"; only at 0.1 or slower
    // does she play the landing.
    return state.To("move", {False("Jump"), Above("Speed", standingSpeed)}).To("land", {False("Jump")});
}

void AddGroundStates(StateMachine& body, const Physique& physique) {
    CanJump(body.AddBlend("move", "Speed", Gaits(physique)))
        .To("dance", {True("dance"), Below("Speed", standingSpeed)})
        .To("fall", {False("Grounded")})
        .To("strafe", {True("Aim")});
    // Dancing starts below the speed at which YieldsToStick ends it, so the two exits do not chase
    // each other.
    YieldsToStick(body.Add("dance", Gesture::Dance())).To("move", {False("dance")}).FadeIn(0.25f);
    YieldsToStick(body.Add("picked", DollMove::Squat())).Then("move");

    // "V" is negative for forwards.
    const auto step = [&](Vec3 direction) { return Gait(physique, direction * strafeSpeed); };
    // Sideways steps are scaled by 0.6, so they go at 0.72 metres a second against 1.2 forwards
    // and back.
    body.AddBlend("strafe", "V", {{-1, step(Axis::forward)}, {0, Idle()}, {1, step(-Axis::forward)}})
        .Across("H", {{-1, step(-Axis::right * 0.6f)}, {1, step(Axis::right * 0.6f)}})
        .To("move", {False("Aim")});
}

void AddAirStates(StateMachine& body) {
    EndsWithJump(body.AddBlend("jump", "Speed", Airborne(DollMove::StandingJump()))).Then("soar").FadeIn(0.08f);
    EndsWithJump(body.AddBlend("leap", "Speed", Airborne(DollMove::Leap()))).Then("soar").FadeIn(0.1f);
    // Has no state to follow it, so she stays here for as long as "Jump" is held.
    EndsWithJump(body.AddBlend("soar", "Speed", Airborne(DollMove::Fall()))).FadeIn(0.3f);
    // The slow fade keeps a step off a kerb from looking like a fall.
    CanJump(body.AddBlend("fall", "Speed", Airborne(DollMove::Fall()))).To("move", {True("Grounded")}).FadeIn(0.4f);
    YieldsToStick(body.Add("land", DollMove::Land())).Then("move").FadeIn(0.06f);

    // Blends by ground speed and not by "Speed": a hover at 1, a full glide at 6, and half of each
    // at 3.5.
    body.AddBlend("fly", groundSpeedParameter, {{1, DollMove::Hover()}, {6, DollMove::Glide()}})
        .To("move", {False("Fly")})
        .FadeIn(0.3f);
    body.FromAny("fly", {True("Fly")});
}

void AddShowStates(StateMachine& body) {
    YieldsToStick(body.Add("wave", Gesture::Greet()));
    YieldsToStick(body.Add("twirl", Gesture::Twirl()));
    YieldsToStick(body.Add("curtsy", Gesture::Curtsy()));
    YieldsToStick(body.Add("cheer", Gesture::Cheer()));
    YieldsToStick(body.Add("dizzy", Slapstick::SitDizzy())).FadeIn(0.3f);
}

void AddArmStates(StateMachine& overlay) {
    // Has no clip of its own, so the arms keep what the body plays.
    overlay.Add("free").To("carry", {True("IsPickingUp")}).To("aim", {True("Aim")}).FadeIn(0.2f);
    overlay.Add("carry", DollMove::Carry())
        .To("free", {False("IsPickingUp")})
        .To("cradle", {True("HoldingBaby")})
        .FadeIn(0.2f);
    overlay.Add("cradle", DollMove::Cradle())
        .To("free", {False("IsPickingUp")})
        .To("carry", {False("HoldingBaby")})
        .FadeIn(0.25f);
    overlay.Add("aim", DollMove::Aim()).To("free", {False("Aim")});
    // The name is also a state of the body, where it is the squat that goes with this lift.
    overlay.Add("picked", DollMove::Lift()).Then("carry");
    overlay.Add("Throw", DollMove::Throw()).Then("free").FadeIn(0.05f);
}

}  // namespace

AnimatorController MakeDollController(const Physique& physique) {
    AnimatorController controller;
    // Without this, "move" would leave for "fall" before the game first reports the ground.
    controller.defaults.Set("Grounded", 1);
    AddGroundStates(controller.body, physique);
    AddAirStates(controller.body);
    AddShowStates(controller.body);
    AddArmStates(controller.overlay);
    return controller;
}
