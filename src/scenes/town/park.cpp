/*
 * Builds the town park in two passes that share the four places named below. LayOutPark hands
 * paths, hedges, pond, trees and paving to the scenery, which bakes them into fixed meshes and
 * marks ground as taken. PopulatePark puts the live things, such as skittles, ball and cats, into
 * the world; those set by a shared place move with it when the constant changes.
 */
#include "art/town/furniture.h"
#include "art/town/plants.h"
#include "art/town/street_furniture.h"
#include "scenes/town/town.h"
#include "scenes/world/world.h"

using namespace Palette;
using TownPlan::park;

namespace {

const Vec3 pond{-13, 0, -35}, bandstand{10, 0, -42}, basket{-5, 0, -26.5f}, skittleAlley{10, 0, -28};

Model Pond() {
    constexpr float radius = 5;
    Model model;
    model.body.Lathe({{radius, 0.06f}, {radius - 1, 0.06f}, {0, 0.06f}}, 20).Paint(water, 1).Each([](Vertex& vertex) {
        // Blue in the middle, paling towards the rim. The position must still be relative to the
        // pond's own centre here, since its length is taken as the distance out.
        vertex.color = Lerp(blue, Lerp(water, white, 0.4f), glm::length(vertex.position) / radius);
    });
    model.body.Torus(radius, 0.32f, 20, 6).Move(0, 0.06f, 0).Gradient(road, stone);
    for (int i = 0; i < 6; ++i) {
        const Vec3 at = Yaw(i * 67.0f) * Vec3(0, 0.08f, 1.6f + i * 0.45f);
        model.detail.Patch(Outline::Heart(0.8f, 10)).Turn(0, i * 80, 0).Move(at).Paint(leaf);
        if (i % 2)
            Plants::AddFlower(model.detail, blush, 0.5f).Move(at - Axis::up * 0.4f);
        else
            model.Add(Street::Duck(), At(Yaw(30) * at - Axis::up * 0.07f, i * 50));
    }
    // Four boxes of 10 by 4.15 m, each turned 45 degrees from the last, overlap into an octagon
    // round the water. 0.83 is about twice the tangent of 22.5 degrees, which makes the short
    // sides meet.
    for (const float angle : {0, 45, 90, 135})
        model.AddSolid({0, 0.25f, 0}, {radius * 2, 0.5f, radius * 0.83f}, Yaw(angle));  // too high to step into
    return model;
}

}  // namespace

void LayOutPark(Scenery& scenery) {
    scenery.AddPath({{0, 0, -13}, {0, 0, -24}, {1.5f, 0, -33}, {-1, 0, -45}, {0, 0, -57}});
    scenery.AddPath({{1, 0, -36}, {4, 0, -39}, {7, 0, -41}}, 2.2f);
    scenery.Place(Street::GardenArch(), At({0, 0, park.max.y}, 0, 1.25f));
    scenery.AddSign("Park", At({0, 5.45f, park.max.y}, 180), {2.4f, 0.9f}, pine, true);
    for (const auto& [from, to] : {std::pair(park.min.x, -2.8f), std::pair(2.8f, park.max.x)})
        for (const float z : {park.min.y, park.max.y}) scenery.Run(Plants::Hedge, {from, 0, z}, {to, 0, z});

    scenery.Place(Pond(), pond);
    scenery.Place(Street::Bandstand(), bandstand);
    scenery.Place(Furniture::CatBasket(), basket);
    scenery.Place(Street::Bench(orange), {-5.2f, 0, -37}, 90);
    scenery.Place(Street::Bench(violet), {-13, 0, -42.5f}, 180);
    for (const Vec3 at : {Vec3(-4, 0, -44), Vec3(4.5f, 0, -48)})
        scenery.Place(Plants::FlowerBed(1.4f, coral, white), at);
    for (const Vec3 at : {Vec3(-2.8f, 0, -31), Vec3(2.6f, 0, -44)}) scenery.Place(Street::Lamp(), at);
    scenery.Pave(Outline::RoundedRectangle({9, 3}, 0.8f), skittleAlley, wood, 2);
    for (const Vec3 at :
         {Vec3(-9, 0, -24.5f), Vec3(-21, 0, -30), Vec3(-20, 0, -44), Vec3(-8, 0, -48), Vec3(15, 0, -35)})
        scenery.Place(Plants::RoundTree(at.x < -10 ? Lerp(blush, pink, 0.35f) : leaf), at, at.x * 20);
    for (int i = 0; i < 9; ++i)
        scenery.Place(Plants::FlowerPatch(i % 3 ? white : gold), Vec3(i % 2 ? 3.6f : -3.2f, 0, -23.5f - i * 1.5f),
                      i * 70);
    scenery.Reserve({{-7, -36}, {8, -22}});  // room to throw and to run
}

void PopulatePark(World& world) {
    // Row 0 holds one pin and row 2 three, at z offsets -0.7, 0 and 0.7. The single pin stands at
    // x = 12 and the rows widen away from the ball at x = 6.5.
    for (int row = 0; row < 3; ++row)
        for (int pin = 0; pin <= row; ++pin)
            AddKnockable(world, "Skittle", skittleAlley + Vec3(2 + row * 0.6f, 0, (pin - row / 2.0f) * 0.7f),
                         90 - (pin - row / 2.0f) * 40);
    AddToy(world, "BeachBall", skittleAlley + Vec3(-3.5f, 0.02f, 0));
    AddToy(world, "RubberDuck", {2.8f, 0, -24.5f}, 150);
    AddGreeting(AddMissionSpot(world, "CatBasket", basket + Axis::up * 0.7f, 1.6f).SetTag("CatTrigger"), Sound::Meow);
    AddStandingCharacter(world, Figure::Cat, "StandingCat", At(bandstand + Axis::up * 0.1f, -50));
    AddChaser(world, Figure::Cat, {{1, 0, -31}, {5, 0, -33}, {-3, 0, -33}});
}
