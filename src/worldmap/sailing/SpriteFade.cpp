/*
 * Fades a sprite over successive frames.
 */
#include "worldmap/sailing/SpriteFade.h"

#include "engine/platform/Time.h"
#include "engine/render/SpriteView.h"

namespace Velmora {

Routine FadeSprite(Ref<SpriteView> sprite, float alpha) {
    // The exact comparison can end because MoveTowards stops on the target without overshooting.
    while (sprite->color.a != alpha) {
        sprite->SetAlpha(MoveTowards(sprite->color.a, alpha, Time::Delta()));
        co_await NextFrame();
    }
}

}  // namespace Velmora
