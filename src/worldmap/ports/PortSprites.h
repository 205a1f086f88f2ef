#pragma once

#include "engine/core/Color.h"
#include "engine/data/Fields.h"

namespace Velmora::Engine {
class Sprite;
}

namespace Velmora {

/// How the markers of one side, pirates or colonists, look.
struct PortVisualElements {
    VELMORA_FIELDS(_mainTownSprite, _townGlow, _townNamePaper, _townPaperNameComplted, _townNameColor)

    const Sprite* _mainTownSprite = nullptr;
    const Sprite* _townGlow = nullptr;
    const Sprite* _townNamePaper = nullptr;
    /// For a port whose tavern has no quest left.
    const Sprite* _townPaperNameComplted = nullptr;
    Color _townNameColor;
};

struct CommonPortSprites {
    VELMORA_FIELDS(_surplusResources, _scarceResources, _canTavelCloth, _invalidTravelCloth, _surplusSign, _scarceSign)

    const Sprite* _surplusResources = nullptr;
    const Sprite* _scarceResources = nullptr;
    const Sprite* _canTavelCloth = nullptr;
    const Sprite* _invalidTravelCloth = nullptr;
    const Sprite* _surplusSign = nullptr;
    const Sprite* _scarceSign = nullptr;
};

}  // namespace Velmora
