#pragma once

#include "art/sound/sounds.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "scenes/ui/screen.h"

void BuildStartScene(Scene& scene);
void BuildMainMenuScene(Scene& scene);
void BuildModeScene(Scene& scene);
void BuildSelectionScene(Scene& scene);

/// What every menu stands on: the town behind it, its music and its button clicks.
struct MenuStage {
    Scene& scene;
    Object& camera;
    Object& managers;
    AudioSource& clicks;
    AudioSource& music;
    Screen screen;
};

/// The sunny town with the camera drifting slowly about `lookAt`, and the menu's sources and canvas.
MenuStage AddMenuStage(Scene& scene, Sound tune, Vec3 camera, Vec3 lookAt);
/// The doll and her bear, standing on the ground `ahead` metres in front of the camera and `across` to its right,
/// facing it but for `turn` degrees. The bear stands at `bear` from her, at her right hand unless told otherwise.
Object& AddMenuDoll(const MenuStage& stage, float ahead, float across, float turn = 0, Vec3 bear = {0.95f, 0, -0.35f});
