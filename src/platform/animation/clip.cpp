/*
 * Finds the first key past the phase and eases to it from the key before.
 */
#include "platform/animation/clip.h"

float Keys(float phase, std::initializer_list<KeyFrame> keys) {
    const KeyFrame* before = keys.begin();
    for (const KeyFrame& key : keys) {
        // Ahead of the first key, both ends are that same key, so its value holds.
        if (phase < key.phase) return Lerp(before->value, key.value, SmoothStep(before->phase, key.phase, phase));
        before = &key;
    }
    return before->value;
}
