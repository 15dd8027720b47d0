#pragma once

#include "art/characters/skeleton.h"
#include "platform/animation/animator.h"
#include "platform/core/assets.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/physics/ragdoll.h"

/// The cast. Each stands on its origin and faces +z. motion/controllers.h says what their animators understand.
enum class Figure { Doll, Bear, Chef, Doctor, Cat, Baby, Child, Vendor };

/// How many looks the doll has, and how many different babies and children there are.
inline constexpr int figureVariants = 4;

/// Puts an animator on `object` and the figure's mesh on a new last child. `variant` picks a baby or a child; every
/// doll wears `DollMaterial`. For the player, switch `applyRootMotion` on.
Animator& AddFigure(Object& object, Figure figure, int variant = 0);
/// One more mesh for an animator to pose, on a new last child of its object.
SkinnedMeshRenderer& AddFigureModel(Animator& animator, Figure figure, int variant = 0);

/// Shared by every doll. Its main texture is her whole look: skin, eyes, hair style and dress.
MaterialPtr DollMaterial(Assets& assets);
TexturePtr DollTexture(Assets& assets, int look);

Physique FigurePhysique(Figure figure);
AvatarPtr FigureAvatar(Assets& assets, Figure figure);
/// The bones that fall limp, sized to the figure: trunk, head, arms and legs.
std::vector<Ragdoll::Bone> FigureRagdoll(Figure figure);
/// Shared by every figure of the kind: copy it to add states for a ride or a task.
AnimatorControllerPtr FigureController(Assets& assets, Figure figure);
/// For the doll and the bear as they ride and sit at stalls; see `MakeRiderController`.
AnimatorControllerPtr RiderController(Assets& assets);
