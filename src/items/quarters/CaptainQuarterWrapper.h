#pragma once

#include "engine/core/Event.h"
#include "engine/data/Asset.h"

namespace Velmora {

class EquipmentItem;

/// Where the quarters' menu and their room hear of each other; neither holds the other.
class CaptainQuarterWrapper final : public Asset {
public:
    /// The tab being shown, which is also the captain's pose in the room.
    enum class CaptainQuarterToggle { Overview = 0, Sword = 1, Gun = 2, Suit = 3, Hat = 4, Combocard = 5 };

    /// Every opening of the menu.
    Event<> onCaptainQuarterSceneLoad;
    Event<> onCaptainQuarterSceneLeave;
    /// Every change of a tab, off and on.
    Event<CaptainQuarterToggle> onEquipmentTogglePressed;
    /// A browsed item, to be tried on.
    Event<EquipmentItem*> onItemSelect;
    Event<> onEquiptPressed;
    /// The menu closes: the captain wears what is equipped again.
    Event<> onReequip;
    /// The room's camera has come to rest.
    Event<> onRevealEnd;
};

}  // namespace Velmora
