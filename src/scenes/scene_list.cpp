#include "scenes/scene_list.h"

#include "scenes/town/town.h"
#include "scenes/world/world.h"

std::vector<SceneEntry> GameScenes() {
    return {{"PlombixGamePlay", BuildGameplayScene, {[](Assets& assets) { TownScenery(assets); }}}};
}
