/*
 * Turns a Figure and a variant into a posed, textured model on an object. DesignOf supplies the
 * design, and the mesh, texture, avatar, ragdoll and controller are each derived from it, so they
 * agree on one physique. Results are shared through Assets under names made from the figure and
 * variant. Several kinds of asset use the same name, so the store has to tell them apart by type.
 * AddFigure makes the animator first, because the model is then attached to it.
 */
#include "art/characters/figure.h"

#include "art/characters/cast/design.h"
#include "art/characters/motion/controllers.h"
#include "platform/core/scene.h"

namespace {

constexpr float farDistanceInHeights = 20, drawDistanceInHeights = 90;

// Only the Doll, Baby and Child heed `variant`.
FigureDesign DesignOf(Figure figure, int variant = 0) {
    switch (figure) {
        case Figure::Doll: return DesignDoll(variant);
        case Figure::Bear: return DesignBear();
        case Figure::Chef: return DesignChef();
        case Figure::Doctor: return DesignDoctor();
        case Figure::Cat: return DesignCat();
        case Figure::Baby: return DesignBaby(variant);
        case Figure::Child: return DesignChild(variant);
        case Figure::Vendor: return DesignVendor();
    }
    // Reached only by a number cast to Figure that matches none of the cases.
    throw std::out_of_range("no such figure");
}

std::string AssetName(Figure figure, int variant = 0) {
    // The variant wraps in the name: a Child with variant 5 shares the assets of variant 1. The
    // designs receive the number unwrapped, so they must repeat with the same period, as the
    // doll's four outfits do.
    return fmt::format("figure {}.{}", static_cast<int>(figure), variant % figureVariants);
}

MeshPtr FigureMesh(Assets& assets, Figure figure, int variant, bool fine) {
    // The suffix keeps the two levels of detail from being taken for one mesh.
    return assets.Get(AssetName(figure, variant) + (fine ? "" : " coarse"), [&] {
        const FigureDesign design = DesignOf(figure, variant);
        Sculptor sculptor(design.physique, fine);
        design.sculpt(sculptor);
        return sculptor.mesh.Build();
    });
}

TexturePtr FigureTexture(Assets& assets, Figure figure, int variant) {
    return assets.Get(AssetName(figure, variant), [=] {
        const int size = figure == Figure::Doll ? 768 : 384;  // she alone fills the screen
        // This inner function goes to the Texture and may run later, so it captures copies and no
        // references.
        return Texture(size, size, [=] { return PaintLook(DesignOf(figure, variant).look, size); });
    });
}

MaterialPtr FigureMaterial(Assets& assets, Figure figure, int variant) {
    if (figure == Figure::Doll) return DollMaterial(assets);
    return assets.Get(AssetName(figure, variant),
                      [&] { return Material{.mainTexture = FigureTexture(assets, figure, variant)}; });
}

}  // namespace

Animator& AddFigure(Object& object, Figure figure, int variant) {
    Assets& assets = object.GetScene().GetAssets();
    Animator& animator = object.Add<Animator>(FigureController(assets, figure), FigureAvatar(assets, figure));
    AddFigureModel(animator, figure, variant);
    return animator;
}

SkinnedMeshRenderer& AddFigureModel(Animator& animator, Figure figure, int variant) {
    Assets& assets = animator.GetScene().GetAssets();
    auto& renderer = animator.GetObject().AddChild("Model").Add<SkinnedMeshRenderer>(
        FigureMesh(assets, figure, variant, true), FigureMaterial(assets, figure, variant));
    // Figures stand on their origin, so the top of the bounds is the height, hat included. A
    // height of 1.5 gives a far distance of 30, a draw distance of 135 and a blob radius of 0.405.
    const float height = renderer.mesh->bounds.max.y;
    renderer.shadowMesh = FigureMesh(assets, figure, variant, false);
    if (figure != Figure::Doll) renderer.farMesh = renderer.shadowMesh;  // hers has no hair style
    renderer.farDistance = height * farDistanceInHeights;
    renderer.drawDistance = height * drawDistanceInHeights;
    renderer.blobRadius = 0.15f + 0.17f * height;
    animator.AddSkin(renderer);
    return renderer;
}

MaterialPtr DollMaterial(Assets& assets) {
    // Cutout drops the clear parts of the texture, and that is what hides the hair styles which
    // DollLook leaves clear.
    return assets.Get("doll", [&] { return Material{.mainTexture = DollTexture(assets, 0), .blend = Blend::Cutout}; });
}

TexturePtr DollTexture(Assets& assets, int look) { return FigureTexture(assets, Figure::Doll, look); }

Physique FigurePhysique(Figure figure) { return DesignOf(figure).physique; }

AvatarPtr FigureAvatar(Assets& assets, Figure figure) {
    // Made from variant 0 whichever one is worn, so the variants of a figure need the same
    // physique for their meshes to fit.
    return assets.Get(AssetName(figure), [=] { return MakeAvatar(FigurePhysique(figure)); });
}

std::vector<Ragdoll::Bone> FigureRagdoll(Figure figure) {
    const Physique body = FigurePhysique(figure);
    const float limb = body.armLength * 0.12f;
    // Each bone is listed after the one it hangs from. The head has no tip bone, so it gets a
    // ball, placed relative to the neck by taking the neck's height from the head's centre.
    std::vector<Ragdoll::Bone> bones{
        {.bone = Bone::Hips, .tip = Bone::Spine, .radius = body.hipWidth * 1.3f, .swing = 10, .twist = 5},
        {.bone = Bone::Spine, .tip = Bone::Head, .radius = body.shoulderWidth * 0.7f, .swing = 25, .twist = 15},
        {.bone = Bone::Head,
         .radius = body.head.y * 0.9f,
         .ball = body.HeadCentre() - Vec3(0, body.neck, 0),
         .swing = 35,
         .twist = 30}};
    for (const Side side : bothSides) {
        bones.push_back(
            {.bone = Bone::Arm(side), .tip = Bone::Forearm(side), .radius = limb, .swing = 80, .twist = 30});
        bones.push_back({.bone = Bone::Forearm(side), .tip = Bone::Hand(side), .radius = limb * 0.85f, .swing = 70});
    }
    for (const Side side : bothSides) {
        bones.push_back(
            {.bone = Bone::Thigh(side), .tip = Bone::Shin(side), .radius = body.hipWidth * 0.6f, .swing = 60});
        bones.push_back(
            {.bone = Bone::Shin(side), .tip = Bone::Foot(side), .radius = body.hipWidth * 0.5f, .swing = 70});
    }
    return bones;
}

AnimatorControllerPtr FigureController(Assets& assets, Figure figure) {
    return assets.Get(AssetName(figure), [=] {
        const FigureDesign design = DesignOf(figure);
        // The doll's controller takes no gait style from the design; her paces are in its own
        // table.
        if (figure == Figure::Doll) return MakeDollController(design.physique);
        if (figure == Figure::Baby) return MakeBabyController(design.physique, design.gait);
        return MakeTownsfolkController(design.physique, design.gait);
    });
}

AnimatorControllerPtr RiderController(Assets& assets) {
    return assets.Get("rider", [] { return MakeRiderController(); });
}
