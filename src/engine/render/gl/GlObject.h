#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Namespace.h"

namespace Velmora::Engine {

enum class GlKind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer };

/// Owns one GL name, made on first use. It may be destroyed at any time, even while another game's context is
/// current: the name is given back when its own game next draws.
class GlObject {
public:
    explicit GlObject(GlKind kind) : _kind(kind) {}
    ~GlObject();
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    bool Exists() const { return _name != 0; }
    unsigned Name() const;
    /// Gives the name back as destroying would, so that the next use makes a new one.
    void Forget();

    static void DeleteAbandoned();

private:
    using Abandoned = std::vector<std::pair<GlKind, unsigned>>;
    static const std::shared_ptr<Abandoned>& AbandonedOfGame();

    GlKind _kind;
    mutable unsigned _name = 0;
    mutable std::shared_ptr<Abandoned> _abandoned;
};

}  // namespace Velmora::Engine
