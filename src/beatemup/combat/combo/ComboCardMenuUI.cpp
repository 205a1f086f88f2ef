/*
 * Fills a dropdown with the unlocked combos and writes the player's pick back as the equipped
 * card. Option order follows the unlocked list, so an option's index also finds its combo.
 */
#include "beatemup/combat/combo/ComboCardMenuUI.h"

#include "engine/core/Enum.h"
#include "engine/ui/Dropdown.h"
#include "ship/rules/ShipModule.h"

namespace Velmora {

void ComboCardMenuUI::OnStart() {
    const ShipModule& ship = ShipModule::Current();
    std::vector<std::string> options;
    int equipped = 0;
    for (const ComboSaveData& combo : ship._inventory._unlockedCombos) {
        // The size before the append is this combo's index. Without a match the first option
        // shows.
        if (combo._comboID == ship._equipmentManager._equippedItemIDs._equippedComboCard)
            equipped = static_cast<int>(options.size());
        options.emplace_back(EnumName(combo._comboID));
    }
    _comboCardSelector->SetOptions(std::move(options));
    _comboCardSelector->SetValueSilently(equipped);
    // Added after the silent preset, so that filling the menu saves nothing.
    _comboCardSelector->onValueChanged.Add(this, &ComboCardMenuUI::EquipComboCard);
}

void ComboCardMenuUI::EquipComboCard() const {
    ShipModule& ship = ShipModule::Current();
    ship._equipmentManager._equippedItemIDs._equippedComboCard =
        ship._inventory._unlockedCombos.at(_comboCardSelector->Value())._comboID;
}

}  // namespace Velmora
