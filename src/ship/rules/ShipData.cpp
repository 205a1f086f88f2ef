/*
 * Carries the player's state between the live `ShipModule` and the record that a save file holds.
 * Fields of the same form go through `PairFields` in both directions, while gold, parts, cargo and
 * the managers' data are converted by a call of their own on each side. `Validate` has to pass
 * before `LoadProgress`, which overwrites the module step by step and can't take back what it has
 * written.
 */
#include "ship/rules/ShipData.h"

#include "foundation/save/Validation.h"
#include "ship/rules/ports/SO_WorldMapPortsBalance.h"

namespace Velmora {
namespace {

// Bounds what a record may hold. It is separate from the 16 containers that the content checks
// allow a level of the hold.
constexpr int kMostContainers = 64;

/// Calls `copy(saved, live)` for everything that the record and the module hold in the same form.
void PairFields(auto& data, auto& module, const auto& copy) {
    // Saving passes a const module and loading a const record, so a `copy` that assigns the wrong
    // way round doesn't compile. A new field of this kind needs one line here to be both saved and
    // loaded.
    copy(data._shipName, module.ShipName);
    copy(data._averagePricesForUser, module.avgPriceForUser);
    copy(data._days, module.days);
    copy(data._years, module.Years);
    copy(data._finishedCrateTutorial, module._finishedCrateTutorial);
    copy(data._finishedComboTutorial, module._finishedComboTutorial);
    copy(data._finishedComboWorldTutorial, module._finishedComboTutorialWorldspace);
    copy(data._uiUpgradeTutorial, module._uiUpgradeTutorial);
    copy(data._uiAestheticsTutorial, module._uiAestheticsTutorial);
    copy(data._uiForgeTutorial, module._uiForgeTutorial);
    copy(data._uiCaptainTutorial, module._uiCaptainTutorial);
    copy(data._finishedTutorial, module._finishedTutorial);
    copy(data._tutorialStep, module._tutorialStep);
    copy(data._welcomeWindow, module._welcomeWindow);
    // Loading sets only the id here. The pointer that belongs to it follows in `LoadProgress`,
    // through `SetCurrentPort`.
    copy(data._dockedPort, module.PortDocked);
    copy(data._crew, module.Crew);
    copy(data._activeQuests, module.comercialQuestManager._activeQuests);
    copy(data._questsToAccept, module.comercialQuestManager._questToAccept);
    copy(data._equippedItems, module._equipmentManager._equippedItemIDs);
    copy(data._equippedShipAesthetics, module.ShipAesthetics._equippedShipAesthetics);
    copy(data._unlockedCombos, module._inventory._unlockedCombos);
}

void ValidateParts(const ShipUpgrades& upgrades, const ShipComponents& components) {
    for (const ShipComponentType type : EnumValues<ShipComponentType>()) {
        // Levels count from 0, so a part with three levels accepts 0 to 2.
        RequireRange("a part's level", upgrades.Of(type)._level, 0, components.Part(type).LevelCount() - 1);
        RequireRange("a part's condition", upgrades.Of(type)._currentHp);
    }
}

void ValidateCargo(const ShipResources& resources) {
    RequireRange("the number of containers", std::ssize(resources._cargoSave), 0, kMostContainers);
    for (const CargoSaveData& cargo : resources._cargoSave) {
        RequireKnown("a container's good", cargo._type);
        // Positions are bounded by the record's own number of containers: with four of them, 0 to
        // 3 are valid.
        RequireRange("a container's position", cargo._slotOrder, 0, std::ssize(resources._cargoSave) - 1);
        // A container without a good must have a load of 0.
        RequireRange("a container's load", cargo._currentAmmount, 0,
                     cargo._type == ResourceType::None ? 0 : kLargestSavedCount);
    }
}

}  // namespace

void ShipData::SaveProgress(const ShipModule& module) {
    PairFields(*this, module, [](auto& saved, const auto& live) { saved = live; });
    _gold = Truncate(module.Gold.Value());
    _upgrades.SaveValues(module.ShipComponets);
    _resources.SaveValues(module.ShipComponets._hold._cargo._slot);
    _blueprintData = module._inventory.SaveBlueprintData();
    _inventoryData = module._inventory.SaveInvetoryData();
    _completedStoryMissions = module._storyManager.GetSaveData();
    _journalSaveData = module._journal.GetSaveData();
    _guideQuestsSaveData = module._guideQuestManager.GetSaveData();
}

void ShipData::Validate(const ShipModule& module) const {
    // `SetCurrentPort` throws for a null port, and `LoadProgress` calls it when much of the module
    // is already overwritten. Refusing the record here leaves the game in play untouched.
    if (!module._worldMapPorts->GetPortById(_dockedPort)) throw Error("the ship is docked at an unknown port");
    RequireRange("the day", _days);
    RequireRange("the tutorial's step", _tutorialStep);
    RequireRange("the crew", _crew._currentCrew, 0, Crew::maxCrew);
    RequireRange("the number of average prices", std::ssize(_averagePricesForUser._avgList), 0, kGoods.size() + 1);
    ValidateParts(_upgrades, module.ShipComponets);
    ValidateCargo(_resources);
    ComercialQuestManager::Validate(_activeQuests);
    ComercialQuestManager::Validate(_questsToAccept);
    EquipmentManager::Validate(_equippedItems);
    ShipAestheticsManager::Validate(_equippedShipAesthetics);
    StoryManager::Validate(_completedStoryMissions);
    Journal::Validate(_journalSaveData);
    // These last two are asked through the module's own objects, whereas the managers above check
    // the record through static functions.
    module._guideQuestManager.Validate(_guideQuestsSaveData);
    module._inventory.Validate(_unlockedCombos);
}

void ShipData::LoadProgress(ShipModule& module) const {
    PairFields(*this, module, [](const auto& saved, auto& live) { live = saved; });
    // Sets the purse directly, because `GainGold` would cut it: 60000 saved gold would come back
    // as 25000.
    module.Gold.Variable->SetValue(static_cast<float>(_gold));
    // Raised after the paired fields are copied, so that listeners find the loaded day.
    module._onDayChanged.Raise();
    module.ShipComponets.LoadData(_upgrades);
    // The parts must be loaded first, since the cargo is given the hold's current level.
    module.Cargo().LoadData(_resources, module.ShipComponets._hold.CurrentLevel());
    module.SetCurrentPort(module._worldMapPorts->GetPortById(_dockedPort));
    module._inventory.LoadSavedBlueprints(_blueprintData);
    module._inventory.LoadSavedInventory(_inventoryData);
    module._storyManager.LoadData(_completedStoryMissions);
    module._journal.LoadData(_journalSaveData);
    module._guideQuestManager.Load(_guideQuestsSaveData);
    module._currentTutorialCheckpoint = 1;
}

}  // namespace Velmora
