/*
 * Gives the player's blackboard typed access to her data and stamina, and replaces its combo cards
 * with the unlocked ones.
 */
#include "beatemup/combat/rules/PlayerModule.h"

#include "beatemup/combat/rules/PlayerCharacterData.h"
#include "ship/rules/ShipModule.h"

namespace Velmora {

PlayerCharacterData& PlayerModule::PlayerData() const {
    return dynamic_cast<PlayerCharacterData&>(*_characterData);
}

Stamina& PlayerModule::Stamina() const {
    return PlayerData()._stamina;
}

void PlayerModule::LoadComboCards() {
    _comboCards = ShipModule::Current()._inventory.GetUnlockedCards();
}

}  // namespace Velmora
