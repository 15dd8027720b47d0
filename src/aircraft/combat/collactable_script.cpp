/*
 * Passes a pickup's amount and sound to the tank or the guns when a collider tagged Airplane
 * enters its trigger, then destroys the pickup; other colliders leave it in place.
 */
#include "aircraft/combat/collactable_script.h"

#include "aircraft/combat/gun_controller.h"
#include "aircraft/flight/gasoline.h"
#include "platform/physics/collider.h"

namespace Aerovant {

void CollactableScript::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Airplane")) return;
    switch (collactableType) {
        case CollactableType::Gasoline: Gasoline::Instance->Add_Gassoline(Amount, audioClip); break;
        case CollactableType::AmmoMachinegun: GunController::Instance->Add_Ammo_MachineGun(Amount, audioClip); break;
        case CollactableType::AmmoMissile: GunController::Instance->Add_Ammo_Missile(Amount, audioClip); break;
    }
    GetObject().Destroy();
}

}  // namespace Aerovant
