#pragma once

#include <string>

#include "platform/ui/text_layout.h"
#include "platform/ui/ui_element.h"

/// Words in a rectangle. Setting them costs nothing until they are drawn.
class Text : public UiElement {
public:
    explicit Text(std::string text = {}, const TextStyle& style = {}) : text(std::move(text)), style(style) {}

    std::string text;  // may hold <size=N>...</size>
    TextStyle style;

private:
    struct Source {
        std::string text;
        TextStyle style;
        Vec2 boxMin, boxMax;

        bool operator==(const Source&) const = default;
    };

    void Draw(UiBatcher& batcher, const Rect& rectangle) override;

    Source laidOut;
    std::vector<PlacedCharacter> characters;
};
