/*
 * Animates the plane's visible parts from the controller's state: the propeller turns with Speed
 * on each physics step, and the control surfaces follow the stick each frame. Without a plane they
 * stay as they are.
 */
#include "aircraft/flight/moving_parts.h"

#include "aircraft/flight/airplane_controller.h"

namespace Aerovant {

namespace {

/// Notes which side of the threshold `input` is on; false until it has been on one.
bool Swings(int& direction, float input, int below, int above) {
    constexpr float threshold = 0.2f;
    // An input of exactly 0.2 keeps the side noted before.
    if (input != threshold) direction = input < threshold ? below : above;
    return direction != 0;
}

}  // namespace

void PropellerScript::OnStep() {
    if (const Ref<AirplaneController> plane = AirplaneController::Instance)
        GetObject().Rotate(AngleAxis(plane->Speed * rotationSpeed, rotationDirection));
}

void RudderControler::OnFrame() {
    if (!AirplaneController::Instance) return;
    const Vec2 stick = AirplaneController::Instance->hMove;
    // With FlapsMaxAngle at 30, full stick turns the flaps 10 degrees in opposite directions.
    const float roll = stick.x / 3, pitch = 3 * stick.y;
    if (Swings(directionZ, stick.x, 1, 2)) Vertical->SetLocalRotation(Euler(0, -stick.x * VerticalMaxAngle, 0));
    if (Swings(directionY, -pitch, 3, 4)) Horizontal->SetLocalRotation(Euler(0, 0, pitch * HorizontalMaxAngle));
    if (Swings(directionX, roll, 6, 5)) {
        left->SetLocalRotation(Euler(-roll * FlapsMaxAngle, -90, 0));
        right->SetLocalRotation(Euler(roll * FlapsMaxAngle, -90, 0));
    }
}

}  // namespace Aerovant
