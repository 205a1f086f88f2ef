/*
 * Holds the GLSL for models, water, sky and a final smoothing pass, each as a vertex and a
 * fragment stage. The first three share one block of uniforms and the haze formula, which both of
 * their stages use. Defines given when a program is requested choose the variant, so code for
 * bones, lamps, shadows or textures is present only where it is needed. Uniform names and
 * attribute locations are a contract with the C++ side: they are matched by name or number, so
 * both sides have to change together.
 */
#include "engine/render/world/Shaders.h"

namespace Velmora::Engine {
namespace {

// Haze is 0 up to `uHazeRange.x` and then closes in on `uHaze.a` without passing it. With a start
// of 50 and a rate of 0.01, a distance of 150 gives half of `uHaze.a`, and 250 gives three
// quarters. The shaders find the way to the eye as `uEye.xyz - p * uEye.w`, so a w of 1 makes the
// eye a point and a w of 0 makes it one direction for the whole scene; the distance is then the
// length of `uEye.xyz` everywhere.
constexpr const char* kLighting = R"(
uniform mat4 uToClip, uToShadow;
uniform vec4 uEye, uHaze;
uniform vec3 uToSun, uSunlight, uSkyLight, uGroundLight;
uniform vec2 uHazeRange;
uniform float uTime;
uniform highp sampler2DShadow uShadowMap;

float Haze(float distance) {
    return uHaze.a * (1.0 - exp2(-max(distance - uHazeRange.x, 0.0) * uHazeRange.y));
}
)";

}  // namespace

// Lighting is worked out at the vertices, from the position before swaying. Sunlight travels apart
// from the other light under SHADOWED, so that each pixel can dim it alone. A lamp's first row
// holds its place and, in w, its falloff: 0.01 ends its light 10 units away. Dividing the normal
// by the squared axis lengths undoes scaling when the axes are at right angles. SKINNED ignores
// `uWorld`, so bone matrices must lead straight into the world. Texels have their alpha divided
// out, and the discard ahead of that keeps the divisor from being 0.
const ShaderSource kModelShader{kLighting, R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aBones;
layout(location = 5) in vec4 aFinish;  // second bone's share, sway, emission, gloss
uniform mat4 uWorld;
uniform vec4 uBones[144];  // three rows each
uniform vec4 uLamps[12], uTint, uArea;
uniform vec3 uWind, uRim, uShadeTint;
uniform float uWash, uGlow, uFlash, uShadowTexel;
#ifndef DEPTH_ONLY
out vec4 vColor;
#endif
#ifdef SHADOWED
out vec3 vSunlit, vShadow;
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif

mat3x4 Bone(float index) {
    int row = int(index) * 3;
    return mat3x4(uBones[row], uBones[row + 1], uBones[row + 2]);
}

vec3 Sway(vec3 p) {
    float gust = sin(uTime * 1.3 + p.x * 0.21 + p.z * 0.17);
    float flutter = sin(uTime * 4.1 - (p.x + p.y + p.z) * 2.3) * aFinish.y;
    return (uWind * gust + vec3(-uWind.z, 0.4 * uWind.x, uWind.x) * 0.4 * flutter) * aFinish.y;
}

// Without a GPU a loop whose length is only known when drawing costs every vertex far more than the lamps themselves,
// so there is a shader for up to two lamps and one for up to six, the rest of their rows left dark, and models that
// no lamp reaches have none.
#if defined(MANY_LAMPS)
#define LAMP_ROWS 12
#elif defined(FEW_LAMPS)
#define LAMP_ROWS 4
#endif
#ifdef LAMP_ROWS
vec3 LampLight(vec3 p, vec3 n) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < LAMP_ROWS; i += 2) {
        vec3 toLamp = uLamps[i].xyz - p;
        float square = dot(toLamp, toLamp) + 0.01;
        float near = max(1.0 - square * uLamps[i].w, 0.0);
        sum += uLamps[i + 1].rgb * near * near * max(dot(n, toLamp) * inversesqrt(square) * 0.65 + 0.35, 0.0);
    }
    return sum;
}
#endif

void main() {
    vec3 p = aPosition, n = aNormal;
#if defined(SKINNED)
    mat3x4 skin = Bone(aBones.x) * (1.0 - aFinish.x) + Bone(aBones.y) * aFinish.x;
    p = vec4(p, 1.0) * skin;
    n = normalize(vec4(n, 0.0) * skin);
#elif defined(PLACED)
    p = (uWorld * vec4(p, 1.0)).xyz;
    mat3 axes = mat3(uWorld);
    n = normalize(axes * (n / vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]))));
#endif
#ifdef DEPTH_ONLY
    gl_Position = uToClip * vec4(p, 1.0);
#else
    gl_Position = uToClip * vec4(p + Sway(p), 1.0);
    vec3 toEye = uEye.xyz - p * uEye.w;
    float distance = length(toEye);
    toEye /= distance;
    float facing = clamp(dot(n, toEye), 0.0, 1.0);
    float edge = (1.0 - facing) * (1.0 - facing);
    vec3 paint = aColor.rgb * uTint.rgb;

    // Faces turned to the viewer are a little lighter, so that shapes still read in shade.
    vec3 ambient = mix(uGroundLight, uSkyLight, n.y * 0.5 + 0.5) * (0.88 + 0.2 * facing);
    float toward = dot(n, uToSun);
    // The sun shines through what is thin enough to sway.
    float sun = max(toward, -toward * min(aFinish.y * 2.0, 0.45));
    sun *= 1.7 - 0.7 * sun;
    float glint = max(dot(n, normalize(uToSun + toEye)), 0.0);
    glint *= glint; glint *= glint; glint *= glint;
    float lightness = dot(paint, vec3(0.3, 0.59, 0.11));
    vec3 washed = mix(paint, vec3(lightness), uWash);
    vec3 shade = washed * ambient + uShadeTint * lightness;
    vec3 sunlit = (washed * uSunlight - shade) * sun + uSunlight * (paint + 0.35) * glint * aFinish.w * 0.45;
    vec3 color = shade + uSkyLight * edge * aFinish.w * 0.3;
#ifdef LAMP_ROWS
    color += paint * LampLight(p, n);
#endif
    color += uRim * edge * (n.y * 0.35 + 0.65) * (paint + 0.4);
    color = mix(color, paint * 1.15, aFinish.z);
    color += uGlow * (paint * 0.4 + vec3(0.6, 0.46, 0.1) * (0.18 + edge));
    float haze = Haze(distance) * (1.0 - 0.6 * aFinish.z);
    color = mix(mix(color, vec3(1.0, 0.96, 0.88), uFlash), uHaze.rgb, haze);
    sunlit *= (1.0 - aFinish.z) * (1.0 - uFlash) * (1.0 - haze);

#ifdef SHADOWED
    vShadow = (uToShadow * vec4(p + (n * (toward < 0.0 ? -1.1 : 1.1) + uToSun * 0.3) * uShadowTexel, 1.0)).xyz;
    vSunlit = sunlit;
    vColor = vec4(color, aColor.a * uTint.a);
#else
    vColor = vec4(color + sunlit, aColor.a * uTint.a);
#endif
#ifdef TEXTURED
    vUv = mix(uArea.xy, uArea.zw, aUv);
#endif
#endif
}
)",
                                R"(
#ifdef DEPTH_ONLY
void main() {}
#else
in vec4 vColor;
#ifdef SHADOWED
in vec3 vSunlit, vShadow;
#endif
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
out vec4 oColor;

void main() {
    vec4 color = vColor;
#ifdef SHADOWED
    color.rgb += vSunlit * texture(uShadowMap, vShadow);
#endif
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUv);
    if (texel.a < 0.02) discard;
    color *= vec4(texel.rgb / texel.a, texel.a);
#endif
    oColor = color;
}
#endif
)"};

const ShaderSource kWaterShader{kLighting, R"(
layout(location = 0) in vec2 aOffset;
uniform vec3 uCentre;
uniform vec4 uExtent, uShoreArea;
uniform float uScale;
out vec4 vRipples;
out vec3 vToEye;
out vec2 vShore;
#ifdef SHADOWED
out vec3 vShadow;
#endif

void main() {
    vec2 place = clamp(uCentre.xz + aOffset, uExtent.xy, uExtent.zw);
    vec3 p = vec3(place.x, uCentre.y, place.y);
    gl_Position = uToClip * vec4(p, 1.0);
    vToEye = uEye.xyz - p * uEye.w;
    vShore = (place - uShoreArea.xy) * uShoreArea.zw;
#ifdef SHADOWED
    vShadow = (uToShadow * vec4(p, 1.0)).xyz;
#endif
    place /= uScale;
    vRipples = vec4(place * vec2(0.021, 0.029) + uTime * vec2(0.005, 0.010),
                    mat2(0.064, 0.044, -0.054, 0.08) * place + uTime * vec2(-0.015, 0.0125));
}
)",
                                R"(
in vec4 vRipples;
in vec3 vToEye;
in vec2 vShore;
// Without a GPU every value handed on to the pixels costs, so the shadow's place is only worked out for a map.
#ifdef SHADOWED
in vec3 vShadow;
#endif
uniform sampler2D uRipples, uShore;
uniform vec3 uDeep, uShallows, uSand, uFoam, uMirrored;
uniform vec4 uGlints;
out vec4 oColor;

float Above(float value, float threshold, float sharpness) {
    return clamp((value - threshold) * sharpness, 0.0, 1.0);
}

void main() {
    vec4 swell = texture(uRipples, vRipples.xy);                    // slope, height, web
    vec4 chop = texture(uRipples, vRipples.zw + swell.xy * 0.06);
    vec3 shore = texture(uShore, vShore).rgb;               // nearness of the waterline, sand, shallows
    vec2 slope = swell.xy + chop.xy - 1.0;
    float height = swell.z + chop.z - 1.0;
    float distance = length(vToEye);
    vec3 toEye = vToEye / distance;

    vec3 color = mix(uDeep, uShallows, clamp(shore.b + height * 0.22 + 0.08, 0.0, 1.0));
    color = mix(color, uSand, shore.g);
    color += uFoam * chop.w * (0.015 + 0.2 * shore.b * swell.z * swell.z + 0.1 * shore.g);
    color *= 1.0 + 0.07 * Above(height, 0.1, 14.0) + slope.y * 0.16;

    float grazing = clamp(1.0 - toEye.y - dot(slope, toEye.xz) * 0.22, 0.0, 1.0);
    grazing *= grazing; grazing *= grazing; grazing *= grazing;
    color = mix(color, uMirrored, grazing * 0.46);

    // Surf: a lip that breathes at the waterline, and broken lines that roll in toward it.
    float near = shore.r + height * 0.22;
    float roll = fract(near * 2.2 - uTime * 0.2);
    float lip = Above(near + chop.w * 0.1, 0.8 + 0.1 * abs(fract(uTime * 0.2) - 0.5), 30.0);
    float lines = Above(min(roll, 1.0 - roll), 0.5 - 0.2 * shore.r * (swell.z + 0.25), 22.0) * Above(shore.r, 0.1, 2.5);
    color = mix(color, uFoam, max(lip, lines * 0.8));

    vec2 miss = toEye.xz + uToSun.xz - slope * 0.9;
    float path = max(1.0 - dot(miss, miss) * 6.0, 0.0) * uEye.w;
    float glint = Above(height + path * 0.42 + chop.w * 0.2, 0.45 + 0.12 * toEye.y, 12.0) * 0.7 + path * path * 0.3;
#ifdef SHADOWED
    float sun = texture(uShadowMap, vShadow + vec3(slope * 0.003, 0.0));
    color *= mix(vec3(0.66, 0.74, 0.86), vec3(1.0), sun);
    glint *= sun;
#endif
    color = mix(color, uGlints.rgb, min(glint * uGlints.a, 1.0));
    oColor = vec4(mix(color, uHaze.rgb, Haze(distance) * 0.6), 1.0);
}
)"};

// A w of 0 keeps the camera's position out of it, so the sky stays endlessly far. Copying w into z
// puts it at the far plane, and the factor just under 1 holds it a hair inside. Directions must
// have unit length, which keeps `sunward` between 0 and 1 for `pow`. `fromSun` is a squared
// distance: the disc ends at 0.0009, or 0.03 from the sun's centre, and the halo falls from 0.4 at
// the centre to half of that at 0.003. Clouds are mixed in last, so they cover the sun and stars.
// They go once round in 1800 units of `uTime`.
const ShaderSource kSkyShader{kLighting, R"(
layout(location = 0) in vec3 aDirection;
layout(location = 1) in vec2 aUv;
uniform vec3 uHorizon, uLowSky, uZenith, uSunGlow;
out vec3 vColor, vFromSun;
out vec2 vUv;

void main() {
    gl_Position = (uToClip * vec4(aDirection, 0.0)).xyww;
    gl_Position.z *= 0.999999;
    float up = max(aDirection.y, 0.0);
    float sunward = dot(aDirection, uToSun) * 0.5 + 0.5;
    vColor = mix(uLowSky, uZenith, 1.0 - exp2(-max(up - 0.05, 0.0) * 7.0));
    vColor = mix(vColor, uHorizon, exp2(-up * mix(24.0, 11.0, sunward * sunward)));
    vColor = mix(vColor, uSunGlow, pow(sunward, 40.0) * 0.7);
    vFromSun = aDirection - uToSun;
    vUv = aUv + vec2(uTime / 1800.0, 0.0);
}
)",
                              R"(
in vec3 vColor, vFromSun;
in vec2 vUv;
uniform sampler2D uClouds;
uniform vec3 uCloudLight, uCloudShade, uSunGlow;
uniform vec2 uCover;  // clouds, stars
out vec4 oColor;

void main() {
    vec4 cloud = texture(uClouds, vUv);  // light, stars, -, cover
    float fromSun = dot(vFromSun, vFromSun);
    vec3 sun = uSunGlow * (clamp((0.0009 - fromSun) * 5000.0, 0.0, 1.0) + 0.0012 / (fromSun + 0.003));
    vec3 sky = vColor + sun + cloud.g * uCover.y;
    oColor = vec4(mix(sky, mix(uCloudShade, uCloudLight, cloud.r), cloud.a * uCover.x), 1.0);
}
)"};

// Three vertices numbered 0 to 2 make one triangle that covers the screen, with corners at -1 and
// 3, so no vertex attributes are read. In each block of four pixels the samples lie 0.4 of a pixel
// further out, and their differences give the slope of lightness. Turning that slope by a right
// angle gives the edge's direction, and two samples up to 0.62 of a pixel along it are averaged.
// On an even area the slope is 0, the 0.004 prevents a division by 0, and the picture passes
// through unchanged. `uPixel` has to be one over the picture's size.
const ShaderSource kSmoothingShader{"", R"(
void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
}
)",
                                    R"(
uniform sampler2D uPicture;
uniform vec2 uPixel;
out vec4 oColor;

void main() {
    // Each pixel of a block of four looks a little outward, so that between them they feel an edge for one sample each.
    vec2 outward = (fract(gl_FragCoord.xy * 0.5) - 0.5) * 1.6;
    float lightness = dot(texture(uPicture, (gl_FragCoord.xy + outward) * uPixel).rgb, vec3(0.4, 0.45, 0.15));
    vec2 along = vec2(-dFdy(lightness), dFdx(lightness));
    along *= 0.62 * inversesqrt(dot(along, along) + 0.004);
    oColor = 0.5 * (texture(uPicture, (gl_FragCoord.xy + along) * uPixel) +
                    texture(uPicture, (gl_FragCoord.xy - along) * uPixel));
}
)"};

}  // namespace Velmora::Engine
