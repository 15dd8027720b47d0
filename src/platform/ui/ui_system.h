#pragma once

#include <map>
#include <span>

#include "platform/graphics/overlay.h"
#include "platform/input/input_event.h"
#include "platform/ui/atlas.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_event.h"

class Target;

/// Lays the canvases over the screen, hands each finger to what it touched, and draws them.
class UiSystem {
public:
    explicit UiSystem(std::shared_ptr<Font> font) : font(std::move(font)), atlas(*this->font) {}

    /// Replaces the overlay's contents.
    void Draw(Overlay& overlay);

    Font& GetFont() const { return *font; }
    /// Seconds that go on during a pause.
    double Now() const { return now; }
    float PixelsPerUnit() const;
    Vec2 CanvasSize() const { return screenSize / PixelsPerUnit(); }
    Vec2 ScreenToCanvas(Vec2 pixel) const { return (pixel - screenSize / 2.0f) / PixelsPerUnit(); }
    /// The pixel at a point of a UI object's own space.
    Vec2 ScreenPoint(const Object& object, Vec2 local) const;
    /// The object that a finger put down here would belong to.
    Ref<Object> ObjectAt(Vec2 pixel) const;
    const std::vector<Target*>& Targets() const { return targets; }

private:
    friend class Canvas;
    friend class Engine;
    friend class Target;

    struct Finger {
        Ref<Object> object;
        Vec2 pixel;
    };

    void BeginFrame(Vec2 newScreenSize, float realSeconds, std::span<const InputEvent> touches);
    void CancelFingers();

    void Route(const InputEvent& touch);
    void Lift(int id, Vec2 pixel, bool cancelled);
    PointerEvent EventFor(int id, const Finger& finger, Vec2 pixel) const;
    std::vector<Canvas*> CanvasesFromBottom() const;
    Transform CanvasToScreen() const { return {{screenSize / 2.0f, 0}, {1, 0, 0, 0}, Vec3(PixelsPerUnit())}; }
    void Fill(Overlay& overlay);

    std::shared_ptr<Font> font;
    Atlas atlas;
    std::vector<Canvas*> canvases;
    std::vector<Target*> targets;
    std::map<int, Finger> fingers;
    Vec2 screenSize = Canvas::referenceSize;
    double now = 0;
};
