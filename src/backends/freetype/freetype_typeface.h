#pragma once

#include "platform/ui/font.h"

/// The game's typeface, from the file beside the program. Empty when that cannot be read.
std::unique_ptr<Typeface> MakeTypeface();
