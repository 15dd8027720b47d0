/*
 * Places points on a figure's head, builds its mesh pieces in fine or coarse form and ties their
 * vertices to bones. Fit gives a piece its colour and one bone, Loosen may then share it with a
 * second bone, and Mirror comes last so that the copy takes colour and weights along.
 */
#include "art/characters/sculpting/sculptor.h"

using Piece = Sculptor::Piece;

namespace {

// Relies on arm and leg bones being numbered in the same order on both sides: RightForearm, 16,
// becomes 16 - 15 + 12 = 13, LeftForearm. Middle and left bones stay as they are.
int LeftTwin(int bone) {
    if (bone == Bone::RightHair) return Bone::LeftHair;
    if (bone >= Bone::RightArm && bone <= Bone::RightHand) return bone - Bone::RightArm + Bone::LeftArm;
    if (bone >= Bone::RightThigh) return bone - Bone::RightThigh + Bone::LeftThigh;
    return bone;
}

/// Both ends and every other point between.
template <class Point>
std::vector<Point> Thinned(const std::vector<Point>& points) {
    // Needs at least one point. Five points leave those at 0, 1, 3 and 4.
    std::vector<Point> kept{points.front()};
    for (std::size_t i = 1; i + 1 < points.size(); i += 2) kept.push_back(points[i]);
    kept.push_back(points.back());
    return kept;
}

}  // namespace

Vec3 Sculptor::OnHead(float longitude, float latitude, float scale) const {
    // Widens x and z by up to 7.5 % towards latitude -45; the height is not touched.
    const float cheeks = 1 + 0.075f * SmoothStep(20, -45, latitude);
    const float across = Cos(latitude) * cheeks;
    return body.HeadCentre() +
           body.head * Vec3(across * Sin(longitude), Sin(latitude), across * Cos(longitude)) * scale;
}

Transform Sculptor::FromHead(float longitude, float latitude, float scale) const {
    return {OnHead(longitude, latitude, scale), Euler(90 - latitude, longitude, 0)};
}

Piece Sculptor::Lathe(const std::vector<Vec2>& profile, int segments) {
    return mesh.Lathe(fine ? profile : Thinned(profile), Segments(segments));
}

Piece Sculptor::Tube(const std::vector<Vec4>& points, int sides) {
    std::vector<Vec3> path, radii;
    for (const Vec4& point : fine ? points : Thinned(points)) {
        path.emplace_back(point);
        radii.emplace_back(point.w);
    }
    const int steps = fine ? 2 : 1;
    // The radius fills all three coordinates, so it can go through the same spline as the path and
    // stay in step with it.
    radii = Outline::Spline(radii, steps);
    const auto radiusAt = [&](float along) { return radii[std::lround(along * (radii.size() - 1))].x; };
    return mesh.Sweep(Outline::Spline(path, steps), radiusAt, Segments(sides));
}

Piece Sculptor::Fit(Piece piece, int bone, const Dye& dye) {
    const Vec2 uv = Atlas::OnSwatch(dye.swatch);
    return piece.Paint(dye.tint, dye.gloss).Bone(bone).Each([uv](Vertex& vertex) { vertex.uv = uv; });
}

Piece Sculptor::Loosen(Piece piece, int bone, float reach, float most) const {
    return piece.Each([&](Vertex& vertex) {
        // Keeps the bone from Fit as the first and overwrites the second, so a later call replaces
        // an earlier one.
        Weigh(vertex, vertex.bones[0], bone, most * SmoothStep(0, reach, glm::distance(vertex.position, Joint(bone))));
    });
}

void Sculptor::Mirror(Piece piece) {
    piece.Mirror().Each([](Vertex& vertex) {
        for (std::uint8_t& bone : vertex.bones) bone = static_cast<std::uint8_t>(LeftTwin(bone));
    });
}

void Sculptor::Weigh(Vertex& vertex, int first, int second, float secondShare) {
    vertex.bones = {static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second)};
    vertex.secondBoneShare = static_cast<std::uint8_t>(Clamp01(secondShare) * 255);
}
