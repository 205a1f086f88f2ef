/*
 * Keeps two depth maps drawn from the sun, one for what stands still and one that is bound for the
 * shaders. `Prepare` sorts the casters, lets `Aim` settle the projection, redraws the still map
 * only if the casters or the aim have changed, then repairs the live map from it and draws the
 * moving casters on top. Both draws read `_toClip`, so `Aim` has to come first. `_patches` carries
 * over from one frame to the next which texels must be restored.
 */
#include "engine/render/world/ShadowMap.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/world/ModelPass.h"
#include "engine/render/world/Shot.h"

namespace Velmora::Engine {
namespace {

constexpr int kSize = 2048;
/// How far toward the sun and away from it the map reaches, in radii.
constexpr float kDepth = 3;

// Takes -1 to 1 on each axis to 0 to 1, as 0.5 * v + 0.5: -1 becomes 0 and 1 becomes 1.
Mat4 ClipToMap() {
    return Compose(Vec3(0.5f), kNoRotation, Vec3(0.5f));
}

/// The outermost texels stay empty, so that everything beyond the map is lit.
void DrawInsideBorder(const std::vector<Subject>& casters, const Mat4& toClip, Vec3 toSun) {
    // The scissor is on only around the draw. It would also cut the border out of the clear in
    // `DrawStill` and the blits in `DrawMoving`.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, kSize - 2, kSize - 2);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth a little away from the sun, so that a lit surface does not shade
    // itself.
    glPolygonOffset(1, 2);
    DrawCasters(casters, toClip, toSun);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

ShadowMap::ShadowMap() {
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    for (const Map* map : {&_still, &_live}) {
        glBindTexture(GL_TEXTURE_2D, map->texture.Name());
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kSize, kSize);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glBindFramebuffer(GL_FRAMEBUFFER, map->framebuffer.Name());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map->texture.Name(), 0);
    }
}

void ShadowMap::Prepare(const std::vector<Subject>& subjects, Shot& shot) {
    std::vector<Subject> still, moving;
    std::uint64_t signature = 0;
    for (const Subject& subject : subjects) {
        if (!subject.view->castsShadow) continue;
        (subject.IsStill() ? still : moving).push_back(subject);
        // A sum comes out the same in whatever order the subjects arrive.
        if (subject.IsStill()) signature += subject.Signature();
    }
    // A shadow can fall into the view from something just outside it.
    std::erase_if(moving, [&](const Subject& subject) {
        // A box 2 high is grown by 4 on every side before it is tested.
        const float reach = subject.Box().Size().y * 2;
        return !shot.frustum.Touches({subject.Box().min - reach, subject.Box().max + reach});
    });

    glViewport(0, 0, kSize, kSize);
    const bool hasMoved = Aim(shot);
    // The exchange stands first so that the new signature is stored even when the aim has changed
    // too.
    if (std::exchange(_signature, signature) != signature || hasMoved) DrawStill(still);
    DrawMoving(moving);

    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, _live.texture.Name());
    shot.toShadow = ClipToMap() * _toClip;
    shot.shadowTexel = 2 * _radius / kSize;
}

// With a shadow distance of 100, the radius is 72 and the centre lies 58 ahead of the camera. The
// old aim holds until the centre has moved 14.4, a fifth of the radius, or the sun or the distance
// changes.
bool ShadowMap::Aim(const Shot& shot) {
    const float distance = shot.environment.shadowDistance;
    const float radius = distance * 0.72f;
    const Vec3 centre = shot.position + shot.rotation * kForward * (distance * 0.58f);
    const Vec3 toSun = shot.environment.ToSun();
    if (radius == _radius && toSun == _toSun && glm::distance(centre, _centre) < radius * 0.2f) return false;
    _radius = radius;
    _centre = centre;
    _toSun = toSun;
    // It moves by whole texels, so that the shadows' edges stay as they were.
    const Mat4 view = glm::mat4_cast(glm::conjugate(LookRotation(-toSun)));
    // `view` only turns, so its units are still those of the world: a radius of 72 gives 144 /
    // 2048, about 0.07 for each texel.
    const float texel = 2 * radius / kSize;
    const Vec3 middle = glm::round(Vec3(view * Vec4(centre, 1)) / texel) * texel;
    _toClip = glm::orthoLH_NO(-radius, radius, -radius, radius, -radius * kDepth, radius * kDepth) *
              glm::translate(Mat4(1), -middle) * view;
    return true;
}

void ShadowMap::DrawStill(const std::vector<Subject>& casters) {
    glBindFramebuffer(GL_FRAMEBUFFER, _still.framebuffer.Name());
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawInsideBorder(casters, _toClip, _toSun);
    // The whole still map is new, so `DrawMoving` has to copy all of it.
    _patches = {{Vec2(0), Vec2(kSize)}};
}

void ShadowMap::DrawMoving(const std::vector<Subject>& casters) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _still.framebuffer.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _live.framebuffer.Name());
    for (const Rect& patch : std::exchange(_patches, {})) {
        // Rounds outward with a texel to spare: a patch from 10.4 to 20.6 restores texels 9 to 21.
        // The clamp keeps the blit within the map.
        const glm::ivec2 min = glm::clamp(patch.min - 1.0f, 0.0f, 1.0f * kSize);
        const glm::ivec2 max = glm::clamp(patch.max + 2.0f, 0.0f, 1.0f * kSize);
        glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x, min.y, max.x, max.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
    DrawInsideBorder(casters, _toClip, _toSun);
    for (const Subject& caster : casters) {
        // The box's bounds on the map, noted for the next frame to restore.
        const Bounds covered = caster.Box().Transformed(ClipToMap() * _toClip);
        _patches.push_back({Vec2(covered.min) * Vec2(kSize), Vec2(covered.max) * Vec2(kSize)});
    }
}

}  // namespace Velmora::Engine
