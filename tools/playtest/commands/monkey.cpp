#include "platform/physics/rigid_body.h"
#include "platform/ui/button.h"
#include "platform/ui/control.h"
#include "playtest/commands/commands.h"
#include "playtest/errors.h"

namespace {

using Kind = InputEvent::Kind;

constexpr int firstFinger = -10;  // clear of the fingers that other commands hold
constexpr std::array keys{"w", "a", "s", "d", "up", "down", "space", "left shift", "o", "e", "f", "g", "r", "c"};

/// Plays at random. A session opens no pages and takes no notice of a request to quit.
class RandomPlayer {
public:
    explicit RandomPlayer(Session& session)
        : engine(session.GetEngine()), chance(session.chance), framesPerSecond(session.FramesIn(1)) {}

    void Act() {
        for (int finger = 0; finger < std::ssize(fingers); ++finger) UseFinger(finger);
        if (Every(20)) engine.Input().Feed({.kind = OneIn(3) ? Kind::KeyDown : Kind::KeyUp, .key = chance.Pick(keys)});
        if (Every(focused ? 900 : 20)) engine.SetFocus(focused = !focused);
        if (Every(600)) engine.internetReachable = !engine.internetReachable;
    }

    void LetGo() {
        for (int finger = 0; finger < std::ssize(fingers); ++finger) Lift(finger);
        for (const char* key : keys) engine.Input().Feed({.kind = Kind::KeyUp, .key = key});
        engine.SetFocus(true);
        engine.internetReachable = wasReachable;
    }

private:
    bool OneIn(int times) { return chance.Int(0, times) == 0; }
    /// About once in so many sixtieths of a second, whatever the frame rate.
    bool Every(int sixtieths) {
        return OneIn(std::max(1, static_cast<int>(std::lround(sixtieths * framesPerSecond / 60.0))));
    }

    void UseFinger(int finger) {
        std::optional<Vec2>& pixel = fingers[finger];
        if (!pixel) {
            if (Every(25)) engine.Input().Feed({Kind::FingerDown, firstFinger + finger, pixel.emplace(ChooseSpot())});
        } else if (Every(finger == 0 ? 90 : 8)) {  // the first finger lingers, as a thumb on a stick does
            Lift(finger);
        } else {
            engine.Input().Feed({Kind::FingerMove, firstFinger + finger, *pixel += chance.InsideUnitCircle() * 18.0f});
        }
    }

    void Lift(int finger) {
        if (const auto pixel = std::exchange(fingers[finger], {}))
            engine.Input().Feed({Kind::FingerUp, firstFinger + finger, *pixel});
    }

    /// Mostly on a control, since they cover little of the screen.
    Vec2 ChooseSpot() {
        const Vec2 fraction{chance.Value(), chance.Value()};
        const std::vector<Ref<Control>> controls = engine.GetScene().FindAll<Control>();
        if (controls.empty() || OneIn(4)) return fraction * engine.GetGraphics().screenSize;
        const Object& control = chance.Pick(controls)->GetObject();
        return engine.GetUi().ScreenPoint(control, control.Get<UiRect>()->Rectangle().PointAt(fraction));
    }

    Engine& engine;
    Random& chance;
    std::array<std::optional<Vec2>, 3> fingers;
    int framesPerSecond;
    bool focused = true;
    const bool wasReachable = engine.internetReachable;
};

/// What random play must never bring about, beyond a fault: a body with no place, one that has fallen through the
/// world, or a screen with no button left to press.
class Referee {
public:
    explicit Referee(Session& session) : session(session) {}

    void Watch() {
        if (++frames % checkEvery) return;
        for (const Ref<RigidBody>& body : session.GetScene().FindAll<RigidBody>()) {
            const Object& object = body->GetObject();
            const Vec3 at = object.Position();
            if (!IsFinite(at)) Fail("\"{}\" has no place", object.Path());
            if (at.y < lowest)
                Fail("\"{}\" fell out of the world at ({:.0f}, {:.0f}, {:.0f})", object.Path(), at.x, at.y, at.z);
        }
        const auto pressable = [&](const Ref<Button>& button) {
            return button->interactable && session.hands.CanTouch(button->GetObject());
        };
        const std::vector<Ref<Button>> buttons = session.GetScene().FindAll<Button>();
        stuckFor = std::ranges::any_of(buttons, pressable) ? 0 : stuckFor + checkEvery;
        if (stuckFor > session.FramesIn(longestWithoutAWayOut)) {
            // A picture of the dead end, beside the script's own pictures.
            session.GetDisplay().Draw(session.GetEngine());
            session.GetDisplay().Save(std::filesystem::absolute("build/monkey_dead_end.png"));
            Fail("nothing could be pressed for {:.0f} s, at a time scale of {} (build/monkey_dead_end.png shows it)",
                 longestWithoutAWayOut, session.GetEngine().Time().Scale());
        }
    }

private:
    static constexpr int checkEvery = 30;               // frames
    static constexpr float lowest = -30;                // metres: under the sea bed
    static constexpr float longestWithoutAWayOut = 30;  // seconds, longer than any loading or ad

    Session& session;
    int frames = 0, stuckFor = 0;
};

}  // namespace

Step Monkey(Words& words) {
    return [seconds = words.Number()](Session& session) {
        RandomPlayer player(session);
        Referee referee(session);
        for (int frames = session.FramesIn(seconds); frames > 0; --frames) {
            player.Act();
            session.RunFrame();
            referee.Watch();
        }
        player.LetGo();
        session.RunFrame();
    };
}
