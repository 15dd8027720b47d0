/*
 * Turns a stored number into a list index, and uses it to pick model and avatar together.
 */
#include "gameplay/rides/rider_choice.h"

#include "platform/store/preference_store.h"

std::size_t StoredChoice(const PreferenceStore& store, std::string_view key, std::size_t count) {
    const int stored = store.GetInt(key);
    // Of 3 entries, a stored 2 is kept, while 3 or -1 gives 0; so does an empty list.
    return stored >= 0 && std::cmp_less(stored, count) ? stored : 0;
}

void ShowSelectedRider(const PreferenceStore& store, const std::vector<Ref<Object>>& models, Animator& animator,
                       const std::vector<AvatarPtr>& avatars) {
    // The shorter list sets the limit, so one index suits both; `at` throws if either is empty.
    const std::size_t rider = StoredChoice(store, "SelectedPlayer", std::min(models.size(), avatars.size()));
    for (const Ref<Object>& model : models) model->SetActive(false);
    models.at(rider)->SetActive(true);
    animator.SetAvatar(avatars.at(rider));
}
