#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "ship/rules/ports/PortNames.h"
#include "town/rules/GuideQuest.h"

namespace Velmora {

/// A small mission that teaches the game. One of exactly this class counts whatever is reported under its number.
class BaseGuideQuestData : public Asset {
public:
    /// A running quest of the matching kind, which has no number yet.
    virtual std::shared_ptr<BaseGuideQuest> NewQuest() const { return std::make_shared<EmptyGuideQuest>(); }
    /// The port that `{port}` in the message stands for.
    virtual PortNames NamedPort() const { return PortNames::None; }

    VELMORA_FIELDS(_message, _targetAmmount, _id, _questToUnlock, _gold)

    /// `{port}` stands for the name that the quest's port has now, which the captain may have changed.
    std::string _message;
    int _targetAmmount = 0;
    /// What saves and code know it by.
    int _id = 0;
    /// Started when this one is completed.
    std::vector<BaseGuideQuestData*> _questToUnlock;
    int _gold = 0;
};

template <class Quest>
class GuideQuestKind : public BaseGuideQuestData {
public:
    std::shared_ptr<BaseGuideQuest> NewQuest() const override { return std::make_shared<Quest>(); }
};

class TradeGuideQuestData final : public GuideQuestKind<TradeGuideQuest> {
public:
    PortNames NamedPort() const override { return _port; }

    VELMORA_FIELDS_WITH(BaseGuideQuestData, _actionType, _port, _resource)

    TradeActionType _actionType = TradeActionType::Sell;
    PortNames _port{};
    ResourceType _resource{};
};

class TravelGuideQuestData final : public GuideQuestKind<TravelGuideQuest> {
public:
    PortNames NamedPort() const override { return _targetPort; }

    VELMORA_FIELDS_WITH(BaseGuideQuestData, _targetPort)

    PortNames _targetPort{};
};

class CraftGuideQuestData final : public GuideQuestKind<CraftGuideQuest> {
public:
    VELMORA_FIELDS_WITH(BaseGuideQuestData, _equipmentType, _anyEquipment)

    EquipmentType _equipmentType = EquipmentType::Hat;
    bool _anyEquipment = false;
};

class CombatGuideQuestData final : public GuideQuestKind<CombatGuideQuest> {
public:
    VELMORA_FIELDS_WITH(BaseGuideQuestData, _targetQuestName)

    /// The name of the level to win.
    std::string _targetQuestName;
};

class UpgradeGuideQuestData final : public GuideQuestKind<UpgradeGuideQuest> {
public:
    VELMORA_FIELDS_WITH(BaseGuideQuestData, _shipComponentType)

    ShipComponentType _shipComponentType{};
};

}  // namespace Velmora
