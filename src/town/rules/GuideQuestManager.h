#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "town/rules/GuideQuest.h"

namespace Velmora {

/// Keeps the guide quests: screens report what the player did, and the checklist pays for those that are done.
class GuideQuestManager {
public:
    using QuestList = std::vector<std::shared_ptr<BaseGuideQuest>>;

    /// The quests that events start: a first sword blueprint, and a damaged ship. See also `ShipModule::GainGold`.
    static constexpr int kCraftSwordQuestId = 4;
    static constexpr int kRepairQuestId = 8;

    struct GuideQuestsSaveData {
        VELMORA_FIELDS(_tradeQuests, _travelQuests, _craftQuest, _combatQuests, _upgradeQuests, _emptyQuests,
                       _compltedQuests)

        std::vector<TradeGuideQuest> _tradeQuests;
        std::vector<TravelGuideQuest> _travelQuests;
        std::vector<CraftGuideQuest> _craftQuest;
        std::vector<CombatGuideQuest> _combatQuests;
        std::vector<UpgradeGuideQuest> _upgradeQuests;
        std::vector<EmptyGuideQuest> _emptyQuests;
        std::vector<int> _compltedQuests;
    };

    /// Throws an `Error` if no definition has that number.
    const BaseGuideQuestData& GetQuestDataById(int id) const;
    QuestList GetAllQuestActive() const { return InState(GuideQuestState::Active); }
    /// Done, and not yet paid.
    QuestList GetAllQuestCompleted() const { return InState(GuideQuestState::Completed); }
    bool IsActiveOrCompleted(int id) const;

    /// Starts it unless it has been completed, even if it is running already.
    void AddNewActiveQuest(const BaseGuideQuestData& baseGuideQuestData);
    /// Starts it unless it is running or completed.
    void StartOnce(int id);
    /// For a player who did the thing before being asked: the quest will never start, and pays nothing.
    void SkipIfNotStarted(int id);
    /// Takes a quest off the list, pays its gold and saves the game.
    void RemoveQuest(const BaseGuideQuest& quest);

    void ProcessTradeQuest(TradeActionType actionType, int quantity, ResourceType resourceType, PortNames port);
    void ProcessTravelQuest(PortNames port);
    void ProcessCraftQuest(EquipmentType equipmentType, int quantity);
    void ProcessCombatQuest(const std::string& questName, int quantity);
    void ProcessUpgradeQuest(ShipComponentType componentType);
    void ProcessEmptyQuest(int quantity, int id);

    GuideQuestsSaveData GetSaveData() const;
    void Load(const GuideQuestsSaveData& progress);
    /// Throws an `Error` if a saved quest has no definition of its kind, or a state it cannot be in.
    void Validate(const GuideQuestsSaveData& progress) const;

    VELMORA_FIELDS(_useGuideMissions, _baseGuideQuestDatas)

    /// Raised after every report, whether or not a quest changed, and when a port that a quest names is renamed.
    Event<> _onQuestUpdate;
    bool _useGuideMissions = true;
    std::vector<BaseGuideQuestData*> _baseGuideQuestDatas;
    std::vector<int> _completedQuestIds;

private:
    template <class Quest, class... Report>
    void Process(const Report&... report);
    void CompleteQuest(BaseGuideQuest& quest, const BaseGuideQuestData& data);
    QuestList InState(GuideQuestState state) const;

    QuestList _quests;
};

}  // namespace Velmora
