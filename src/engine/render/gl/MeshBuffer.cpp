/*
 * Uploads vertices and triangles to GL and draws them through one vertex array, which remembers
 * the attribute layout and the index buffer. Vertices and indices must both be set before drawing.
 * Each draw adds its triangles and one call to the frame's cost.
 */
#include "engine/render/gl/MeshBuffer.h"

#include <GLES3/gl3.h>

#include "engine/core/Globals.h"
#include "engine/render/Renderer.h"

namespace Velmora::Engine {
namespace {

void Fill(GLenum target, const GlObject& buffer, std::span<const std::byte> bytes) {
    // This must be asked before Name() below, which would make the buffer exist. The first fill is
    // hinted as static, and a later one as dynamic.
    const GLenum usage = buffer.Exists() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

/// GL takes an offset into the bound buffer in the place of a pointer, and never reads through it.
const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

void MeshBuffer::SetVertices(std::span<const std::byte> bytes, int stride, std::span<const Attribute> layout) {
    glBindVertexArray(_array.Name());
    // The buffer must be bound before the loop, since each attribute pointer records the one bound
    // at that moment.
    Fill(GL_ARRAY_BUFFER, _vertices, bytes);
    for (GLuint location = 0; const auto& [type, count, offset] : layout) {
        glEnableVertexAttribArray(location);
        // A Fraction is normalised, so a byte of 255 reaches the shader as 1; a plain Byte arrives
        // as 255.
        glVertexAttribPointer(location++, count, type == Attribute::Type::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                              type == Attribute::Type::Fraction, stride, BufferOffset(offset));
    }
}

void MeshBuffer::SetIndices(std::span<const std::uint32_t> indices) {
    // The index buffer binding belongs to the vertex array, so the array has to be bound first or
    // another one would take these indices.
    glBindVertexArray(_array.Name());
    Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, std::as_bytes(indices));
    _indexCount = indices.size();
}

void MeshBuffer::Draw(size_t firstIndex, size_t indexCount) const {
    if (indexCount == 0) return;
    glBindVertexArray(_array.Name());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(std::uint32_t)));
    FrameCost& cost = Global<FrameCost>();
    cost.triangles += static_cast<int>(indexCount / 3);
    ++cost.drawCalls;
}

void MeshBuffer::DrawChoice(std::span<const std::uint32_t> indices) const {
    if (indices.empty()) return;
    glBindVertexArray(_array.Name());
    // The vertex array remembers which triangles it has, so it is given its own back afterwards.
    Fill(GL_ELEMENT_ARRAY_BUFFER, _choice, std::as_bytes(indices));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
    FrameCost& cost = Global<FrameCost>();
    cost.triangles += static_cast<int>(indices.size() / 3);
    ++cost.drawCalls;
}

std::vector<std::uint32_t> GridIndices(std::uint32_t columns, std::uint32_t rows) {
    std::vector<std::uint32_t> indices;
    // The last vertex of a row starts no cell. With 3 columns and 2 rows, i runs from 0 to 2 and 2
    // is skipped; i = 0 gives 0, 3, 1 and 1, 3, 4. There must be at least one row, as the
    // subtraction is unsigned.
    for (std::uint32_t i = 0; i < columns * (rows - 1); ++i)
        if ((i + 1) % columns != 0)
            indices.insert(indices.end(), {i, i + columns, i + 1, i + 1, i + columns, i + columns + 1});
    return indices;
}

}  // namespace Velmora::Engine
