/*
 * Holds the GLSL for meshes, which Program joins into one variant for each set of features.
 * `meshCommon` goes ahead of both stages, and `placeVertex` serves both vertex shaders, so a mesh
 * and its shadow are placed by the same code. `casterShader` writes depth as seen from the sun,
 * and `surfaceShader` compares against that depth while it paints. What a vertex shader hands on
 * is declared under the same macros as the matching fragment input; change one side alone and some
 * variants no longer link. Attribute locations and array sizes also have to agree with the C++
 * code that fills them.
 */
#pragma once

#include "backends/gl/program.h"

// Light is worked out for each vertex, in screen colours. A pixel only adds its texture, shadow, lamps and haze:
// that is what keeps a software renderer, or a cheap phone, at its frame rate.

/// Its block matches `SurroundingsBlock`.
inline constexpr std::string_view meshCommon = R"(
layout(std140) uniform Surroundings {
    mat4 viewProjection;
    mat4 sunProjection;
    vec4 eye;
    vec4 hazePlane;
    vec4 hazeColor;
    vec4 towardsSun;  // w: a shadow texel in metres
    vec4 sunlight;
    vec4 skyLight;  // w: frost
    vec4 groundLight;
    vec4 sunShare;  // of the light on a surface that faces the sun; w: a shadow texel in the map
    vec4 lampPlaces[4];  // w: 1 / range squared
    vec4 lampColors[4];
};
)";

// Matrices arrive as three rows, so the vector stands on the left of each product. Bone numbers
// come as fractions of 255: 17 arrives as 0.0667, and scaling, adding a half and cutting off gives
// 17 again; the mask keeps the index inside the array. `bonesAndGloss.z` is the weight of the
// second bone, so 0.25 takes three quarters from the first. Normals use a w of 0 to ignore
// movement, and are brought back to length one afterwards, where the tiny addend protects a zero
// normal.
inline constexpr std::string_view placeVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 4) in vec4 bonesAndGloss;
layout(location = 5) in mat3x4 placement;
#if SKINNED
uniform mat3x4 bones[32];
#endif

void PlaceVertex(out vec3 place, out vec3 facing) {
    place = position;
    facing = normal;
#if SKINNED
    ivec2 pair = ivec2(bonesAndGloss.xy * 255.0 + 0.5) & 31;
    mat3x4 skin = bones[pair.x] * (1.0 - bonesAndGloss.z) + bones[pair.y] * bonesAndGloss.z;
    place = vec4(place, 1.0) * skin;
    facing = vec4(facing, 0.0) * skin;
#endif
    place = vec4(place, 1.0) * placement;
    facing = vec4(facing, 0.0) * placement;
    facing *= inversesqrt(dot(facing, facing) + 1e-20);
}
)";

// The sun's projection is orthographic, so w can simply be 1. The fragment shader is empty because
// only depth is kept; it reads no texture, so holes in a picture do not show in the shadow.
inline constexpr ShaderSource casterShader{.vertex = R"(
void main() {
    vec3 place, facing;
    PlaceVertex(place, facing);
    gl_Position = vec4((sunProjection * vec4(place, 1.0)).xyz, 1.0);
}
)",
                                           .fragment = "void main() {}",
                                           .shared = meshCommon,
                                           .vertexHelpers = placeVertex};

// SHADOWED needs LIT, whose `sun` and `sunward` it uses. Vertex light already includes the sun,
// and the pixel takes it away again: with a `sunShare` of 0.75, full shade leaves a quarter.
// `strength` is the same ramp as `ShadowArea::StrengthAt`, reaching 0 at the map's edge. The
// shadow lookup is lifted by one texel where a surface faces the sun and by three where light
// grazes it. Blended output is already multiplied by its alpha, so a `covering` of 0 only adds
// light. CUTOUT divides by alpha to get the plain colour back.
inline constexpr ShaderSource surfaceShader{.vertex = R"(
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
uniform vec4 tint;
out vec4 colorAndHaze;
#if SHADOWED
out vec4 shadowPlaceAndSun;
#endif
#if TEXTURED || BLENDED || CUTOUT
out vec3 uvAndAlpha;
#endif
#if LAMPS
out vec3 worldPlace;
#endif

// Glossy things catch the sun, and mirror the sky towards their edges.
vec3 Shine(vec3 facing, vec3 towardsEye, float edge) {
    float glint = max(dot(facing, normalize(towardsEye + towardsSun.xyz)), 0.0);
    glint *= glint, glint *= glint, glint *= glint, glint *= glint;
    return (sunlight.rgb + sunlight.r * 0.5) * glint * 0.7 + hazeColor.rgb * edge * 0.22;
}

void main() {
    vec3 place, facing;
    PlaceVertex(place, facing);
    gl_Position = viewProjection * vec4(place, 1.0);

    vec4 paint = color * tint;
    vec3 shown = paint.rgb;
#if LIT && !SKINNED
    shown = mix(shown, vec3(1.0), skyLight.w * smoothstep(0.4, 0.8, facing.y));
#endif
#if LIT
    float sunward = dot(facing, towardsSun.xyz);
    float sun = clamp(sunward * 0.85 + 0.25, 0.0, 1.0);
    sun *= 1.5 - 0.5 * sun;
    vec3 towardsEye = normalize(eye.xyz - place);
    float edge = 1.0 - abs(dot(facing, towardsEye));
    edge *= edge * edge;

    // The side away from the sun keeps some form, and upright things get a rim of light.
    vec3 ambient = mix(groundLight.rgb, skyLight.rgb, facing.y * 0.5 + 0.5) * (1.0 + 0.06 * min(sunward, 0.0));
    float rim = edge * (1.0 - facing.y * facing.y) * 0.16;
    // In the shade a colour deepens instead of greying.
    vec3 hue = shown / (max(shown.r, max(shown.g, shown.b)) + 1e-3);
    shown *= mix(hue, vec3(1.0), 0.8 + 0.2 * sun);
    shown = shown * (ambient + sunlight.rgb * sun + rim) + Shine(facing, towardsEye, edge) * bonesAndGloss.w;
#endif
#if LAMPS
    worldPlace = place;
#endif
    // The haze is left unclamped here, so that it stays true across a triangle of any size.
    colorAndHaze = vec4(shown, dot(hazePlane, vec4(place, 1.0)));

#if SHADOWED
    // Looking the shadow up a little off the surface keeps a thing from speckling itself.
    vec3 lifted = place + facing * towardsSun.w * (3.0 - 2.0 * sunward);
    shadowPlaceAndSun = vec4((sunProjection * vec4(lifted, 1.0)).xyz * 0.5 + 0.5, sun * clamp(sunward * 4.0, 0.0, 1.0));
#endif
#if TEXTURED || BLENDED || CUTOUT
    uvAndAlpha = vec3(uv, paint.a);
#endif
}
)",
                                            .fragment = R"(
in vec4 colorAndHaze;
#if SHADOWED
uniform highp sampler2DShadow shadowMap;
in vec4 shadowPlaceAndSun;
#endif
#if TEXTURED || BLENDED || CUTOUT
uniform sampler2D picture;
in vec3 uvAndAlpha;
#endif
#if BLENDED
uniform float covering;  // 1 covers what is behind, 0 adds to it
#endif
out vec4 pixel;

#if LAMPS
in vec3 worldPlace;

// For each pixel, because a lamp's pool of light is far smaller than the ground's triangles.
vec3 LampLight() {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < 4; ++i) {
        vec3 way = lampPlaces[i].xyz - worldPlace;
        float nearness = max(1.0 - dot(way, way) * lampPlaces[i].w, 0.0);
        sum += lampColors[i].rgb * (nearness * nearness * nearness);
    }
    return sum;
}
#endif

#if SHADOWED
float SunlitAt(vec2 texels) { return textureLod(shadowMap, shadowPlaceAndSun.xyz + vec3(texels * sunShare.w, 0.0), 0.0); }

float Sunlit() {
#if SOFT_SHADOWS
    return (SunlitAt(vec2(0.0, 0.75)) + SunlitAt(vec2(0.65, -0.375)) + SunlitAt(vec2(-0.65, -0.375))) / 3.0;
#else
    return SunlitAt(vec2(0.0));
#endif
}
#endif

void main() {
    vec4 shown = vec4(colorAndHaze.rgb, 1.0);
#if SHADOWED
    vec2 offCentre = abs(shadowPlaceAndSun.xy - 0.5);
    float strength = clamp(6.0 - 12.0 * max(offCentre.x, offCentre.y), 0.0, 1.0);
    float shade = 1.0 - Sunlit();
    shown.rgb *= 1.0 - sunShare.rgb * (shade * strength * shadowPlaceAndSun.w);
#endif
#if TEXTURED
    shown *= texture(picture, uvAndAlpha.xy);
#endif
#if LAMPS
    shown.rgb += (shown.rgb * 0.4 + 0.2 * shown.a) * LampLight();
#endif
#if CUTOUT
    if (shown.a * uvAndAlpha.z < 0.5) discard;
    shown /= shown.a;
#endif
    float haze = clamp(colorAndHaze.a, 0.0, 1.0);
    haze *= 2.0 - haze;
#if BLENDED
    pixel = vec4(mix(shown.rgb, hazeColor.rgb * shown.a * covering, haze), shown.a * covering) * uvAndAlpha.z;
#else
    pixel = vec4(mix(shown.rgb, hazeColor.rgb, haze), 1.0);
#endif
}
)",
                                            .shared = meshCommon,
                                            .vertexHelpers = placeVertex};
