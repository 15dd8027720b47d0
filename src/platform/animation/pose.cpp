/*
 * Works out where bones stand and bends limbs to reach goals. Each bone stores just its change
 * from rest in its parent's axes; Local adds the rest offset, and a walk up the parents gives the
 * place in the figure's space. SetPlace, Reach and Orient go the other way, from a wanted place
 * back to stored changes.
 */
#include "platform/animation/pose.h"

namespace {

/// Where the middle joint of a two-bone limb lies, seen from its root, when it spans `span`.
Vec3 MiddleJoint(Vec3 span, float upperLength, float lowerLength, Vec3 outwards) {
    const float distance = glm::length(span);
    // The law of cosines gives how far along the span the joint lies. Two bones of 5 across a span
    // of 8 give 4 along and 3 aside.
    const float along = (upperLength * upperLength - lowerLength * lowerLength + distance * distance) / (2 * distance);
    // At full stretch, rounding can take the difference just below 0, which has no real root.
    const float aside = std::sqrt(std::max(upperLength * upperLength - along * along, 0.0f));
    return span / distance * along + outwards * aside;
}

}  // namespace

void Pose::Mix(const Pose& other, float share) {
    for (std::size_t i = 0; i < avatar->joints.size(); ++i) {
        const Transform& to = other.bones[i];
        Transform& bone = bones[i];
        bone = {Lerp(bone.position, to.position, share), Nlerp(bone.rotation, to.rotation, share),
                Lerp(bone.scale, to.scale, share)};
    }
}

Transform Pose::Local(int bone) const {
    const int parent = avatar->joints[bone].parent;
    Transform local = bones[bone];
    // No bone is turned at rest, so the difference of two rest positions is already in the
    // parent's axes.
    local.position += parent < 0 ? Rest(bone) : Rest(bone) - Rest(parent);
    return local;
}

Transform Pose::ParentPlace(int bone) const {
    const int parent = avatar->joints[bone].parent;
    return parent < 0 ? Transform{} : PlaceOf(parent);
}

Transform Pose::PlaceOf(int bone) const { return ParentPlace(bone) * Local(bone); }

Pose::Places Pose::AllPlaces() const {
    Places places;
    // Parents come earlier in the list, so one pass finds each parent's place already done.
    for (int bone = 0; bone < std::ssize(avatar->joints); ++bone) {
        const int parent = avatar->joints[bone].parent;
        places[bone] = parent < 0 ? Local(bone) : places[parent] * Local(bone);
    }
    return places;
}

void Pose::SetPlace(int bone, Vec3 position, Quat rotation) {
    const Transform parent = ParentPlace(bone);
    // Local includes the rest offset and the present shift, so adding the difference leaves
    // exactly the shift that is needed.
    bones[bone].position += parent.InversePoint(position) - Local(bone).position;
    bones[bone].rotation = glm::conjugate(parent.rotation) * rotation;
}

void Pose::Reach(Limb limb, Vec3 goal, float weight) {
    if (weight <= 0) return;
    const Avatar::Chain& chain = avatar->ChainOf(limb);
    const Vec3 upper = Rest(chain.middle) - Rest(chain.upper), lower = Rest(chain.end) - Rest(chain.middle);
    const float upperLength = glm::length(upper), lowerLength = glm::length(lower);

    Vec3 span = ParentPlace(chain.upper).InversePoint(goal) - Local(chain.upper).position;
    // A goal right on the shoulder or hip gives no direction to point the limb in.
    if (IsZero(span)) return;
    const Vec3 direction = Normalized(span);
    // Keeps the span to what the two bones can form: lengths 0.3 and 0.25 allow 0.051 to 0.55. The
    // small margin also keeps MiddleJoint from dividing by 0 when both bones are equally long.
    span = direction *
           std::clamp(glm::length(span), std::abs(upperLength - lowerLength) + 1e-3f, upperLength + lowerLength);

    // The whole limb swings towards the goal first, which carries the elbow or knee round with it.
    const Quat swing = FromToRotation(upper + lower, span);
    const Vec3 bend = swing * chain.bend;
    // Takes out the part of the bend that runs along the limb, leaving the sideways direction in
    // which the joint moves out.
    const Vec3 outwards = Normalized(bend - direction * glm::dot(bend, direction));
    const Vec3 middle = MiddleJoint(span, upperLength, lowerLength, outwards);
    const Quat upperTurn = FromToRotation(swing * upper, middle) * swing;
    // The lower bone's turn is stored relative to the upper one, so the upper turn is undone
    // first.
    const Quat lowerTurn = FromToRotation(lower, glm::conjugate(upperTurn) * (span - middle));

    bones[chain.upper].rotation = Nlerp(bones[chain.upper].rotation, upperTurn, weight);
    bones[chain.middle].rotation = Nlerp(bones[chain.middle].rotation, lowerTurn, weight);
}

void Pose::Orient(Limb limb, Quat rotation, float weight) {
    if (weight <= 0) return;
    const int end = avatar->ChainOf(limb).end;
    // Uses the parent's present turn, so Reach must come before this for the same limb, or it
    // would turn the hand or foot away again.
    bones[end].rotation = Nlerp(bones[end].rotation, glm::conjugate(ParentPlace(end).rotation) * rotation, weight);
}
