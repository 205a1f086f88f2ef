#include "bake/models/Shading.h"

#include "bake/models/TriangleTree.h"

namespace Velmora::Bake {
namespace {

constexpr int kRayCount = 20;

/// Directions about +z, denser where light counts for more.
const std::array<Vec3, kRayCount> kRays = [] {
    std::array<Vec3, kRayCount> rays;
    for (int i = 0; i < kRayCount; ++i) {
        const float spread = std::sqrt((i + 0.5f) / kRayCount), angle = i * 2.39996f;
        rays[i] = {spread * std::cos(angle), spread * std::sin(angle), std::sqrt(1 - spread * spread)};
    }
    return rays;
}();

/// How much of the sky is hidden from a point, or nothing if the point is buried in another shape.
std::optional<float> Cover(const TriangleTree& tree, Vec3 point, Vec3 normal, const Occlusion& occlusion) {
    const Quat turn = LookRotation(normal, std::abs(normal.y) < 0.9f ? kUp : kForward);
    float cover = 0;
    int buried = 0;
    for (const Vec3 local : kRays) {
        const Ray ray{point + normal * occlusion.reach * 0.004f, turn * local};
        auto [distance, fromInside] = tree.Cast(ray, occlusion.reach);
        if (fromInside && ++buried > kRayCount / 3) return std::nullopt;
        if (occlusion.ground && ray.direction.y < 0 && point.y > -0.05f)
            distance = std::min(distance, std::max(point.y, 0.0f) / -ray.direction.y);
        cover += 1 - distance * distance / (occlusion.reach * occlusion.reach);
    }
    return cover / kRayCount;
}

/// A corner is often sunk in a neighbouring shape, and would blacken its whole face. So it is judged from a little way
/// in, and further in if that is buried too.
float CoverOfCorner(const TriangleTree& tree, const Face& face, const Corner& corner, const Occlusion& occlusion) {
    for (const float inward : {0.2f, 0.55f, 1.0f})
        if (const auto cover = Cover(tree, Lerp(corner.position, face.Centre(), inward), face.Normal(), occlusion))
            return *cover;
    return 0.5f;
}

void ShadePiece(Piece& piece, const TriangleTree& tree, const Occlusion& occlusion) {
    const float strength = occlusion.strength * piece.style.occlusion * (1 - Clamp01(piece.style.emission));
    if (strength <= 0) return;
    // Corners that are shaded as one get one value, or seams would show.
    const auto keyOf = [](const Corner& corner) {
        return PlaceKey(corner.position) + 3 * PlaceKey(corner.normal * 0.02f);
    };
    std::unordered_map<std::uint64_t, Vec2> sumAndCount;
    for (const Face& face : piece.faces)
        for (const Corner& corner : face.corners)
            sumAndCount[keyOf(corner)] += Vec2(CoverOfCorner(tree, face, corner, occlusion), 1);

    const Color deepest = Lerp(occlusion.shade, kWhite, 0.1f);
    for (Face& face : piece.faces)
        for (Corner& corner : face.corners) {
            const Vec2 total = sumAndCount[keyOf(corner)];
            corner.color = corner.color * Lerp(kWhite, deepest, strength * total.x / total.y);
        }
}

}  // namespace

void SetNormals(Piece& piece) {
    std::unordered_map<std::uint64_t, std::vector<Vec3>> normalsAt;
    for (const Face& face : piece.faces)
        for (const Corner& corner : face.corners) normalsAt[PlaceKey(corner.position)].push_back(face.Normal());
    const float limit = std::cos(glm::radians(piece.style.smooth));
    for (Face& face : piece.faces) {
        const Vec3 own = face.Normal();
        for (Corner& corner : face.corners) {
            Vec3 sum{0};
            for (const Vec3 other : normalsAt[PlaceKey(corner.position)])
                if (glm::dot(own, other) > limit) sum += other;
            corner.normal = glm::length(sum) > 1e-3f ? glm::normalize(sum) : own;
        }
    }
}

void Mottle(Piece& piece) {
    for (Face& face : piece.faces) {
        const float tone = 1 + piece.style.mottle * RandomAt(face.Centre(), 0).x;
        for (Corner& corner : face.corners) corner.color = Brightened(corner.color, tone);
    }
}

void BakeOcclusion(Pieces& pieces, const Occlusion& occlusion) {
    const TriangleTree tree(pieces);
    for (Piece& piece : pieces) ShadePiece(piece, tree, occlusion);
}

}  // namespace Velmora::Bake
