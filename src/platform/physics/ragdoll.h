#pragma once

#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"

/// Lets a figure fall limp, as a rider thrown off a motorbike does, and take up its animation again. Each listed bone
/// becomes a body of its own, held to the body of the nearest listed bone above it. While the figure is animated the
/// bodies follow their bones without touching anything; while it is limp the bones follow the bodies.
class Ragdoll final : public Component {
public:
    struct Bone {
        int bone = 0;
        int tip = -1;                  // the bone whose joint ends this one's capsule; none for a ball, such as a head
        float radius = 0.08f;          // metres
        Vec3 ball;                     // for a ball: its middle, from the bone's joint at rest
        float swing = 40, twist = 15;  // degrees that it may turn from the bone above
    };

    /// Parents before their children.
    std::vector<Bone> bones;
    float mass = 30;  // kilograms, shared out among the bones by their size
    Layer layer = Layer::Prop;

    bool IsLimp() const { return limp; }
    /// Limp, and come to rest: the bones lie still as they fell until the figure recovers.
    bool IsSettled() const { return limp && stillFor >= settleTime; }
    /// The animator stops, and the bones fall from where they are, moving at `velocity`.
    void GoLimp(Vec3 velocity = {});
    /// The animator takes the figure back, in the pose that its clips give it now.
    void Recover();
    /// The body that stands for a bone; empty for one that is not listed.
    Ref<RigidBody> BodyOf(int bone) const;

private:
    struct Part {
        int bone;
        Ref<RigidBody> body;
        Ref<Collider> collider;
    };

    static constexpr float settleTime = 0.5f;  // seconds that every bone must stay slow for

    void OnCreate() override;
    void OnStep() override;
    void AddPart(Animator& animator, const Bone& bone, const std::vector<float>& masses, std::size_t index);
    void SetLimp(bool value, Vec3 velocity);

    std::vector<Part> parts;
    bool limp = false;
    float stillFor = 0;  // seconds
};
