#pragma once

#include <filesystem>

#include "platform/graphics/texture.h"

/// Makes the folder when it is missing. False when the file cannot be written.
bool WritePng(const Bitmap& bitmap, const std::filesystem::path& file);
