#pragma once

#include "art/characters/figure.h"
#include "art/effects.h"
#include "art/sound/sounds.h"
#include "platform/core/scene.h"
#include "scenes/ui/screen.h"

class BasicBehaviour;
class MissionHandler;
class PanelManager;
class Systemmanager;
class UIManager;

/// The open world while it is being built: what its many builder functions wire their things to.
struct World {
    Scene& scene;
    Assets& assets;
    Systemmanager& system;
    MissionHandler& missions;
    PanelManager& panels;
    UIManager& ui;
    Object& town;
    Screen hud;      // the part that vehicles hide
    Screen markers;  // what hovers over things in the world, under every control
    Screen walker;   // the controls of the doll on foot
};

void BuildGameplayScene(Scene& scene);

/// The doll's body, figure and walk on `doll`, turned and followed by `camera`: the player's, or the jet pack's.
BasicBehaviour& AddWalkingDoll(Object& doll, Object& camera, float mass);

// The steps of building it, in order.
void AddPlayer(World& world);
void AddThrowing(World& world);
void AddCaughtCutscene(World& world);
void AddMissions(World& world);
void AddPanels(World& world);
void AddShop(World& world);
void AddNursery(World& world);
void AddCatchStall(World& world);
/// The phone in the corner, and the outfit and weather panels that it opens.
void AddPhoneAndItsPanels(World& world);

/// Something to take from under the crosshair. It rests with its bottom at `on`.
Object& AddProp(World& world, const std::string& name, Vec3 on, float yaw = 0);
/// A prop of that name made where its copy is put down, standing there.
Template FoodTemplate(World& world, const std::string& name);
/// Something that the doll is offered when she walks up to it.
Object& AddToy(World& world, const std::string& name, Vec3 on, float yaw = 0);
/// Something that jumps away, towards `heading`, when a prop hits it.
Object& AddKnockable(World& world, const std::string& name, Vec3 on, float heading);
/// Walking up to this object is reported to the mission list.
Object& AddMissionSpot(World& world, const std::string& name, Vec3 position, float radius);

/// Named and tagged "Chef", "Cat" or "Doctor".
Object& AddChaser(World& world, Figure who, const std::vector<Vec3>& route);
Object& AddStandingCharacter(World& world, Figure who, const std::string& name, const Transform& pose);

/// A source that plays a sound each time its object is switched on.
AudioSource& AddJingle(Object& object, Sound sound);
/// Has a mission spot play a sound whenever the doll walks up to it.
void AddGreeting(Object& spot, Sound sound);
/// An effect that starts off, and switches itself off again `seconds` after each time it is switched on.
Object& AddBurst(Object& parent, const std::string& name, Effect effect, Vec3 offset, float seconds);
