#pragma once

#include "art/characters/sculpting/look.h"

/// Smiling with open eyes, or laughing with shut ones.
void PaintFace(Painter& painter, const Face& face, bool laughing);
