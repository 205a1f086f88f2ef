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

    VELMORA_FIELDS(_shipName, _averagePricesForUser, _gold, _days, _years, _finishedCrateTutorial,
                   _finishedComboTutorial, _finishedComboWorldTutorial, _uiUpgradeTutorial, _uiAestheticsTutorial,
                   _uiForgeTutorial, _uiCaptainTutorial, _finishedTutorial, _tutorialStep, _welcomeWindow, _dockedPort,
                   _upgrades, _resources, _crew)

    std::string _shipName;
    AveragePriceForUser _averagePricesForUser;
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
};

}  // namespace Velmora
