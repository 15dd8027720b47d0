#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/assets.h"
#include "platform/graphics/texture.h"

/// One character as white pixels with coverage in their alpha.
struct Glyph {
    Bitmap bitmap;
    Vec2 offset;  // pixels from the pen on the baseline to the bitmap's top left corner, y up
};

/// The library that reads a typeface.
class Typeface {
public:
    virtual ~Typeface() = default;

    /// How far the pen moves on, in ems.
    virtual float Advance(char32_t character) = 0;
    /// At `em` pixels to the em, grown all round by `spread` pixels.
    virtual Glyph Render(char32_t character, float em, float spread) = 0;
};

/// The game's one font. Without a typeface, text takes up room but stays unseen.
class Font {
public:
    static constexpr float capHeight = 0.7f, lineHeight = 1.2f;  // ems

    /// The engine's first call installs the typeface.
    static std::shared_ptr<Font> Of(Assets& assets, std::unique_ptr<Typeface> typeface = {});

    float Advance(char32_t character);
    /// Of one line, in ems.
    float Width(std::u32string_view line);
    Glyph Render(char32_t character, float em, float spread = 0);

private:
    std::unique_ptr<Typeface> typeface;
    std::map<char32_t, float> advances;
};

std::u32string DecodeUtf8(std::string_view text);
