#pragma once

#include "platform/graphics/mesh_renderer.h"

/// Paints a bike in one skin, chosen by chance, when it first appears.
class BikeTextureChanger : public Component {
public:
    std::vector<Ref<MeshRenderer>> bikeRenderer;
    std::vector<TexturePtr> bikeTextures;

private:
    void OnCreate() override {
        // With no skins to choose from the bike keeps its own paint.
        if (bikeTextures.empty()) return;
        const TexturePtr skin = bikeTextures[Chance().Index(bikeTextures.size())];
        for (const Ref<MeshRenderer>& renderer : bikeRenderer) renderer->OwnMaterial().textures["_MainTexture"] = skin;
    }
};
