#pragma once

#include "scenes/ui/screen.h"

class SettingsControls;

/// The sound, music and picture-quality settings, wired to `controls`. It starts off; its close button switches it
/// off again. Every other sound follows the volumes of the controls' two sources.
Screen AddSettingsPanel(const Screen& screen, SettingsControls& controls);
/// The loading screen, with its `Loading` component. It starts off.
Object& AddLoadingScreen(const Screen& screen, std::string name = "Loading");
