/*
 * Wears a car's health down blow by blow and swaps the car for its wreck in the frame update.
 * TakeBlow only lowers health or raises once; OnFrame does the swap and lowers the flag again.
 */
#include "vehicles/cars/car_health.h"

#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"

void CarHealth::OnEnable() {
    once = false;
    health = 300;
}

void CarHealth::ApplyDamage(float damage) { TakeBlow(damage); }

void CarHealth::TakeBlow(float damage) {
    // With hits of 50, the sixth brings 300 to 0, the seventh gives -50 and the eighth sets once.
    if (health >= 0)
        health -= damage;
    else
        once = true;
}

void CarHealth::OnContactBegin(const Contact& contact) {
    if (typeofcar != Typeofcar::TrafficCars || !contact.other.GetObject().HasTag("Player")) return;
    GetObject().Get<CarHealth>()->TakeBlow(50);
}

void CarHealth::OnFrame() {
    if (!once || health >= 0) return;
    Log().Info("NoKilled");
    RootObject->SetActive(false);
    GetScene().Spawn(Destroyobject, GetObject().Position(), GetObject().Rotation());
    once = false;
    if (typeofcar == Typeofcar::TrafficCars) MissionCar = false;
}
