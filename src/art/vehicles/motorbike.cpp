/*
 * Builds the motorbike in pieces that move or change colour apart, and the animator controller
 * that seats its rider. Frame and paint lie in the bike's own space, while the fork, with the
 * bars, headlamp and front mudguard, is built about `head` and has to be placed there. `Skins`
 * supplies the plain textures that colour the white paint mesh. `RiderController` serves the
 * bicycle too; it picks and blends poses by the parameters "speed", "right" and "grounded", so
 * whoever runs it has to keep those up to date.
 */
#include "art/vehicles/motorbike.h"

#include <fmt/format.h>

#include "art/characters/motion/posture.h"
#include "art/mesh_builder.h"
#include "art/palette.h"
#include "art/vehicles/mudguard.h"

using namespace Palette;

namespace MotorbikeArt {

namespace {

const Color chrome = steel.Shaded(1.05f), rubber = ink.Shaded(1.3f), seatColor = cocoa.Shaded(0.9f);

Vec3 AtAxle(float z) { return {0, wheelRadius, z}; }

}  // namespace

MeshPtr FrameMesh(Assets& assets) {
    return assets.Get("motorbike frame", [] {
        MeshBuilder mesh;
        // Engine and its cylinders.
        mesh.Box({0.26f, 0.26f, 0.4f}, 0.06f).Move(0, 0.44f, 0.06f).Paint(chrome, 0.7f).Crease();
        for (const float side : {-1, 1})
            mesh.Cylinder(0.08f, 0.16f, 10, 0.02f).Turn(0, 0, 90).Move(side * 0.16f, 0.52f, 0.14f).Paint(chrome, 0.9f);
        // Frame tubes from the head to the engine and under the seat, and the swingarm.
        mesh.Sweep({head + Vec3(0, -0.05f, -0.02f), {0, 0.62f, 0.22f}, {0, 0.42f, -0.12f}}, 0.045f, 6)
            .Paint(ink.Shaded(1.6f), 0.6f);
        mesh.Sweep({head + Vec3(0, 0, -0.04f), {0, 0.74f, -0.2f}, {0, 0.72f, -0.55f}}, 0.04f, 6)
            .Paint(ink.Shaded(1.6f), 0.6f);
        mesh.Sweep({{0.1f, 0.42f, -0.1f}, AtAxle(-axle) + Vec3(0.1f, 0, 0)}, 0.035f, 6).Paint(chrome, 0.7f).Mirror();
        // The exhaust, curving back along the right.
        mesh.Sweep(
                {{0.14f, 0.4f, 0.2f}, {0.2f, 0.3f, 0.0f}, {0.22f, 0.34f, -0.45f}, {0.22f, 0.4f, -0.72f}},
                [](float t) { return 0.04f + 0.025f * t; }, 8)
            .Paint(chrome, 1);
        // Seat, with a roll at its back.
        mesh.Extrude(Outline::RoundedRectangle({0.56f, 0.09f}, 0.04f, 3), 0.24f, 0.03f)
            .Turn(0, -90, 0)
            .Move(seat.x, seat.y - 0.01f, seat.z - 0.08f)
            .Paint(seatColor, 0.3f);
        mesh.Sphere({0.12f, 0.06f, 0.05f}, 8).Move(0, seat.y + 0.04f, seat.z - 0.33f).Paint(seatColor, 0.3f);
        // Tail lamp and number plate.
        mesh.Sphere({0.07f, 0.04f, 0.03f}, 8).Move(0, 0.78f, -0.8f).Paint(cherry, 1);
        mesh.Box({0.18f, 0.1f, 0.02f}, 0.01f).Move(0, 0.64f, -0.82f).Turn(-15, 0, 0).Paint(white, 0.5f);
        // Foot pegs.
        mesh.Cylinder(0.025f, 0.1f, 6).Turn(0, 0, 90).Move(peg + Vec3(0.02f, 0, 0)).Paint(rubber).Mirror();
        return mesh.Build();
    });
}

// White pieces let a skin's colour come through unchanged. The front mudguard is not among them:
// it steers with the fork, so `ForkMesh` holds it, in coral.
MeshPtr PaintMesh(Assets& assets) {
    return assets.Get("motorbike paint", [] {
        MeshBuilder mesh;
        mesh.Sphere({0.17f, 0.13f, 0.27f}, 12).Move(0, 0.86f, 0.24f).Paint(white, 0.7f);               // tank
        mesh.Sphere({0.13f, 0.1f, 0.26f}, 10).Move(0, 0.8f, -0.6f).Turn(-8, 0, 0).Paint(white, 0.7f);  // tail
        for (const float side : {-1, 1})
            mesh.Sphere({0.03f, 0.13f, 0.2f}, 8).Move(side * 0.15f, 0.64f, -0.28f).Paint(white, 0.7f);  // side panels
        // The rear mudguard, an arc over the back wheel.
        mesh.Sweep(MudguardLine(AtAxle(-axle), wheelRadius + 0.07f, 70, 150), 0.06f, 6)
            .Scale({1.6f, 1, 1})
            .Paint(white, 0.7f);
        return mesh.Build();
    });
}

MeshPtr ForkMesh(Assets& assets) {
    return assets.Get("motorbike fork", [] {
        MeshBuilder mesh;
        // (0, -0.62, 0.22) from `head`, so the legs rake forward to the front axle and the wheel
        // stays between them as the fork turns.
        const Vec3 hub = AtAxle(axle) - head;
        mesh.Sweep({{0.08f, 0.02f, 0}, hub + Vec3(0.08f, 0, 0)}, 0.032f, 6).Paint(chrome, 0.9f).Mirror();
        mesh.Box({0.22f, 0.06f, 0.08f}, 0.02f).Move(0, 0, 0).Paint(ink.Shaded(1.6f), 0.6f);
        // Bars swept back to the rider.
        const Vec3 g = grip - head;
        // `grip` is measured in the bike's space here, not from `head` as the bicycle's is, hence
        // the subtraction: `g` is (0.2, 0.04, -0.38). The last bend lies 5 cm ahead of the grip,
        // so the tube ends running backwards.
        mesh.Sweep({{0, 0.03f, 0}, {0.1f, 0.05f, 0}, {g.x - 0.04f, g.y, g.z + 0.05f}, g}, 0.022f, 6)
            .Paint(chrome, 1)
            .Mirror();
        mesh.Cylinder(0.03f, 0.1f, 8, 0.01f).Turn(0, 0, 90).Move(g + Vec3(0.03f, 0, 0)).Paint(rubber).Mirror();
        // Headlamp and the front mudguard.
        mesh.Sphere({0.1f, 0.1f, 0.08f}, 10).Move(0, -0.08f, 0.1f).Paint(chrome, 1);
        mesh.Sphere({0.085f, 0.085f, 0.03f}, 10).Move(0, -0.08f, 0.17f).Paint(cream, 1);
        std::vector<Vec3> guard;
        // These angles start from the front of the wheel, not from the back as in `MudguardLine`:
        // seven points from 50 degrees, ahead of the top, to 120, behind it.
        for (int i = 0; i <= 6; ++i) {
            const float angle = glm::radians(50 + 70.0f * i / 6);
            guard.push_back(hub + Vec3(0, std::sin(angle), std::cos(angle)) * (wheelRadius + 0.06f));
        }
        mesh.Sweep(guard, 0.05f, 6).Scale({1.5f, 1, 1}).Paint(coral, 0.6f);
        return mesh.Build();
    });
}

MeshPtr WheelMesh(Assets& assets) {
    return assets.Get("motorbike wheel", [] {
        MeshBuilder mesh;
        // The tyre still lies flat about y, so this stretch widens it along the axle, from 0.055
        // to about 0.069 on either side, and leaves the wheel's radius alone.
        mesh.Torus(wheelRadius - 0.055f, 0.055f, 18, 8).Scale({1, 1.25f, 1}).Paint(rubber, 0.1f);
        mesh.Cylinder(0.06f, 0.12f, 8).Paint(chrome, 0.9f);
        // Six bars across the whole wheel, 180 / 6 = 30 degrees apart, make twelve spokes.
        for (int spoke = 0; spoke < 6; ++spoke)
            mesh.Box({0.03f, 0.03f, 2 * (wheelRadius - 0.07f)}).Turn(0, 30.0f * spoke, 0).Paint(chrome, 0.8f);
        mesh.Torus(wheelRadius - 0.1f, 0.018f, 18, 4).Paint(gold, 0.8f);
        mesh.All().Turn(0, 0, 90);
        return mesh.Build();
    });
}

// Holds just the dark bar and its stem; the coloured lens is a mesh of its own, from
// `LampGlowMesh`.
MeshPtr LightBarMesh(Assets& assets) {
    return assets.Get("police light bar", [] {
        MeshBuilder mesh;
        mesh.Box({0.44f, 0.05f, 0.1f}, 0.02f).Paint(ink.Shaded(1.6f));
        mesh.Sweep({{0, -0.02f, 0}, {0, -0.2f, 0.12f}}, 0.02f, 5).Paint(chrome, 0.8f);
        return mesh.Build();
    });
}

MeshPtr LampGlowMesh(Assets& assets, Color color) {
    return assets.Get(fmt::format("lamp glow {:.2f} {:.2f} {:.2f}", color.r, color.g, color.b), [color] {
        MeshBuilder mesh;
        mesh.Sphere({0.09f, 0.06f, 0.06f}, 8).Paint(color, 1);
        return mesh.Build();
    });
}

std::vector<TexturePtr> Skins(Assets& assets) {
    std::vector<TexturePtr> skins;
    int i = 0;
    for (const Color color : {pink, teal, orange, violet, lime, blue}) {
        // Named by place in the list, from pink at 0 to blue at 5, so reordering the colours
        // changes what a name stands for.
        skins.push_back(assets.Get(fmt::format("bike skin {}", i++), [color] { return Texture(Bitmap(2, 2, color)); }));
    }
    return skins;
}

}  // namespace MotorbikeArt

AnimatorControllerPtr RiderController(Assets& assets, bool pedals) {
    return assets.Get(pedals ? "cyclist controller" : "biker controller", [pedals] {
        AnimatorController controller;
        StateMachine& body = controller.body;
        // Makes three clips, for a full lean either way and for upright, which "right" blends: at
        // 0.5 the pose lies between the clips at 0 and 1. The clips copy `lean` and `stand`,
        // because they outlive this call.
        const auto leaning = [](float stand) {
            std::vector<BlendPoint> points;
            for (const float lean : {-1, 0, 1})
                points.push_back({lean, {.length = 1.6f, .pose = [lean, stand](Pose& pose, float t) {
                                             Astride(pose, lean, stand);
                                             pose.Turn(Bone::Head, 2 * std::sin(t * 2 * glm::pi<float>()), 0);
                                         }}});
            return points;
        };
        // A foot down on the ground while the bike all but stands.
        const Clip footDown{.length = 2, .pose = [](Pose& pose, float t) {
                                Astride(pose, 0, 0);
                                SetLeg(pose, Left, 18, 12, 24);
                                pose.Turn(Bone::Spine, 0, 0, 3 * std::sin(t * glm::pi<float>()));
                            }};
        // Riding starts above 6 but ends only between -3 and 3. A speed that wavers round 4
        // therefore keeps the state it is in, and the foot does not tap up and down.
        body.Add("stop", footDown).To("ride", {When::Above("speed", 6)}).FadeIn(0.3f);
        // Both speed conditions must hold to stop, so a bike reversing faster than 3 goes on
        // riding.
        body.AddBlend("ride", "right", leaning(0))
            .To("stop", {When::Below("speed", 3), When::Above("speed", -3)})
            .To("air", {When::False("grounded")})
            .FadeIn(0.25f);
        body.AddBlend("air", "right", leaning(1)).To("ride", {When::True("grounded")}).FadeIn(0.15f);
        // No transition leads into or out of "pedal", so the parameters alone never start it.
        if (pedals) {
            // Pedalling turns the legs round; the feet follow the pedals by their goals.
            body.Add("pedal", {.length = 1, .pose = [](Pose& pose, float t) {
                                   Astride(pose, 0, 0);
                                   for (const Side side : bothSides) {
                                       const float phase =
                                           t * 2 * glm::pi<float>() + (side == Left ? 0 : glm::pi<float>());
                                       // The legs are half a turn apart: at t = 0 the left gets 55
                                       // and 100, the right 55 and 40. Sine in one angle and
                                       // cosine in the other carry the foot round in a loop; the
                                       // same function in both would only swing it to and fro.
                                       SetLeg(pose, side, 55 + 22 * std::sin(phase), 70 + 30 * std::cos(phase), 10);
                                   }
                               }});
        }
        return controller;
    });
}
