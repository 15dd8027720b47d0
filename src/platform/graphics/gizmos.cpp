/*
 * Builds circles and spheres out of straight Line segments, which take the colour set at the time.
 */
#include "platform/graphics/gizmos.h"

void Gizmos::Circle(Vec3 centre, float radius, Quat facing) {
    constexpr float step = 10;
    const auto at = [&](float angle) { return centre + facing * Vec3(Cos(angle), Sin(angle), 0) * radius; };
    // Makes 36 segments; whole steps of 10 add up exactly in a float, so the circle closes.
    for (float angle = 0; angle < 360; angle += step) Line(at(angle), at(angle + step));
}

void Gizmos::WireSphere(Vec3 centre, float radius) {
    for (const Quat& facing : {Yaw(0), Yaw(90), Euler(90, 0, 0)}) Circle(centre, radius, facing);
}

// Half a turn is enough, since each circle supplies two opposite meridians.
void Gizmos::Sphere(Vec3 centre, float radius) {
    // The spheres are small markers: meridians this close together read as solid.
    for (float heading = 0; heading < 180; heading += 10) Circle(centre, radius, Yaw(heading));
}
