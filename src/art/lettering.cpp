/*
 * Paints one sheet of letters and builds flat meshes that show pieces of it. Alphabet fixes which
 * cell belongs to which character, and both the painting and the meshes depend on that order.
 * Layout is reckoned in ems and turned into metres only when vertices are written, while the sheet
 * is measured in pixels with y running down.
 */
#include "art/lettering.h"

#include "platform/ui/font.h"

namespace {

// The sheet has a square cell for each character, with the pen at the same place in every cell.
constexpr int columns = 12, rows = 9, cellSide = 80;  // pixels
constexpr float em = 62;
constexpr Vec2 penInCell{8, 60};

// Ten accented letters and the 94 characters from '!' to '~' make 104, which fit the 108 cells.
// Adding more than four needs another row or column.
std::u32string Alphabet() {
    std::u32string alphabet = U"éèêáàäöüñç";
    for (char32_t character = '!'; character <= '~'; ++character) alphabet += character;
    return alphabet;
}

// Cells fill row by row: 'A' has index 42, so it lies in column 6, row 3, at pixel (480, 240).
Vec2 CellCorner(std::size_t index) { return Vec2(index % columns, index / columns) * static_cast<float>(cellSide); }

Bitmap PaintSheet(Font& font) {
    Bitmap sheet(columns * cellSide, rows * cellSide, Color::white.WithAlpha(0));
    const std::u32string alphabet = Alphabet();
    for (std::size_t i = 0; i < alphabet.size(); ++i) {
        const Glyph glyph = font.Render(alphabet[i], em, em * 0.012f);
        // Glyph offsets have y upwards, hence the sign change. The clamp keeps a glyph that
        // reaches far left or up from starting in a neighbouring cell.
        const glm::ivec2 corner = CellCorner(i) + glm::max(penInCell + glyph.offset * Vec2(1, -1), 0.0f);
        for (int y = 0; y < std::min(glyph.bitmap.height, sheet.height - corner.y); ++y)
            for (int x = 0; x < std::min(glyph.bitmap.width, sheet.width - corner.x); ++x)
                sheet.At(corner.x + x, corner.y + y) = glyph.bitmap.At(x, y);
    }
    return sheet;
}

/// `pen` and `advance` are in ems.
void AddLetter(Mesh& mesh, std::size_t cell, Vec2 pen, float advance, float metresPerEm, Color color) {
    // Only the advance and a margin of 8 pixels on both sides are shown: an advance of 0.5 em
    // takes 47 of the 80 pixels. The same size sets position and uv, so letters are not stretched.
    const Vec2 used{std::min<float>(advance * em + 2 * penInCell.x, cellSide), cellSide};
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 position = pen + (corner * used - penInCell) * Vec2(1, -1) / em;
        const Vec2 uv = (CellCorner(cell) + corner * used) / Vec2(columns * cellSide, rows * cellSide);
        mesh.vertices.push_back({{position * metresPerEm, 0}, -Axis::forward, uv, color});
    }
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

}  // namespace

Mesh Lettering(Assets& assets, std::string_view text, float height, Color color, float maxWidth) {
    Font& font = *Font::Of(assets);
    const std::u32string line = DecodeUtf8(text), alphabet = Alphabet();
    const float width = font.Width(line), metresPerEm = std::min(height / Font::capHeight, maxWidth / width);

    Mesh mesh;
    Vec2 pen{-width / 2, -Font::capHeight / 2};
    for (const char32_t character : line) {
        const float advance = font.Advance(character);
        // A character without a cell, such as a space, adds no triangles but still moves the pen.
        if (const std::size_t cell = alphabet.find(character); cell != std::u32string::npos)
            AddLetter(mesh, cell, pen, advance, metresPerEm, color);
        pen.x += advance;
    }
    mesh.Commit();
    return mesh;
}

MaterialPtr LetteringMaterial(Assets& assets) {
    return assets.Get("lettering", [&] {
        const auto paint = [font = Font::Of(assets)] { return PaintSheet(*font); };
        return Material{.mainTexture = std::make_shared<Texture>(columns * cellSide, rows * cellSide, paint),
                        .blend = Blend::Alpha};
    });
}
