#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace Velmora::Engine {
class SpriteView;
}

namespace Velmora {

/// Moves a sprite's opacity from where it is to `alpha`, by one a second.
Routine FadeSprite(Ref<SpriteView> sprite, float alpha);

}  // namespace Velmora
