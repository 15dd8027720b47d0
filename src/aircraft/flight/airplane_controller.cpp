/*
 * Flies the plane by writing its position and rotation, and looks after its fuel, damage and
 * destruction. Activate_AirplaneModel picks the model, configuration and smoke that the rest works
 * with. EngineLevel sets a target that Speed eases towards; each frame reads the stick, moves the
 * plane and steers it if the level is high enough. The physics step burns fuel and refreshes the
 * gauge, and once the tank is empty it hands the body to gravity.
 */
#include "aircraft/flight/airplane_controller.h"

#include "aircraft/combat/enemy_ai.h"
#include "aircraft/combat/gun_controller.h"
#include "aircraft/flight/airplane_system_manager.h"
#include "aircraft/flight/gasoline.h"
#include "aircraft/hud/game_canvas.h"
#include "aircraft/hud/simple_joystick.h"
#include "platform/core/scene.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/particle_effect.h"
#include "platform/graphics/trail_renderer.h"
#include "platform/input/input_state.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/slider.h"

namespace Aerovant {

namespace {
// In units of `Speed`.
constexpr float smokingSpeed = 2, taxiSpeed = 5, takeOffSpeed = 10;
constexpr float keyThrottleRate = 15;  // engine levels a second
constexpr float cameraSway = 1.5f;     // metres
constexpr float glancingSpeed = 3;     // metres a second; a faster contact does no harm
}  // namespace

void AirplaneController::Activate_AirplaneModel(PlaneType planeType) {
    // The enum value doubles as the index, so AirplaneModels must follow the order of PlaneType.
    planeIndex = static_cast<int>(planeType);
    currentPlane = AirplaneModels.at(planeIndex)->SetActive(true);
    if (!AirplaneSystemManager::Instance->ShowTrailRenderer)
        for (const Ref<TrailRenderer>& trail : currentPlane->GetAllBelow<TrailRenderer>()) trail->SetEnabled(false);

    // Cleared first, so that a type with no entry does not keep the previous plane's
    // configuration. Health, fuel and ammunition then stay as they were.
    currentConfiguration.reset();
    const auto found = std::ranges::find(PlaneConfigurations, planeType, &PlaneConfiguration::planeType);
    if (found != PlaneConfigurations.end()) Apply(currentConfiguration.emplace(*found));

    CurrentSmokeParticle = SmokeOf(planeType);
    for (const Ref<ParticleEffect>& smoke : CurrentSmokeParticle) smoke->GetObject().SetActive(true);
    Speed = 0;
    TotalHealth = Health;
}

void AirplaneController::Apply(const PlaneConfiguration& configuration) {
    Health = configuration.Health;

    Gasoline& tank = *Gasoline::Instance;
    // Both are set before ShowFuel, which divides one by the other.
    tank.FuelCapacity = tank.CurrentFuel = configuration.FuelTankCapacity;
    tank.ShowFuel();

    GunController& gun = *GunController::Instance;
    gun.Ammo_Machinegun = configuration.MachineGunAmmoCapacity;
    gun.Ammo_Missile = configuration.RocketLauncherAmmoCapacity;
    gun.Damage_Machinegun = configuration.MachineGunDamage;
    gun.Damage_Missile = configuration.RocketLauncherDamage;

    GameCanvas::Instance->Slider_EnginePower->SetRange(0, configuration.TopSpeed);
}

AirplaneController::SmokeSet AirplaneController::SmokeOf(PlaneType planeType) const {
    switch (planeType) {
        case PlaneType::PaperPlane: return Airplane_Paper_Smoke_Particle;
        case PlaneType::Plane_Old_1920s: return Airplane_WW1_Smoke_Particle;
        case PlaneType::Plane_1940s: return Airplane_WW2_Smoke_Particle;
        case PlaneType::ModernJetAircraft: return Airplane_ModernJetAircraft_Smoke_Particle;
        // This type has no smoke set; the empty one returned below makes the loops over it do
        // nothing.
        case PlaneType::AirPlane: break;
    }
    return {};
}

void AirplaneController::EngineLevel(int power) {
    CacheTopSpeed = power;
    for (const Ref<ParticleEffect>& smoke : CurrentSmokeParticle) Speed > smokingSpeed ? smoke->Play() : smoke->Stop();
}

void AirplaneController::OnFrame() {
    ReadInput();
    MoveForward();
    // Steering depends on the engine level asked for, not on the speed reached so far.
    if (CacheTopSpeed >= taxiSpeed) Steer();
}

void AirplaneController::ReadInput() {
    if (AirplaneSystemManager::Instance->controllerType == ControllerType::Mobile) {
        hMove = {SimpleJoystick::Instance->HorizontalValue, SimpleJoystick::Instance->VerticalValue};
        return;
    }
    Slider& throttle = *GameCanvas::Instance->Slider_EnginePower;
    // Space wins when both keys are held. A frame of 0.02 seconds moves the throttle by 0.3 of a
    // level.
    const float push = Input().Held("space") ? 1 : Input().Held("left shift") ? -1 : 0;
    throttle.SetValue(throttle.Value() + push * keyThrottleRate * Time().Delta());
    hMove = {Input().Axis("Horizontal"), Input().Axis("Vertical")};
}

void AirplaneController::MoveForward() {
    Object& plane = GetObject();
    // Each frame closes a share of the gap: from 0 towards 20, a frame of 0.02 seconds adds 0.4.
    // At the default multiplier, a Speed of 20 is 10 metres a second.
    Speed = Lerp(Speed, CacheTopSpeed, Time().Delta());
    Vec3 position = plane.Position() + plane.Forward() * (Speed * speedMultiplier * Time().Delta());
    // The floor also holds when the fuel is gone, because this method goes on running then.
    position.y = std::max(position.y, minYPos);
    plane.SetPosition(position);
}

void AirplaneController::Steer() {
    Object& plane = GetObject();
    const float dt = Time().Delta();
    // The turn comes first because the target rotation at the end takes its heading from the
    // plane's angles. Blending towards it then changes bank and pitch without pulling the heading
    // back.
    plane.Rotate(Yaw(hMove.x * RotationSpeed * dt));

    const Vec3 target = camTarget->LocalPosition();
    camTarget->SetLocalPosition({Lerp(target.x, cameraSway * hMove.x, 2 * dt), target.y, 0});

    const float share = dt * Smooth;
    // Full right stick leads towards -30 degrees at the default TiltAmount, and a centred stick
    // leads back to level.
    tiltAroundZ = Lerp(tiltAroundZ, -hMove.x * TiltAmount, share);
    tiltAroundX = Lerp(tiltAroundX, hMove.y * TiltAmount, share);
    plane.SetRotation(Nlerp(plane.Rotation(), Euler(tiltAroundX, plane.Angles().y, tiltAroundZ), share));
}

void AirplaneController::OnStep() {
    // Burning comes before the gauge update, which resets a level that has dropped below zero to 0
    // before showing it.
    ConsumeFuel();
    UpdateGasolineIndicators();
}

void AirplaneController::ConsumeFuel() {
    Gasoline& tank = *Gasoline::Instance;
    if (tank.IsEmpty()) {
        Rigidbody->useGravity = true;
        Rigidbody->SetKinematic(false);
        return;
    }
    BlurPropeller();
    if (CacheTopSpeed > takeOffSpeed && Speed < takeOffSpeed) return;  // the run-up is free
    // At Speed 20 and the default rate of 0.05 this burns 1 unit a second, so a tank of 100 lasts
    // 100 seconds. Below taxi speed nothing is burnt.
    if (Speed >= taxiSpeed) tank.CurrentFuel -= Speed * Time().Delta() * tank.FuelConsumptionRate;
    Rigidbody->useGravity = false;
}

void AirplaneController::UpdateGasolineIndicators() {
    Gasoline& tank = *Gasoline::Instance;
    if (tank.IsEmpty()) tank.CurrentFuel = 0;
    tank.ShowFuel();
}

void AirplaneController::BlurPropeller() {
    if (!currentConfiguration) return;
    const PlaneType type = currentConfiguration->planeType;
    if (type != PlaneType::Plane_Old_1920s && type != PlaneType::Plane_1940s) return;
    // Integer division: a top speed of 50 gives a threshold of 16. The two tests that follow are
    // opposites, so blur and blades are swapped and not shown together.
    const int index = type == PlaneType::Plane_Old_1920s ? 0 : 1, blurSpeed = currentConfiguration->TopSpeed / 3;
    HighSpeedEffect.at(index)->SetActive(Speed > blurSpeed);
    Propeller.at(index)->SetEnabled(Speed <= blurSpeed);
}

void AirplaneController::GetDamage(int Damage) {
    Health -= Damage;
    if (Health > 0) return;
    // Emptying the tank is what brings the plane down: the next ConsumeFuel finds it empty and
    // turns gravity on.
    Gasoline::Instance->CurrentFuel = 0;
    GameCanvas::Instance->GasolineUI->SetActive(false);
}

void AirplaneController::OnContactBegin(const Contact& contact) {
    if (contact.other.HasTag("Ground")) IsOnGround = true;
    if (glm::length(contact.relativeVelocity) > glancingSpeed || !contact.other.HasTag("Enemy")) return;
    ExplodePlane();
    if (const Ref<EnemyAI> enemy = contact.other.Get<EnemyAI>()) enemy->GetDamage(enemy->Health);
}

void AirplaneController::ExplodePlane() {
    // Lets the sequence run once, however many contacts ask for it.
    if (std::exchange(exploded, true)) return;
    AirplaneSystemManager& rig = *AirplaneSystemManager::Instance;
    if (rig.InCockpit()) rig.ShowCamera(CameraType::Outdoor_TPS);
    GetScene().Spawn(BodyExplosionParticle, GetObject().Position());
    for (const Ref<ParticleEffect>& smoke : CurrentSmokeParticle) smoke->Stop();
    // Listeners are told before the delayed destruction is requested, so the plane still exists
    // when they run.
    rig.EventToInvokeWhenAirplaneExploded.Raise();
    GetObject().DestroyAfter(0.1f);
    GameCanvas::Instance->Hide_GameUI();
}

}  // namespace Aerovant
