#pragma once

#include <span>

#include "platform/core/component.h"
#include "platform/graphics/material.h"
#include "platform/graphics/mesh.h"
#include "platform/graphics/roll.h"

/// Draws a mesh where its object is. Renderers with the same mesh and material are drawn together.
class MeshRenderer : public Component, public Enrolled {
public:
    struct Blob {
        Vec3 centre;  // on the ground, in the object's space
        float radius = 0;
    };

    explicit MeshRenderer(MeshPtr mesh = {}, MaterialPtr material = {})
        : mesh(std::move(mesh)), material(std::move(material)) {}

    MeshPtr mesh;
    /// Shared with whoever else uses it. With none, the mesh is lit in its vertex colours.
    MaterialPtr material;

    /// Metres from the camera beyond which nothing is drawn. Low quality levels shorten both distances.
    float drawDistance = infinity;
    /// A simpler mesh, drawn from `farDistance` on.
    MeshPtr farMesh;
    float farDistance = 40;

    /// Leave it off for the ground and whatever lies flat on it.
    bool castsShadow = true;
    /// A simpler mesh that casts the shadow.
    MeshPtr shadowMesh;
    /// The radius of the round shadow under the object's origin, where there is no shadow map.
    float blobRadius = 0;
    /// The same for merged scenery: one for each tree, bench or house in the mesh.
    std::vector<Blob> blobs;

    /// This renderer's own copy of its material, made on first use.
    Material& OwnMaterial();

    /// The scenery straight below the object's origin, where its round shadow lies. With none near, height 0.
    Vec3 GroundBelow() const;

    virtual Bounds WorldBounds() const;
    /// The bones to draw with; none for a rigid mesh.
    virtual std::span<const Mat4> CurrentSkin() { return {}; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    MaterialPtr ownMaterial;
};

/// Draws a mesh that is bent by bones.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static constexpr std::size_t mostBones = 32;

    using MeshRenderer::MeshRenderer;

    /// For each bone, what takes the mesh from its rest pose to its present one, in the object's space.
    std::vector<Mat4> skin;
    /// Called before the mesh is drawn, and only then: the place to fill `skin` without paying for unseen figures.
    std::function<void()> beforeDraw;
    /// How far a pose may reach outside the rest pose's bounds.
    float boundsPadding = 1;

    Bounds WorldBounds() const override;
    std::span<const Mat4> CurrentSkin() override;
};
