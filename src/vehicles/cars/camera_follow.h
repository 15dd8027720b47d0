#pragma once

#include "platform/core/object.h"

/// A camera that trails behind and above a car and turns to keep it in view.
class CameraFollow : public Component {
public:
    Ref<Object> target;
    Vec3 offset{0, 5, -10};  // metres, in the target's own axes
    float followSpeed = 5;   // fraction a second
    float rotationSpeed = 5;

private:
    void OnAfterFrame() override {
        if (!target) return;
        Object& camera = GetObject();
        const Vec3 desired = target->Position() + target->Rotation() * offset;
        camera.SetPosition(Lerp(camera.Position(), desired, followSpeed * Time().Delta()));
        const Quat facing = LookRotation(target->Position() - camera.Position());
        camera.SetRotation(Slerp(camera.Rotation(), facing, rotationSpeed * Time().Delta()));
    }
};
