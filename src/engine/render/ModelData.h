#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

// A model as the baker writes it to baked/models/<name>.model and the renderer reads it (see core/Bytes.h).
namespace Velmora::Engine {

struct Vertex {
    Vec3 position{0};
    Vec3 normal = kUp;
    Vec2 uv{0};
    /// Red, green and blue with the baked occlusion in them, then opacity.
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};
    /// The two bones that move it, as indices into `ModelData::bones`, and the share of the second (255 is all).
    std::array<std::uint8_t, 2> bones{0, 0};
    std::uint8_t secondBoneWeight = 0;
    /// How far the wind moves it: 0 at a mast or a root, 255 at a flag's end or a leaf's tip.
    std::uint8_t sway = 0;
    /// How much of its colour it shows without any light: lit windows, lanterns, flames.
    std::uint8_t emission = 0;
    /// How strongly the sun glints on it: brass, steel, gems.
    std::uint8_t gloss = 0;
    std::array<std::uint8_t, 2> padding{0, 0};
};

/// A piece of a model that can be painted, textured or hidden on its own.
struct MeshData {
    std::string name;
    bool doubleSided = false;
    std::vector<Vertex> vertices;
    /// Triangles. The front of (a, b, c) is the side that cross(b - a, c - a) points to.
    std::vector<std::uint32_t> indices;

    void Transfer(auto& bytes) { bytes(name, doubleSided, vertices, indices); }
};

/// A joint at rest. Every joint rests unrotated, so its axes are the model's. Parents come before their children.
struct BoneData {
    std::string name;
    int parent = -1;
    /// In the model's space.
    Vec3 position{0};

    void Transfer(auto& bytes) { bytes(name, parent, position); }
};

struct ModelData {
    std::vector<MeshData> meshes;
    /// Empty for a rigid model.
    std::vector<BoneData> bones;
    Bounds bounds;

    void Transfer(auto& bytes) { bytes(meshes, bones, bounds); }
};

}  // namespace Velmora::Engine
