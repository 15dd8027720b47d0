/*
 * Lays the words out again only when the text, style or rectangle differs from the last layout,
 * then draws the kept characters from back to front: shadow, outline, face.
 */
#include "platform/ui/text.h"

#include "platform/ui/ui_batcher.h"
#include "platform/ui/ui_system.h"

void Text::Draw(UiBatcher& batcher, const Rect& rectangle) {
    if (Source source{text, style, rectangle.min, rectangle.max}; source != laidOut) {
        characters = LayOutText(Ui().GetFont(), text, style, rectangle);
        laidOut = std::move(source);
    }

    const auto addAll = [&](Color color, float spread, float drop) {
        for (const auto& [character, size, pen] : characters)
            batcher.AddGlyph(character, size, spread, pen - Vec2(0, drop * size), color);
    };
    // Multiplying the alphas makes the outline and shadow fade together with the face.
    const Color edge = style.outlineColor.WithAlpha(style.outlineColor.a * style.color.a);
    if (style.shadow > 0) addAll(edge, style.outline, style.shadow);
    if (style.outline > 0) addAll(edge, style.outline, 0);
    addAll(style.color, 0, 0);
}
