/*
 * Writes a bitmap to disk as a PNG through stb_image_write.
 */
#include "backends/png/png_file.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

bool WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    std::error_code ignored;  // the write fails as well
    std::filesystem::create_directories(file.parent_path(), ignored);
    // The pixel size doubles as the channel count, which holds at one byte per channel; stride 0
    // means tightly packed rows.
    return stbi_write_png(file.c_str(), bitmap.width, bitmap.height, sizeof(Color8), bitmap.pixels.data(), 0) != 0;
}
