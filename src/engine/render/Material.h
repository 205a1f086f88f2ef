#pragma once

#include "engine/core/Color.h"
#include "engine/data/Asset.h"

namespace Velmora::Engine {

class Sprite;

/// How one mesh is painted. It may be an asset; a `ModelView` keeps a copy of its own, so that no change is shared.
class Material final : public Asset {
public:
    /// By property name: "_BaseColor"; "_BaseMap"; "useGlow", "_Flash" and "_Opacity". Any other is an `Error`.
    void SetColor(std::string_view property, Color value);
    void SetTexture(std::string_view property, const Sprite* value);
    void SetFloat(std::string_view property, float value);

    /// It changes nothing.
    bool IsBlank() const { return color == kWhite && !texture && glow <= 0 && flash <= 0; }

    VELMORA_FIELDS(color, texture, glow, flash)

    /// Multiplies the mesh's own colours. Its alpha is the opacity.
    Color color = kWhite;
    /// Multiplies them too, alpha included.
    const Sprite* texture = nullptr;
    /// From 0 to 1: the golden pulse of something that can be tapped or used.
    float glow = 0;
    /// From 0 to 1: how far it is bleached, as by a hit.
    float flash = 0;
};

}  // namespace Velmora::Engine
