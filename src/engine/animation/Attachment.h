#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {

/// Moves its object onto a bone or a socket when it is created, keeping its local placement.
class Attachment final : public Component {
public:
    VELMORA_FIELDS(_to)

private:
    void OnCreate() override { Owner().SetParent(&*_to, false); }

    Ref<Object> _to;
};

}  // namespace Velmora::Engine
