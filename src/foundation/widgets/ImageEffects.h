#pragma once

#include "engine/ui/Image.h"

namespace Velmora::Engine {
class SpriteView;
}  // namespace Velmora::Engine

namespace Velmora {

/// Switches the glow of the image on its object.
class GlowUiReciver final : public Component {
public:
    void ActivateGlow() { Ref(Owner().Get<Image>())->glow = 1; }
    void DeactivateGlow() { Ref(Owner().Get<Image>())->glow = 0; }

    VELMORA_HANDLERS_WITH(Component, ActivateGlow, DeactivateGlow)
};

/// An image with a hole in the shape of the mask above it. It stays where it started while the mask moves the hole.
class CutoutMask final : public Image {
public:
    CutoutMask() { _invertsMask = true; }

private:
    void OnStart() override;
    void OnLateUpdate() override { Owner().SetPosition(_position); }

    Vec3 _position{0};
};

/// Lets content set the opacity of a sprite in the world.
class SpriteOpacityChanger final : public Component {
public:
    float Alpha() const;
    void SetAlpha(float alpha);

    VELMORA_FIELDS(_renderer)
    VELMORA_HANDLERS_WITH(Component, SetAlpha)

private:
    Ref<SpriteView> _renderer;
};

}  // namespace Velmora
