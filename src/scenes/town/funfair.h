#pragma once

// The funfair's pieces, shared by its files.

#include "scenes/world/world.h"

class Scenery;

namespace FunfairPlan {

inline constexpr Vec3 gate{27.5f, 0, -19.5f};
inline constexpr Vec3 skySwing{35, 0, -30}, wheel{53, 0, -24}, boat{54, 0, -41};
inline constexpr Vec3 slide{28.5f, 0, -46.5f}, danceFloor{43, 0, -42.5f}, drinks{42, 0, -19.5f};
inline constexpr Vec3 iceCream{45, 0, -31.5f}, drums{33, 0, -44}, pads{60, 0, -31};
inline constexpr Vec3 coaster{43.5f, 0, -48.3f};  // along the south fence

}  // namespace FunfairPlan

/// The doll and the bear as they ride and sit at stalls, and what they hold there.
struct Riders {
    Object &doll, &bear;
};

Riders AddRiders(World& world);
/// A pose at `from` that looks at `at`, for cameras.
inline Transform Looking(Vec3 from, Vec3 at) { return {from, LookRotation(at - from)}; }
/// An object whose animator, switched on, plays `drive` round and round: a ride's moving part.
Animator& AddRideMotion(Object& object, float seconds, std::function<void(Object&, float)> drive);
/// A camera among the activity cameras, switched off.
Object& AddActivityCamera(Object& parent, const std::string& name, const Transform& pose, float fieldOfView = 55);
/// A trigger volume by an activity that offers its way in while the doll stands in it.
Button& AddActivityOffer(World& world, Vec3 centre, float radius, const std::string& name, IconArt icon,
                         const std::string& caption);

void AddSwings(World& world, const Riders& riders);
void AddStalls(World& world, const Riders& riders);
void AddSlideAndDrums(World& world);
void LayOutRollerCoaster(Scenery& scenery);
/// The coaster's cars, which run round all the time with the doll and her bear in them.
void AddRollerCoaster(World& world);
