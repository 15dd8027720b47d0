/*
 * Shows the chosen rider and plays the animation for the ride's type; the tornado also gets its
 * sound and its extra part.
 */
#include "gameplay/rides/dummy_player_setting.h"

#include "gameplay/rides/rider_choice.h"
#include "platform/graphics/gizmos.h"

void P_DummyPlayerSetting::TakeSeat() {
    ShowSelectedRider(Store(), playersDummy, *anim, avatar);
    switch (DummPlayertype) {
        case DummyType::Airplane: anim->Play("Airplane"); break;
        case DummyType::Tornado:
            anim->Play("Spin");
            // Enabling it is what plays the sound, through its `OnEnable`, so both components must
            // sit on one object.
            Get<Grenade>()->SetEnabled(true);
            Tornadopart->SetActive(true);
            break;
        case DummyType::Rollercoaster: anim->Play("DanceRoller"); break;
        case DummyType::bikeRider: break;
    }
}

void Grenade::Explode() {
    if (explosionSound) explosionSound->Play();
}

void Grenade::OnFrame() {
    if (baseball) Explode();
}

void Grenade::OnDrawGizmos(Gizmos& gizmos) {
    gizmos.color = {1, 0.2f, 0.2f, 0.5f};
    gizmos.WireSphere(GetObject().Position(), blastRadius);
}
