/*
 * Places the camera each frame from two angles and two offsets. The pivot offset turns with the
 * heading only, while the camera offset also tilts with the view. Other code sets target values
 * through the setters, and OnFrame eases the smooth ones towards them. NearestClearOffset shortens
 * the wanted camera offset for as long as the sight checks find something between the camera and
 * the player.
 */
#include "gameplay/locomotion/orbit_camera.h"

#include "platform/graphics/camera.h"
#include "platform/input/input_state.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

void ThirdPersonOrbitCamBasic::OnCreate() {
    cam = GetObject();
    cam->SetPose(player->Position() + pivotOffset + camOffset, {});
    relCameraPos = cam->Position() - player->Position();
    // This is the reach of the cast from the camera towards the player. With the default offsets
    // the distance is about 2.53, which leaves 2.03.
    relCameraPosMag = glm::length(relCameraPos) - 0.5f;
    smoothPivotOffset = pivotOffset;
    smoothCamOffset = camOffset;
    // Must be read before ResetFOV below, which copies it; otherwise the view would ease towards
    // 0.
    defaultFOV = Get<Camera>()->fieldOfView;
    angleH = player->Angles().y;
    ResetTargetOffsets();
    ResetFOV();
    ResetMaxVerticalAngle();
}

void ThirdPersonOrbitCamBasic::SetTargetOffsets(Vec3 newPivotOffset, Vec3 newCamOffset) {
    targetPivotOffset = newPivotOffset;
    targetCamOffset = newCamOffset;
}

void ThirdPersonOrbitCamBasic::OnFrame() {
    Turn();
    // The pitch is negated because a positive angleV looks up.
    const Quat heading = Yaw(angleH), aim = Euler(-angleV, angleH, 0);
    float& fieldOfView = Get<Camera>()->fieldOfView;
    fieldOfView = Lerp(fieldOfView, targetFOV, Time().Delta());

    // The search starts from the target pivot, not the eased one, so its answer does not drift
    // while the pivot is still catching up.
    const Vec3 wanted = NearestClearOffset(player->Position() + heading * targetPivotOffset, aim);
    // Each frame covers a share of the gap that is left: 10 / 60, or a sixth, at 60 frames a
    // second.
    smoothPivotOffset = Lerp(smoothPivotOffset, targetPivotOffset, smooth * Time().Delta());
    smoothCamOffset = Lerp(smoothCamOffset, wanted, smooth * Time().Delta());
    // Easing out is pleasant, but easing in would show the inside of the wall for a few frames.
    if (wanted.z > targetCamOffset.z) smoothCamOffset.z = std::max(smoothCamOffset.z, wanted.z);
    cam->SetPose(player->Position() + heading * smoothPivotOffset + aim * smoothCamOffset, aim);
}

void ThirdPersonOrbitCamBasic::Turn() {
    // The mouse axes are this frame's movement; the analog ones are a rate.
    const auto turn = [this](std::string_view mouse, std::string_view analog) {
        // At an aiming speed of 6, the mouse adds at most 6 degrees a frame, and a full analog
        // stick 60 * 6 = 360 degrees a second at any frame rate.
        return std::clamp(Input().Axis(mouse), -1.0f, 1.0f) +
               std::clamp(Input().Axis(analog), -1.0f, 1.0f) * 60 * Time().Delta();
    };
    angleH += turn("Mouse X", XAxis) * horizontalAimingSpeed;
    angleV =
        glm::clamp(angleV + turn("Mouse Y", YAxis) * verticalAimingSpeed, minVerticalAngle, targetMaxVerticalAngle);
}

Vec3 ThirdPersonOrbitCamBasic::NearestClearOffset(Vec3 pivot, Quat aim) const {
    constexpr float stride = 0.5f;
    // The way back from her is checked all the way to the camera: a shorter check misses the wall that a camera
    // raised above her head stands in.
    const Vec3 focus = player->Position() + Axis::up * FocusHeight();
    const auto clear = [&](Vec3 offset) {
        const Vec3 place = pivot + aim * offset;
        return DoubleViewingPosCheck(place, glm::distance(focus, place));
    };
    // Only z changes, half a unit at a time. From -2 the places tried are -2, -1.5, -1 and -0.5;
    // if all are blocked, 0 is returned without a check, so the search always ends.
    Vec3 offset = targetCamOffset;
    while (offset.z + stride <= 0 && !clear(offset)) offset.z += stride;
    return offset;
}

bool ThirdPersonOrbitCamBasic::IsClear(Vec3 from, Vec3 to, float maxDistance) const {
    // A sphere of radius 0.2 is cast instead of a ray, so that the camera keeps a little room
    // around its line of sight. Foliage blocks the view too, but triggers, the player and the
    // camera's own object do not.
    const auto hit =
        Physics().SphereCast({from, Normalized(to - from)}, 0.2f, maxDistance, LayerMask::Solid().With(Layer::Foliage));
    if (!hit || hit->collider->IsTrigger()) return true;
    const Ref<Object> blocker = hit->collider->GetObject();
    return blocker == player || blocker == cam;
}

bool ThirdPersonOrbitCamBasic::ViewingPosCheck(Vec3 checkPos, float deltaPlayerHeight) const {
    return IsClear(checkPos, player->Position() + Axis::up * deltaPlayerHeight, relCameraPosMag);
}

bool ThirdPersonOrbitCamBasic::ReverseViewingPosCheck(Vec3 checkPos, float deltaPlayerHeight, float maxDistance) const {
    return IsClear(player->Position() + Axis::up * deltaPlayerHeight, checkPos, maxDistance);
}

float ThirdPersonOrbitCamBasic::FocusHeight() const {
    // Extents are half sizes, hence the 2: a half height of 0.9 gives 1.35.
    return 0.75f * 2 * player->Get<Collider>()->GetShape().Extents().y;
}

// The cast from the player runs only if the one from the camera was clear. The offset given here
// is the reach of that second cast, not a height.
bool ThirdPersonOrbitCamBasic::DoubleViewingPosCheck(Vec3 checkPos, float offset) const {
    return ViewingPosCheck(checkPos, FocusHeight()) && ReverseViewingPosCheck(checkPos, FocusHeight(), offset);
}
