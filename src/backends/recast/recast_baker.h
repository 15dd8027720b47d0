#pragma once

#include <DetourNavMesh.h>

#include "platform/navigation/navigation_backend.h"

inline constexpr float agentHeight = 1.6f;

/// Bakes tile by tile, on every core. The result does not depend on how many there are.
std::unique_ptr<dtNavMesh> BakeNavMesh(const NavGeometry& geometry);
