/*
 * Gives access to the Recast navigation backend, which the caller owns, without exposing Recast's
 * headers.
 */
#pragma once

#include "platform/navigation/navigation_backend.h"

std::unique_ptr<NavigationBackend> MakeRecastNavigation();
