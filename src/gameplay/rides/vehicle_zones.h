#pragma once

#include "gameplay/world/systemmanager.h"
#include "platform/physics/collider.h"

/// The trigger volume round a parked vehicle. It shows the way in for as long as the doll stands inside.
class VehicleZone : public Component {
public:
    Ref<Object> entryButtonUI;

protected:
    /// Makes this vehicle the one that the enter button takes.
    virtual void Choose() = 0;
    virtual void Offer(bool offered) { entryButtonUI->SetActive(offered); }

private:
    void OnTriggerEnter(Collider& other) override {
        if (!other.HasTag("Player")) return;
        Choose();
        Offer(true);
    }
    void OnTriggerLeave(Collider& other) override {
        if (other.HasTag("Player")) Offer(false);
    }
};

class CarEntryTrigger : public VehicleZone {
public:
    int carIndex = 0;

private:
    void Choose() override { Systemmanager::ins->currentCarIndex = carIndex; }
};

class FlyThingTrigger : public VehicleZone {
public:
    int flyIndex = 0;

private:
    void Choose() override { Systemmanager::ins->currentFlyIndex = flyIndex; }
};

class BikeTrigger : public VehicleZone {
public:
    int bikeIndex = 0;
    Ref<Object> particle;  // marks the bike while the doll is away

private:
    void Choose() override { Systemmanager::ins->currentBikeIndex = bikeIndex; }
    void Offer(bool offered) override {
        VehicleZone::Offer(offered);
        particle->SetActive(!offered);
    }
};
