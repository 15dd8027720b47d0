#pragma once

#include <map>
#include <string>

#include "platform/graphics/texture.h"

enum class Blend { Opaque, Cutout, Alpha, Additive };

/// How a surface looks: its colour is the vertex colour times `color` times the main texture.
struct Material {
    Color color = Color::white;
    TexturePtr mainTexture;
    Blend blend = Blend::Opaque;
    bool lit = true;
    bool doubleSided = false;
    /// Further textures by property name. "_MainTexture" is drawn in place of `mainTexture`.
    std::map<std::string, TexturePtr, std::less<>> textures;

    const TexturePtr& DrawnTexture() const {
        const auto named = textures.find("_MainTexture");
        return named == textures.end() ? mainTexture : named->second;
    }
};

using MaterialPtr = std::shared_ptr<Material>;
