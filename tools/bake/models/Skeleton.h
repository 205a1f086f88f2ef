#pragma once

#include "engine/data/Json.h"
#include "engine/render/ModelData.h"

namespace Velmora::Bake {

/// The bones of the model being built. Asking for one that is not there throws an `Error`.
class Skeleton {
public:
    /// From a list of { "name", "parent", "at" }.
    void Read(const Json& list);

    int IndexOf(const std::string& name) const;
    Vec3 PositionOf(const std::string& name) const { return bones[IndexOf(name)].position; }
    /// Gives a vertex to the nearest two of some bones.
    void Bind(Vertex& vertex, const std::vector<std::string>& names) const;

    std::vector<BoneData> bones;

private:
    /// Where a bone ends: at its first child, or as far on as its parent is long if it has none.
    Vec3 TipOf(int bone) const;
};

}  // namespace Velmora::Bake
