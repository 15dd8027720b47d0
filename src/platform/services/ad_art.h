#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text_layout.h"

/// How the game dresses the ads that it draws itself: its surfaces, and the attractions that the ads show off.
/// Whatever is missing is drawn plain.
struct AdArt {
    struct Attraction {
        std::string title, line;
        SpritePtr picture;
        Color color = Color::white;
    };

    std::function<SpritePtr(Color)> card;    // a rounded tile
    std::function<SpritePtr(Color)> button;  // a round button
    std::function<SpritePtr(Color)> pill;    // a long button
    SpritePtr closeIcon;
    TextStyle title, body, label;  // a headline, words on a card, words on a button
    Color dimming = Color::black.WithAlpha(0.6f);
    Color badge = Color::Hex(0xffcc33);
    std::vector<Attraction> attractions;
};
