/*
 * Builds the animation state machines for the townsfolk and for babies. `body` holds gaits and
 * whole-body actions, while the townsfolk's `overlay` plays reactions over whatever the body is
 * doing. States move on when a clip ends, after a set time, or when a parameter such as the ground
 * speed changes. A state may be named as a target before it is added, as "dance" is.
 */
#include "art/characters/motion/baby_moves.h"
#include "art/characters/motion/controllers.h"
#include "art/characters/motion/gestures.h"
#include "art/characters/motion/slapstick.h"

namespace {

using namespace When;

constexpr float glidingSpeed = 0.5f;  // above this, whoever is not walking is seen to slide
constexpr float faintTime = 3, reelTime = 3;

// Sends a state to "walk" as soon as the figure moves faster than the gliding speed. It returns
// the state, so that the caller can add more ways out or another fade.
AnimatorState& OnTheSpot(AnimatorState& state) {
    return state.To("walk", {Above(groundSpeedParameter, glidingSpeed)}).FadeIn(0.25f);
}

/// The same gaits with a spinning head, which stops after a while.
std::vector<BlendPoint> Reeling(std::vector<BlendPoint> gaits) {
    for (BlendPoint& gait : gaits) {
        // A whole number of reels has to fit into the gait, or the head would jump where the gait
        // starts over. A gait of length 3 gets 3 reels of length 1.2, sped up a little, and a very
        // short one still gets 1.
        const float turns = std::max(std::round(gait.clip.length / Slapstick::Reel().length), 1.0f);
        // The old pose is copied into the function before that function replaces it, so `walk` is
        // the plain gait and not a call to itself. The reel goes second, on top of the walk.
        gait.clip.pose = [walk = gait.clip.pose, reel = Slapstick::Reel().pose, turns](Pose& pose, float t) {
            walk(pose, t);
            reel(pose, t * turns);
        };
    }
    return gaits;
}

// "die" exists in both machines: the body falls while the overlay drops its reaction. From there
// the body goes through "fainted" and "reel" back to "idle".
void AddFaint(AnimatorController& controller, const std::vector<BlendPoint>& gaits) {
    StateMachine& body = controller.body;
    body.Add("die", Slapstick::Faint()).Then("fainted").FadeIn(0.08f);
    // Two ways lead to "reel": at once if the figure starts to move, so that it does not slide
    // along lying down, or else when the time is up.
    body.Add("fainted", Slapstick::LieFainted())
        .To("reel", {Above(groundSpeedParameter, glidingSpeed)})
        .To("reel", {Played(faintTime)});
    body.AddBlend("reel", groundSpeedParameter, Reeling(gaits)).To("idle", {Played(reelTime)}).FadeIn(0.4f);
    // Fainting cuts any reaction short.
    controller.overlay.Add("die").Then("calm");
}

// "calm" has no clip, and each reaction returns to it by itself. Blows fade in faster than the
// rest, so that the hit is felt at once.
void AddReactions(StateMachine& overlay) {
    overlay.Add("calm");
    overlay.Add("getHit", Slapstick::Flinch()).Then("calm").FadeIn(0.04f);
    overlay.Add("hitReaction", Slapstick::RubHead()).Then("calm");
    overlay.Add("Scream", Slapstick::Scream()).Then("calm");
    overlay.Add("hitMissile", Slapstick::Somersault()).Then("calm").FadeIn(0.04f);
}

}  // namespace

AnimatorController MakeTownsfolkController(const Physique& physique, const GaitStyle& style) {
    AnimatorController controller;
    StateMachine& body = controller.body;
    const std::vector<BlendPoint> gaits = GaitsByGroundSpeed(physique, style);
    // All three names play the same blend, in which the ground speed picks the gait. Asking for
    // "idle" on a moving figure therefore still shows it walking.
    for (const char* name : {"idle", "walk", "run"})
        body.AddBlend(name, groundSpeedParameter, gaits).To("dance", {True("dance")}).FadeIn(0.25f);

    body.Add("dance", Gesture::Dance()).To("idle", {False("dance")}).FadeIn(0.25f);
    OnTheSpot(body.Add("scold", Slapstick::Scold()));
    OnTheSpot(body.Add("bonk", Slapstick::Bonk()));
    OnTheSpot(body.Add("dizzy", Slapstick::SitDizzy()));
    OnTheSpot(body.Add("wave", Gesture::Greet()));
    OnTheSpot(body.Add("cheer", Gesture::Cheer()));

    AddReactions(controller.overlay);
    AddFaint(controller, gaits);
    return controller;
}

AnimatorController MakeBabyController(const Physique& physique, const GaitStyle& style) {
    constexpr float mealTime = 4;
    AnimatorController controller;
    StateMachine& body = controller.body;
    body.AddBlend("walk", groundSpeedParameter, GaitsByGroundSpeed(physique, style)).FadeIn(0.3f);
    // A full tummy makes a baby sleepy.
    OnTheSpot(body.Add("Eat", BabyMove::Eat())).To("Sleepy", {Played(mealTime)});
    OnTheSpot(body.Add("Sleepy", BabyMove::Yawn()));
    OnTheSpot(body.Add("ReachUp", BabyMove::ReachUp())).FadeIn(0.2f);
    // Neither "Carried" nor "Sleep" watches the ground speed, so a baby that is moved along does
    // not start to walk. The "Walk" trigger below gets it out of either.
    body.Add("Carried", BabyMove::Carried());
    body.Add("Sleep", BabyMove::Sleep()).FadeIn(0.5f);

    body.FromAny("walk", {Triggered("Walk")});
    for (const char* name : {"Eat", "Sleepy", "Sleep"}) body.FromAny(name, {Triggered(name)});
    return controller;
}
