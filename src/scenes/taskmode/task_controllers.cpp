/*
 * Gives a figure's usual animator controller the extra states that the task mode plays, such as
 * kicks, wins, losses and falls. Each figure has its own asset name, and the controller is put
 * together in the function passed along with that name.
 */
#include "art/characters/motion/gestures.h"
#include "art/characters/motion/slapstick.h"
#include "art/characters/motion/task_moves.h"
#include "scenes/taskmode/task_mode.h"

namespace {

using namespace When;

std::string EntryOf(const AnimatorController& controller) { return controller.body.Entry()->name; }

/// Tumbling over, and lying there.
void AddFall(StateMachine& body, const std::string& name) {
    // Falling leads by itself into lying: "Die" goes on to "DieDown", which has no follow-up here,
    // so the figure stays down.
    body.Add(name, Slapstick::Faint()).Then(name + "Down").FadeIn(0.08f);
    body.Add(name + "Down", Slapstick::LieFainted());
}

}  // namespace

AnimatorControllerPtr TaskController(Assets& assets, Figure figure) {
    return assets.Get(fmt::format("task figure {}", static_cast<int>(figure)), [&assets, figure] {
        // A copy, so that the added states stay out of the controller the figure uses elsewhere.
        AnimatorController controller = *FigureController(assets, figure);
        StateMachine& body = controller.body;
        // Kicks hand back to this state by name when they are done.
        const std::string entry = EntryOf(controller);
        switch (figure) {
            case Figure::Doll:
                body.Add("Kick", TaskMove::Kick()).Then(entry).FadeIn(0.08f);
                body.Add("Dance", Gesture::Dance()).FadeIn(0.3f);
                body.Add("Defeat", TaskMove::Sulk()).FadeIn(0.3f);
                break;
            case Figure::Baby:
                // The overlay follows IsPickingUp both ways, apart from the body's states, so the
                // baby can walk while balancing its load.
                controller.overlay.Add("free").To("carry", {True("IsPickingUp")}).FadeIn(0.2f);
                controller.overlay.Add("carry", TaskMove::Balance()).To("free", {False("IsPickingUp")}).FadeIn(0.2f);
                body.Add("Happy", Gesture::Cheer()).FadeIn(0.3f);
                body.Add("Lose", TaskMove::Sulk()).FadeIn(0.3f);
                AddFall(body, "Die");
                break;
            case Figure::Child: AddFall(body, "HitReaction"); break;
            default: body.Add("Kick", TaskMove::Kick()).Then(entry).FadeIn(0.08f); break;
        }
        return controller;
    });
}
