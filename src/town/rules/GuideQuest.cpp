/*
 * Advances one running quest by one report and says whether it is now done. Each
 * `ProcessProgression` matches the report with the quest's definition and uses `Count` for amounts
 * or `FinishIf` for a single deed. Neither changes `_state`, which is left to the caller.
 */
#include "town/rules/GuideQuest.h"

#include <algorithm>

#include "town/rules/GuideQuestData.h"

namespace Velmora {

bool BaseGuideQuest::Count(int quantity, const BaseGuideQuestData& data) {
    _currentProgress += quantity;
    return _currentProgress >= data._targetAmmount;
}

bool BaseGuideQuest::FinishIf(bool done) {
    if (done) _currentProgress = 1;
    return done;
}

bool TradeGuideQuest::ProcessProgression(const Data& data, TradeActionType action, int quantity, ResourceType resource,
                                         PortNames port) {
    if (resource != data._resource || port != data._port) return false;
    // The goal is tested before the clamp: with a target of 10 and 8 done, 5 more make 13, which
    // finishes the quest and is stored as 10, while 12 the other way make -4, stored as 0.
    const bool done = Count(action == data._actionType ? quantity : -quantity, data);
    _currentProgress = std::clamp(_currentProgress, 0, data._targetAmmount);
    return done;
}

bool TravelGuideQuest::ProcessProgression(const Data& data, PortNames port) {
    return FinishIf(port == data._targetPort);
}

bool CraftGuideQuest::ProcessProgression(const Data& data, EquipmentType type, int quantity) {
    return (data._anyEquipment || type == data._equipmentType) && Count(quantity, data);
}

bool CombatGuideQuest::ProcessProgression(const Data& data, const std::string& questName, int quantity) {
    return questName == data._targetQuestName && Count(quantity, data);
}

bool UpgradeGuideQuest::ProcessProgression(const Data& data, ShipComponentType component) {
    return FinishIf(component == data._shipComponentType);
}

bool EmptyGuideQuest::ProcessProgression(const Data& data, int quantity, int id) {
    return id == _questId && Count(quantity, data);
}

}  // namespace Velmora
