/*
 * Makes GL names on demand and puts off their deletion. Name() generates a name and notes the list
 * of the game current at that moment; Forget() and the destructor only append to that list.
 * DeleteAbandoned() empties the current game's list into GL, so it must run while that game's
 * context is current.
 */
#include "engine/render/gl/GlObject.h"

#include <GLES3/gl3.h>

#include "engine/core/Globals.h"

namespace Velmora::Engine {
namespace {

/// In the order of `GlKind`.
const struct {
    void (*make)(GLsizei, GLuint*);
    void (*destroy)(GLsizei, const GLuint*);
} kCalls[] = {{glGenBuffers, glDeleteBuffers},
              {glGenVertexArrays, glDeleteVertexArrays},
              {glGenTextures, glDeleteTextures},
              {glGenFramebuffers, glDeleteFramebuffers},
              {glGenRenderbuffers, glDeleteRenderbuffers}};

}  // namespace

const std::shared_ptr<GlObject::Abandoned>& GlObject::AbandonedOfGame() {
    auto& list = Global<std::shared_ptr<Abandoned>>();
    if (!list) list = std::make_shared<Abandoned>();
    return list;
}

GlObject::~GlObject() {
    Forget();
}

void GlObject::Forget() {
    // An object that was never used has no name, and so no list to touch.
    if (_name) _abandoned->emplace_back(_kind, std::exchange(_name, 0));
}

unsigned GlObject::Name() const {
    if (!_name) {
        kCalls[static_cast<int>(_kind)].make(1, &_name);
        _abandoned = AbandonedOfGame();
    }
    return _name;
}

void GlObject::DeleteAbandoned() {
    for (const auto& [kind, name] : std::exchange(*AbandonedOfGame(), {}))
        kCalls[static_cast<int>(kind)].destroy(1, &name);
}

}  // namespace Velmora::Engine
