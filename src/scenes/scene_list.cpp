#include "scenes/scene_list.h"

std::vector<SceneEntry> GameScenes() {
    return {{"PlombixGamePlay", [](Scene&) {}}};
}
