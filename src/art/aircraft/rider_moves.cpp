#include "art/aircraft/planes.h"
#include "art/characters/figure.h"
#include "art/characters/motion/gestures.h"
#include "art/characters/motion/posture.h"

namespace {

/// Sitting at the controls: hands on the stick, looking about, hair in the wind.
void PilotPose(Pose& pose, float t) {
    SitDown(pose);
    pose.Turn(Bone::Spine, 8, 6 * Wave(t, 1, 0.2f));
    pose.Turn(Bone::Head, -6 + 4 * Wave(t, 2), 22 * Wave(t));
    SetArms(pose, {.forward = 52, .out = -6, .elbow = 48});
    Flutter(pose, 26 + 8 * Wave(t, 4), 6 * Wave(t, 3));
}

/// Whirled round in the spinning ride: arms up and out, leaning into it.
void SpinPose(Pose& pose, float t) {
    SitDown(pose);
    pose.Turn(Bone::Spine, -4, 0, -10);
    pose.Turn(Bone::Head, 0, 0, -8 + 5 * Wave(t, 2));
    SetArms(pose, {.forward = 150, .out = 30, .elbow = 20 + 10 * Wave(t, 2)});
    Flutter(pose, 10, 4 * Wave(t, 2), 30);
    OpenMouth(pose);
}

/// Cheering in a roller-coaster car.
void RollerPose(Pose& pose, float t) {
    SitDown(pose);
    pose.Turn(Bone::Spine, -6 + 4 * Hop(t, 2));
    SetArms(pose, {.forward = 160 + 12 * Wave(t, 2), .out = 15, .elbow = 15, .roll = 20});
    Flutter(pose, 20, 8 * Hop(t, 2));
    OpenMouth(pose, Wave(t, 2) > 0);
}

}  // namespace

AnimatorControllerPtr PilotController(Assets& assets) {
    return assets.Get("rider controller", [&assets] {
        AnimatorController rider = *FigureController(assets, Figure::Doll);
        rider.body.Add("Airplane", {.length = 2.4f, .pose = PilotPose});
        rider.body.Add("Spin", {.length = 1.2f, .pose = SpinPose});
        rider.body.Add("DanceRoller", {.length = 1.0f, .pose = RollerPose});
        return rider;
    });
}
