/*
 * Keeps its object behind and above the target after each frame, easing the rotation, and shakes
 * the main camera while an impulse is left.
 */
#include "aircraft/flight/smooth_follow_usual.h"

#include "platform/engine.h"
#include "platform/graphics/camera.h"

namespace Aerovant {

void SmoothFollowUsual::OnAfterFrame() {
    if (!target) return;
    const Quat rotation = Nlerp(GetObject().Rotation(), target->Rotation(), rotationDamping * Time().Delta());
    GetObject().SetPose(target->Position() - rotation * Axis::forward * distance + target->Up() * height, rotation);
    if (fCamShakeImpulse > 0) shakeCamera();
}

void SmoothFollowUsual::shakeCamera() {
    const auto jolt = [this] { return Chance().Range(-fCamShakeImpulse, fCamShakeImpulse) * 0.25f; };
    Object& camera = GetEngine().GetGraphics().MainCamera()->GetObject();
    camera.SetPosition(camera.Position() + Vec3{jolt(), jolt(), jolt()});
    // A frame of 0.02 seconds takes off 8 percent; the cut-off ends a decay that would otherwise
    // linger.
    fCamShakeImpulse -= 4 * fCamShakeImpulse * Time().Delta();
    if (fCamShakeImpulse < 0.01f) fCamShakeImpulse = 0;
}

}  // namespace Aerovant
