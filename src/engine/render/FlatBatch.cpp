/*
 * Keeps one set of triangles in memory and draws ranges of it, blended and, if asked, clipped by
 * scissor and stencil. `Set` only copies and marks the change; the next `Draw` uploads it. Each
 * draw then sets up its shader, blending and clipping, issues its range and switches the clipping
 * off again, so that no call inherits it from the one before.
 */
#include "engine/render/FlatBatch.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Program.h"

namespace Velmora::Engine {
namespace {

// Colours leave here premultiplied, with the alpha scaled by 1 - additive. At additive 255 the
// alpha is 0, so the blend keeps all that is behind and adds to it; the glow, which is scaled by
// that alpha, then adds nothing.
constexpr ShaderSource kShader{R"(
VARYING vec2 vUv;
VARYING vec4 vColor;
flat VARYING vec4 vStyle;  // texture, grey, glow, additive
)",
                               R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aStyle;
uniform mat4 uToClip;

void main() {
    gl_Position = uToClip * vec4(aPosition, 1.0);
    vUv = aUv;
    vStyle = aStyle / vec4(1.0, 255.0, 255.0, 255.0);
    vColor = vec4(aColor.rgb * aColor.a, aColor.a * (1.0 - vStyle.w));
}
)",
                               R"(
uniform sampler2D uTexture;
out vec4 oColor;

void main() {
    // The bias prefers the sharper of two mip levels.
    vec4 texel = vec4(1.0);
    if (vStyle.x < 0.5) texel = texture(uTexture, vUv, -0.3);
#ifdef MASK
    if (texel.a < 0.5) discard;
#endif
    vec4 color = texel * vColor;
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), vStyle.y);
    color.rgb += vStyle.z * color.a * vec3(0.5, 0.4, 0.16);
    oColor = color;
}
)"};

// The last entry reads four bytes from `texture` on, so `texture`, `grey`, `glow` and `additive`
// must stay adjacent and in this order.
constexpr Attribute kLayout[] = {{Attribute::Type::Float, 3, offsetof(FlatVertex, position)},
                                 {Attribute::Type::Float, 2, offsetof(FlatVertex, uv)},
                                 {Attribute::Type::Fraction, 4, offsetof(FlatVertex, color)},
                                 {Attribute::Type::Byte, 4, offsetof(FlatVertex, texture)}};

bool WritesMask(Stencil stencil) {
    return stencil == Stencil::Push || stencil == Stencil::Pop;
}

void UseShader(const FlatCall& call, const Mat4& toClip) {
    // A discarded pixel leaves the stencil alone, so the clear parts of a mask's texture do not
    // count as covered.
    Program& program = Program::Use(kShader, WritesMask(call.stencil) ? "MASK" : "");
    program.Set("uToClip", toClip);
    if (call.texture) call.texture->Bind(0);
}

void BeginClipping(const FlatCall& call) {
    if (call.scissor) {
        const glm::ivec2 min = glm::round(call.scissor->min);
        // Rounding both corners, not the size, lets neighbouring areas share an edge. A negative
        // size would be a GL error, hence the floor of 0.
        const glm::ivec2 size = glm::max(glm::ivec2(glm::round(call.scissor->max)) - min, 0);
        glEnable(GL_SCISSOR_TEST);
        glScissor(min.x, min.y, size.x, size.y);
    }
    if (call.stencil == Stencil::Ignore) return;
    const bool pops = call.stencil == Stencil::Pop;
    glEnable(GL_STENCIL_TEST);
    // A `Push` at `maskDepth` 0 turns 0 into 1, so its `Pop` with the same depth must look for 1
    // to lower it again.
    glStencilFunc(call.stencil == Stencil::Outside ? GL_NOTEQUAL : GL_EQUAL, call.maskDepth + pops, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, WritesMask(call.stencil) ? (pops ? GL_DECR : GL_INCR) : GL_KEEP);
    if (WritesMask(call.stencil)) glColorMask(false, false, false, false);
}

void EndClipping() {
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(true, true, true, true);
}

}  // namespace

void FlatBatch::Set(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices) {
    _vertices.assign(vertices.begin(), vertices.end());
    _indices.assign(indices.begin(), indices.end());
    _hasChanged = true;
}

void FlatBatch::Draw(const FlatCall& call) {
    if (!call.world)
        Draw(call, glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y));
    else if (const Camera* camera = Camera::Main())
        Draw(call, camera->ProjectionMatrix() * camera->ViewMatrix() * *call.world);
}

void FlatBatch::Draw(const FlatCall& call, const Mat4& toClip) {
    if (std::exchange(_hasChanged, false)) Upload();
    UseShader(call, toClip);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    BeginClipping(call);
    _buffer.Draw(call.firstIndex, call.indexCount);
    EndClipping();
}

void FlatBatch::Upload() {
    _buffer.SetVertices(_vertices, kLayout);
    _buffer.SetIndices(_indices);
}

}  // namespace Velmora::Engine
