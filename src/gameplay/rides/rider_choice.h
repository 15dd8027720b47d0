#pragma once

#include "platform/animation/animator.h"
#include "platform/core/object.h"

/// The entry of a list of `count` that is stored under `key`; one outside the list reads as the first.
std::size_t StoredChoice(const PreferenceStore& store, std::string_view key, std::size_t count);

/// Shows the stored rider's model and no other, and gives the animator that rider's avatar.
void ShowSelectedRider(const PreferenceStore& store, const std::vector<Ref<Object>>& models, Animator& animator,
                       const std::vector<AvatarPtr>& avatars);
