/*
 * Records where a cutout starts and reads or writes a sprite's alpha.
 */
#include "foundation/widgets/ImageEffects.h"

#include "engine/render/SpriteView.h"
#include "engine/ui/Canvas.h"

namespace Velmora {

void CutoutMask::OnStart() {
    // Layout has to run first, or OnLateUpdate would hold the image at a position from before it.
    Canvas::LayOutAll();
    _position = Owner().Position();
}

float SpriteOpacityChanger::Alpha() const {
    // With no sprite, opacity reads as full.
    return _renderer ? _renderer->color.a : 1;
}

void SpriteOpacityChanger::SetAlpha(float alpha) {
    if (_renderer) _renderer->color.a = alpha;
}

}  // namespace Velmora
