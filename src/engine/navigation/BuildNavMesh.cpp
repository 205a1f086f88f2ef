/*
 * Bakes a flat area and its obstacles into the bytes of a Detour mesh. Floor and obstacles are
 * rasterised into cells, and the floor under obstacles is closed. What remains is shrunk by the
 * clearance, split into regions, outlined and cut into polygons. Each stage works on the results
 * of earlier ones, so their order is fixed, and a stage that fails throws.
 */
#include "engine/navigation/BuildNavMesh.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/core/Error.h"

namespace Velmora::Engine {
namespace {

// Recast thinks in storeys. An obstacle is a ceiling too low to pass under.
constexpr float kCellHeight = 0.05f;
// This is 5 cells of 0.05 above the floor, less than the 10 of headroom, so the floor under an
// obstacle is closed.
constexpr float kCeiling = 0.25f;
constexpr int kHeadroomCells = 10;
constexpr int kCornersPerPolygon = 6;

void Require(bool succeeded) {
    if (!succeeded)
        throw Error("the navigation mesh cannot be built: is there any open water, and is the cell large enough?");
}

void Rasterise(rcContext& context, const NavGround& ground, rcHeightfield& field) {
    // The box starts one cell below the floor and reaches up to 1, so that both the floor at 0 and
    // the ceiling lie inside it.
    const Vec3 min(ground.area.min.x, -kCellHeight, ground.area.min.y), max(ground.area.max.x, 1, ground.area.max.y);
    int width = 0, depth = 0;
    rcCalcGridSize(&min.x, &max.x, ground.cell, &width, &depth);
    Require(rcCreateHeightfield(&context, field, width, depth, &min.x, &max.x, ground.cell, kCellHeight));

    const auto add = [&](const std::array<Vec2, 3>& t, float y, unsigned char area) {
        const Vec3 a(t[0].x, y, t[0].y), b(t[1].x, y, t[1].y), c(t[2].x, y, t[2].y);
        Require(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, area, field));
    };
    for (const Vec2 corner : {Vec2(min.x, max.z), Vec2(max.x, min.z)})
        add({ground.area.min, corner, ground.area.max}, 0, RC_WALKABLE_AREA);
    // The null area keeps the top of an obstacle from counting as floor.
    for (const auto& obstacle : ground.obstacles) add(obstacle, kCeiling, RC_NULL_AREA);
    rcFilterWalkableLowHeightSpans(&context, kHeadroomCells, field);
}

std::string Pack(rcPolyMesh& mesh) {
    // A default dtQueryFilter passes only polygons with a flag set; if these stayed 0, no search
    // would find any.
    std::fill_n(mesh.flags, mesh.npolys, 1);
    dtNavMeshCreateParams params{
        .verts = mesh.verts,
        .vertCount = mesh.nverts,
        .polys = mesh.polys,
        .polyFlags = mesh.flags,
        .polyAreas = mesh.areas,
        .polyCount = mesh.npolys,
        .nvp = mesh.nvp,
        .cs = mesh.cs,
        .ch = mesh.ch,
        .buildBvTree = true,
    };
    std::copy_n(mesh.bmin, 3, params.bmin);
    std::copy_n(mesh.bmax, 3, params.bmax);
    unsigned char* bytes = nullptr;
    int size = 0;
    // Detour refuses a mesh without polygons, so ground with no room left throws here at the
    // latest.
    Require(dtCreateNavMeshData(&params, &bytes, &size));
    std::string packed(reinterpret_cast<const char*>(bytes), size);
    dtFree(bytes);
    return packed;
}

}  // namespace

std::string BuildNavMesh(const NavGround& ground) {
    // Short edges make small polygons, and the search between their midpoints then finds the truly shortest way.
    const int longestEdgeCells = Truncate(1.5f / ground.cell);
    // At a cell of 0.05 this is 0.16 square units. Smaller islands vanish, and smaller regions are
    // merged with a neighbour where possible.
    constexpr int kSmallestRegionCells = 64;
    constexpr float kOutlineErrorCells = 1.2f;

    rcContext context(false);
    const std::unique_ptr<rcHeightfield, decltype(&rcFreeHeightField)> field(rcAllocHeightfield(), rcFreeHeightField);
    const std::unique_ptr<rcCompactHeightfield, decltype(&rcFreeCompactHeightfield)> open(rcAllocCompactHeightfield(),
                                                                                          rcFreeCompactHeightfield);
    const std::unique_ptr<rcContourSet, decltype(&rcFreeContourSet)> outlines(rcAllocContourSet(), rcFreeContourSet);
    const std::unique_ptr<rcPolyMesh, decltype(&rcFreePolyMesh)> mesh(rcAllocPolyMesh(), rcFreePolyMesh);

    Rasterise(context, ground, *field);
    Require(rcBuildCompactHeightfield(&context, kHeadroomCells, 1, *field, *open));
    // Rounded up: with cells of 0.05, a clearance of 0.2 takes off 4 cells and 0.22 takes off 5.
    // The area's own edge is shrunk too.
    Require(rcErodeWalkableArea(&context, Truncate(std::ceil(ground.clearance / ground.cell)), *open));
    // rcBuildRegions needs these distances.
    Require(rcBuildDistanceField(&context, *open));
    Require(rcBuildRegions(&context, *open, 0, kSmallestRegionCells, kSmallestRegionCells));
    Require(rcBuildContours(&context, *open, kOutlineErrorCells, longestEdgeCells, *outlines));
    Require(rcBuildPolyMesh(&context, *outlines, kCornersPerPolygon, *mesh));
    return Pack(*mesh);
}

}  // namespace Velmora::Engine
