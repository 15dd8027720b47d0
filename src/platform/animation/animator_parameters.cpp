/*
 * Keeps parameters in a plain list that is searched from the front. Reading leaves the list alone,
 * while Set and Damp go through EntryOf, which adds an entry at 0 when there is none.
 */
#include "platform/animation/animator_parameters.h"

#include "platform/core/maths.h"

float AnimatorParameters::Get(AnimatorParameter parameter) const {
    const auto found = std::ranges::find(entries, parameter, &Entry::parameter);
    return found == entries.end() ? 0 : found->value;
}

// Replacing the whole entry also puts its velocity back to 0, so a later Damp starts from
// standstill.
void AnimatorParameters::Set(AnimatorParameter parameter, float value) { EntryOf(parameter) = {parameter, value}; }

void AnimatorParameters::Damp(AnimatorParameter parameter, float target, float dampTime, float deltaTime) {
    if (deltaTime <= 0) return;
    Entry& entry = EntryOf(parameter);
    entry.value = SmoothDamp(entry.value, target, entry.velocity, dampTime, deltaTime);
}

AnimatorParameters::Entry& AnimatorParameters::EntryOf(AnimatorParameter parameter) {
    const auto found = std::ranges::find(entries, parameter, &Entry::parameter);
    // Adding may move the list, so the reference holds only until the next entry is added.
    return found == entries.end() ? entries.emplace_back(Entry{parameter}) : *found;
}
