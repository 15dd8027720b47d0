/*
 * Draws the canvases and routes fingers, walking the same object trees for both, so that what is
 * drawn last is also touched first among equals. BeginFrame takes the new screen size, cancels
 * fingers whose object has gone, and then routes the new touches. A finger belongs to the object
 * it went down on until Lift removes it, wherever it moves meanwhile. Draw fills the overlay from
 * scratch and repeats that if the atlas has overflowed.
 */
#include "platform/ui/ui_system.h"

#include "platform/ui/ui_batcher.h"
#include "platform/ui/ui_element.h"

namespace {

template <class Visit>
void ForEachElement(const Object& object, Visit visit) {
    for (const auto& component : object.Components())
        if (auto* element = dynamic_cast<UiElement*>(component.get()); element && element->IsRunning()) visit(*element);
}

/// A canvas inside another is a layer of its own.
bool BelongsToParentCanvas(const Object& child) { return child.IsActive() && !child.Get<Canvas>(); }

Rect RectangleOf(const Object& object) {
    const Ref<UiRect> rect = object.Get<UiRect>();
    return rect ? rect->Rectangle() : Rect{};
}

void DrawTree(UiBatcher& batcher, const Object& object, Transform toScreen, Color tint) {
    UiLook look{tint};
    // All restyling comes before any drawing, so the order of an object's components does not
    // decide which of them it affects. A tint without alpha hides the whole subtree.
    ForEachElement(object, [&](const UiElement& element) { element.Restyle(look); });
    if (look.tint.a <= 0) return;
    toScreen.scale *= look.scale;

    ForEachElement(object, [&](UiElement& element) {
        // Set anew for each element, since the batcher is shared and its fields are open to change
        // in Draw.
        batcher.toScreen = toScreen;
        batcher.tint = look.tint;
        element.Guard([&] { element.Draw(batcher, RectangleOf(object)); });
    });
    for (const Object* child : object.Children())
        if (BelongsToParentCanvas(*child)) DrawTree(batcher, *child, toScreen * child->Local(), look.tint);
}

struct Hit {
    Ref<Object> object;
    // The starting value is also the threshold: `None` never reaches it.
    Touch touch = Touch::Background;
};

void HitTree(Object& object, const Transform& toScreen, Vec2 pixel, Hit& best) {
    ForEachElement(object, [&](const UiElement& element) {
        const Touch touch = element.Touchability();
        // With `>=` the later of two equals wins, which is the one drawn on top, while a
        // `Background` cannot displace a `Solid` found earlier.
        if (touch >= best.touch && RectangleOf(object).Contains(toScreen.InversePoint({pixel, 0})))
            best = {object, touch};
    });
    for (Object* child : object.Children())
        if (BelongsToParentCanvas(*child)) HitTree(*child, toScreen * child->Local(), pixel, best);
}

Transform CanvasFrameOf(const Object& object) {
    const Ref<Canvas> canvas = object.GetAbove<Canvas>();
    return canvas ? canvas->GetObject().World() : Transform{};
}

}  // namespace

float UiSystem::PixelsPerUnit() const {
    // The smaller ratio makes the whole reference area fit. A screen twice as wide as the
    // reference but equally high gives min(2, 1) = 1, and the canvas becomes twice as wide
    // instead.
    const Vec2 ratio = screenSize / Canvas::referenceSize;
    return std::min(ratio.x, ratio.y);
}

Vec2 UiSystem::ScreenPoint(const Object& object, Vec2 local) const {
    // Goes through the world into the canvas's own space, because drawing ignores where the canvas
    // itself stands.
    return CanvasToScreen().Point(CanvasFrameOf(object).InversePoint(object.World().Point({local, 0})));
}

std::vector<Canvas*> UiSystem::CanvasesFromBottom() const {
    std::vector<Canvas*> sorted = canvases;
    std::ranges::sort(sorted, [](const Canvas* a, const Canvas* b) {
        return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder : a->GetObject().ComesBefore(b->GetObject());
    });
    return sorted;
}

Ref<Object> UiSystem::ObjectAt(Vec2 pixel) const {
    Hit best;
    // One best hit is carried through all canvases, so a `Solid` object on a lower canvas beats a
    // `Background` on a higher one.
    for (const Canvas* canvas : CanvasesFromBottom()) HitTree(canvas->GetObject(), CanvasToScreen(), pixel, best);
    return best.object;
}

void UiSystem::Draw(Overlay& overlay) {
    Fill(overlay);
    // The first retry may only find out that the atlas must grow again.
    for (int retries = 2; retries > 0 && atlas.Overflowed(); --retries) {
        atlas.MakeRoom(PixelsPerUnit() > 1.2f ? 4096 : 2048);
        // Everything is filled again, because the vertices already written hold regions found
        // before room was made.
        Fill(overlay);
    }
}

void UiSystem::Fill(Overlay& overlay) {
    overlay.vertices.clear();
    overlay.indices.clear();
    overlay.batches.clear();
    UiBatcher batcher(overlay, atlas, PixelsPerUnit());
    for (const Canvas* canvas : CanvasesFromBottom())
        DrawTree(batcher, canvas->GetObject(), CanvasToScreen(), Color::white);
}

void UiSystem::BeginFrame(Vec2 newScreenSize, float realSeconds, std::span<const InputEvent> touches) {
    now += realSeconds;
    // A size of zero is ignored: it would make PixelsPerUnit zero, and other methods divide by
    // that.
    if (newScreenSize != screenSize && newScreenSize.x > 0 && newScreenSize.y > 0) {
        screenSize = newScreenSize;
        for (Canvas* canvas : canvases) canvas->SetSize(CanvasSize());
    }
    // Walks a copy, since Lift takes entries out of the map.
    for (const auto& [id, finger] : std::map(fingers))
        if (!finger.object || !finger.object->IsActive()) Lift(id, finger.pixel, true);
    for (const InputEvent& touch : touches) Route(touch);
}

void UiSystem::CancelFingers() {
    for (const auto& [id, finger] : std::map(fingers)) Lift(id, finger.pixel, true);
}

void UiSystem::Route(const InputEvent& touch) {
    if (touch.kind == InputEvent::Kind::FingerUp) return Lift(touch.finger, touch.position, false);

    if (touch.kind == InputEvent::Kind::FingerDown) {
        // A finger that is still held under this id is cancelled first, so each press gets its
        // release.
        Lift(touch.finger, touch.position, true);
        const Finger finger{ObjectAt(touch.position), touch.position};
        // A finger that touches nothing is not kept, so its later moves and its release are
        // ignored.
        if (!finger.object) return;
        fingers[touch.finger] = finger;
        const PointerEvent event = EventFor(touch.finger, finger, touch.position);
        finger.object->Notify([&](Component& component) { component.OnPointerDown(event); });
    } else if (const auto held = fingers.find(touch.finger); held != fingers.end()) {
        // The event measures movement from the stored pixel, so it must be made before that pixel
        // is updated.
        const PointerEvent event = EventFor(touch.finger, held->second, touch.position);
        held->second.pixel = touch.position;
        held->second.object->Notify([&](Component& component) { component.OnPointerDrag(event); });
    }
}

void UiSystem::Lift(int id, Vec2 pixel, bool cancelled) {
    // Taken out before anyone is told, so a release is delivered once; an id that is not held ends
    // here.
    const auto held = fingers.extract(id);
    if (!held || !held.mapped().object) return;
    Object& object = *held.mapped().object;
    PointerEvent event = EventFor(id, held.mapped(), pixel);
    // Whatever has come up over the finger since it went down takes its release: a button that a loading screen now
    // covers is not pressed by lifting the finger from it.
    const Ref<Object> under = cancelled ? Ref<Object>() : ObjectAt(pixel);
    // An object inside the held one, or around it, does not count as covering it. Nor does empty
    // space.
    const bool covered = under && !under->IsInside(object) && !object.IsInside(*under);
    event.cancelled = cancelled || !object.IsActive() || covered;
    object.Notify([&](Component& component) { component.OnPointerUp(event); });
}

PointerEvent UiSystem::EventFor(int id, const Finger& finger, Vec2 pixel) const {
    // Movement is given in canvas units: 30 pixels at 1.5 pixels a unit are 20.
    return {id, pixel, CanvasFrameOf(*finger.object).Point({ScreenToCanvas(pixel), 0}),
            (pixel - finger.pixel) / PixelsPerUnit()};
}
