#pragma once

#include <memory>

#include "platform/graphics/renderer.h"

/// Draws with the current OpenGL ES 3.0 context, which must outlive it.
std::unique_ptr<Renderer> MakeGlRenderer();
