#include "art/town/funfair.h"

using namespace Palette;

namespace Funfair {

namespace {

/// The circuit's shape: a long loop with a lift hill, a drop, a hump and two banked-looking turns, about the ride's
/// origin, the station on the +z side, running towards +x there.
constexpr Vec3 circuitKeys[] = {
    {-6.0f, 1.3f, 1.1f},  {-3.0f, 1.3f, 1.1f},  {-0.5f, 2.2f, 1.1f},  {2.5f, 3.9f, 1.1f},   {5.0f, 4.4f, 1.1f},
    {6.8f, 4.0f, 0.75f},  {7.3f, 3.4f, 0.0f},   {6.8f, 2.8f, -0.75f}, {5.2f, 1.5f, -1.1f},  {3.4f, 1.15f, -1.1f},
    {1.0f, 2.5f, -1.1f},  {-1.4f, 1.3f, -1.1f}, {-3.8f, 2.0f, -1.1f}, {-6.0f, 1.7f, -1.1f}, {-7.1f, 1.5f, -0.6f},
    {-7.3f, 1.4f, 0.15f}, {-6.9f, 1.3f, 0.8f},
};

Vec3 CatmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    return 0.5f * (2.0f * b + (c - a) * t + (2.0f * a - 5.0f * b + 4.0f * c - d) * t * t +
                   (3.0f * b - a - 3.0f * c + d) * t * t * t);
}

/// Across the track at `i`: to the right of the way it runs, level.
Vec3 Across(const std::vector<Vec3>& loop, std::size_t i) {
    const Vec3 along = loop[(i + 1) % loop.size()] - loop[(i + loop.size() - 1) % loop.size()];
    return Normalized(glm::cross(Axis::up, Vec3(along.x, 0, along.z)));
}

}  // namespace

std::vector<Vec3> CoasterCircuit() { return {std::begin(circuitKeys), std::end(circuitKeys)}; }

Model CoasterTrack() {
    Model track{.footprint = 3};
    MeshBuilder& mesh = track.body;
    // Through the circuit's points as the cars run it.
    constexpr int keys = std::size(circuitKeys), steps = 6;
    std::vector<Vec3> loop;
    for (int i = 0; i < keys; ++i)
        for (int s = 0; s < steps; ++s)
            loop.push_back(CatmullRom(circuitKeys[(i + keys - 1) % keys], circuitKeys[i], circuitKeys[(i + 1) % keys],
                                      circuitKeys[(i + 2) % keys], static_cast<float>(s) / steps));
    const std::size_t n = loop.size();
    // Rails and spine: round from close by, and from far off thinner tubes through every other point.
    const auto tubes = [&](MeshBuilder& into, std::size_t stride, int sides) {
        const auto along = [&](const std::function<Vec3(std::size_t)>& point) {
            std::vector<Vec3> path;
            for (std::size_t i = 0; i < n; i += stride) path.push_back(point(i));
            path.push_back(point(0));
            return path;
        };
        for (const float side : {-coasterGauge / 2, coasterGauge / 2})
            into.Sweep(along([&](std::size_t i) { return loop[i] + Across(loop, i) * side; }), 0.05f, sides)
                .Paint(cherry, 0.5f);
        into.Sweep(along([&](std::size_t i) { return loop[i] - Axis::up * 0.14f; }), 0.08f, sides).Paint(butter, 0.3f);
    };
    tubes(track.detail, 1, 5);
    tubes(track.distant, 3, 3);
    // From close by, a tie across at every other point.
    for (std::size_t i = 0; i < n; i += 2) {
        const Vec3 across = Across(loop, i);
        track.detail
            .Sweep({loop[i] - across * (coasterGauge / 2) - Axis::up * 0.05f, loop[i] - Axis::up * 0.14f,
                    loop[i] + across * (coasterGauge / 2) - Axis::up * 0.05f},
                   0.035f, 3)
            .Paint(butter, 0.3f);
    }
    // Posts down to round feet, each with a brace.
    for (std::size_t i = 0; i < n; i += 3) {
        const Vec3 top = loop[i] - Axis::up * 0.16f;
        track.detail.Cylinder(0.07f, top.y, 6).Move(top.x, 0, top.z).Paint(teal, 0.3f);
        if (i % 6 == 0) track.distant.Cylinder(0.07f, top.y, 3).Move(top.x, 0, top.z).Paint(teal, 0.3f);
        track.detail.Cylinder(0.2f, 0.12f, 8).Move(top.x, 0, top.z).Paint(white);
        if (top.y > 2) {
            const Vec3 across = Across(loop, i) * 0.6f;
            track.detail.Sweep({Vec3(top.x, 0, top.z) + across, Vec3(top.x, top.y * 0.55f, top.z)}, 0.035f, 4)
                .Paint(teal, 0.3f);
        }
        track.AddSolid(Vec3(top.x, top.y / 2, top.z), {0.16f, top.y, 0.16f});
    }
    // The station: a striped roof on four posts over the start of the circuit.
    const Vec3 station = (circuitKeys[0] + circuitKeys[1]) * 0.5f;
    const float eaves = station.y + 1.75f;
    for (const float x : {-1.9f, 1.9f})
        for (const float z : {-0.6f, 0.6f}) {
            mesh.Cylinder(0.06f, eaves, 8).Move(station.x + x, 0, station.z + z).Paint(white);
            mesh.Cylinder(0.16f, 0.1f, 10, 0.03f).Move(station.x + x, 0, station.z + z).Paint(white);
        }
    for (int i = 0; i < 6; ++i)
        mesh.Box({0.7f, 0.07f, 1.55f}, 0.02f)
            .Move(station.x - 1.75f + i * 0.7f, eaves + 0.04f, station.z)
            .Paint(i % 2 ? white : pink);
    mesh.Box({4.3f, 0.14f, 0.1f}, 0.03f).Move(station.x, eaves - 0.05f, station.z + 0.78f).Paint(gold);
    mesh.Box({4.3f, 0.14f, 0.1f}, 0.03f).Move(station.x, eaves - 0.05f, station.z - 0.78f).Paint(gold);
    return track;
}

Model CoasterCar() {
    Model car;
    MeshBuilder& mesh = car.body;
    // A rounded tub facing +z, its floor on the origin; the rider sits down in it at `coasterSeat`.
    mesh.Box({0.8f, 0.52f, 1.05f}, 0.16f).Move(0, 0.42f, 0).Paint(pink, 0.5f);
    mesh.Box({0.6f, 0.04f, 0.78f}, 0.02f).Move(0, 0.68f, 0).Paint(Lerp(violet, ink, 0.45f));  // the well she sits in
    mesh.Box({0.58f, 0.1f, 0.42f}, 0.04f).Move(0, 0.36f + 0.05f, -0.2f).Paint(violet);
    mesh.Box({0.8f, 0.34f, 0.14f}, 0.07f).Move(0, 0.8f, -0.48f).Paint(pink, 0.5f);
    mesh.Sphere({0.36f, 0.24f, 0.2f}, 10).Move(0, 0.5f, 0.56f).Paint(butter, 0.6f);
    for (const float x : {-0.16f, 0.16f}) {
        mesh.Sphere(0.06f, 6).Move(x, 0.58f, 0.73f).Paint(white);
        mesh.Sphere(0.032f, 5).Move(x, 0.58f, 0.78f).Paint(ink);
    }
    mesh.Sweep({{-0.34f, 0.72f, 0.3f}, {-0.34f, 0.9f, 0.18f}, {0.34f, 0.9f, 0.18f}, {0.34f, 0.72f, 0.3f}}, 0.03f, 4)
        .Paint(steel, 0.7f);
    for (const float x : {-coasterGauge / 2, coasterGauge / 2})
        for (const float z : {-0.32f, 0.32f})
            mesh.Cylinder(0.09f, 0.06f, 10).Turn(0, 0, 90).Move(x + (x > 0 ? 0.03f : -0.03f), 0.12f, z).Paint(ink);
    return car;
}

}  // namespace Funfair
