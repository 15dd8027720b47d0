#pragma once

#include "platform/physics/wheel_collider.h"
#include "support/engine_test.h"

/// A plain four-wheeled car of `mass` kilograms: a low box on wheels of 0.33 m at the corners, facing +z.
struct TestCar {
    TestCar(Scene& scene, Vec3 position, float mass, float yaw = 0) : object(scene.Add("car", At(position, yaw))) {
        object.Add<Collider>(Shape::Box({1.7f, 0.6f, 3.9f}), Vec3(0, 0.75f, 0));
        body = &object.Add<RigidBody>();
        body->mass = mass;
        body->SetCentreOfMass({0, 0.5f, 0.1f});
        for (const Vec3 corner : {Vec3(-0.78f, 0.5f, 1.3f), Vec3(0.78f, 0.5f, 1.3f), Vec3(-0.78f, 0.5f, -1.25f),
                                  Vec3(0.78f, 0.5f, -1.25f)}) {
            WheelCollider& wheel = object.AddChild("wheel", corner).Add<WheelCollider>();
            wheel.radius = 0.33f;
            wheel.suspensionDistance = 0.25f;
            wheel.suspensionSpring = {.spring = 40 * mass, .damper = 4 * mass};
            wheel.gripHeight = 0.3f;
            wheels.push_back(&wheel);
        }
    }

    void SetTorques(float motor, float brake) {
        for (WheelCollider* wheel : wheels) {
            wheel->motorTorque = motor;
            wheel->brakeTorque = brake;
        }
    }
    float ForwardSpeed() const { return glm::dot(body->Velocity(), object.Forward()); }

    Object& object;
    RigidBody* body;
    std::vector<WheelCollider*> wheels;  // front left, front right, back left, back right
};

/// Flat ground, long enough ahead for any car to reach its top speed, with a row of kerbs across it from z = 40 on.
inline void AddTestYard(Scene& scene) {
    scene.Add("ground", Vec3(0, -0.5f, 900)).Add<Collider>(Shape::Box({600, 1, 2000}));
    for (int i = 0; i < 3; ++i)
        scene.Add("kerb", Vec3(0, 0.06f, 40 + 20 * i)).Add<Collider>(Shape::Box({12, 0.12f, 0.3f + 2 * i}));
}
