// Commands that do what a player does.

#include "playtest/commands/commands.h"
#include "playtest/errors.h"
#include "playtest/pilots/driving.h"
#include "playtest/pilots/looking.h"
#include "playtest/pilots/pilot.h"

namespace {

// Seconds. A tap, and the moment any other action takes, last as long at every frame rate; an action that needs a
// frame to be seen gets one even where that frame is longer.
constexpr float tapTime = 0.05f, dragTime = 0.2f, actionTime = 1 / 60.0f;
constexpr float doubleTapGap = 0.15f;  // between the two taps of a double tap

Step Wait(Words& words) {
    return [seconds = words.Number()](Session& session) { session.RunFor(seconds); };
}

Step Press(Words& words) {
    return [name = words.Word()](Session& session) {
        session.hands.Press(name);
        session.RunFor(actionTime, 1);
    };
}

Step Release(Words& words) {
    return [name = words.Word()](Session& session) {
        session.hands.Release(name);
        session.RunFor(actionTime, 1);
    };
}

/// tap NAME [twice]: with "twice", a second tap follows on the same spot, on whatever has come up there by then.
Step Tap(Words& words) {
    return [name = words.Word(), twice = words.Take("twice")](Session& session) {
        session.hands.Press(name);
        session.RunFor(tapTime, 1);
        session.hands.Release(name);
        session.RunFor(actionTime, 1);
        if (!twice) return;
        session.RunFor(doubleTapGap, 1);
        session.hands.TapWhereLastPressed();
        session.RunFor(actionTime, 1);
    };
}

/// drag NAME DX DY, in canvas units with y up. The finger comes down if it has to, and stays down.
Step Drag(Words& words) {
    const std::string name = words.Word();
    return [name, way = Vec2{words.Number(), words.Number()}](Session& session) {
        if (!session.hands.Holds(name)) session.hands.Press(name);
        const Vec2 from = session.hands.OffsetOf(name);
        const int frames = std::max(1, session.FramesIn(dragTime));
        for (int frame = 1; frame <= frames; ++frame) {
            session.hands.MoveTo(name, Lerp(from, from + way, static_cast<float>(frame) / frames));
            session.RunFrame();
        }
    };
}

Step Key(Words& words) {
    const std::string key = words.Word();
    const auto kind = words.Either("down", "up") ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
    return [=](Session& session) {
        session.GetEngine().Input().Feed({.kind = kind, .key = key});
        session.RunFor(actionTime, 1);
    };
}

Step Focus(Words& words) {
    return [gained = words.Either("gained", "lost")](Session& session) {
        session.GetEngine().SetFocus(gained);
        session.RunFor(actionTime, 1);
    };
}

/// go NAME [DISTANCE]
Step Go(Words& words) {
    const std::string name = words.Word();
    return [name, distance = words.OptionalNumber()](Session& session) {
        Travel(session, {session.Find(name), distance});
    };
}

/// drive lap [X Z]: once round the ring road in whatever the player drives, or along it to the point nearest (X, Z)
/// drive to X Z [X Z ...]: through those points of the ground, stopping at the last
Step Drive(Words& words) {
    if (words.Take("lap")) {
        std::optional<Vec3> end;
        if (!words.Empty()) {
            const float x = words.Number();
            end = Vec3(x, 0, words.Number());
        }
        return [end](Session& session) { DriveLap(session, end); };
    }
    if (!words.Take("to")) Fail("drive what? (drive lap, drive to X Z)");
    std::vector<Vec3> points;
    do {
        const float x = words.Number();
        points.emplace_back(x, 0, words.Number());
    } while (!words.Empty());
    return [points](Session& session) { DriveThrough(session, points, 2); };
}

/// aim NAME [if-any]: with "if-any", nothing happens when there is none left to aim at.
Step Aim(Words& words) {
    const std::string name = words.Word();
    return [name, ifAny = words.Take("if-any")](Session& session) {
        if (ifAny && session.FindAll(name).empty()) return;
        if (IsFlyingNow(session)) return AimPlaneAt(session, session.Find(name));
        if (IsDriving(session)) return PointVehicleAt(session, session.Find(name));
        AimAt(session, session.Find(name));
    };
}

}  // namespace

CommandTable PlayCommands() {
    return {{"wait", Wait}, {"press", Press}, {"release", Release}, {"tap", Tap}, {"drag", Drag},
            {"key", Key},   {"focus", Focus}, {"go", Go},           {"aim", Aim}, {"drive", Drive}};
}
