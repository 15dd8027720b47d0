#pragma once

#include "taskmode/character.h"

class Animator;
class GameManager;
class RigidBody;

/// The controlled character's side of a task: it counts the things it touches, kicks the hiding children, and
/// celebrates or sulks when the level ends.
class PlayerTask : public Component {
public:
    Ref<Object> particleEffect;  // the kick's puff

    CharacterTaskPtr assignedTask;
    int currentCount = 0;
    Ref<GameManager> gameManager;
    bool canCollide = true;
    float collisionCooldown = 0.2f;  // seconds between two counted touches
    Ref<RigidBody> playerRb;
    bool isStopped = false;  // for a second after each touch
    bool isFailed = false;
    bool isCompleted = false;

    void AssignTask(CharacterTaskPtr task, GameManager& manager);
    void StopCharacter();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    void Kick(Object& target);
    Routine ResetCollisionCooldown();
    Routine ResumeMovementAfterDelay();
    Routine DestroyAfterEffect(Ref<Object> target);
    Routine TaskCompleted();
    Routine TaskFailed();
};
