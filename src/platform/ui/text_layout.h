#pragma once

#include <string_view>
#include <vector>

#include "platform/ui/font.h"
#include "platform/ui/ui_rect.h"

struct TextStyle {
    float size = 48;  // canvas units to the em
    Color color = Color::white;
    Vec2 alignment = Anchor::centre;
    float outline = 0;  // width, in ems
    Color outlineColor = Color::black;
    float shadow = 0;  // how far a copy in the outline's colour drops, in ems
    bool wrap = true;
    bool shrinkToFit = true;

    bool operator==(const TextStyle&) const = default;
};

struct PlacedCharacter {
    char32_t character;
    float size;
    Vec2 pen;  // on the baseline
};

/// Sets `markup`, which may hold `<size=N>` and `</size>`, inside `box`.
std::vector<PlacedCharacter> LayOutText(Font& font, std::string_view markup, const TextStyle& style, const Rect& box);
