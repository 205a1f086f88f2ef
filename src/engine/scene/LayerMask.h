#pragma once

#include <cstdint>
#include <string_view>

#include "engine/data/Fields.h"

// Layers and tags are listed in content/Layers.json.
namespace Velmora::Engine {

/// A layer's number, from 0 to 31, or -1 if there is none of that name.
int LayerNamed(std::string_view name);
bool IsKnownTag(std::string_view tag);

/// A set of layers. In content it is a layer's name, a list of them, or "all".
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask Of(int layer) { return {1u << (layer & 31)}; }
    constexpr bool Has(int layer) const { return bits & Of(layer).bits; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }

    void Read(const Json& json, const ReadContext& context);
};

inline constexpr LayerMask kAllLayers{~0u};

/// The layer that a text in content names; an error at that text if there is none.
int ReadLayer(const Json& name);
/// The layers that a layer collides with and triggers.
LayerMask LayersTouching(int layer);

}  // namespace Velmora::Engine
