/*
 * Turns presses, moves and releases of named controls into finger events for the engine's input. A
 * press first asks the UI what a touch would reach, and fails with the reason if that is not the
 * control. The finger is then kept under the control's name until it is released, and later events
 * are worked out from its origin and offset. Frames are left to the caller.
 */
#include "playtest/hands.h"

#include "platform/ui/look_pad.h"
#include "playtest/session.h"

namespace {

// The control must have a UiRect; Obstacle checks that before it calls this.
Vec2 PixelOf(UiSystem& ui, const Object& control, Vec2 fraction = Anchor::centre) {
    return ui.ScreenPoint(control, control.Get<UiRect>()->Rectangle().PointAt(fraction));
}

}  // namespace

std::optional<Vec2> Hands::FreeSpot(const Object& control) const {
    UiSystem& ui = session.GetEngine().GetUi();
    // A look pad lies under other controls, and is as good anywhere.
    for (const Vec2& fraction : {Anchor::centre, Vec2(0.65f, 0.6f), Vec2(0.35f, 0.6f)}) {
        const Vec2 pixel = PixelOf(ui, control, fraction);
        if (const Ref<Object> touched = ui.ObjectAt(pixel); touched && control.IsInside(*touched)) return pixel;
        // Anything but a look pad is tried at its centre alone.
        if (!control.Get<LookPad>()) break;
    }
    return {};
}

std::string Hands::Obstacle(const std::string& name) const {
    const Object& control = session.Find(name);
    if (!control.Get<UiRect>()) return "not part of the UI";
    if (!control.IsActive()) return "hidden";

    Engine& engine = session.GetEngine();
    const Vec2 centre = PixelOf(engine.GetUi(), control);
    if (!Rect{{}, engine.GetGraphics().screenSize}.Contains(centre)) return "off screen";
    // Asked before a cover is blamed, since a look pad covered at its centre may still be free at
    // another spot.
    if (FreeSpot(control)) return {};
    const Ref<Object> cover = engine.GetUi().ObjectAt(centre);
    return cover ? fmt::format("covered by \"{}\"", cover->Path()) : "not a control";
}

void Hands::Press(const std::string& name) {
    if (Holds(name)) Fail("a finger is on \"{}\" already", name);
    if (const std::string obstacle = Obstacle(name); !obstacle.empty()) Fail("\"{}\" is {}", name, obstacle);
    // FreeSpot has a value here, because Obstacle has just found none. Ids count up from 1 and are
    // not used again.
    Feed(InputEvent::Kind::FingerDown, fingers[name] = {++lastId, *FreeSpot(session.Find(name))});
    lastPress = fingers[name].origin;
}

void Hands::TapWhereLastPressed() {
    if (!lastPress) Fail("no finger has come down yet");
    // This finger is not entered in the map, so it has no name and disturbs no finger that is
    // held.
    const Finger finger{++lastId, *lastPress};
    Feed(InputEvent::Kind::FingerDown, finger);
    Feed(InputEvent::Kind::FingerUp, finger);
}

void Hands::MoveTo(const std::string& name, Vec2 offset) {
    // The offset replaces the last one and is not added to it. Without a finger on the control,
    // at() throws.
    fingers.at(name).offset = offset;
    Feed(InputEvent::Kind::FingerMove, fingers.at(name));
}

void Hands::Release(const std::string& name) {
    if (!Holds(name)) Fail("no finger is on \"{}\"", name);
    // Extracting frees the name for a new press, and the finger still lifts where it last was.
    Feed(InputEvent::Kind::FingerUp, fingers.extract(name).mapped());
}

void Hands::ReleaseAll() {
    for (const auto& [name, finger] : std::exchange(fingers, {})) Feed(InputEvent::Kind::FingerUp, finger);
}

void Hands::Feed(InputEvent::Kind kind, const Finger& finger) const {
    Engine& engine = session.GetEngine();
    // Offsets are in canvas units: 30 units at 2 pixels each put the finger 60 pixels from its
    // origin.
    engine.Input().Feed({kind, finger.id, finger.origin + finger.offset * engine.GetUi().PixelsPerUnit()});
}
