#pragma once

#include "engine/physics/Collider.h"
#include "foundation/base/Layers.h"
#include "foundation/base/Tags.h"

namespace Velmora {

/// On the player's layer and with her tag.
inline bool IsPlayer(const Collider& collider) {
    return collider.Owner().Layer() == Layers::Player.Id() && collider.Owner().HasTag(Tags::Player);
}

}  // namespace Velmora
