#pragma once

#include "engine/core/Event.h"
#include "engine/data/Asset.h"

namespace Velmora {

/// Where the forge's menu, its room and the ship's menu hear of each other; none of them holds the others.
class ForgeWrapper final : public Asset {
public:
    /// A crafted item waits to be seen in the captain's quarters.
    bool _hasNotification = false;

    /// After a craft has been paid for.
    Event<> onCraftButtonPressed;
    /// The forge tab opens over the room.
    Event<> onForgeSceneLoaded;
    /// The forge tab closes.
    Event<> onForgeSceneLeave;
    /// The room's camera has come to rest.
    Event<> onRevealEnd;
};

}  // namespace Velmora
