#pragma once

#include <optional>

#include "platform/animation/state_player.h"
#include "platform/core/object.h"

class SkinnedMeshRenderer;

/// Plays a controller's states on a figure or a plain object. Disabling it freezes it; switching its object off
/// returns it to its entry state and default parameters. A pose is worked out only when somebody needs it.
class Animator : public Component {
public:
    explicit Animator(AnimatorControllerPtr controller = {}, AvatarPtr avatar = {});

    float speed = 1;
    /// Lets the clips set the velocity of this object's rigid body.
    bool applyRootMotion = false;
    /// Changes the pose after the clips and before the hand and foot goals, as a cyclist's lean does.
    std::function<void(Pose&)> adjustPose;

    /// The identifier of a parameter's name.
    static constexpr int Id(std::string_view name) { return AnimatorParameter(name).id; }

    /// A different controller starts from its entry state and default parameters.
    void SetController(AnimatorControllerPtr value);
    void SetAvatar(AvatarPtr value);
    const AvatarPtr& GetAvatar() const { return avatar; }

    /// Cross-fades to a state, in the body, the overlay or both. One that is already playing carries on.
    void Play(std::string_view state);
    /// Goes to a state at once, from its start and with no fade, and poses the figure for it also while frozen.
    void PlayAtOnce(std::string_view state);
    bool IsPlaying(std::string_view state) const;

    void SetBool(AnimatorParameter parameter, bool value) { parameters.Set(parameter, value); }
    void SetTrigger(AnimatorParameter parameter) { parameters.Set(parameter, 1); }
    void SetFloat(AnimatorParameter parameter, float value) { parameters.Set(parameter, value); }
    void SetFloat(AnimatorParameter parameter, float value, float dampTime, float deltaTime) {
        parameters.Damp(parameter, value, dampTime, deltaTime);
    }
    bool GetBool(AnimatorParameter parameter) const { return parameters.Get(parameter) != 0; }
    float GetFloat(AnimatorParameter parameter) const { return parameters.Get(parameter); }

    // Goals for wrists and ankles, in world space. Set them in `OnAnimatorIK`; they last for that frame.
    // A weight without a goal leaves the limb to the clips.

    void SetIKPosition(Limb limb, Vec3 position);
    void SetIKRotation(Limb limb, Quat rotation);
    void SetIKPositionWeight(Limb limb, float weight) { GoalOf(limb).positionWeight = weight; }
    void SetIKRotationWeight(Limb limb, float weight) { GoalOf(limb).rotationWeight = weight; }

    /// Poses this mesh whenever it is drawn. It must stand where the animator's object does.
    void AddSkin(SkinnedMeshRenderer& renderer);
    /// From now on `follower` moves with a bone, at `offset` from its joint.
    void Attach(Object& follower, int bone, const Transform& offset = {});
    /// `part` follows the bone while the animator is enabled, and leads it while it is not. Parents go first.
    void AttachRagdollPart(Object& part, int bone);
    /// Where a bone's joint is in the world.
    Transform BoneInWorld(int bone);

private:
    friend class AnimationSystem;

    struct Goal {
        std::optional<Vec3> position;  // in the figure's space, like the rotation
        std::optional<Quat> rotation;
        float positionWeight = 0, rotationWeight = 0;
    };
    struct Attachment {
        Ref<Object> object;
        int bone;
        Transform offset;
        bool ragdoll;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnSwitchedOff() override { Restart(); }

    void Restart();
    void GoTo(std::string_view state, bool (StatePlayer::*go)(std::string_view));
    void MoveBody();
    void Advance(float seconds);
    void MeasureGroundSpeed(float seconds);
    void RunIKPass();
    Goal& GoalOf(Limb limb) { return goals[static_cast<int>(limb)]; }

    const Pose::Places& Places();
    void ReachGoals(Pose& pose);
    void FollowRagdoll(Pose& pose) const;
    void MoveAttachments();
    void FillSkin(SkinnedMeshRenderer& renderer);

    AnimatorControllerPtr controller;
    AvatarPtr avatar;
    AnimatorParameters parameters;
    StatePlayer body, overlay;
    std::array<Goal, limbCount> goals;
    std::vector<Attachment> attachments;
    std::optional<Vec3> lastPosition;
    Pose::Places places;
    bool placesAreStale = true;
};
