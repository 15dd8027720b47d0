#pragma once

#include "platform/core/assets.h"
#include "platform/graphics/texture.h"

/// What single particles look like. The white ones are there to be tinted.
namespace EffectPictures {

TexturePtr Coin(Assets& assets);
TexturePtr Star(Assets& assets);
TexturePtr Twinkle(Assets& assets);
TexturePtr Paper(Assets& assets);
TexturePtr Puff(Assets& assets);
TexturePtr Drop(Assets& assets);
TexturePtr Hoop(Assets& assets);
TexturePtr Bang(Assets& assets);
TexturePtr Snowflake(Assets& assets);

}  // namespace EffectPictures
