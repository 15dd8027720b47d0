/*
 * Keeps each rectangle in step with its parent's: a change of anchors, size or parent ends in
 * LayOut, which moves the pivot, recomputes the rectangle and descends into the children.
 */
#include "platform/ui/ui_rect.h"

UiRect& UiRect::Place(const Placement& value) {
    size = value.size;
    pivot = value.pivot;
    // Laying out reads size and pivot, so both are set first.
    SetAnchors(value.anchorMin, value.anchorMax);
    SetAnchoredPosition(value.position);
    return *this;
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    GetObject().SetLocalPosition({anchorPoint + position, GetObject().LocalPosition().z});
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    LayOut();
}

void UiRect::SetSize(Vec2 value) {
    size = value;
    LayOut();
}

void UiRect::OnReparented() {
    // Taking the new anchor point first keeps the object's local position; LayOut alone would keep
    // its distance from the anchors and move it.
    anchorPoint = AnchorPointIn(ParentRectangle());
    LayOut();
}

Rect UiRect::ParentRectangle() const {
    const Ref<Object> parent = GetObject().Parent();
    const Ref<UiRect> rect = parent ? parent->Get<UiRect>() : nullptr;
    return rect ? rect->rectangle : Rect{};
}

void UiRect::LayOut() {
    const Rect parent = ParentRectangle();
    // Must be read before anchorPoint changes, as it is measured from the old one.
    const Vec2 position = AnchoredPosition();
    anchorPoint = AnchorPointIn(parent);
    SetAnchoredPosition(position);

    // A parent 1920 wide, anchors 0 and 1 and a size of -40 give 1880, or -940 to 940 about a
    // central pivot.
    const Vec2 extent = parent.Size() * (anchorMax - anchorMin) + size;
    rectangle = {-pivot * extent, (1.0f - pivot) * extent};
    for (const Object* child : GetObject().Children())
        if (const Ref<UiRect> rect = child->Get<UiRect>()) rect->LayOut();
}

Object& AddUiChild(Object& parent, std::string name, const Placement& placement) {
    Object& child = parent.AddChild(std::move(name));
    child.Add<UiRect>().Place(placement);
    return child;
}
