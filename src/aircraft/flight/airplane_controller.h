#pragma once

#include <optional>

#include "aircraft/flight/plane_configuration.h"
#include "aircraft/rig_part.h"

class AudioSource;
class MeshRenderer;
class ParticleEffect;
class RigidBody;

namespace Aerovant {

/// Flies the plane by moving it directly, for as long as there is fuel; after that gravity has it.
class AirplaneController : public RigPart<AirplaneController> {
public:
    using SmokeSet = std::vector<Ref<ParticleEffect>>;

    float speedMultiplier = 0.5f;  // metres a second for each unit of `Speed`
    bool isVirtualJoystick = false;
    float Health = 100;
    Ref<AudioSource> audioSource;
    Ref<RigidBody> Rigidbody;
    LayerMask GroundMaskLayer = Layer::Default;
    Ref<Object> camTarget;  // sways sideways with the stick
    float Speed = 5;
    float RotationSpeed = 100;  // degrees a second at full stick
    float TiltAmount = 30;      // degrees of bank and pitch at full stick
    float Smooth = 5;           // per second
    SmokeSet Airplane_Paper_Smoke_Particle, Airplane_WW1_Smoke_Particle, Airplane_WW2_Smoke_Particle,
        Airplane_ModernJetAircraft_Smoke_Particle;
    bool IsOnGround = false;
    Template BodyExplosionParticle;
    Vec2 hMove{0};                                              // the stick: x turns and banks, y pitches the nose down
    std::vector<Ref<Object>> AirplaneModels, FPSCamera_Points;  // by plane type
    std::vector<PlaneConfiguration> PlaneConfigurations;
    // For the two propeller planes, oldest first: the blur at speed, and the blades that it stands in for.
    std::vector<Ref<Object>> HighSpeedEffect;
    std::vector<Ref<MeshRenderer>> Propeller;
    float minYPos = 0;

    void Activate_AirplaneModel(PlaneType planeType);
    void EngineLevel(int power);
    /// A plane with no health left loses its fuel, and so comes down.
    void GetDamage(int Damage);
    void ExplodePlane();

private:
    void OnFrame() override;
    void OnStep() override;
    void OnContactBegin(const Contact& contact) override;
    void OnContactEnd(const Contact&) override { IsOnGround = false; }

    void Apply(const PlaneConfiguration& configuration);
    SmokeSet SmokeOf(PlaneType planeType) const;
    void ReadInput();
    void MoveForward();
    void Steer();
    void ConsumeFuel();
    void UpdateGasolineIndicators();
    void BlurPropeller();

    float TotalHealth = 100;
    float CacheTopSpeed = 0;  // the engine level, which `Speed` eases towards
    float tiltAroundZ = 0, tiltAroundX = 0;
    SmokeSet CurrentSmokeParticle;
    int planeIndex = 0;
    Ref<Object> currentPlane;
    std::optional<PlaneConfiguration> currentConfiguration;
    bool exploded = false;
};

}  // namespace Aerovant
