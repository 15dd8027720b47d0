#pragma once

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"

enum class DummyType { Airplane, Tornado, Rollercoaster, bikeRider };

/// The puppet that sits in a ride: it shows the chosen rider and starts the ride's motion.
class P_DummyPlayerSetting : public Component {
public:
    DummyType DummPlayertype = DummyType::Airplane;
    std::vector<Ref<Object>> playersDummy;  // by rider, like `avatar`
    Ref<Animator> anim;
    std::vector<AvatarPtr> avatar;
    Ref<Object> Tornadopart;

private:
    void OnEnable() override { TakeSeat(); }
    void OnStart() override { TakeSeat(); }
    void TakeSeat();
};

/// The bang with which the spinning ride sets off.
class Grenade : public Component {
public:
    Ref<AudioSource> explosionSound;
    bool baseball = false;  // restarts the sound every frame
    float blastRadius = 10;

    void Explode();

private:
    void OnEnable() override { Explode(); }
    void OnFrame() override;
    void OnDrawGizmos(Gizmos& gizmos) override;
};
