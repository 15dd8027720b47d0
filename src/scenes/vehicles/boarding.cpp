/*
 * Holds what the vehicles share for getting in and out: the offer pill, the entry zone, the
 * controls' canvas and the follow camera. Pills, canvases and cameras are built switched off, and
 * the ride code turns them on and off. `PrepareBoarding` adds the scene's fade and gives the
 * player `StepClear`, which looks for a free spot each time she is switched on again.
 */
#include "scenes/vehicles/boarding.h"

#include "frontend/panel_manager.h"
#include "gameplay/world/systemmanager.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/graphics/camera.h"
#include "scenes/ui/motion.h"
#include "vehicles/cars/camera_follow.h"

namespace {

constexpr int fadeOrder = 5;  // over every HUD

/// Moves the doll to the nearest free spot when she appears inside a wall or a vehicle.
class StepClear : public Component {
    static constexpr float radius = 0.3f;
    static constexpr LayerMask solids{Layer::Default, Layer::Vehicle, Layer::Barrier};

    // She is switched on first and placed afterwards.
    void OnEnable() override { due = true; }
    // Waiting for the next step lets the placing happen first. The flag is cleared at once, so one
    // switching on leads to one search.
    void OnStep() override {
        if (!std::exchange(due, false)) return;
        const Vec3 start = GetObject().Position();
        // Rings 0.4 m apart, nearest first, and within a ring her sides come before her back and
        // front. Distance 0 tests the spot she is on, so a doll in the clear stays there. If
        // nothing under 4 m is free, she is left where she is.
        for (float distance = 0; distance < 4; distance += 0.4f)
            for (const float turn : {-90, 90, -135, 135, 180, -45, 45, 0}) {
                const Vec3 spot = start + GetObject().Rotation() * Yaw(turn) * Axis::forward * distance;
                if (IsFree(spot) && !IsWalledOff(start, spot)) return GetObject().SetPosition(spot);
            }
    }

    bool IsFree(Vec3 feet) const {
        // Two overlapping spheres cover 0.15 m to 1.3 m above her feet. What lies lower, such as
        // the ground, does not count as an obstacle.
        return std::ranges::all_of(std::array{0.45f, 1.0f}, [&](float height) {
            return Physics().OverlapSphere(feet + Axis::up * height, radius, solids).empty();
        });
    }
    // Vehicles are left out, as she may start inside the one she has just left. Walls and barriers
    // count, so she is not put on their far side.
    bool IsWalledOff(Vec3 from, Vec3 to) const {
        const Ray ray{from + Axis::up * 0.5f, to - from};
        return Physics().Raycast(ray, glm::distance(from, to), {Layer::Default, Layer::Barrier}).has_value();
    }

    bool due = false;
};

}  // namespace

void PrepareBoarding(World& world) {
    world.system.Fade = Screen(world.scene, "Fades", {}, fadeOrder).AddFade("Fade", 0.6f);
    world.system.Player->Add<StepClear>();
    // A driven car's bumper carries the "Player" tag, and would otherwise set off the entry zones
    // of parked vehicles.
    world.scene.GetEngine().Physics().SetLayersMeet(Layer::Bumper, Layer::Zone, false);
}

Button& AddRideOffer(World& world, const std::string& name, IconArt icon, const std::string& caption) {
    Button& offer = world.walker.AddPill(name, icon, caption, Slot::Prompt);
    offer.GetObject().SetActive(false).Add<PopIn>();
    return offer;
}

Object& AddEntryZone(Object& parked, float radius, Vec3 centre) {
    Object& zone = parked.AddChild("EntryZone", centre).SetLayer(Layer::Zone);
    zone.Add<Collider>(Shape::Sphere(radius)).SetTrigger();
    return zone;
}

Screen AddVehicleHud(World& world, const std::string& name) {
    const Screen hud(world.scene, name, world.panels.ClickSource);
    hud.GetObject().SetActive(false);
    return hud;
}

Button& AddExitButton(const Screen& hud, const std::string& name, const Placement& place) {
    return hud.AddButton(name, Icon::Exit, place, Palette::cherry);
}

void AddSteering(const Screen& hud) {
    hud.AddButton("SteerLeft", Icon::Left, Slot::SteerLeft, Palette::sky).HoldsAxis("Horizontal", -1);
    hud.AddButton("SteerRight", Icon::Right, Slot::SteerRight, Palette::sky).HoldsAxis("Horizontal", 1);
}

void AddPedals(const Screen& hud) {
    hud.AddButton("Gas", Icon::Up, Slot::Action, Palette::lime).HoldsAxis("Vertical", 1);
    hud.AddButton("Brake", Icon::Down, Slot::Action2, Palette::coral).HoldsAxis("Vertical", -1);
    hud.AddButton("HandBrake", Icon::Brake, Slot::Action3, Palette::violet).HoldsKey("Jump");
}

// No target is set here. Whoever switches the camera on first gives it a `target` and a pose at
// `offset`, so that it does not glide in from where the last ride ended.
Object& AddFollowCamera(World& world, const std::string& name, float fieldOfView, Vec3 offset) {
    Object& camera = world.scene.Add(name).SetActive(false);
    camera.Add<Camera>().fieldOfView = fieldOfView;
    CameraFollow& follow = camera.Add<CameraFollow>();
    follow.offset = offset;
    follow.followSpeed = 6;
    follow.rotationSpeed = 8;
    return camera;
}
