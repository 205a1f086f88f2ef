#pragma once

#include <cstdint>
#include <span>

#include "engine/render/gl/GlObject.h"

namespace Velmora::Engine {

/// One input of a vertex shader. They take their locations in order.
struct Attribute {
    enum class Type { Float, Fraction, Byte };

    Type type;
    int count;
    size_t offset;
};

/// Vertices and triangles on the graphics device.
class MeshBuffer {
public:
    bool Exists() const { return _array.Exists(); }

    template <class V>
    void SetVertices(const std::vector<V>& vertices, std::span<const Attribute> layout) {
        SetVertices(std::as_bytes(std::span(vertices)), sizeof(V), layout);
    }
    void SetIndices(std::span<const std::uint32_t> indices);

    void Draw() const { Draw(0, _indexCount); }
    /// Draws with the current shader, and counts it in the frame's figures.
    void Draw(size_t firstIndex, size_t indexCount) const;
    /// Draws other triangles of the same vertices, and keeps its own for next time.
    void DrawChoice(std::span<const std::uint32_t> indices) const;

private:
    void SetVertices(std::span<const std::byte> bytes, int stride, std::span<const Attribute> layout);

    GlObject _array{GlKind::VertexArray};
    GlObject _vertices{GlKind::Buffer};
    GlObject _indices{GlKind::Buffer};
    GlObject _choice{GlKind::Buffer};
    size_t _indexCount = 0;
};

/// Two triangles for each cell of a grid whose vertices are listed row by row.
std::vector<std::uint32_t> GridIndices(std::uint32_t columns, std::uint32_t rows);

}  // namespace Velmora::Engine
