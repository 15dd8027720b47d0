#include "art/icons/icons.h"
#include "frontend/panel_manager.h"
#include "gameplay/world/systemmanager.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/button.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"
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

/// The game's own rules, which a fault can break without crashing anything: a door, an exit or a back button gets
/// her out of what she is in; the fail panel opens only for something that can fail her; nothing of a ride, a vehicle
/// or an activity stays up once she walks about again.
class RuleKeeper {
public:
    explicit RuleKeeper(Session& session) : session(session) {}
    RuleKeeper(const RuleKeeper&) = delete;
    RuleKeeper& operator=(const RuleKeeper&) = delete;
    ~RuleKeeper() {
        for (const auto& [button, id] : heard)
            if (button) button->onClick.Remove(id);
    }

    /// Fails when a rule was broken, naming each.
    void Judge() const {
        if (broken.empty()) return;
        std::string list;
        for (const auto& [rule, second] : broken) list += fmt::format("\n  after {:.0f} s: {}", second, rule);
        Fail("random play broke the game's rules:{}", list);
    }

    void Watch() {
        ++frames;
        CheckWaysOutLeadOut();  // every frame, so that a way out pressed, gone and back again is seen gone
        if (frames % checkEvery) return;
        ListenToWaysOut();
        CheckFailPanel();
        CheckNothingIsLeftUp();
    }

private:
    struct Tap {
        Ref<Object> control;
        std::string path;
        int frame;
    };

    static constexpr int checkEvery = 10;            // frames
    static constexpr float waitForWayOut = 3;        // seconds, real ones: a paused game still answers its buttons
    static constexpr float leftUpFor = 1;            // seconds of walking about with something still up
    static constexpr float crashLeadsToFailure = 4;  // seconds from the bike course's bump to its fail panel

    bool IsWayOut(const Object& control) {
        Assets& assets = session.GetEngine().GetAssets();
        const Ref<Object> icon = control.FindChild("Icon");
        const Ref<Image> image = icon ? icon->Get<Image>() : nullptr;
        return image &&
               (image->sprite == IconSprite(assets, Icon::Exit) || image->sprite == IconSprite(assets, Icon::Back));
    }

    /// Every way out that has been on screen is heard when it is pressed, however the press came.
    void ListenToWaysOut() {
        std::erase_if(heard, [](const auto& entry) { return !entry.first; });
        for (const Ref<Button>& button : session.GetScene().FindAll<Button>()) {
            if (std::ranges::any_of(heard, [&](const auto& entry) { return entry.first == button; })) continue;
            if (!IsWayOut(button->GetObject())) continue;
            Object& control = button->GetObject();
            const int id = button->onClick.Add([this, &control] {
                taps.push_back({&control, control.Path(), frames});
            });
            heard.emplace_back(button, id);
        }
    }

    /// A way out that was pressed is gone within a few seconds: hidden, covered by what it opened, or left behind
    /// with its scene.
    void CheckWaysOutLeadOut() {
        std::erase_if(taps, [&](const Tap& tap) {
            if (!tap.control || !session.hands.CanTouch(*tap.control)) return true;
            if (frames - tap.frame <= session.FramesIn(waitForWayOut)) return false;
            Break("\"{}\" was pressed {:.0f} s before and was still there: it did not get her out", tap.path,
                  waitForWayOut);
            return true;
        });
    }

    static bool On(const Ref<Object>& object) { return object && object->IsActive(); }

    /// On foot, with her own controls.
    static bool Walking() {
        const Ref<Systemmanager> world = Systemmanager::ins;
        return world && On(world->Player) && On(world->PlayerUI);
    }

    std::vector<Ref<Object>> WaysOutShown() {
        std::vector<Ref<Object>> shown;
        for (const Ref<Button>& button : session.GetScene().FindAll<Button>())
            if (IsWayOut(button->GetObject())) shown.emplace_back(button->GetObject());
        return shown;
    }

    /// Being caught takes her off her feet first, and only the bike course fails a ride: its bump comes first.
    void CheckFailPanel() {
        const Ref<Systemmanager> world = Systemmanager::ins;
        if (world && On(world->HitImage)) lastBump = frames;
        const Ref<PanelManager> panels = PanelManager::Instance;
        const bool failed = panels && On(panels->FailPanel);
        if (!failed || std::exchange(failShown, failed)) {
            failShown = failed;
            return;
        }
        const bool bumped = lastBump && frames - *lastBump <= session.FramesIn(crashLeadsToFailure);
        if (Walking())
            Break("the fail panel opened while she was walking about{}",
                  bumped ? ", a moment after a bump on the bike course" : "");
        for (const Ref<Object>& way : WaysOutShown())
            if (!(bumped && way->name == "BikeGameExit"))
                Break("the fail panel opened while \"{}\" was up: what she was in did not fail her", way->Path());
    }

    /// Once she walks about, the controls and pictures of what she has left are gone.
    void CheckNothingIsLeftUp() {
        std::vector<Ref<Object>> up;
        if (Walking()) {
            up = WaysOutShown();
            const Systemmanager& world = *Systemmanager::ins;
            for (const Ref<Object>& picture : {world.HitImage, world.BikeUI, world.carCanvas, world.BikeControl})
                if (On(picture)) up.push_back(picture);
        }
        std::erase_if(leftUp, [&](const auto& entry) { return std::ranges::find(up, entry.first) == up.end(); });
        for (const Ref<Object>& thing : up) {
            auto entry = std::ranges::find(leftUp, thing, &std::pair<Ref<Object>, int>::first);
            if (entry == leftUp.end()) entry = leftUp.insert(leftUp.end(), {thing, frames});
            if (frames - entry->second > session.FramesIn(leftUpFor))
                Break("\"{}\" was still up while she walked about", thing->Path());
        }
    }

    /// Play goes on after a broken rule, so that one run finds every rule it can break; each is told once.
    template <class... Args>
    void Break(fmt::format_string<Args...> format, Args&&... args) {
        std::string rule = fmt::format(format, std::forward<Args>(args)...);
        if (std::ranges::find(broken, rule, &std::pair<std::string, float>::first) != broken.end()) return;
        broken.emplace_back(std::move(rule), static_cast<float>(frames) / session.FramesIn(1));
    }

    Session& session;
    int frames = 0;
    std::vector<std::pair<std::string, float>> broken;  // and the second of random play it was first broken in
    std::vector<std::pair<Ref<Button>, Event<>::Id>> heard;
    std::vector<Tap> taps;
    bool failShown = false;
    std::optional<int> lastBump;
    std::vector<std::pair<Ref<Object>, int>> leftUp;  // since which frame
};

}  // namespace

Step Monkey(Words& words) {
    return [seconds = words.Number()](Session& session) {
        RandomPlayer player(session);
        Referee referee(session);
        RuleKeeper rules(session);
        for (int frames = session.FramesIn(seconds); frames > 0; --frames) {
            player.Act();
            session.RunFrame();
            referee.Watch();
            rules.Watch();
        }
        player.LetGo();
        session.RunFrame();
        rules.Judge();
    };
}
