/*
 * Turns the state of an animator into bone places, and passes these on to skins and attached
 * objects. Places is the centre: it builds a pose from body, overlay, adjustment, goals and
 * ragdoll, in that order, and keeps the result until it is marked stale. Skins ask for it just
 * before they are drawn, and attachments when they are moved.
 */
#include "platform/animation/animator.h"
#include "platform/graphics/mesh_renderer.h"

void Animator::AddSkin(SkinnedMeshRenderer& renderer) {
    renderer.beforeDraw = [self = Ref(this), &renderer] {
        if (self && self->avatar) self->FillSkin(renderer);
    };
}

void Animator::Attach(Object& follower, int bone, const Transform& offset) {
    attachments.push_back({follower, bone, offset, false});
    MoveAttachments();
}

void Animator::AttachRagdollPart(Object& part, int bone) {
    // The joint is read before the part is listed, because with a disabled animator a listed
    // ragdoll part would itself decide where the bone is.
    const Transform joint = BoneInWorld(bone);
    part.SetPose(joint.position, joint.rotation);
    attachments.push_back({part, bone, {}, true});
}

Transform Animator::BoneInWorld(int bone) { return GetObject().World() * Places().at(bone); }

const Pose::Places& Animator::Places() {
    // Limp means disabled with ragdoll parts attached. The parts then move without marking the
    // places stale, so the pose is built afresh at each call.
    const bool limp = !IsEnabled() && std::ranges::any_of(attachments, &Attachment::ragdoll);
    if (!avatar || !(placesAreStale || limp)) return places;

    Pose pose(*avatar);
    body.Apply(pose);
    overlay.Apply(pose);
    if (adjustPose) Guard([&] { adjustPose(pose); });
    // Goals come after the clips and the adjustment, so that these can't pull a hand or foot off
    // its goal.
    ReachGoals(pose);
    if (limp) FollowRagdoll(pose);
    places = pose.AllPlaces();
    placesAreStale = false;
    return places;
}

void Animator::ReachGoals(Pose& pose) {
    for (const Limb limb : {Limb::LeftHand, Limb::RightHand, Limb::LeftFoot, Limb::RightFoot}) {
        const Goal& goal = GoalOf(limb);
        if (goal.position) pose.Reach(limb, *goal.position, goal.positionWeight);
        if (goal.rotation) pose.Orient(limb, *goal.rotation, goal.rotationWeight);
    }
}

void Animator::FollowRagdoll(Pose& pose) const {
    const Transform& world = GetObject().World();
    for (const Attachment& part : attachments) {
        if (!part.ragdoll || !part.object) continue;
        // SetPlace measures from the parent bone as it is now, so a parent's part has to be
        // attached before its child's; set later, the parent would carry the child along.
        pose.SetPlace(part.bone, world.InversePoint(part.object->Position()),
                      glm::conjugate(world.rotation) * part.object->Rotation());
    }
}

void Animator::MoveAttachments() {
    // Attachments whose object is gone are dropped first, since the loop below uses the object
    // unchecked.
    std::erase_if(attachments, [](const Attachment& attachment) { return !attachment.object; });
    for (const Attachment& attachment : attachments) {
        const Transform place = BoneInWorld(attachment.bone) * attachment.offset;
        attachment.object->SetPose(place.position, place.rotation);
    }
}

void Animator::FillSkin(SkinnedMeshRenderer& renderer) {
    const Pose::Places& posed = Places();
    renderer.skin.resize(avatar->joints.size());
    for (std::size_t bone = 0; bone < renderer.skin.size(); ++bone) {
        Transform fromRest = posed[bone];
        // Takes the rest position off before the bone's transform applies. A joint at rest at (0,
        // 1, 0) and posed unturned at (0, 1, 2) gives a shift of (0, 0, 2), which is how far its
        // vertices move.
        fromRest.position = posed[bone].Point(-avatar->joints[bone].position);
        renderer.skin[bone] = fromRest.Matrix();
    }
}
