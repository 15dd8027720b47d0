#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/color.h"

/// Pixels in rows from the top, with straight alpha. Texture coordinate (0, 0) is the top left corner.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<Color8> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Color fill = Color::clear)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    Color8& At(int x, int y) { return pixels[y * width + x]; }
    Color8 At(int x, int y) const { return pixels[y * width + x]; }
};

/// A picture for the renderer. It is painted when first drawn, so a run without a screen never pays for it.
class Texture {
public:
    Texture(int width, int height, std::function<Bitmap()> paint)
        : width(width), height(height), paint(std::move(paint)) {}
    explicit Texture(Bitmap bitmap) : width(bitmap.width), height(bitmap.height), bitmap(std::move(bitmap)) {}

    const Bitmap& Pixels() {
        if (paint) bitmap = std::exchange(paint, {})();
        return bitmap;
    }
    /// For changing the picture, though not its size; the renderer takes these rows anew.
    Bitmap& Edit(int firstRow, int rowCount) {
        rowRevisions.resize(Pixels().height);
        std::fill_n(rowRevisions.begin() + firstRow, rowCount, ++revision);
        return bitmap;
    }
    int Revision() const { return revision; }
    bool RowChangedSince(int row, int earlier) const { return revision > earlier && rowRevisions[row] > earlier; }

    int width, height;
    bool repeats = false;
    bool mipmaps = true;

private:
    std::function<Bitmap()> paint;
    Bitmap bitmap;
    int revision = 0;
    std::vector<int> rowRevisions;
};

using TexturePtr = std::shared_ptr<Texture>;
