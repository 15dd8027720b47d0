#pragma once

#include "platform/core/ref.h"
#include "platform/graphics/roll.h"
#include "platform/graphics/sky.h"

class Camera;
class Light;
class MeshRenderer;
class Object;
class ParticleEffect;
class TrailRenderer;

/// Everything there is to draw, and the settings to draw it with. It draws nothing itself: a `Renderer` does.
class Graphics {
public:
    static constexpr int highestQuality = 2;

    /// 0: blob shadows and a shorter view. 1: a shadow map. 2: anti-aliasing and the full view as well.
    int Quality() const { return quality; }
    void SetQuality(int level) { quality = std::clamp(level, 0, highestQuality); }

    const Sky& GetSky() const { return *sky; }
    /// Lasts until the next scene, which starts sunny. So does an empty sky.
    void SetSky(SkyPtr value) { sky = value ? std::move(value) : std::make_shared<Sky>(); }

    /// The topmost running camera that fills the screen; empty when there is none.
    Ref<Camera> MainCamera() const;

    /// Moves particles and trails on.
    void Advance(float seconds);

    Vec2 screenSize{1280, 720};  // pixels
    /// What the game asks of the mouse pointer.
    bool cursorVisible = true, cursorLocked = false;
    /// The object whose editor drawing is shown.
    Ref<Object> selected;

    // What is running now.
    Roll<Camera> cameras;
    Roll<MeshRenderer> renderers;
    Roll<Light> lights;
    Roll<TrailRenderer> trails;
    Roll<ParticleEffect> effects;  // only those that play or still have particles

private:
    SkyPtr sky = std::make_shared<Sky>();
    int quality = highestQuality;
};
