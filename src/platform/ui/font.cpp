/*
 * Keeps each character's advance after asking the typeface once, and decodes UTF-8 into whole
 * characters. Without a typeface a character advances half an em and renders as an empty glyph.
 */
#include "platform/ui/font.h"

#include <bit>

std::shared_ptr<Font> Font::Of(Assets& assets, std::unique_ptr<Typeface> typeface) {
    return assets.Get("font", [&] {
        Font font;
        font.typeface = std::move(typeface);
        return font;
    });
}

float Font::Advance(char32_t character) {
    const auto [entry, added] = advances.try_emplace(character, 0.5f);
    if (added && typeface) entry->second = typeface->Advance(character);
    return entry->second;
}

float Font::Width(std::u32string_view line) {
    float width = 0;
    for (const char32_t character : line) width += Advance(character);
    return width;
}

Glyph Font::Render(char32_t character, float em, float spread) {
    return typeface ? typeface->Render(character, em, spread) : Glyph{};
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (const unsigned char byte : text) {
        // No leading ones mean ASCII, one a continuation byte, more the start of a sequence. For
        // é, 0xC3 leaves 3 and 0xA9 appends 0x29, giving 0xE9.
        const int leadingOnes = std::countl_one(byte);
        if (leadingOnes == 1 && !decoded.empty())
            decoded.back() = decoded.back() << 6 | (byte & 0x3f);
        else
            decoded.push_back(byte & 0x7f >> leadingOnes);
    }
    return decoded;
}
