/*
 * Turns single characters into white bitmaps and spacing with FreeType. Advances are read unscaled
 * and returned in ems, while glyphs are rendered in pixels for one size and spread at a time.
 * Rendering sets the size on the shared face and the radius on the shared stroker, so two renders
 * must not overlap.
 */
#include "backends/freetype/freetype_typeface.h"

#include <ft2build.h>

#include <filesystem>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace {

// In ems. The typeface's boldest cut is still slender for a toy, so every letter is fattened and given room for it.
constexpr float fattening = 0.018f, tracking = 0.022f;

FT_Fixed ToSubpixels(float pixels) { return std::lround(pixels * 64); }

/// With a clear pixel all round, so that edges stay soft when the glyph is turned or scaled.
Glyph CopyWithMargin(const FT_BitmapGlyphRec& source) {
    const int width = static_cast<int>(source.bitmap.width), height = static_cast<int>(source.bitmap.rows);
    // A source of 10 by 12 becomes 12 by 14, and its top left corner moves one pixel left and up
    // to match.
    Glyph glyph{Bitmap(width + 2, height + 2, Color::white.WithAlpha(0)), Vec2(source.left - 1, source.top + 1)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            glyph.bitmap.At(x + 1, y + 1).a = source.bitmap.buffer[y * source.bitmap.pitch + x];
    return glyph;
}

class FreeTypeface final : public Typeface {
public:
    ~FreeTypeface() override {
        // Closing the library also frees the face that was opened from it.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    bool Open(const std::filesystem::path& file) {
        return !FT_Init_FreeType(&library) && !FT_Stroker_New(library, &stroker) &&
               !FT_New_Face(library, file.c_str(), 0, &face);
    }

    float Advance(char32_t character) override {
        FT_Fixed advance = 0;
        // Unscaled advances are in design units: 600 of 1000 per em gives 0.6, and 0.622 with
        // tracking.
        FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &advance);
        return static_cast<float>(advance) / face->units_per_EM + tracking;
    }

    Glyph Render(char32_t character, float em, float spread) override {
        FT_Glyph shape = nullptr;
        // At 72 dots per inch a point is a pixel, so em is a size in pixels. Embedded bitmaps are
        // refused because only an outline can be stroked.
        if (FT_Set_Char_Size(face, 0, ToSubpixels(em), 72, 72) ||
            FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(face->glyph, &shape))
            return {};

        FT_Stroker_Set(stroker, ToSubpixels(spread + fattening * em), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&shape, stroker, false, true);
        // Success frees the outline and puts the bitmap in its place; failure keeps the outline.
        // One release below serves both.
        const bool drawn = !FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true);
        Glyph glyph = drawn ? CopyWithMargin(*reinterpret_cast<FT_BitmapGlyph>(shape)) : Glyph{};
        FT_Done_Glyph(shape);
        return glyph;
    }

private:
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
};

}  // namespace

std::unique_ptr<Typeface> MakeTypeface() {
    std::error_code ignored;
    // If the link cannot be read the folder is empty, and the font is sought in the working
    // directory.
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    auto typeface = std::make_unique<FreeTypeface>();
    if (!typeface->Open(folder / "Quicksand-Bold.ttf")) return {};
    return typeface;
}
