/*
 * Turns reports of what the player did into progress, completion and follow-up quests. A report
 * goes through `Process`, which offers it to the active quests of one kind and hands finished ones
 * to `CompleteQuest`. A finished quest stays in `_quests` until `RemoveQuest` pays it, while its
 * id stays in `_completedQuestIds` and keeps it from starting again. A save splits `_quests` by
 * kind, and has to pass `Validate` before `Load`, which checks nothing itself.
 */
#include "town/rules/GuideQuestManager.h"

#include "engine/core/Lists.h"
#include "engine/services/Analytics.h"
#include "foundation/save/Validation.h"
#include "ship/rules/ShipModule.h"
#include "town/rules/GuideQuestData.h"

namespace Velmora {

namespace {

constexpr int kMostSavedQuests = 1000;

// Serves saving, loading and validating alike, so a kind that is missing here would be lost from
// saves without an error.
void ForEachKind(auto& saved, const auto& action) {
    action(saved._tradeQuests);
    action(saved._travelQuests);
    action(saved._craftQuest);
    action(saved._combatQuests);
    action(saved._upgradeQuests);
    action(saved._emptyQuests);
}

}  // namespace

const BaseGuideQuestData& GuideQuestManager::GetQuestDataById(int id) const {
    const auto found = std::ranges::find(_baseGuideQuestDatas, id, &BaseGuideQuestData::_id);
    if (found == _baseGuideQuestDatas.end()) throw Error("there is no guide quest {}", id);
    return **found;
}

GuideQuestManager::QuestList GuideQuestManager::InState(GuideQuestState state) const {
    // Copies the pointers, not the quests: callers may change the quests through it, while
    // starting or removing others leaves their list as it is.
    QuestList quests = _quests;
    std::erase_if(quests, [state](const auto& quest) { return quest->_state != state; });
    return quests;
}

bool GuideQuestManager::IsActiveOrCompleted(int id) const {
    // The ids cover quests that are done, paid or skipped, so only the running ones need a look at
    // the list.
    return Contains(_completedQuestIds, id) || Contains(GetAllQuestActive(), id, &BaseGuideQuest::_questId);
}

void GuideQuestManager::AddNewActiveQuest(const BaseGuideQuestData& baseGuideQuestData) {
    if (!_useGuideMissions || Contains(_completedQuestIds, baseGuideQuestData._id)) return;
    _quests.emplace_back(baseGuideQuestData.NewQuest())->_questId = baseGuideQuestData._id;
}

void GuideQuestManager::StartOnce(int id) {
    if (!IsActiveOrCompleted(id)) AddNewActiveQuest(GetQuestDataById(id));
}

void GuideQuestManager::SkipIfNotStarted(int id) {
    if (!IsActiveOrCompleted(id)) _completedQuestIds.push_back(id);
}

void GuideQuestManager::RemoveQuest(const BaseGuideQuest& quest) {
    // Copied first, because erasing may destroy the quest that `quest` refers to.
    const int id = quest._questId;
    // A quest that ran twice at once has two rows on the checklist, and only the first is paid.
    if (std::erase_if(_quests, [id](const auto& other) { return other->_questId == id; }) == 0) return;
    ShipModule::Current().GainGold(GetQuestDataById(id)._gold, true);
}

template <class Quest, class... Report>
void GuideQuestManager::Process(const Report&... report) {
    // The list is a copy, so a follow-up is not advanced by the report that started it.
    for (const auto& active : GetAllQuestActive()) {
        Quest* const quest = dynamic_cast<Quest*>(active.get());
        if (!quest) continue;
        // Throws if the definition is of another kind, which `Validate` rules out for saved
        // quests.
        const auto& data = dynamic_cast<const Quest::Data&>(GetQuestDataById(quest->_questId));
        if (quest->ProcessProgression(data, report...)) CompleteQuest(*quest, data);
    }
    _onQuestUpdate.Raise();
}

void GuideQuestManager::CompleteQuest(BaseGuideQuest& quest, const BaseGuideQuestData& data) {
    quest._state = GuideQuestState::Completed;
    // The id is recorded before the follow-ups start, so a quest that names itself among them is
    // not started again.
    _completedQuestIds.push_back(quest._questId);
    for (const BaseGuideQuestData* next : data._questToUnlock) AddNewActiveQuest(*next);
    Analytics::LogEvent(Analytics::kEventTutorialComplete);
}

void GuideQuestManager::ProcessTradeQuest(TradeActionType actionType, int quantity, ResourceType resourceType,
                                          PortNames port) {
    Process<TradeGuideQuest>(actionType, quantity, resourceType, port);
}

void GuideQuestManager::ProcessTravelQuest(PortNames port) {
    Process<TravelGuideQuest>(port);
}

void GuideQuestManager::ProcessCraftQuest(EquipmentType equipmentType, int quantity) {
    Process<CraftGuideQuest>(equipmentType, quantity);
}

void GuideQuestManager::ProcessCombatQuest(const std::string& questName, int quantity) {
    Process<CombatGuideQuest>(questName, quantity);
}

void GuideQuestManager::ProcessUpgradeQuest(ShipComponentType componentType) {
    Process<UpgradeGuideQuest>(componentType);
}

void GuideQuestManager::ProcessEmptyQuest(int quantity, int id) {
    Process<EmptyGuideQuest>(quantity, id);
}

GuideQuestManager::GuideQuestsSaveData GuideQuestManager::GetSaveData() const {
    GuideQuestsSaveData saved{._compltedQuests = _completedQuestIds};
    // Quests that are done but unpaid are saved too, with their state, so their gold can still be
    // collected after loading.
    ForEachKind(saved, [this]<class Quest>(std::vector<Quest>& list) {
        for (const auto& quest : _quests)
            if (const auto* ofKind = dynamic_cast<const Quest*>(quest.get())) list.push_back(*ofKind);
    });
    return saved;
}

void GuideQuestManager::Load(const GuideQuestsSaveData& progress) {
    _completedQuestIds = progress._compltedQuests;
    _quests.clear();
    // Adds the kinds one after another, so the order in which quests of different kinds were
    // started is not kept.
    ForEachKind(progress, [this]<class Quest>(const std::vector<Quest>& list) {
        for (const Quest& quest : list) _quests.push_back(std::make_shared<Quest>(quest));
    });
}

void GuideQuestManager::Validate(const GuideQuestsSaveData& progress) const {
    RequireRange("the number of completed guide quests", std::ssize(progress._compltedQuests), 0, kMostSavedQuests);
    ForEachKind(progress, [this]<class Quest>(const std::vector<Quest>& list) {
        RequireRange("the number of guide quests", std::ssize(list), 0, kMostSavedQuests);
        for (const Quest& quest : list) {
            RequireKnown("a guide quest's state", quest._state);
            RequireRange("a guide quest's progress", quest._currentProgress);
            // `NewQuest` makes a throwaway quest just to learn which kind the definition asks for.
            // An unknown id throws before that.
            if (!std::dynamic_pointer_cast<Quest>(GetQuestDataById(quest._questId).NewQuest()))
                throw Error("the guide quest {} is of another kind", quest._questId);
        }
    });
}

}  // namespace Velmora
