/*
 * Hands its sprite to the batcher, as a sector only while a radial fill is partial, and draws
 * nothing when clear or empty.
 */
#include "platform/ui/image.h"

#include "platform/ui/ui_batcher.h"

void Image::Draw(UiBatcher& batcher, const Rect& rectangle) {
    if (color.a <= 0 || fillAmount <= 0) return;
    if (fillMethod == FillMethod::Radial && fillAmount < 1)
        return batcher.AddSector(sprite, rectangle, color, fillAmount);
    batcher.AddSprite(sprite, rectangle, color, fillAmount);
}
