/*
 * Works out, from a camera and the graphics settings, the figures for one view of the frame: its
 * pixel rectangle, haze distances, detail factors, matrix and frustum. The constructor settles
 * them in one pass, with the eye's height stretching both haze and reach. The methods then turn a
 * distance or a point into a haze amount or a scale on screen.
 */
#include "backends/gl/view.h"

#include "platform/core/object.h"
#include "platform/graphics/mesh_renderer.h"

namespace {

// Indexed by the quality level, which must lie from 0 to 2.
constexpr std::array<float, 3> hazeEndByQuality{750, 900, 1100};  // metres
constexpr std::array<float, 3> detailByQuality{0.6f, 0.8f, 1};

/// The town lies at height 0. The higher one flies, the further one sees.
float Altitude(Vec3 eye) { return std::max(eye.y, 0.0f); }

/// From the air, road markings need all the depth precision there is: the near plane moves out, though never as far
/// as the aircraft or anything else of that size.
float NearPlane(const Camera& camera, const Graphics& graphics) {
    constexpr float landscapeSize = 30;
    const Vec3 eye = camera.GetObject().Position();
    // At a height of 100 this gives 2.5; from 160 upwards it stays at 4.
    float distance = std::min(Altitude(eye) * 0.025f, 4.0f);
    for (const MeshRenderer* renderer : graphics.renderers) {
        if (distance <= camera.nearPlane) break;
        // Larger boxes, such as ground, are passed over, or they would hold the plane in at every
        // height. A small box 5 away limits it to 2.
        if (const Bounds box = renderer->WorldBounds(); !box.Empty() && glm::length(box.Extents()) < landscapeSize)
            distance = std::min(distance, Distance(box, eye) * 0.4f);
    }
    return std::max(distance, camera.nearPlane);
}

}  // namespace

View::View(const Camera& camera, const Graphics& graphics)
    : camera(camera),
      sky(graphics.GetSky()),
      quality(graphics.Quality()),
      eye(camera.GetObject().Position()),
      right(camera.GetObject().Right()),
      up(camera.GetObject().Up()),
      forward(camera.GetObject().Forward()),
      corner(glm::round(Vec2(camera.viewport.x, camera.viewport.y) * graphics.screenSize)),
      size(glm::max(glm::round(Vec2(camera.viewport.width, camera.viewport.height) * graphics.screenSize), 1.0f)),
      hazeStart((25 + Altitude(eye)) * sky.visibility),
      hazeEnd(hazeEndByQuality[quality] * sky.visibility + Altitude(eye) * 3),
      reach(detailByQuality[quality] * std::min(1 + Altitude(eye) / 80, 3.0f)),
      detail(detailByQuality[quality]),
      viewProjection(camera.Projection(NearPlane(camera, graphics), std::min(camera.farPlane, hazeEnd)) *
                     camera.View()),
      frustum(viewProjection) {}

float View::HazeAt(float distance) const {
    // Eases out: halfway between start and end the haze is already 0.75.
    const float way = InverseLerp(hazeStart, hazeEnd, distance);
    return way * (2 - way);
}

float View::PixelsPerMetre(Vec3 point) const {
    // The floor in the division below covers a point at the eye, where this is 0.
    const float halfHeight = camera.orthographicSize > 0
                                 ? camera.orthographicSize
                                 : glm::distance(eye, point) * std::tan(glm::radians(camera.fieldOfView / 2));
    return static_cast<float>(size.y) / std::max(2 * halfHeight, 1e-4f);
}
