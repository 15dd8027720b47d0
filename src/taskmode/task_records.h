#pragma once

#include <fmt/format.h>

#include "platform/store/preference_store.h"

/// What finishing a level pays into the wallet.
inline constexpr int levelReward = 1000;

/// Notes in the save that the chosen character has done a task.
inline void MarkTaskDone(PreferenceStore& store) {
    store.SetInt(fmt::format("CharacterTask_{}", store.GetInt("SelectedCharacterIndex")), 1);
    store.Save();
}
