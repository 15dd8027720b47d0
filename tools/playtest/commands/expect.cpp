/*
 * Implements the playtest command that waits for a condition and fails if it does not come about.
 * The work has two stages: while the script is read, Expect finds the check by name and lets its
 * factory take the words it needs; when the step runs, the resulting function looks at the
 * session, again and again if there is time. Each check returns both a verdict and a sentence
 * about what it saw, and that sentence becomes the failure message.
 */
#include "gameplay/world/sound_manager.h"
#include "platform/animation/animator.h"
#include "platform/engine.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"
#include "playtest/commands/commands.h"

namespace {

// `holds` is the plain answer, before any "not" in the script is applied. `found` is therefore
// written to make sense whether or not the check holds.
struct Finding {
    bool holds;
    std::string found;
};
using Check = std::function<Finding(Session&)>;

// The word is read now and kept by value, because the returned function runs later, when the
// reader has moved on. The other checks follow the same pattern.
Check SceneIs(Words& words) {
    return [name = words.Word()](Session& session) {
        const std::string& scene = session.GetScene().Name();
        return Finding{scene == name, fmt::format("the scene is \"{}\"", scene)};
    };
}

/// An object that does not exist is neither on nor off, so that a misspelt name does not pass.
template <bool on>
Check IsSwitched(Words& words) {
    return [name = words.Word()](Session& session) {
        const std::vector<Ref<Object>> found = session.FindAll(name);
        if (found.empty()) return Finding{false, "there is no such object"};
        // If several objects match the name, the first one decides.
        const bool active = found.front()->IsActive();
        return Finding{active == on, fmt::format("\"{}\" is {}", found.front()->Path(), active ? "on" : "off")};
    };
}

Check TextIs(Words& words) {
    const std::string name = words.Word();
    return [name, wanted = words.Word()](Session& session) {
        const std::vector<Ref<Object>> found = session.FindAll(name);
        // The text may sit on the object itself or below it. No match for the name ends up as an
        // empty reference, handled like an object without text.
        const Ref<Text> text = found.empty() ? nullptr : found.front()->GetBelow<Text>();
        if (!text) return Finding{false, "there is no such text"};
        return Finding{text->text == wanted, fmt::format("the text is \"{}\"", text->text)};
    };
}

Check StoreHolds(Words& words) {
    const std::string key = words.Word();
    return [key, wanted = words.StoreValue()](Session& session) {
        const PreferenceStore& store = session.GetEngine().Store();
        // The type written in the script picks the getter: the first alternative is an integer,
        // the other a float.
        const bool integer = wanted.index() == 0;
        const double value = integer ? static_cast<double>(store.GetInt(key)) : store.GetFloat(key);
        // Both sides are compared as doubles with a margin of 0.001, so 2.5004 passes for 2.5,
        // while integers have to be equal because different ones are at least 1 apart.
        const double gap = std::visit([&](auto number) { return std::abs(value - number); }, wanted);
        return Finding{gap < 1e-3, store.Has(key) ? fmt::format("the value is {}", value) : "nothing is stored"};
    };
}

Check WasLogged(Words& words) {
    return [part = words.Word()](Session& session) {
        const bool logged = session.HasLogged(part);
        return Finding{logged, logged ? "it is in the log" : "it is not in the log"};
    };
}

Check EventSent(Words& words) {
    return [name = words.Word()](Session& session) {
        const bool sent = session.World().SentEvent(name);
        return Finding{sent, sent ? "it was sent" : "it was not sent"};
    };
}

Check IsNear(Words& words) {
    // The two names are read from left to right, as declarators are evaluated in order. Reading
    // both as arguments of one call would leave the order open.
    const std::string name = words.Word(), other = words.Word();
    return [=, limit = words.Number()](Session& session) {
        // The distance is in all three dimensions, so a difference in height counts, and a
        // distance equal to the limit still passes.
        const float distance = glm::distance(session.Find(name).Position(), session.Find(other).Position());
        return Finding{distance <= limit, fmt::format("they are {:.2f} apart", distance)};
    };
}

/// The body of that object, or the one that carries it, is going up: a hop, a jump, a lift-off.
Check IsRising(Words& words) {
    return [name = words.Word()](Session& session) {
        const Ref<RigidBody> body = session.Find(name).GetAbove<RigidBody>();
        if (!body) return Finding{false, "there is no body"};
        // Small upward twitches of a resting body stay under this: 0.3 m/s does not count as
        // rising.
        constexpr float climbing = 0.5f;  // metres a second
        const float up = body->Velocity().y;
        return Finding{up > climbing, fmt::format("it goes {:.2f} m/s up", up)};
    };
}

/// The open world's music is playing that entry of its list.
Check MusicIs(Words& words) {
    return [number = static_cast<int>(words.Number())](Session&) {
        const Ref<SoundManager> sounds = SoundManager::ins;
        if (!sounds) return Finding{false, "there is no sound manager"};
        const AudioSource& music = *sounds->GameSource;
        const auto& list = sounds->Gameclip;
        // A clip that is not in the list gives the list's length, one past the last valid entry: 5
        // for a list of five.
        const auto playing = std::ranges::find(list, music.clip) - list.begin();
        if (!music.IsPlaying()) return Finding{false, "no music is playing"};
        return Finding{playing == number, fmt::format("music {} is playing", playing)};
    };
}

/// A source on that object, or below it, is playing.
Check IsPlaying(Words& words) {
    return [name = words.Word()](Session& session) {
        const std::vector<Ref<Object>> found = session.FindAll(name);
        const Ref<AudioSource> source = found.empty() ? nullptr : found.front()->GetBelow<AudioSource>();
        if (!source) return Finding{false, "there is no such source"};
        return Finding{source->IsPlaying(), source->IsPlaying() ? "it is playing" : "it is silent"};
    };
}

/// The animator on that object, or below it, is in that state or fading into it.
Check IsAnimating(Words& words) {
    const std::string name = words.Word();
    return [name, state = words.Word()](Session& session) {
        const Ref<Animator> animator = session.Find(name).GetBelow<Animator>();
        if (!animator) return Finding{false, "there is no animator"};
        const bool playing = animator->IsPlaying(state);
        return Finding{playing, playing ? "it is" : "it is not"};
    };
}

/// Nothing lies over any part of the control: a finger anywhere on it, not only at its middle, reaches it.
Check IsClear(Words& words) {
    return [name = words.Word()](Session& session) {
        const Object& control = session.Find(name);
        const Ref<UiRect> rect = control.Get<UiRect>();
        if (!rect || !control.IsActive()) return Finding{false, "it is not a control on screen"};
        const UiSystem& ui = session.GetEngine().GetUi();
        // Tries nine points, at 10, 50 and 90 percent of the width and height. On a control 200
        // wide these lie 20, 100 and 180 from its edge, so a neighbour that covers just one side
        // is noticed too.
        for (const float x : {0.1f, 0.5f, 0.9f})
            for (const float y : {0.1f, 0.5f, 0.9f}) {
                const Ref<Object> touched = ui.ObjectAt(ui.ScreenPoint(control, rect->Rectangle().PointAt({x, y})));
                // A touch that lands on a part of the control, such as its label, counts as
                // reaching it. The first point that fails ends the check.
                if (!touched || !touched->IsInside(control))
                    return Finding{false, touched ? fmt::format("\"{}\" lies over it", touched->Path())
                                                  : std::string("a finger there touches nothing")};
            }
        return Finding{true, "nothing lies over it"};
    };
}

/// The object's foot shows on the screen, through the camera that fills it, with no control over it; a control as
/// large as the screen, such as the pad that looks about, is the screen itself.
Check IsSeen(Words& words) {
    return [name = words.Word()](Session& session) {
        const Object& thing = session.Find(name);
        const Ref<Camera> camera = session.GetEngine().GetGraphics().MainCamera();
        if (!camera) return Finding{false, "no camera is looking"};
        // x and y are screen positions and z is the depth in front of the camera.
        const Vec3 foot = camera->WorldToScreen(thing.Position());
        const Vec2 screen = session.GetEngine().GetGraphics().screenSize;
        // The depth has to be tested as well, since a point behind the camera can still project to
        // a position within the screen.
        if (foot.z <= 0 || foot.x < 0 || foot.y < 0 || foot.x > screen.x || foot.y > screen.y)
            return Finding{false, fmt::format("its foot is off the screen, at ({:.0f}, {:.0f})", foot.x, foot.y)};
        const UiSystem& ui = session.GetEngine().GetUi();
        const Ref<Object> over = ui.ObjectAt(Vec2(foot));
        const Ref<UiRect> rect = over ? over->Get<UiRect>() : nullptr;
        // What lies over the foot is forgiven only if it has a rectangle that fills the canvas in
        // both directions, give or take one unit. On a canvas of 1920 by 1080, a pad of 1919 by
        // 1079 is let through and a bar of 1920 by 200 is not.
        if (over && !(rect && glm::all(glm::greaterThanEqual(rect->Rectangle().Size(), ui.CanvasSize() - 1.0f))))
            return Finding{false, fmt::format("\"{}\" lies over its foot, {:.0f} pixels up", over->Path(), foot.y)};
        return Finding{true, fmt::format("its foot is in sight, {:.0f} pixels up", foot.y)};
    };
}

/// The camera that fills the screen is not inside what that object draws, nor so close that its nearest picture
/// cuts into it.
Check IsUnclipped(Words& words) {
    return [name = words.Word()](Session& session) {
        const Ref<Camera> camera = session.GetEngine().GetGraphics().MainCamera();
        if (!camera) return Finding{false, "no camera is looking"};
        const Vec3 eye = camera->GetObject().Position();
        // Goes through all the renderers on the object and below it, and stops at the first whose
        // box holds the camera.
        for (const Ref<MeshRenderer>& drawing : session.Find(name).GetAllBelow<MeshRenderer>()) {
            Bounds reach = drawing->WorldBounds();
            // Widens a copy of the box by the near plane distance on all sides: with 0.3, a box
            // from 0 to 2 reaches from -0.3 to 2.3. A camera just outside the surface is then
            // still reported.
            reach.min -= camera->nearPlane, reach.max += camera->nearPlane;
            // The camera has to be within the box on all three axes. The box is aligned with the
            // world's axes, so an empty corner of it counts as inside too.
            if (!reach.Empty() && glm::all(glm::greaterThan(eye, reach.min)) && glm::all(glm::lessThan(eye, reach.max)))
                return Finding{false, fmt::format("the camera, at ({:.1f}, {:.1f}, {:.1f}), is in \"{}\"", eye.x, eye.y,
                                                  eye.z, drawing->GetObject().Path())};
        }
        return Finding{true,
                       fmt::format("the camera, at ({:.1f}, {:.1f}, {:.1f}), is clear of it", eye.x, eye.y, eye.z)};
    };
}

// Maps the word used in a script to the factory that reads the rest of that check's words. A new
// check needs an entry here to be found.
const std::map<std::string, Check (*)(Words&)> checks = {
    {"music", MusicIs},         {"playing", IsPlaying},     {"scene", SceneIs},         {"on", IsSwitched<true>},
    {"off", IsSwitched<false>}, {"text", TextIs},           {"store", StoreHolds},      {"log", WasLogged},
    {"event", EventSent},       {"near", IsNear},           {"animating", IsAnimating}, {"clear", IsClear},
    {"seen", IsSeen},           {"unclipped", IsUnclipped}, {"rising", IsRising}};

}  // namespace

// The words come in a fixed order: an optional "within" and its number, an optional "not", the
// check's name, then the check's own words. "within 5 not on Door" waits up to 5 for Door to be
// something other than on.
Step Expect(Words& words) {
    const float patience = words.Take("within") ? words.Number() : 0;
    const bool wanted = !words.Take("not");
    const auto kind = checks.find(words.Word());
    // Thrown while the script is being read, so a misspelt check stops it before the step is ever
    // run.
    if (kind == checks.end()) throw ScriptError("there is no such check");
    // The factory is called here, in the capture, and not inside the function: it has to take its
    // words before the next part of the script is read.
    return [=, check = kind->second(words)](Session& session) {
        // The wait ends as soon as the verdict equals `wanted`, so "not" waits for a check to stop
        // holding. On failure the check runs once more, and the message describes the state at the
        // end of the wait.
        if (!session.RunUntil([&] { return check(session).holds == wanted; }, patience))
            Fail("{}", check(session).found);
    };
}
