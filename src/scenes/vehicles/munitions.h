#pragma once

#include "art/effects.h"
#include "art/sound/sounds.h"
#include "platform/core/object.h"

/// An effect with a sound that clears itself away after `seconds`.
Template Burst(const std::string& name, Effect effect, float scale, Sound sound, float seconds);
/// Light, so that they outrun a fast plane. A gun's push is fixed, so the mass sets the speed.
Template BulletTemplate(Assets& assets, float mass = 0.12f);
/// The player's missiles, or the turrets'.
Template MissileTemplate(Assets& assets, bool enemy, float mass = 0);
