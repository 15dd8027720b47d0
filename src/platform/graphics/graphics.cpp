/*
 * Picks the main camera from the roll and moves effects and trails on in time.
 */
#include "platform/graphics/graphics.h"

#include "platform/graphics/camera.h"
#include "platform/graphics/particle_effect.h"
#include "platform/graphics/trail_renderer.h"

Ref<Camera> Graphics::MainCamera() const {
    Camera* top = nullptr;
    // Cameras that cover part of the screen or only project points are passed over, whatever their
    // depth.
    for (Camera* camera : cameras)
        if (camera->draws && camera->FillsScreen() && (!top || top->IsBelow(*camera))) top = camera;
    return top;
}

void Graphics::Advance(float seconds) {
    // Backwards, because an effect that has run out leaves the roll.
    for (std::size_t i = effects.Members().size(); i-- > 0;) effects.Members()[i]->Advance(seconds);
    for (TrailRenderer* trail : trails) trail->Advance(seconds);
}
