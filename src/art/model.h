#pragma once

#include "art/mesh_builder.h"
#include "art/palette.h"

/// A piece of scenery: how it looks from near and from far, and what one bumps into.
/// It stands on the origin with its front towards -z.
struct Model {
    struct Solid {
        Transform pose;  // the scale is a box's size, or a post's diameter and height
        bool round = false;
    };

    MeshBuilder body;     // always drawn
    MeshBuilder detail;   // drawn from close by
    MeshBuilder distant;  // drawn in place of the detail from far away
    std::vector<Solid> solids;
    std::vector<Solid> foliage;  // leaves that keep cameras out and let everything else through
    float footprint = 0;         // radius of the soft shade on the lawn beneath

    void AddSolid(Vec3 centre, Vec3 size, Quat rotation = {}) { solids.push_back({{centre, rotation, size}}); }
    void AddPost(Vec3 foot, float radius, float height) {
        solids.push_back({{foot + Axis::up * (height / 2), {}, {radius * 2, height, radius * 2}}, true});
    }
    /// A round mass of leaves, `height` from tip to tip; as tall as it is wide, it is a ball.
    void AddFoliage(Vec3 centre, float radius, float height) {
        foliage.push_back({{centre, {}, {radius * 2, height, radius * 2}}, true});
    }
    /// A roof or a sunshade overhead: like leaves, it keeps cameras out and lets everything else through.
    void AddCanopy(Vec3 centre, Vec3 size) { foliage.push_back({{centre, {}, size}}); }
    /// A bevelled box standing on `foot` that is also solid.
    MeshBuilder::Piece AddBlock(Vec3 foot, Vec3 size, Color color, float bevel = 0.05f);
    void Add(const Model& other, const Transform& pose = {});
};
