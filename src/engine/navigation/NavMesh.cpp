/*
 * Loads a baked mesh and finds paths on it through Detour. FindPath moves both ends onto the mesh,
 * searches for a chain of polygons between them, then pulls that into a line of corners. Searches
 * share the query's node pool, so one mesh cannot serve two at once, although FindPath is const.
 */
#include "engine/navigation/NavMesh.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/core/Error.h"
#include "engine/data/Content.h"

namespace Velmora::Engine {
namespace {

constexpr int kMaxSearchNodes = 8192;
constexpr int kMaxPolygons = 2048;
constexpr int kMaxCorners = 256;

}  // namespace

float NavPath::Length() const {
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

std::unique_ptr<NavMesh> NavMesh::Load(const std::string& name) {
    auto baked = TryReadFile(Content::Baked("navigation/" + name + ".nav"));
    if (!baked) throw Error("there is no navigation mesh \"{}\"", name);
    return std::make_unique<NavMesh>(std::move(*baked));
}

NavMesh::NavMesh(std::string baked)
    : _baked(std::move(baked)), _mesh(std::make_unique<dtNavMesh>()), _query(std::make_unique<dtNavMeshQuery>()) {
    auto* const bytes = reinterpret_cast<unsigned char*>(_baked.data());
    // Detour's init reads the header without checking the size, so too short a string is refused
    // first. With flags of 0 Detour does not own the bytes but keeps using them, so `_baked` must
    // stay unchanged while the mesh lives.
    if (_baked.size() < sizeof(dtMeshHeader) ||
        dtStatusFailed(_mesh->init(bytes, static_cast<int>(_baked.size()), 0)) ||
        dtStatusFailed(_query->init(_mesh.get(), kMaxSearchNodes)))
        throw Error("the navigation mesh is damaged");
}

// Defined here because the header only declares the Detour types, and unique_ptr needs them
// complete to delete them.
NavMesh::~NavMesh() = default;

NavPath NavMesh::FindPath(Vec3 from, Vec3 to, float reach) const {
    const dtQueryFilter filter;
    const auto moveOntoMesh = [&](Vec3& point) {
        const Vec3 onPlane(point.x, 0, point.z), extent(reach, 1, reach);
        dtPolyRef polygon = 0;
        _query->findNearestPoly(&onPlane.x, &extent.x, &filter, &polygon, &point.x);
        // The search box is square, with corners 2.12 away for a reach of 1.5; this test narrows
        // it to a circle.
        return glm::distance(Vec3(point.x, 0, point.z), onPlane) <= reach ? polygon : 0;
    };
    // Saved first, since moving `from` onto the mesh overwrites its height.
    const float height = from.y;
    const dtPolyRef first = moveOntoMesh(from), last = moveOntoMesh(to);
    if (!first || !last) return {};

    std::vector<dtPolyRef> polygons(kMaxPolygons);
    int polygonCount = 0, cornerCount = 0;
    _query->findPath(first, last, &from.x, &to.x, &filter, polygons.data(), &polygonCount, kMaxPolygons);
    if (polygonCount == 0) return {};

    // If the goal cannot be reached, the chain ends at another polygon, the nearest to it that the
    // search found.
    NavPath path{polygons[polygonCount - 1] == last ? PathStatus::Complete : PathStatus::Partial,
                 std::vector<Vec3>(kMaxCorners)};
    _query->findStraightPath(&from.x, &to.x, polygons.data(), polygonCount, &path.corners[0].x, nullptr, nullptr,
                             &cornerCount, kMaxCorners);
    path.corners.resize(cornerCount);
    for (Vec3& corner : path.corners) corner.y = height;
    return path;
}

}  // namespace Velmora::Engine
