/*
 * Paves and furnishes the round square at the origin. LayOutSquare describes the still parts to a
 * Scenery, which merges them once, while PopulateSquare adds what belongs to a loaded World:
 * starting places, fountain spray and loose toys. OnCircle turns a heading in degrees and a radius
 * into a point, so that paving, lamps, seats and trees share one polar layout.
 */
#include "art/town/plants.h"
#include "art/town/street_furniture.h"
#include "gameplay/world/systemmanager.h"
#include "scenes/town/town.h"
#include "scenes/world/world.h"

using namespace Palette;
using TownPlan::squareRadius;

namespace {

Vec3 OnCircle(float heading, float radius) { return Yaw(heading) * Axis::forward * radius; }

/// Rings of flagstones about a pink star.
void PaveSquare(Scenery& scenery) {
    scenery.Pave(Outline::Circle(squareRadius + 0.4f, 48), {}, white, 4);
    Random random(3);
    for (int ring = 0; ring < 7; ++ring) {
        // The seven rings share the 11.7 metres from 3.3 out to squareRadius, about 1.67 each, of
        // which 0.09 is left open as the joint to the next ring.
        const float inner = 3.3f + ring * (squareRadius - 3.3f) / 7, outer = inner + (squareRadius - 3.3f) / 7 - 0.09f;
        const int stones = 16 + ring * 6;
        // An arc of 0.045 at the ring's inner edge, turned into degrees. Each stone draws back by
        // it on both sides, so neighbours stand 0.09 apart there whatever the radius. In the first
        // ring that is about 0.78 degrees out of a span of 22.5.
        const float gap = glm::degrees(0.045f / inner), span = 360.0f / stones;
        const Color tint = ring == 0 || ring == 6 ? blush : ring == 3 ? lilac : sand;
        for (int stone = 0; stone < stones; ++stone) {
            const float from = stone * span + gap, to = from + span - 2 * gap;
            scenery.Ground()
                .Quad(OnCircle(from, inner), OnCircle(from, outer), OnCircle(to, outer), OnCircle(to, inner))
                .Move(0, 0.042f, 0)
                .Paint(Lerp(tint, peach, random.Range(0, 0.45f)));
        }
    }
}

}  // namespace

void LayOutSquare(Scenery& scenery) {
    PaveSquare(scenery);
    scenery.Place(Street::Fountain(), Vec3(0));

    // The ways out lie every 45 degrees, and the furniture between them.
    for (int i = 0; i < 8; ++i) {
        const float heading = 22.5f + i * 45;
        const Vec3 lamp = OnCircle(heading, squareRadius - 0.6f);
        scenery.Place(Street::Lamp(), lamp);
        // The model stands at this lamp, so the far end must be given relative to it. At i = 7 the
        // next heading is 382.5, the same direction as 22.5, which closes the ring of bunting.
        scenery.Place(
            Street::Bunting(Axis::up * 3.9f, OnCircle(heading + 45, squareRadius - 0.6f) - lamp + Axis::up * 3.9f),
            lamp);
        if (i % 2)
            scenery.Place(Street::Bench(i % 4 == 1 ? pink : teal), OnCircle(heading, squareRadius - 2), heading);
        else
            scenery.Place(Plants::FlowerBed(1.3f, i % 4 ? violet : pink, gold), OnCircle(heading, squareRadius - 3));
        // Skips i = 1, 2, 5 and 6, whose headings lie 22.5 degrees from due east or west; trees
        // remain at 0, 3, 4 and 7. Keep this last in the loop, or those headings lose their other
        // furniture too.
        if (std::abs(Cos(heading)) < 0.5f) continue;  // a tree here would hide the café or the clinic
        scenery.Place(Plants::RoundTree(i % 3 ? lime : Lerp(blush, pink, 0.35f)), OnCircle(heading, squareRadius + 3),
                      heading);
    }
    // Headings are taken from the post, not from the fountain: the café lies due east of the
    // origin, but from here it is a little south of east, hence 105. Moving a post means working
    // its arms out again.
    scenery.AddSignpost({4.5f, 0, 9}, {{"Home", 0}, {"Café", 105}, {"Clinic", 255}, {"Bike course", 50}});
    scenery.AddSignpost({-5, 0, -10.5f}, {{"Park", 160}, {"Funfair", 110}, {"Airfield", 245}});
    scenery.Place(Street::Postbox(), {-4, 0, 14}, -10);
    // The catch game's stall.
    scenery.Place(Street::GameStall(cherry), {-9.5f, 0, 1}, 90);
    scenery.AddSignpost({-8.2f, 0, 3.1f}, {{"Catch game", 250}});
}

void PopulateSquare(World& world) {
    // Any of these facings suits any of these places: all look across the fountain towards home.
    for (const Transform& spawn : {At({-1.5f, 0, -9}, 12), At({1.5f, 0, -9.5f}, -6), At({0, 0, -10}, 3)})
        world.system.PlayerPos.push_back(world.town.AddChild("PlayerPos", spawn));
    AddEffect(world.town.AddChild("Spray", Vec3(0, 2.6f, 0)), Effect::FountainSpray);

    AddToy(world, "BeachBall", {4.2f, 0.04f, -5.5f});
    AddToy(world, "ToyBlock", {-4.6f, 0.04f, -4.6f}, 25);
    AddToy(world, "Present", {-7, 0.04f, 5}, 40);
    // Two crates stand on the ground 0.8 apart, and the third rests across them at x = 8, raised
    // by 0.72.
    for (const Vec3 on : {Vec3(7.6f, 0, 4), Vec3(8.4f, 0, 4.1f), Vec3(8, 0.72f, 4)})
        AddKnockable(world, "Crate", on, 60);
}
