#include "scenes/wiring/funfair_wiring.h"

#include "gameplay/rides/bike_course.h"
#include "platform/engine.h"
#include "platform/graphics/camera.h"

void InFrontOfCamera::Follow() {
    const Ref<Camera> camera = GetEngine().GetGraphics().MainCamera();
    if (!camera) return;
    const Object& eye = camera->GetObject();
    GetObject().SetPosition(eye.Position() + eye.Forward() * distance - eye.Up() * drop);
}

void Topple::OnTriggerEnter(Collider& other) {
    if (!other.GetObject().GetAbove<MyBikeControl>()) return;
    bar->SetLocalRotation(Euler(0, 0, 84));
    thud->Play();
}

void BikeBrake::OnTriggerEnter(Collider& other) {
    if (const Ref<MyBikeControl> rider = other.GetObject().GetAbove<MyBikeControl>()) rider->SetEnabled(false);
}
