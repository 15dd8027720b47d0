#include "backends/gl/lighting.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/object.h"

namespace {

/// The area widens for a camera in the air, in one step, so that shadows do not swim all the while.
float ShadowRadius(const View& view) {
    const float onFoot = view.quality == Graphics::highestQuality ? 28 : 22;
    return onFoot * (view.eye.y < 18 ? 1 : 2);
}

Mat4 SunProjection(const View& view, float radius, int resolution) {
    constexpr float depth = 150;  // metres towards the sun and away from it
    const Quat intoSunSpace = glm::conjugate(LookRotation(-view.sky.towardsSun));
    const Vec3 ahead = Flat(view.eye + view.forward * radius * 0.8f);

    // Moving by whole texels keeps the edges of shadows still.
    const float texel = 2 * radius / static_cast<float>(resolution);
    const Vec3 centre = glm::round(intoSunSpace * ahead / texel) * texel;
    return glm::orthoLH_NO(centre.x - radius, centre.x + radius, centre.y - radius, centre.y + radius, centre.z - depth,
                           centre.z + depth) *
           glm::mat4_cast(intoSunSpace);
}

}  // namespace

ShadowArea::ShadowArea(const View& view)
    : soft(view.quality == Graphics::highestQuality),
      resolution(soft ? 1536 : 1024),
      radius(ShadowRadius(view)),
      sunProjection(SunProjection(view, radius, resolution)),
      frustum(sunProjection) {}

float ShadowArea::StrengthAt(Vec3 point) const {
    const Vec2 offCentre = glm::abs(Vec2(sunProjection * Vec4(point, 1)));
    return Clamp01((1 - std::max(offCentre.x, offCentre.y)) * 6);
}

Lighting::Lighting(const View& view, const Graphics& graphics) {
    if (view.quality > 0 && view.camera.FillsScreen()) shadows.emplace(view);

    for (const Light* lamp : graphics.lights) {
        const Vec3 place = lamp->GetObject().Position();
        if (lamp->intensity > 0.05f && view.frustum.Touches({place - lamp->range, place + lamp->range}))
            lamps.push_back(lamp);
    }
    std::ranges::sort(lamps, {},
                      [&](const Light* lamp) { return glm::distance(lamp->GetObject().Position(), view.eye); });
    if (lamps.size() > mostLamps) lamps.resize(mostLamps);
}
