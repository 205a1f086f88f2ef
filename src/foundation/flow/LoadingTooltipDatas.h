/*
 * Holds tagged tips and picks one at random, either from the whole list or from those with a given
 * tag.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/platform/Random.h"

namespace Velmora {

enum class TooltipTags { General, Trade, WorldMap, Beatemup };

struct TooltipLoadingScreen {
    VELMORA_FIELDS(value, tag)

    std::string value;
    TooltipTags tag = TooltipTags::General;
};

/// The tips of the loading screen.
class LoadingTooltipDatas final : public Asset {
public:
    std::string GetRandomToolTip() const { return Random::Pick(_availableTooltips).value; }

    std::string GetRandomTooltipBasedOnTag(TooltipTags targetTag) const {
        // Works on a copy, because the filter erases every tip with another tag and the asset's
        // own list must stay complete.
        std::vector<TooltipLoadingScreen> tips = _availableTooltips;
        std::erase_if(tips, [targetTag](const TooltipLoadingScreen& tip) { return tip.tag != targetTag; });
        return Random::Pick(tips).value;
    }

    VELMORA_FIELDS(_availableTooltips)

private:
    std::vector<TooltipLoadingScreen> _availableTooltips;
};

}  // namespace Velmora
