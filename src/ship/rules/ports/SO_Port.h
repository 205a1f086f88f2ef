/*
 * Joins one port's map record with the quests on its tavern board and the scene of its town, as
 * one asset.
 */
#pragma once

#include "engine/data/Asset.h"
#include "foundation/flow/Scenes.h"
#include "ship/rules/ports/PortMapData.h"

namespace Velmora {

class QuestData;

class SO_Port final : public Asset {
public:
    VELMORA_FIELDS(_portMapData, _availableQuests, _townScene)

    PortMapData _portMapData;
    /// The tavern's quests, in board order.
    std::vector<QuestData*> _availableQuests;
    TownID _townScene = TownID::None;
};

}  // namespace Velmora
