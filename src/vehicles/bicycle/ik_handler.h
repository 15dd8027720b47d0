#pragma once

#include "platform/core/object.h"

namespace Tarnwick::BicycleController {

class Bicycle;

/// Poses the cyclist from the bicycle's state: sways with the pedals, leans into turns, stands to sprint, crouches
/// for a hop, bobs in a wheelie and looks back when reversing. It also picks which rider is shown.
class IKHandler : public Component {
public:
    static inline Ref<IKHandler> instance;

    Ref<Object> characterModel;
    std::vector<Ref<Object>> players;
    std::vector<Ref<Object>> spineTargets;
    float spineSprintSwayAmount = 8, spineSwayAmount = 8;
    float horizontalInputMultiplier = 2, leanMultiplier = 1.1f;
    std::vector<Ref<Object>> headTargets;
    float horizontalHeadInputMultiplier = 0, horizontalHeadSprintInputMultiplier = 4;
    float headTiltSpeed = 5;

    void SetActivePlayer(int index);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnFrame() override;

    void UpdateLean();
    /// The spine's and the head's new local positions.
    void UpdateHeadAndSpine(Vec3& spine, Vec3& head);
    float Smooth(float x, float target);
    static constexpr float smoothTime = 0.2f;  // seconds

    Ref<Bicycle> bicycle;
    float targetLean = 0, currentLean = 0, leanVelocity = 0;
    float pedalLean = 0;
    Vec3 initialHeadPos{0};
    float initialSpinePosY = 0;
};

}  // namespace Tarnwick::BicycleController
