#pragma once

#include "ship/rules/ShipModule.h"

namespace Velmora {

/// The ship module as a save file holds it. The fields are the file's keys, in the order listed.
struct ShipData {
    void SaveProgress(const ShipModule& module);
    /// Throws an `Error` if the module could not take this record. Changes nothing.
    void Validate(const ShipModule& module) const;
    /// For a record that has passed `Validate`.
    void LoadProgress(ShipModule& module) const;

    VELMORA_FIELDS(_shipName, _averagePricesForUser, _activeQuests, _questsToAccept, _gold, _days, _years,
                   _finishedCrateTutorial, _finishedComboTutorial, _finishedComboWorldTutorial, _uiUpgradeTutorial,
                   _uiAestheticsTutorial, _uiForgeTutorial, _uiCaptainTutorial, _finishedTutorial, _tutorialStep,
                   _welcomeWindow, _dockedPort, _upgrades, _resources, _crew, _blueprintData, _inventoryData,
                   _equippedItems, _equippedShipAesthetics, _completedStoryMissions, _journalSaveData,
                   _guideQuestsSaveData, _unlockedCombos)

    std::string _shipName;
    AveragePriceForUser _averagePricesForUser;
    std::vector<ComercialQuestData> _activeQuests;
    std::vector<ComercialQuestData> _questsToAccept;
    int _gold = 0;
    int _days = 0;
    int _years = 0;
    bool _finishedCrateTutorial = false;
    bool _finishedComboTutorial = false;
    bool _finishedComboWorldTutorial = false;
    bool _uiUpgradeTutorial = false;
    bool _uiAestheticsTutorial = false;
    bool _uiForgeTutorial = false;
    bool _uiCaptainTutorial = false;
    bool _finishedTutorial = false;
    int _tutorialStep = 1;
    bool _welcomeWindow = false;
    PortNames _dockedPort = PortNames::None;
    ShipUpgrades _upgrades;
    ShipResources _resources;
    Crew _crew;
    EquipmentSaveData _blueprintData;
    ItemsSaveData _inventoryData;
    EquippedItemIDs _equippedItems;
    EquippedShipAesthetics _equippedShipAesthetics;
    std::vector<StoryProgression> _completedStoryMissions;
    Journal::JournalSaveData _journalSaveData;
    GuideQuestManager::GuideQuestsSaveData _guideQuestsSaveData;
    std::vector<ComboSaveData> _unlockedCombos;
};

}  // namespace Velmora
