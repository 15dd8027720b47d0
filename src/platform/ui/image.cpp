#include "platform/ui/image.h"

#include "platform/ui/draw_list.h"

void Image::Draw(DrawList& list, const Rect& rectangle) {
    if (color.a <= 0 || fillAmount <= 0) return;
    if (fillMethod == FillMethod::Radial && fillAmount < 1) return list.AddSector(sprite, rectangle, color, fillAmount);
    list.AddSprite(sprite, rectangle, color, fillAmount);
}
