#pragma once

#include "art/characters/figure.h"
#include "platform/core/scene.h"
#include "scenes/ui/screen.h"

class GameManager;

void BuildTaskMenuScene(Scene& scene);
/// The level that `LevelChoice` holds.
void BuildTaskLevelScene(Scene& scene);

/// A task level while it is being built: what its own builder adds its things to.
struct TaskLevelKit {
    Scene& scene;
    Assets& assets;
    GameManager& manager;
    Object& place;     // holds the level's own things
    Screen hud;        // the task, the timer and the hint
    Object& tutorial;  // the hint's plate; its text is "Hint"
    Object& camera;
};

/// One of the task mode's levels, as its card and its builder.
struct TaskLevel {
    const char* name;
    IconArt icon;
    Color color;
    void (*build)(TaskLevelKit&);
};

/// Every level, in the order of the cards.
const std::vector<TaskLevel>& TaskLevels();

/// A figure that walks where the stick points and can do what the task mode asks of it.
Object& AddTaskCharacter(TaskLevelKit& kit, const std::string& name, Figure figure, const Transform& pose);
/// The animator's states of a figure with the task mode's wins and losses added.
AnimatorControllerPtr TaskController(Assets& assets, Figure figure);
