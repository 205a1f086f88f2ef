#pragma once

#include <optional>
#include <span>

#include "engine/core/Math.h"
#include "engine/render/gl/MeshBuffer.h"

namespace Velmora::Engine {

class Texture;

/// A corner of an unlit triangle.
struct FlatVertex {
    /// As `texture`: plain colour.
    static constexpr std::uint8_t kUntextured = 3;

    Vec3 position{0};
    Vec2 uv{0};
    /// `Color::Packed()`. It multiplies the texture.
    std::uint32_t color = 0xFFFFFFFF;
    /// 0 if it shows the call's texture; the same at all three corners.
    std::uint8_t texture = 0;
    /// From 0 to 255: how far it is drained of colour, lit up, and added to what is behind instead of covering it.
    std::uint8_t grey = 0;
    std::uint8_t glow = 0;
    std::uint8_t additive = 0;
};

/// How a call uses the stencil buffer, which holds the number of masks that cover each pixel.
enum class Stencil {
    Ignore,
    Push,     ///< Shows nothing. Where the count is `maskDepth` and the triangles are not clear, raises it.
    Pop,      ///< Undoes the `Push` of the same triangles and `maskDepth`.
    Inside,   ///< Draws where the count is `maskDepth`.
    Outside,  ///< Draws where it is not.
};

/// One draw call.
struct FlatCall {
    size_t firstIndex = 0;
    size_t indexCount = 0;
    /// One page a call: without a GPU a shader that could read more would read them all at every pixel.
    const Texture* texture = nullptr;
    /// From positions to the world, seen by the main camera. Without it they are pixels from the bottom left.
    std::optional<Mat4> world;
    /// In pixels from the bottom left.
    std::optional<Rect> scissor;
    Stencil stencil = Stencil::Ignore;
    int maskDepth = 0;
};

/// Unlit, blended, two-sided triangles that are kept from frame to frame and drawn over whatever is there.
class FlatBatch {
public:
    /// Needs no GL. The copies keep their room from frame to frame.
    void Set(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices);
    /// Only during `Phase::Draw`.
    void Draw(const FlatCall& call);
    /// The same with a projection of the caller's, leaving the depth test as it is.
    void Draw(const FlatCall& call, const Mat4& toClip);

private:
    void Upload();

    std::vector<FlatVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    bool _hasChanged = false;
    MeshBuffer _buffer;
};

}  // namespace Velmora::Engine
