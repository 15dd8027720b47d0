#pragma once

#include "platform/core/object.h"

/// How much a car can take before it is left as a wreck. Traffic is worn down by the player's car running into it.
class CarHealth : public Component {
public:
    enum class Typeofcar { TrafficDummy = 0, CarDummy = 1, TrafficCars = 2, playerCar = 3 };

    float health = 300;
    Template Destroyobject;  // the wreck left in the car's place
    Ref<Object> RootObject;  // the intact car, hidden once it is wrecked
    bool once = false;       // a wreck is due
    bool MissionCar = false;
    Typeofcar typeofcar = Typeofcar::TrafficDummy;

    /// Wears the car down while it holds; once worn through, the next blow wrecks it.
    void ApplyDamage(float damage);

private:
    void OnEnable() override;
    void OnContactBegin(const Contact& contact) override;
    void OnFrame() override;

    void TakeBlow(float damage);
};

/// Clears away what it sits on a while after it appears, such as a wreck.
class CarDestroyer : public Component {
public:
    static constexpr float delay = 10;  // seconds

private:
    void OnEnable() override { GetObject().DestroyAfter(delay); }
};
