#include "platform/ui/control.h"
#include "playtest/commands/commands.h"

namespace {

using Kind = InputEvent::Kind;

constexpr int firstFinger = -10;  // clear of the fingers that other commands hold
constexpr std::array keys{"w", "a", "s", "d", "up", "down", "space", "left shift", "o", "e", "f", "g", "r", "c"};

/// Plays at random. A session opens no pages and takes no notice of a request to quit.
class RandomPlayer {
public:
    explicit RandomPlayer(Session& session) : engine(session.GetEngine()), chance(session.chance) {}

    void Act() {
        for (int finger = 0; finger < std::ssize(fingers); ++finger) UseFinger(finger);
        if (OneIn(20)) engine.Input().Feed({.kind = OneIn(3) ? Kind::KeyDown : Kind::KeyUp, .key = chance.Pick(keys)});
        if (OneIn(focused ? 900 : 20)) engine.SetFocus(focused = !focused);
        if (OneIn(600)) engine.internetReachable = !engine.internetReachable;
    }

    void LetGo() {
        for (int finger = 0; finger < std::ssize(fingers); ++finger) Lift(finger);
        for (const char* key : keys) engine.Input().Feed({.kind = Kind::KeyUp, .key = key});
        engine.SetFocus(true);
        engine.internetReachable = wasReachable;
    }

private:
    bool OneIn(int times) { return chance.Int(0, times) == 0; }

    void UseFinger(int finger) {
        std::optional<Vec2>& pixel = fingers[finger];
        if (!pixel) {
            if (OneIn(25)) engine.Input().Feed({Kind::FingerDown, firstFinger + finger, pixel.emplace(ChooseSpot())});
        } else if (OneIn(finger == 0 ? 90 : 8)) {  // the first finger lingers, as a thumb on a stick does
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
    bool focused = true;
    const bool wasReachable = engine.internetReachable;
};

}  // namespace

Step Monkey(Words& words) {
    return [seconds = words.Number()](Session& session) {
        RandomPlayer player(session);
        for (int frames = session.FramesIn(seconds); frames > 0; --frames) {
            player.Act();
            session.RunFrame();
        }
        player.LetGo();
        session.RunFrame();
    };
}
