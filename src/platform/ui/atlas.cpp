/*
 * Packs bitmaps into one square texture, on shelves that fill along x and stack along y. A lookup
 * paints its picture on the first request and keeps the entry under its exact size. If no shelf
 * has room, the empty entry is kept too, so nothing is painted again until `MakeRoom` starts
 * afresh.
 */
#include "platform/ui/atlas.h"

void Atlas::Reset(int side) {
    texture = std::make_shared<Texture>(side, side, [side] { return Bitmap(side, side); });
    texture->mipmaps = false;
    // Clearing the maps ends every reference that `Find` has returned.
    shelves.clear();
    sprites.clear();
    glyphs.clear();
    overflowed = false;
}

const Atlas::Entry& Atlas::Find(const SpritePtr& sprite, glm::ivec2 pixels) {
    const auto [entry, added] = sprites.try_emplace({sprite, pixels.x, pixels.y});
    if (added) entry->second = Insert(sprite->paint(pixels.x, pixels.y), {});
    return entry->second;
}

const Atlas::Entry& Atlas::Find(char32_t character, int em, float spread) {
    const auto [entry, added] = glyphs.try_emplace({character, em, spread});
    if (added) {
        const Glyph glyph = font.Render(character, em, spread * em);
        entry->second = Insert(glyph.bitmap, glyph.offset);
    }
    return entry->second;
}

Atlas::Shelf* Atlas::ShelfFor(int width, int height) {
    const int side = texture->width;
    // A shelf may be up to half as tall again as the picture: one 20 high goes on shelves from 20
    // to 30 high. The returned pointer holds only until another shelf is added.
    for (Shelf& shelf : shelves)
        if (shelf.height >= height && shelf.height <= height * 3 / 2 && shelf.used + width <= side) return &shelf;
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    return top + height <= side && width <= side ? &shelves.emplace_back(Shelf{top, height, 0}) : nullptr;
}

Atlas::Entry Atlas::Insert(const Bitmap& bitmap, Vec2 offset) {
    if (bitmap.pixels.empty()) return {};
    // The 2 is a border of one pixel on each side, so a 10 by 10 bitmap takes 12 by 12.
    Shelf* shelf = ShelfFor(bitmap.width + 2, bitmap.height + 2);
    overflowed |= !shelf;
    if (!shelf) return {};

    // The edge pixels are repeated outwards, so that filtering never reads a neighbour.
    const glm::ivec2 corner{shelf->used + 1, shelf->top + 1};
    Bitmap& page = texture->Edit(shelf->top, bitmap.height + 2);
    for (int y = -1; y <= bitmap.height; ++y)
        for (int x = -1; x <= bitmap.width; ++x)
            page.At(corner.x + x, corner.y + y) =
                bitmap.At(std::clamp(x, 0, bitmap.width - 1), std::clamp(y, 0, bitmap.height - 1));
    shelf->used += bitmap.width + 2;

    const Vec2 size(bitmap.width, bitmap.height), side(page.width);
    // The region leaves the border out.
    return {{Vec2(corner) / side, (Vec2(corner) + size) / side}, size, offset};
}
