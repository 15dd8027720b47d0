/*
 * Adds bevelled blocks and whole posed models, keeping what is drawn in step with what is solid.
 */
#include "art/model.h"

MeshBuilder::Piece Model::AddBlock(Vec3 foot, Vec3 size, Color color, float bevel) {
    const Vec3 centre = foot + Axis::up * (size.y / 2);
    AddSolid(centre, size);
    return detail.Box(size, bevel).Move(centre).Paint(color).Crease(0.85f);
}

void Model::Add(const Model& other, const Transform& pose) {
    body.Add(other.body).Place(pose);
    detail.Add(other.detail).Place(pose);
    distant.Add(other.distant).Place(pose);
    // The outer pose is applied on top of each solid's own. The footprint is not merged.
    for (const Solid& solid : other.solids) solids.push_back({pose * solid.pose, solid.round});
    for (const Solid& leaves : other.foliage) foliage.push_back({pose * leaves.pose, leaves.round});
}
