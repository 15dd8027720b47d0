/*
 * Maps a finger's place along the track to a value, and the value back to the fill and the handle.
 * Changes by finger, code or a new range all go through `SetValue`, which limits them and raises
 * `onChange` only on a difference.
 */
#include "platform/ui/slider.h"

void Slider::SetValue(float wanted) {
    const float limited = std::max(min, std::min(max, wanted));
    if (std::exchange(value, limited) != limited) onChange.Raise(limited);
}

Slider& Slider::SetRange(float newMin, float newMax) {
    min = newMin;
    max = newMax;
    SetValue(value);
    return *this;
}

void Slider::Drag(const PointerEvent& event) {
    // The handle's anchors are fractions of its parent's rectangle, so the finger is measured
    // against that same one.
    const Object& track = handle ? *handle->GetObject().Parent() : GetObject();
    const Rect span = track.Get<UiRect>()->Rectangle();
    const Vec3 point = track.World().InversePoint(event.worldPosition);
    const int along = vertical ? 1 : 0;
    SetValue(Lerp(min, max, InverseLerp(span.min[along], span.max[along], point[along])));
}

void Slider::Draw(UiBatcher&, const Rect&) {
    const float fraction = InverseLerp(min, max, value);
    if (fill) fill->SetFillAmount(fraction);
    const Vec2 anchor = vertical ? Vec2(0.5f, fraction) : Vec2(fraction, 0.5f);
    if (handle) handle->SetAnchors(anchor, anchor);
}
