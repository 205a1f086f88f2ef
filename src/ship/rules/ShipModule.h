#pragma once

#include <string>

#include "engine/core/Event.h"
#include "foundation/base/Singleton.h"
#include "foundation/base/Stats.h"
#include "items/rules/EquipmentManager.h"
#include "items/rules/Forge.h"
#include "items/rules/InventoryManager.h"
#include "ship/rules/Crew.h"
#include "ship/rules/cosmetics/ShipAestheticsManager.h"
#include "ship/rules/parts/ShipComponents.h"
#include "ship/rules/ports/PortNames.h"
#include "ship/rules/trade/AveragePriceForUser.h"
#include "town/rules/ComercialQuestManager.h"
#include "town/rules/GuideQuestManager.h"
#include "town/rules/Journal.h"
#include "town/rules/StoryManager.h"

namespace Velmora::Engine {
class EventChannel;
}

namespace Velmora {

class PortMapData;
class QuestManager;
class SO_Port;
class SO_TownResources;
class SO_WorldMapPortsBalance;
struct TownResource;

/// The root of the player's live state. `ShipData` is its saved form.
class ShipModule {
public:
    using VoidAction = Event<>;
    /// The name of the ship's part to show a cosmetic on, and the cosmetic's id.
    using OnLoadPreviewVisualComponent = Event<const std::string&, int>;

    static constexpr int kGoldNeededForUpgradeQuest = 5000;
    static constexpr int kDaysInAYear = 365;
    static constexpr int kMinimumLengthPortName = 4;
    static constexpr int kMaximumLengthPortName = 30;
    static constexpr int kUpgradeQuestId = 6;
    static constexpr int kLimitGoldInOneTurn = 25000;

    /// The module of the one `ShipScriptableObject`.
    static ShipModule& Current();
    /// Asks for the slot in play to be written at the end of this frame.
    static void SaveData();

    /// Adds at most `kLimitGoldInOneTurn`. The first full purse starts the guide quest that teaches upgrades.
    void GainGold(int ammount, bool saveProgress);
    /// Pays and saves. False, with nothing changed, for a negative amount or one that the gold does not cover.
    bool ConsumeGold(int ammount);

    void SetDays(int value);
    void SetCurrentPort(SO_Port* port);
    /// The current port's record. Throws an `Error` before a game is loaded.
    PortMapData& DockedPort() const;
    const TownResource* CurrentPortResources() const;
    bool CheckInputTownRename(const std::string& townRename) const;

    ResourceCargo& Cargo() { return ShipComponets._hold._cargo; }
    int CurrentHealth() const;
    int MaxShipHealth() const;
    float GetShipHealthPercentage() const;
    /// Each part loses that percentage of the hit points it has left.
    void TakeOverallDamage(float damagePercentage);

    int GetDamageRaw() const { return ShipComponets._cannon.Damage(); }
    int GetMSRaw() const { return ShipComponets._sail.Speed(); }
    int GetLSRaw() const { return ShipComponets._crowNest.LineOfSight(); }
    int GetDefenseRaw() const { return ShipComponets._hull.Defense(); }
    int GetTotalDamage() const { return WithCrew(GetDamageRaw()); }
    int GetTotalMS() const { return WithCrew(GetMSRaw()); }
    int GetTotalLS() const { return WithCrew(GetLSRaw()); }
    int GetTotalDefense() const { return WithCrew(GetDefenseRaw()); }

    VELMORA_FIELDS(Gold, goldChanged, updateGoldValue, playGoldChangeAnim, _townResources, _worldMapPorts,
                   ShipComponets, _inventory, _equipmentManager, ForgeData, _questManager, comercialQuestManager,
                   _guideQuestManager, _storyManager)

    StatReference Gold;
    /// The last gain, or the last payment as a negative number.
    StatReference goldChanged;
    EventChannel* updateGoldValue = nullptr;
    EventChannel* playGoldChangeAnim = nullptr;

    std::string ShipName = "The Corvane";
    Velmora::Crew Crew;
    ShipComponents ShipComponets;
    AveragePriceForUser avgPriceForUser;
    int days = 0;
    int Years = 0;

    InventoryManager _inventory;
    EquipmentManager _equipmentManager;
    ShipAestheticsManager ShipAesthetics;
    Forge ForgeData;
    QuestManager* _questManager = nullptr;
    ComercialQuestManager comercialQuestManager;
    GuideQuestManager _guideQuestManager;
    StoryManager _storyManager;
    Journal _journal;

    SO_TownResources* _townResources = nullptr;
    SO_WorldMapPortsBalance* _worldMapPorts = nullptr;
    // `SetCurrentPort` keeps these two in step.
    SO_Port* currentPort = nullptr;
    PortNames PortDocked = PortNames::None;

    bool _finishedCrateTutorial = false;
    bool _finishedComboTutorial = false;
    bool _finishedComboTutorialWorldspace = false;
    bool _uiUpgradeTutorial = false;
    bool _uiAestheticsTutorial = false;
    bool _uiForgeTutorial = false;
    bool _uiCaptainTutorial = false;
    bool _finishedTutorial = false;
    int _tutorialStep = 1;
    /// Not saved: every load starts its step afresh.
    int _currentTutorialCheckpoint = 1;
    bool _welcomeWindow = false;

    OnLoadPreviewVisualComponent _onLoadPreviewVisualComponent;
    VoidAction _onDayChanged;
    VoidAction _onGoldChanged;

private:
    void ChangeGold(int change);
    int WithCrew(int rawFigure) const;
};

class ShipScriptableObject final : public Singleton_SO<ShipScriptableObject> {
public:
    VELMORA_FIELDS(module)

    ShipModule module;
};

}  // namespace Velmora
