#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/data/Asset.h"

namespace Velmora::Engine {
class Sprite;
}

namespace Velmora {

/// The channel through which any code tells the player something. Pop-up windows listen to it. The icon may be null.
class PopupWrapper final : public Asset {
public:
    Event<const std::string&, const Sprite*> OnMenuActivation;
    Event<const std::string&, const Sprite*> OnMenuDeactivation;
};

}  // namespace Velmora
