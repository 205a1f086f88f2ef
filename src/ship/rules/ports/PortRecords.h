#pragma once

#include <string>
#include <vector>

#include "ship/rules/trade/TownResource.h"
#include "worldmap/rules/FogData.h"

namespace Velmora {

struct TownPopulationSaveData {
    VELMORA_FIELDS(_currentPopulation)

    /// The pool from which the tavern hires crew.
    int _currentPopulation = 0;
};

struct TownPopulation : TownPopulationSaveData {
    void IncreasePopulation(int days);
    /// Brings the population down to its maximum.
    void MaximumTownChanced();

    VELMORA_FIELDS_WITH(TownPopulationSaveData, _maximumCapacityPopulation, _birthRatePopulation)

    int _maximumCapacityPopulation = 0;
    int _birthRatePopulation = 0;  ///< People a day.
};

enum class QuestProgression { Uncompleted, Completed };

/// The state of each of a port's tavern quests, in board order.
struct TownQuestProgress {
    QuestProgression& operator[](int questIndex) { return _questsProgress.at(questIndex); }
    QuestProgression& LastQuest() { return _questsProgress.at(_questsProgress.size() - 1); }

    VELMORA_FIELDS(_questsProgress)

    std::vector<QuestProgression> _questsProgress;
};

struct PortBalanceData {
    VELMORA_FIELDS(_npcCommercialQuestName, _id, _description, _mapDificulty, _townPopulation, _townQuestProgress)

    std::string _npcCommercialQuestName;
    PortNames _id = PortNames::None;
    std::string _description;
    MapPartDifficulty _mapDificulty = MapPartDifficulty::None;
    TownPopulation _townPopulation;
    TownQuestProgress _townQuestProgress;
};

struct PortSaveData {
    /// Throws an `Error` for a record that no game could have written.
    void Validate() const;

    VELMORA_FIELDS(_visited, _portNewCommercialQuestCooldown, _questsCompleted, _id, _townPopulation, _townResources,
                   _townQuestProgress)

    bool _visited = false;
    /// Days until the port may offer another contract.
    int _portNewCommercialQuestCooldown = 0;
    int _questsCompleted = 0;
    /// For whoever reads the file: loading goes by position.
    PortNames _id{};
    TownPopulationSaveData _townPopulation;
    std::vector<ResourceTownSaveData> _townResources;
    TownQuestProgress _townQuestProgress;
};

}  // namespace Velmora
