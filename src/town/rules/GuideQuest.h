#pragma once

#include <string>

#include "engine/data/Fields.h"
#include "items/rules/ItemIds.h"

namespace Velmora {

enum class PortNames;
enum class ResourceType;
enum class ShipComponentType;
class BaseGuideQuestData;
class CombatGuideQuestData;
class CraftGuideQuestData;
class TradeGuideQuestData;
class TravelGuideQuestData;
class UpgradeGuideQuestData;

enum class TradeActionType { Sell, Buy };

enum class GuideQuestState { Active, Completed };

/// A guide quest that is running, or done and not yet paid. Each kind's `ProcessProgression` takes its definition and
/// a report of what the player did, and says whether the quest is now done.
class BaseGuideQuest {
public:
    virtual ~BaseGuideQuest() = default;

    VELMORA_FIELDS(_questId, _currentProgress, _state)

    int _questId = 0;
    int _currentProgress = 0;
    GuideQuestState _state = GuideQuestState::Active;

protected:
    bool Count(int quantity, const BaseGuideQuestData& data);
    /// For a quest that is done in one go, whatever its target.
    bool FinishIf(bool done);
};

struct TradeGuideQuest final : BaseGuideQuest {
    using Data = TradeGuideQuestData;
    /// Trading the other way counts backward, so buying and selling in turn gets nowhere.
    bool ProcessProgression(const Data& data, TradeActionType action, int quantity, ResourceType resource,
                            PortNames port);
};

struct TravelGuideQuest final : BaseGuideQuest {
    using Data = TravelGuideQuestData;
    bool ProcessProgression(const Data& data, PortNames port);
};

struct CraftGuideQuest final : BaseGuideQuest {
    using Data = CraftGuideQuestData;
    bool ProcessProgression(const Data& data, EquipmentType type, int quantity);
};

struct CombatGuideQuest final : BaseGuideQuest {
    using Data = CombatGuideQuestData;
    bool ProcessProgression(const Data& data, const std::string& questName, int quantity);
};

struct UpgradeGuideQuest final : BaseGuideQuest {
    using Data = UpgradeGuideQuestData;
    bool ProcessProgression(const Data& data, ShipComponentType component);
};

struct EmptyGuideQuest final : BaseGuideQuest {
    using Data = BaseGuideQuestData;
    bool ProcessProgression(const Data& data, int quantity, int id);
};

}  // namespace Velmora
