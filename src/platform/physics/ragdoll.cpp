/*
 * Builds a physics body for each listed bone of an avatar and switches the whole set between
 * following the animation and falling freely. OnCreate shares out the mass and builds the parts in
 * list order, each looking among those already built for the body it hangs from. GoLimp and
 * Recover both go through SetLimp, which also sets the starting state. OnStep watches a limp
 * figure until it lies still, then freezes its bodies where they are.
 */
#include "platform/physics/ragdoll.h"

#include <numeric>

namespace {

// Below these a bone counts as lying still. A heap of light bodies held by joints never quite stops trembling.
constexpr float slowest = 0.15f;     // m/s
constexpr float slowestTurn = 1.5f;  // radians a second

// A cylinder with half a ball at each end. Without a tip the length is 0, which leaves just the
// ball, 4/3 pi r³.
float Volume(const Ragdoll::Bone& bone, const Avatar& avatar) {
    const float length =
        bone.tip < 0 ? 0 : glm::distance(avatar.joints[bone.tip].position, avatar.joints[bone.bone].position);
    return pi * bone.radius * bone.radius * (length + 4 * bone.radius / 3);
}

}  // namespace

Ref<RigidBody> Ragdoll::BodyOf(int bone) const {
    const auto found = std::ranges::find(parts, bone, &Part::bone);
    return found == parts.end() ? Ref<RigidBody>() : found->body;
}

void Ragdoll::OnCreate() {
    Animator& animator = *Get<Animator>();
    const Avatar& avatar = *animator.GetAvatar();
    std::vector<float> masses;
    // Gently by size: light limbs tremble against a heavy trunk.
    for (const Bone& bone : bones) masses.push_back(std::sqrt(Volume(bone, avatar)));
    const float total = std::accumulate(masses.begin(), masses.end(), 0.0f);
    // Makes the shares add up to `mass`: volumes of 16 and 1 weigh in as 4 and 1, so 30 kg splits
    // into 24 and 6.
    for (float& share : masses) share *= mass / std::max(total, 1e-6f);
    for (std::size_t i = 0; i < bones.size(); ++i) AddPart(animator, bones[i], masses, i);
    SetLimp(false, {});
}

void Ragdoll::AddPart(Animator& animator, const Bone& bone, const std::vector<float>& masses, std::size_t index) {
    const Avatar& avatar = *animator.GetAvatar();
    Object& part = GetObject().AddChild(fmt::format("RagdollBone{}", bone.bone));
    part.SetActive(false);
    part.SetLayer(layer);
    animator.AttachRagdollPart(part, bone.bone);

    // At rest no bone is turned, so the figure's axes are the part's.
    const Vec3 reach = bone.tip < 0 ? bone.ball : avatar.joints[bone.tip].position - avatar.joints[bone.bone].position;
    Object& shape = part.AddChild(
        "shape", Transform{bone.tip < 0 ? bone.ball : reach / 2.0f, FromToRotation(Axis::up, Normalized(reach))});
    shape.SetLayer(layer);
    Collider& collider =
        shape.Add<Collider>(bone.tip < 0 ? Shape::Sphere(bone.radius)
                                         : Shape::Capsule(bone.radius, std::max(glm::length(reach), 2 * bone.radius)));

    RigidBody& body = part.Add<RigidBody>();
    body.mass = masses[index];
    body.continuous = false;
    body.drag = 0.2f;
    body.angularDrag = 2;
    body.maxAngularVelocity = 40;
    body.SetKinematic();

    // Held to the nearest listed bone above.
    for (int above = avatar.joints[bone.bone].parent; above >= 0; above = avatar.joints[above].parent) {
        // BodyOf finds only parts built so far, so a parent listed after its child would be passed
        // over. A bone with no listed bone above it gets no joint.
        if (const Ref<RigidBody> parent = BodyOf(above)) {
            Joint& joint = part.Add<Joint>();
            joint.connectedBody = parent;
            joint.axis = bone.tip < 0 ? Axis::up : Normalized(reach);
            joint.swingLimit = bone.swing;
            joint.twistLimit = bone.twist;
            break;
        }
    }
    parts.push_back({bone.bone, body, collider});
    part.SetActive(true);
}

void Ragdoll::OnStep() {
    if (!limp || IsSettled()) return;
    const bool still = std::ranges::all_of(parts, [](const Part& part) {
        return glm::length(part.body->Velocity()) < slowest && glm::length(part.body->AngularVelocity()) < slowestTurn;
    });
    stillFor = still ? stillFor + Time().Delta() : 0;
    // Freezing drops the last trembling but leaves the colliders on. `limp` stays true, so the
    // figure counts as settled until SetLimp clears `stillFor`.
    if (IsSettled())
        for (const Part& part : parts) part.body->SetKinematic();
}

void Ragdoll::GoLimp(Vec3 velocity) { SetLimp(true, velocity); }

void Ragdoll::Recover() { SetLimp(false, {}); }

void Ragdoll::SetLimp(bool value, Vec3 velocity) {
    limp = value;
    stillFor = 0;
    Get<Animator>()->SetEnabled(!limp);
    for (const Part& part : parts) {
        part.collider->SetEnabled(limp);
        // Must come before SetVelocity, which a kinematic body ignores.
        part.body->SetKinematic(!limp);
        if (limp) part.body->SetVelocity(velocity);
    }
}
