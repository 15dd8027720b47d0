/*
 * Shapes the parts of a figure and ties their vertices to its bones. A part is usually built about
 * the origin in simple proportions, then coloured and weighted, and at last moved to its joint.
 * Limbs, hands, shoes and ears are made for one side and mirrored. The fine model has facial
 * patches, a nose, ears, thumbs and soles, which the coarse one leaves out.
 */
#include "art/characters/sculpting/body_parts.h"

using Piece = Sculptor::Piece;

namespace {

// The head's grid lines run between the eyes and the mouth, so that each has facets of its own to be covered.
constexpr float fineLatitudes[] = {-90, -68, -50, -38, -27, -8, 14, 34, 54, 73, 90};
constexpr float coarseLatitudes[] = {-90, -50, -8, 45, 90};
constexpr int fineColumns = 20;
// How far a face patch stands off the head when it is shown, so that the two surfaces do not
// flicker through each other.
constexpr float patchLift = 1.006f;

/// A part of the head's surface, as far round as `reach` to either side.
Piece HeadSurface(Sculptor& s, std::span<const float> latitudes, float reach, int columns, bool secondFace) {
    const int rows = static_cast<int>(latitudes.size()) - 1;
    const auto anglesAt = [&](float u, float v) {
        // Rows are evenly spaced in v but not in degrees, so v is rounded to a row and looked up.
        // With the 11 fine latitudes, v = 0.5 gives row 5, at -8 degrees.
        return Vec2(Lerp(reach, -reach, u), latitudes[std::lround(v * rows)]);
    };
    const auto pointAt = [&](float u, float v) { return s.OnHead(anglesAt(u, v).x, anglesAt(u, v).y); };
    return s.mesh.Surface(columns, rows, pointAt).Each([&](Vertex& vertex) {
        // The angles are worked out from the vertex's uv, with its v turned round, and have to be
        // read before the next line overwrites it.
        const Vec2 angles = anglesAt(vertex.uv.x, 1 - vertex.uv.y);
        vertex.uv = Atlas::OnFace(angles.x, angles.y, secondFace);
        // Tipped towards the sky, which keeps a face bright and smooth.
        vertex.normal = Normalized(Normalized(vertex.position - s.body.HeadCentre()) + Axis::up * 0.45f);
    });
}

// The patch takes its width from the head's own columns of 18 degrees: 2 columns reach 18 degrees
// to either side and 6 reach 54, so its edges lie on the head's grid lines. It is shrunk about the
// head's centre and hides inside until its bone is scaled up by `facePatchScale`, which leaves it
// 1.006 times the head's size.
void AddFacePatch(Sculptor& s, int bone, std::span<const float> latitudes, int columns) {
    const Vec3 centre = s.body.HeadCentre();
    HeadSurface(s, latitudes, columns * 180.0f / fineColumns, columns, true)
        .Move(-centre)
        .Scale(patchLift / facePatchScale)
        .Move(centre)
        .Bone(bone);
}

/// Has -y run down the limb that begins at `bone`.
Transform LimbFrame(const Sculptor& s, int bone) {
    // Relies on a limb's three joints having consecutive numbers, with the wrist or ankle at `bone
    // + 2`.
    return {s.Joint(bone), FromToRotation(-Axis::up, s.Joint(bone + 2) - s.Joint(bone))};
}

void AddLimbs(Sculptor& s, int bone, std::vector<Vec2> profile, const Dye& dye, int sides) {
    const float length = glm::distance(s.Joint(bone), s.Joint(bone + 2));
    // Profiles are given from the shoulder or hip down, but the lathe is fed from the bottom up.
    // For a length of 0.6 the ways 0, 0.5 and 1 become the heights -0.6, -0.3 and 0. `profile` is
    // a copy, so the caller's list stays as it was.
    std::ranges::reverse(profile);
    for (Vec2& point : profile) point.y *= -length;
    Piece limb = s.Fit(s.Lathe(profile, sides), bone, dye).Each([&](Vertex& vertex) {
        // The middle third or so is shared between the upper and lower bone, so that the elbow or
        // knee bends in a curve. This has to happen before the limb is placed, while y still
        // measures the way along it.
        s.Weigh(vertex, bone, bone + 1, SmoothStep(0.32f, 0.68f, -vertex.position.y / length));
    });
    s.Mirror(limb.Place(LimbFrame(s, bone)));
}

void Pleat(Piece piece, const Torso& torso, float waist, float hem) {
    const auto foldAt = [&](Vec3 point) {
        // One fold takes two segments, so that ridges and creases fall on alternate vertices. An
        // odd number of segments would not close up at the seam. The folds grow from nothing at
        // the waist to their full depth at the hem.
        return Cos(Heading(point) * torso.segments / 2) * InverseLerp(waist, hem, point.y);
    };
    piece.Each([&](Vertex& vertex) {
        const float shade = Clamp01(-foldAt(vertex.position));
        vertex.color = Lerp(Color::white, Color::Hex(0xdcd0e4), shade);
    });
    piece.Deform([&](Vec3 point) { return point + Flat(point) * (torso.pleats * foldAt(point)); });
}

}  // namespace

void AddHead(Sculptor& s) {
    if (!s.fine) {
        HeadSurface(s, coarseLatitudes, 180, 10, false).Bone(Bone::Head);
        return;
    }
    const std::span<const float> latitudes = fineLatitudes;
    HeadSurface(s, latitudes, 180, fineColumns, false).Bone(Bone::Head);
    // The mouth covers the rows from -50 to -27 degrees and the eyelids those from -27 to 14.
    // These indices must follow any change to `fineLatitudes`.
    AddFacePatch(s, Bone::Mouth, latitudes.subspan(2, 3), 2);
    AddFacePatch(s, Bone::Eyelids, latitudes.subspan(4, 3), 6);
}

void AddNose(Sculptor& s, float size, const Dye& dye) {
    if (!s.fine) return;
    s.Fit(s.Ball(Vec3(1.15f, 0.9f, 0.9f) * size * s.body.head.x, size > 0.1f ? 9 : 7), Bone::Head, dye)
        .Move(s.OnHead(0, -20, 1 + size * 0.1f));
}

void AddEars(Sculptor& s) {
    if (!s.fine) return;
    const Piece ear = s.Ball(Vec3(0.17f, 0.21f, 0.1f) * s.body.head.x, 7).Turn(0, 25, 0).Move(s.OnHead(86, -14, 1.02f));
    s.Mirror(s.Fit(ear, Bone::Head, {Swatch::Skin, Color::Hex(0xfff0ee)}));
}

void AddTorso(Sculptor& s, const Torso& torso) {
    const float waist = s.body.waist, top = torso.profile.back().y;
    // The lowest point is searched for, as a profile may turn back up inside the hem, whereas the
    // top is taken to be the last point.
    const float bottom = std::ranges::min(torso.profile, {}, [](Vec2 point) { return point.y; }).y;
    const float softness = (top - waist) * 0.45f;
    Piece piece = s.Lathe(torso.profile, torso.segments).Each([&](Vertex& vertex) {
        // `round` is 0 at the middle of the front and 1 at the back, the same on both sides, so
        // the cloth is painted for one half.
        const float height = vertex.position.y, round = std::abs(2 * vertex.uv.x - 1);
        vertex.uv = Atlas::OnCloth(round, InverseLerp(top, bottom, height));
        // Below the waist a skirt hangs between its front and back bones, not the hips. With the
        // waist at 1 and the top at 1.4, softness is 0.18: the skirt begins below 0.91, and the
        // trunk blends from hips to spine between 0.82 and 1.18.
        if (torso.skirt && height < waist - softness / 2)
            s.Weigh(vertex, Bone::SkirtFront, Bone::SkirtBack, SmoothStep(0.1f, 0.9f, round));
        else
            s.Weigh(vertex, Bone::Hips, Bone::Spine, SmoothStep(waist - softness, waist + softness, height));
    });
    // Pleats come before the flattening, as they are spaced by heading on a round body.
    if (torso.pleats > 0 && s.fine) Pleat(piece, torso, waist, bottom);
    piece.Scale({1, 1, torso.depth});
}

void AddArms(Sculptor& s, const std::vector<Vec2>& profile, const Dye& dye, int sides) {
    AddLimbs(s, Bone::RightArm, profile, dye, sides);
}

void AddLegs(Sculptor& s, const std::vector<Vec2>& profile, const Dye& dye, int sides) {
    AddLimbs(s, Bone::RightThigh, profile, dye, sides);
}

void AddHands(Sculptor& s, float radius, const Dye& dye, bool thumbs) {
    Piece hand = s.mesh.Group([&] {
        s.Ball(Vec3(thumbs ? 0.8f : 1, 1.12f, 1) * radius, 8);
        if (thumbs && s.fine)
            s.Ball(Vec3(0.38f, 0.62f, 0.38f) * radius, 5).Turn(-52, 0, 0).Move(Vec3(-0.2f, 0.1f, 0.9f) * radius);
    });
    // The hand's middle lies 0.55 radii past the end of the arm, less than its own half height of
    // 1.12, so it closes over the wrist without a gap.
    hand.Move(0, -s.body.armLength - radius * 0.55f, 0).Place(LimbFrame(s, Bone::RightArm));
    s.Mirror(s.Fit(hand, Bone::RightHand, dye));
}

void AddShoes(Sculptor& s, Vec3 size, const Dye& upper, const Dye& sole) {
    Piece shoe = s.mesh.Group([&] {
        if (s.fine) s.Fit(s.Lathe({{0, 0}, {0.96f, 0}, {1.03f, 0.2f}}, 10), Bone::RightFoot, sole);
        // The upper starts on the ring where the sole ends. Without a sole it starts at the ground
        // instead.
        s.Fit(s.Lathe({{1.03f, s.fine ? 0.2f : 0}, {0.96f, 0.58f}, {0.62f, 0.92f}, {0, 1}}, 10), Bone::RightFoot,
              upper);
    });
    // Wide at the toes and highest over the ankle.
    shoe.Each([](Vertex& vertex) {
        // Done while z still runs from about -1 at the heel to 1 at the toes: there the shoe is
        // 1.12 times as wide and 0.84 times as high. After scaling, these shares would depend on
        // the size.
        vertex.position.x *= 1 + 0.12f * vertex.position.z;
        vertex.position.y *= 1 - 0.16f * vertex.position.z;
    });
    s.Mirror(shoe.Scale(size).Move(s.body.hipWidth, 0, size.z * 0.36f));
}

Piece AddBow(Sculptor& s, float width) {
    Piece bow = s.mesh.Group([&] {
        s.Lathe({{0.08f, 0}, {0.42f, 0.62f}, {0.4f, 0.92f}, {0, 1}}, 6).Scale({1, 1, 0.55f}).Turn(0, 0, -80).Mirror();
        s.Ball({0.2f, 0.22f, 0.22f}, 6);
    });
    // The loops reach about 1 to either side, so half the width is the right scale.
    return bow.Scale(width / 2);
}
