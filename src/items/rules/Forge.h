#pragma once

#include "engine/data/Fields.h"

namespace Velmora {

class Blueprint;
class PopupWrapper;
class ShipModule;

/// Turns a blueprint and gold into a piece of equipment.
class Forge {
public:
    /// The blueprint's cost less what the captain's charisma talks off it.
    static int PriceOf(const Blueprint& blueprint, const ShipModule& ship);
    /// Pays, crafts and tells the player. False, with nothing changed, if she cannot pay.
    bool AttemptToCraft(const Blueprint* blueprint, ShipModule& ship) const;

    VELMORA_FIELDS(_popupWrapper)

    PopupWrapper* _popupWrapper = nullptr;
};

}  // namespace Velmora
