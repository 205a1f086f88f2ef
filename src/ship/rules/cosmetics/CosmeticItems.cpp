/*
 * Answers, for a part of the ship given as text, whether a paint is offered for it and in which
 * shade. The two lookups test the same four keys, so a new part has to be added to both.
 */
#include "ship/rules/cosmetics/CosmeticItems.h"

namespace Velmora {

bool AestheticColorItem::IsOfferedFor(std::string_view part) const {
    if (part == PartKey::kSail) return _useSailColor;
    if (part == PartKey::kCrest) return _useCrestColor;
    if (part == PartKey::kHull) return _useHullColor;
    return part == PartKey::kRailing && _useRailingColor;
}

Color AestheticColorItem::ColorOf(std::string_view part) const {
    if (part == PartKey::kSail) return _sailColor;
    if (part == PartKey::kCrest) return _crestColor;
    if (part == PartKey::kHull) return _hullColor;
    return part == PartKey::kRailing ? _railingColor : kBlack;
}

std::vector<AestheticColorItem*> ColorsOfferedFor(std::string_view part, std::vector<AestheticColorItem*> colors) {
    // `colors` is a copy, so the caller's list stays whole. Its pointers must not be null.
    std::erase_if(colors, [part](const AestheticColorItem* color) { return !color->IsOfferedFor(part); });
    return colors;
}

int SO_AestheticColors::GetCountOfColorsOfType(std::string_view part) const {
    return static_cast<int>(ColorsOfferedFor(part, _aestheticColors).size());
}

}  // namespace Velmora
