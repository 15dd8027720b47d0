#pragma once

#include <filesystem>

#include "platform/store/preference_store.h"

/// Keeps the preferences in "save.sqlite" in `folder`.
std::unique_ptr<PreferenceFile> MakeSqlitePreferences(const std::filesystem::path& folder);
