/*
 * Paints soft spots on the ground under figures and, when the shot has no shadow map, under small
 * props. For each subject in view it casts a ray down through the other unskinned models, and lays
 * a tinted quad on the nearest surface hit. A prop's ground is kept in its cache, while a figure's
 * is sought every time.
 */
#include "engine/render/world/BlobShadows.h"

#include "engine/data/Content.h"
#include "engine/render/Model.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/render/world/Shot.h"

namespace Velmora::Engine {
namespace {

constexpr float kLongestDrop = 5;
constexpr float kFarthestSeen = 70;
constexpr float kWidestProp = 2.6f;
constexpr float kNarrowestProp = 0.35f;
constexpr Color kShade{0.13f, 0.09f, 0.24f};

/// The highest surface under a point, as a point and a normal.
std::optional<Ray> FindGround(Vec3 from, const Subject& self, const std::vector<Subject>& subjects) {
    std::optional<Ray> ground;
    // Shrinks to the distance of each hit, so that later models count only if their surface is
    // higher.
    float drop = kLongestDrop;
    for (const Subject& subject : subjects) {
        const Bounds& box = subject.Box();
        if (from.x < box.min.x || from.x > box.max.x || from.z < box.min.z || from.z > box.max.z) continue;
        // A box wholly above the start or wholly below the reach cannot hold a nearer surface.
        if (box.min.y > from.y || box.max.y < from.y - drop || subject.view == self.view || subject.IsSkinned())
            continue;
        const Mat4 toModel = glm::inverse(subject.view->Owner().WorldMatrix());
        // The ray goes into the model's space with its direction not normalised, so that distances
        // along it still count in world units.
        const auto hit = subject.Shape().Cast({toModel * Vec4(from, 1), toModel * Vec4(-kUp, 0)}, drop);
        if (!hit) continue;
        drop = hit->distance;
        // Multiplying from the left by the inverse applies its transpose, which keeps the normal
        // upright to the surface under uneven scaling.
        ground = Ray{from - kUp * drop, Normalized(hit->normal * glm::mat3(toModel))};
    }
    return ground;
}

void PaintBlob(Painter& painter, Ray ground, Vec2 radii, float opacity) {
    // A bevel or a step's edge must not stand the whole blob on end.
    const Vec3 normal = ground.direction.y > 0.8f ? ground.direction : kUp;
    const Vec3 right = Normalized(glm::cross(normal, kForward));
    // Raised a little along the normal, so that it does not flicker against the ground.
    painter.Quad(&Resource<Sprite>("effects/Shadow"), ground.origin + normal * 0.05f, right * radii.x,
                 glm::cross(right, normal) * radii.y, kShade.WithAlpha(opacity));
}

void PaintUnderProp(const Subject& prop, const std::vector<Subject>& subjects, Painter& painter) {
    const Vec3 size = prop.Box().Size(), centre = prop.Box().Centre();
    if (std::max(size.x, size.z) > kWidestProp || std::min({size.x, size.y, size.z}) < kNarrowestProp) return;
    const float base = prop.Box().min.y;
    // Finding no ground is remembered as well. The census clears the flag when the prop itself
    // moves, not when what lies under it does. The ray starts a little above the base, so that a
    // prop sunk slightly into the ground still finds it.
    if (!std::exchange(prop.cache->isGroundKnown, true))
        prop.cache->ground = FindGround({centre.x, base + kNarrowestProp, centre.z}, prop, subjects);
    const std::optional<Ray>& ground = prop.cache->ground;
    // With its base at 1, a prop over ground at 0.85 gets a blob, and one over ground at 0.7 gets
    // none.
    if (ground && base - ground->origin.y < 0.2f) PaintBlob(painter, *ground, Vec2(size.x, size.z) * 0.9f, 0.5f);
}

}  // namespace

void PaintBlobShadows(const std::vector<Subject>& subjects, const Shot& shot, Painter& painter) {
    // A character's body, coat and hat share one blob.
    std::vector<Vec3> taken;
    for (const Subject& subject : subjects) {
        if (!subject.isInView || !subject.view->castsShadow || subject.distance > kFarthestSeen) continue;
        if (!subject.IsFigure()) {
            if (!shot.toShadow) PaintUnderProp(subject, subjects, painter);
            continue;
        }
        const Vec3 centre = subject.Box().Centre();
        if (std::ranges::any_of(taken, [&](Vec3 other) { return glm::distance(other, centre) < 0.2f; })) continue;
        taken.push_back(centre);
        if (const std::optional<Ray> ground = FindGround(centre, subject, subjects)) {
            // Fades with height: a centre 3 above the ground is halfway from 1 to 5, which gives
            // 0.5.
            const float nearness = 1 - InverseLerp(1, kLongestDrop, centre.y - ground->origin.y);
            const float radius = 0.62f * std::abs(subject.view->Owner().WorldScale().y);
            PaintBlob(painter, *ground, Vec2(radius), nearness * subject.view->tint.a * (shot.toShadow ? 0.3f : 0.6f));
        }
    }
}

}  // namespace Velmora::Engine
