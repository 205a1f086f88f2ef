/*
 * Grows a town's population a day at a time up to its maximum, and checks a saved port record
 * field by field before the game relies on it.
 */
#include "ship/rules/ports/PortRecords.h"

#include <algorithm>

#include "foundation/save/Validation.h"

namespace Velmora {
namespace {

constexpr int kLargestStock = 1000;
constexpr int kMostQuests = 100;

}  // namespace

void TownPopulation::IncreasePopulation(int days) {
    // With 95 people, a maximum of 100 and 3 births a day, three days give 98, 100 and 100: the
    // second reaches 101 and is cut back.
    for (int day = 0; day < days; ++day) {
        if (_currentPopulation < _maximumCapacityPopulation) _currentPopulation += _birthRatePopulation;
        MaximumTownChanced();
    }
}

void TownPopulation::MaximumTownChanced() {
    _currentPopulation = std::min(_currentPopulation, _maximumCapacityPopulation);
}

void PortSaveData::Validate() const {
    RequireRange("a contract cooldown", _portNewCommercialQuestCooldown);
    RequireRange("a port's count of completed quests", _questsCompleted, 0, kMostQuests);
    RequireRange("a port's number of quests", std::ssize(_townQuestProgress._questsProgress), 0, kMostQuests);
    for (const QuestProgression state : _townQuestProgress._questsProgress) RequireKnown("a quest's state", state);
    RequireRange("a population", _townPopulation._currentPopulation);
    // An empty market passes. Any other must match `kGoods` in length and order, because the
    // economy pairs goods with town rules by position.
    if (!_townResources.empty() && !std::ranges::equal(_townResources, kGoods, {}, &ResourceTownSaveData::_type))
        throw Error("a market does not list the goods in order");
    for (const ResourceTownSaveData& good : _townResources) {
        RequireKnown("a rarity", good._rarity);
        RequireRange("a stock", good._stock, -kLargestStock, kLargestStock);
        // The wait keeps falling below zero while a batch does not fit the market, so negative
        // values are normal here.
        RequireRange("a wait for production", good._daysLeftUntillProduction, -kLargestSavedCount);
    }
}

}  // namespace Velmora
