#include "scenes/scene_list.h"

#include "scenes/menus/menus.h"
#include "scenes/taskmode/task_mode.h"
#include "scenes/town/town.h"
#include "scenes/world/world.h"

std::vector<SceneEntry> GameScenes() {
    // Every scene stands in the town, so each one can make it ahead while it loads in the background.
    const std::vector<std::function<void(Assets&)>> makeTheTown = {[](Assets& assets) { TownScenery(assets); }};
    return {
        {"Start", BuildStartScene, {}},
        {"PlombixMainMenu", BuildMainMenuScene, makeTheTown},
        {"PlombixMode", BuildModeScene, makeTheTown},
        {"PlombixSelection", BuildSelectionScene, makeTheTown},
        {"PlombixGamePlay", BuildGameplayScene, makeTheTown},
        {"MainMenu", BuildTaskMenuScene, makeTheTown},
        {"GamePlay", BuildTaskLevelScene, makeTheTown},
    };
}
