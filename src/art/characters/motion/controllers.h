#pragma once

#include "art/characters/motion/gait.h"

/// The player's doll, moved by root motion. Parameters: "Speed", "Jump", "Grounded", "H", "V", "Aim", "Fly", "dance"
/// and "IsPickingUp". States to play: "picked", "Throw", "dizzy", "wave", "twirl", "curtsy", "cheer" and "move".
AnimatorController MakeDollController(const Physique& physique);

/// Anybody moved by an agent or not at all. "idle", "walk" and "run" all follow the real ground speed.
/// Played once: "getHit", "hitReaction", "Scream", "hitMissile" and "die".
/// Played until further notice: "scold", "bonk", "wave", "cheer" and "dizzy". The bool "dance" dances.
AnimatorController MakeTownsfolkController(const Physique& physique, const GaitStyle& style);

/// Toddles by ground speed. Triggers: "Walk", "Eat", "Sleepy" and "Sleep".
AnimatorController MakeBabyController(const Physique& physique, const GaitStyle& style);

/// The doll or the bear as they ride and sit at stalls. Bools: "dance" cheers, "drink" sips, "icecream" licks
/// and "drum" drums.
AnimatorController MakeRiderController();
