#pragma once

#include <map>
#include <tuple>

#include "platform/ui/font.h"
#include "platform/ui/sprite.h"

/// One texture that sprites and glyphs are painted into as they are first drawn, at their size on screen.
class Atlas {
public:
    struct Entry {
        Rect region;  // texture coordinates
        Vec2 size;    // pixels
        Vec2 offset;  // of a glyph
    };

    explicit Atlas(Font& font) : font(font) { Reset(smallestSide); }

    const TexturePtr& GetTexture() const { return texture; }
    const Entry& Find(const SpritePtr& sprite, glm::ivec2 pixels);
    const Entry& Find(char32_t character, int em, float spread);

    /// Something found no room, and is missing until `MakeRoom`.
    bool Overflowed() const { return overflowed; }
    /// Empties the atlas, and enlarges it unless it already has `largestSide`.
    void MakeRoom(int largestSide) { Reset(std::min(texture->width * 2, largestSide)); }

private:
    static constexpr int smallestSide = 1024;

    struct Shelf {
        int top, height, used;
    };

    void Reset(int side);
    Entry Insert(const Bitmap& bitmap, Vec2 offset);
    Shelf* ShelfFor(int width, int height);

    Font& font;
    TexturePtr texture;
    std::vector<Shelf> shelves;
    std::map<std::tuple<SpritePtr, int, int>, Entry> sprites;
    std::map<std::tuple<char32_t, int, float>, Entry> glyphs;
    bool overflowed = false;
};
