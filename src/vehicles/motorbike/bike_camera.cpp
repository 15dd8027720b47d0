/*
 * Moves the ride's camera, takes the rider's extra keys and fills the gear and speed display. Each
 * frame OnFrame makes sure it is attached to the bike, handles keys, sets the field of view and
 * then picks one mode: watching the rider after a crash, a fixed viewpoint when Switch is above 0,
 * or Follow. The order matters, since a crash overrides the chosen viewpoint without changing
 * Switch, which takes effect again afterwards.
 */
#include "vehicles/motorbike/bike_camera.h"

#include <fmt/format.h>

#include "platform/core/scene.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/input/input_state.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "vehicles/motorbike/bike_control.h"
#include "vehicles/motorbike/bike_math.h"
#include "vehicles/motorbike/police_lights.h"

void BikeCamera::OnEnable() {
    // Switched on before it is given a bike, it waits for one.
    if (target) Attach();
}

// OnFrame calls this again for as long as either the bike's script or its body is unset, so a
// target assigned late is still picked up.
void BikeCamera::Attach() {
    bikeScript = target->Get<BikeControl>();
    myRigidbody = target->Get<RigidBody>();
    if (!bikeScript) return;
    cameraSwitchView = bikeScript->bikeSetting.cameraSwitchView;
    if (bikeScript->player) BikerMan = bikeScript->player;
}

void BikeCamera::OnFrame() {
    if (!target) return;
    if (!bikeScript || !myRigidbody) Attach();
    // The rider's keys, only while the bike is hers to ride: the bike course steers its own.
    if (bikeScript && bikeScript->activeControl) {
        if (Input().Pressed("g")) RestBike();
        if (Input().Pressed("r")) GetScene().Load(GetScene().Index());
        if (Input().Pressed("e")) PoliceLightSwitch();
    }
    restTime = BikeMath::Toward(restTime, 0, Time().Delta());
    if (!cam) cam = GetObject().Get<Camera>();
    // Speed widens the view: 100 gives 70 degrees, and the limit of 90 is reached at 300.
    cam->fieldOfView = std::clamp(bikeScript->speed / 10 + 60, 60.0f, 90.0f);
    if (bikeScript->activeControl && Input().Pressed("c")) CycleView();

    Object& camera = GetObject();
    // The camera stays where it was and only turns. If the rider isn't known yet, this frame
    // fetches the reference and the next one starts looking.
    if (bikeScript->crash) {
        if (!BikerMan)
            BikerMan = bikeScript->player;
        else
            camera.LookAt(BikerMan->Position());
        return;
    }
    if (Switch > 0) {
        // Position is taken over at once, while rotation closes a share of the gap each frame,
        // about 8% at 60 frames a second.
        const Object& view = *cameraSwitchView.at(Switch - 1);
        camera.SetPosition(view.Position());
        camera.SetRotation(Nlerp(camera.Rotation(), view.Rotation(), Time().Delta() * 5));
        return;
    }
    Follow();
}

void BikeCamera::CycleView() {
    if (!BikerMan) {
        BikerMan = bikeScript->player;
        Log().Info("FU {}", BikerMan ? BikerMan->Path() : std::string("none"));
    }
    Switch += 1;
    if (BikerMan && !BikerMan->Children().empty())
        if (const Ref<SkinnedMeshRenderer> model = BikerMan->Children().back()->Get<SkinnedMeshRenderer>())
            model->SetEnabled(Switch != 2);
    // One step past the last viewpoint returns to following: with three viewpoints, Switch runs 1,
    // 2, 3, 0.
    if (Switch > std::ssize(cameraSwitchView)) Switch = 0;
}

void BikeCamera::Follow() {
    Object& camera = GetObject();
    // yVelocity carries the damping from frame to frame. The floor on the time step avoids
    // dividing by zero when no time has passed.
    const float yaw =
        SmoothDampAngle(camera.Angles().y, target->Angles().y, yVelocity, smooth, std::max(Time().Delta(), 1e-6f));
    camera.SetRotation(Euler(Angle, yaw, 0));
    // With the default 20 degrees and 5 metres, the camera sits about 4.7 behind and 1.7 above the
    // look point, which is itself height above the bike.
    const Vec3 look = target->Position() + Vec3(0, height, 0), back = camera.Rotation() * Vec3(0, 0, -1);
    camera.SetPosition(look + back * AdjustLineOfSight(look, back));
}

float BikeCamera::AdjustLineOfSight(Vec3 from, Vec3 direction) const {
    const std::optional<RaycastHit> hit = Physics().Raycast({from, direction}, distance, lineOfSightMask);
    // An obstacle 3 metres along the ray pulls the camera in to 3, so it doesn't end up behind it.
    return hit ? hit->distance : distance;
}

void BikeCamera::RestBike() {
    // A push counts only once the 2 seconds set below have run out in OnFrame; otherwise repeated
    // presses would add up.
    if (restTime != 0) return;
    myRigidbody->AddForce(Vec3(0, 500000, 0) * bikeScript->MassShare());
    // The yaw is the camera's own, so the bike is set upright facing the way the camera looks.
    myRigidbody->MoveRotation(Euler(0, GetObject().Angles().y, 0));
    restTime = 2;
}

void BikeCamera::PoliceLightSwitch() {
    const Ref<PoliceLights> lights = target->Get<PoliceLights>();
    if (!lights) return;
    PLValue = (PLValue + 1) % 2;
    lights->activeLight = PLValue == 1;
}

void BikeCamera::BikeAccelForward(float amount) { bikeScript->accelFwd = amount; }
void BikeCamera::BikeAccelBack(float amount) { bikeScript->accelBack = amount; }
void BikeCamera::BikeSteer(float amount) { bikeScript->steerAmount = amount; }
void BikeCamera::BikeHandBrake(bool HBrakeing) { bikeScript->brake = HBrakeing; }
void BikeCamera::BikeShift(bool Shifting) { bikeScript->shift = Shifting; }

void BikeCamera::CameraSwitch() {
    Switch += 1;
    if (Switch > std::ssize(cameraSwitchView)) Switch = 0;
}

void BikeCamera::ShowBikeUI() {
    const BikeControl& bike = *bikeScript;
    gearst = bike.currentGear;
    BikeUI.speedText->text = std::to_string(static_cast<int>(bike.speed));
    Text& gear = *BikeUI.GearText;
    const auto show = [&gear](std::string text, Color color) {
        gear.text = std::move(text);
        gear.style.color = color;
    };
    constexpr Color green{0, 1, 0, 1}, red{1, 0, 0, 1}, white{1, 1, 1, 1};
    if (bike.bikeSetting.automaticGear) {
        if (gearst >= 1 && bike.speed > 1)
            show(std::to_string(gearst), green);
        else if (bike.speed > 1)
            show("R", red);
        else
            show("N", white);
    } else if (bike.NeutralGear) {
        // Neutral has to be tested before gear 0, because in a manual gearbox neutral and reverse
        // both have currentGear at 0.
        show("N", white);
    } else if (gearst == 0) {
        show("R", red);
    } else {
        show(std::to_string(gearst), green);
    }
    // The needle's angle at 700 rpm is -140, at 4000 it is 25, and from 5300 it stays at 90.
    thisAngle = std::clamp(bike.motorRPM / 20 - 175, -180.0f, 90.0f);
    BikeUI.tachometerNeedle->GetObject().SetLocalRotation(Euler(0, 0, -thisAngle));
    BikeUI.barShiftGUI->GetObject().SetLocalScale({bike.powerShift / 100, 1, 1});
}
