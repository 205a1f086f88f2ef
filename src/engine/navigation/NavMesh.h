#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace Velmora::Engine {

enum class PathStatus {
    Complete,
    /// It ends as near to the goal as it can get.
    Partial,
    /// An end is too far from the mesh.
    Invalid,
};

struct NavPath {
    PathStatus status = PathStatus::Invalid;
    /// From the start to the end, both included.
    std::vector<Vec3> corners;

    float Length() const;
};

/// Where agents can go on a level plane, baked from content/navigation/<name>.json. Fields hold `const NavMesh*`.
class NavMesh {
public:
    static std::unique_ptr<NavMesh> Load(const std::string& name);
    /// From what `BuildNavMesh` made.
    explicit NavMesh(std::string baked);
    ~NavMesh();

    /// An end that lies up to `reach` off the mesh is moved onto it. Heights are ignored: the corners have that of
    /// `from`.
    NavPath FindPath(Vec3 from, Vec3 to, float reach = 1.5f) const;

private:
    std::string _baked;
    std::unique_ptr<dtNavMesh> _mesh;
    std::unique_ptr<dtNavMeshQuery> _query;
};

}  // namespace Velmora::Engine
