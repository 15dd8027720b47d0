#pragma once

#include "gameplay/locomotion/generic_behaviour.h"

class Animator;
class RigidBody;
class ThirdPersonOrbitCamBasic;

/// Reads the player's input, feeds the doll's animator, and runs whichever movement behaviour is in charge.
class BasicBehaviour : public Component {
public:
    Ref<Object> playerCamera;
    float turnSmoothing = 0.06f;  // share of a turn made in each physics step
    float sprintFOV = 100;
    bool Airplane = false;  // always moves forward

    float GetH() const { return h; }
    float GetV() const { return v; }
    Ref<ThirdPersonOrbitCamBasic> GetCamScript() const { return camScript; }
    Ref<RigidBody> GetRigidBody() const { return rBody; }
    Ref<Animator> GetAnim() const { return anim; }
    int GetDefaultBehaviour() const { return defaultBehaviour; }

    // Who is in charge

    void SubscribeBehaviour(GenericBehaviour& behaviour) { behaviours.push_back(behaviour); }
    void RegisterDefaultBehaviour(int code) { currentBehaviour = defaultBehaviour = code; }
    /// Only the default behaviour can be replaced.
    void RegisterBehaviour(int code);
    void UnregisterBehaviour(int code);
    bool IsCurrentBehaviour(int code) const { return currentBehaviour == code; }

    bool OverrideWithBehaviour(GenericBehaviour& behaviour);
    bool RevokeOverridingBehaviour(GenericBehaviour& behaviour);
    /// With no argument, whether any behaviour overrides.
    bool IsOverriding(Ref<GenericBehaviour> behaviour = {}) const;

    /// While one behaviour holds the lock, the current behaviour runs in spite of any override.
    bool GetTempLockStatus(int behaviourCodeIgnoreSelf = 0) const;
    void LockTempBehaviour(int code);
    void UnlockTempBehaviour(int code);

    // Movement

    virtual bool IsSprinting() const { return sprint && IsMoving() && CanSprint(); }
    bool CanSprint() const;
    bool IsMoving() const { return h != 0 || v != 0; }
    bool IsHorizontalMoving() const { return h != 0; }
    bool IsGrounded() const;
    void SprintTrue() { sprint = true; }
    void SprintFalse() { sprint = false; }

    Vec3 GetLastDirection() const { return lastDirection; }
    void SetLastDirection(Vec3 direction) { lastDirection = direction; }
    /// Turns the body one step towards `direction`.
    void TurnTowards(Vec3 direction);
    /// Finishes the last turn, upright.
    void Repositioning();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnStep() override;
    void OnAfterFrame() override { Dispatch(&GenericBehaviour::LocalLateUpdate); }

    bool IsInCharge(const GenericBehaviour& behaviour) const;
    /// False when no behaviour was there to run.
    bool Dispatch(void (GenericBehaviour::*work)());

    float h = 0, v = 0;
    int currentBehaviour = 0, defaultBehaviour = 0, behaviourLocked = 0;
    Vec3 lastDirection;
    Ref<Animator> anim;
    Ref<ThirdPersonOrbitCamBasic> camScript;
    bool sprint = false, changedFOV = false;
    int hFloat = 0, vFloat = 0, groundedBool = 0;
    std::vector<Ref<GenericBehaviour>> behaviours, overridingBehaviours;
    Ref<RigidBody> rBody;
    Vec3 colExtents;
};
