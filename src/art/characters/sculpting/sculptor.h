#pragma once

#include "art/characters/sculpting/look.h"
#include "art/characters/skeleton.h"
#include "art/mesh_builder.h"

/// A flat colour for a part: its own, or a swatch of the figure's texture that changes with the look.
struct Dye {
    Dye(Color tint, float gloss = 0) : tint(tint), gloss(gloss) {}
    Dye(int swatch, Color tint = Color::white, float gloss = 0) : swatch(swatch), tint(tint), gloss(gloss) {}

    int swatch = Swatch::White;
    Color tint;
    float gloss;
};

/// Models one figure in its rest pose. The same steps make the fine mesh and the coarse one for afar and for shadows.
class Sculptor {
public:
    using Piece = MeshBuilder::Piece;

    Sculptor(const Physique& body, bool fine) : body(body), fine(fine), avatar(MakeAvatar(body)) {}

    const Physique body;
    const bool fine;
    MeshBuilder mesh;

    Vec3 Joint(int bone) const { return avatar.joints[bone].position; }
    /// A point of the head, in degrees from between the eyes: longitude to its right, latitude up.
    Vec3 OnHead(float longitude, float latitude, float scale = 1) const;
    /// Has y point out of the head there.
    Transform FromHead(float longitude, float latitude, float scale = 1) const;

    // Shapes that are simpler in the coarse mesh.

    int Segments(int segments) const { return fine ? segments : std::max(4, segments / 5 * 2); }
    Piece Ball(Vec3 radii, int segments = 8) { return mesh.Sphere(radii, Segments(segments)); }
    Piece Lathe(const std::vector<Vec2>& profile, int segments);
    /// A smooth tube through (x, y, z, radius) points.
    Piece Tube(const std::vector<Vec4>& points, int sides = 6);

    /// Dyes a piece and fixes it to one bone.
    static Piece Fit(Piece piece, int bone, const Dye& dye);
    /// Hands a fitted piece over to `bone` more and more, up to `most`, as it gets to `reach` from that joint.
    Piece Loosen(Piece piece, int bone, float reach, float most = 1) const;
    /// Copies a piece of the right side to the left.
    static void Mirror(Piece piece);
    static void Weigh(Vertex& vertex, int first, int second, float secondShare);

private:
    Avatar avatar;
};
