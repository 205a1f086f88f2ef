#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Fields.h"

namespace Velmora::Engine {

inline constexpr size_t kMaxBones = 32, kMaxLimbs = 8;

/// A skeleton with what animation needs to know of it, from content/animations/rigs/.
class Rig {
public:
    struct Bone {
        std::string name;
        int parent = -1;
        /// In the model's space, and from its parent. Every bone rests unrotated.
        Vec3 rest{0}, offset{0};
        /// Its twin on the other side, or itself.
        int opposite = 0;
    };

    /// An arm or a leg: three bones that can reach for a point.
    struct Limb {
        int upper = 0, lower = 0, end = 0;
        /// The way the elbow or the knee points at rest.
        Vec3 bend{0};
        /// For a leg, how far in front of the ankle the heel and the toe touch the ground.
        std::optional<Vec2> sole;
    };

    /// A place on a bone where something is held or worn.
    struct Socket {
        std::string bone;
        /// In the model's space.
        Vec3 at{0};
        Quat rotation = kNoRotation;

        VELMORA_FIELDS(bone, at, rotation)
    };

    static std::unique_ptr<Rig> Load(const std::string& name);

    /// -1 if there is none.
    int Find(std::string_view bone) const;
    /// The bone that a text in content names; an error at that text if there is none.
    int Named(const Json& bone) const;
    /// The limb that a bone is part of, or null.
    const Limb* LimbOf(int bone) const;

    /// The first is the hips. Parents come before their children.
    std::vector<Bone> bones;
    std::vector<Limb> limbs;
    std::map<std::string, Socket> sockets;
    /// How much of each bone a layer with that mask moves.
    std::map<std::string, std::vector<float>> masks;

private:
    void ReadBones(const Json& list);
    Limb ReadLimb(const Json& json) const;
    std::vector<float> ReadMask(const Json& json) const;
};

}  // namespace Velmora::Engine
