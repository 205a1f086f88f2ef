/*
 * Carries a trade contract from offer to end. An offer made for the docked port waits in
 * _questToAccept, moves to _activeQuests when accepted, and leaves by delivery or by running out
 * of time. Declining, delivering and overrunning each start a cooldown on a port, and no new offer
 * is made there until it has run down. The lookups return pointers into these two lists, so a
 * result must not be kept across a call that changes them.
 */
#include "town/rules/ComercialQuestManager.h"

#include "engine/core/Lists.h"
#include "engine/platform/Random.h"
#include "foundation/save/Validation.h"
#include "foundation/services/PlayServices.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/ports/SO_WorldMapPortsBalance.h"
#include "worldmap/rules/SO_Fog.h"

namespace Velmora {

namespace {

/// Below the threshold a port asks for an amount from `min` up to but not including `max`.
struct Shortage {
    ResourceRarity rarity;
    int threshold, min, max;
};
constexpr Shortage kShortages[] = {
    {ResourceRarity::Common, 20, 25, 45},
    {ResourceRarity::Rare, 15, 20, 35},
    {ResourceRarity::Exotic, 10, 15, 25},
};

// Returns null if the port has no entry. Otherwise the pointer leads into the vector and is good
// only until that vector changes.
const ComercialQuestData* FirstOfPort(const std::vector<ComercialQuestData>& quests, PortNames port) {
    const auto found = std::ranges::find(quests, port, &ComercialQuestData::_currentPort);
    return found == quests.end() ? nullptr : &*found;
}

// Lets a null quest through as null, so the lookups below can be chained without a test in
// between.
const ComercialQuestData* IfItWants(const ComercialQuestData* quest, ResourceType type) {
    return quest && quest->_wantedResource == type ? quest : nullptr;
}

void StartCooldown(PortMapData& port) {
    port._save._portNewCommercialQuestCooldown = Random::Range(ComercialQuestManager::kCommercialQuestTimeoutMin,
                                                               ComercialQuestManager::kCommercialQuestTimeoutMax);
}

}  // namespace

// A common good with a stock of 12 is below 20, so the port asks for 25 to 44. At or above the
// threshold the percentage is added to the stock instead: 33 with 10 percent gives 33 + 3 = 36, as
// the division drops the fraction.
int RandomQuestData::HandleCommercialQuestWantedQuantity(int amount, ResourceRarity resourceRarity) const {
    for (const auto& [rarity, threshold, min, max] : kShortages)
        if (rarity == resourceRarity && amount < threshold) return Random::Range(min, max);
    return amount + amount * _procentualAdded / 100;
}

bool ComercialQuestManager::AttemptToGenerateQuest(const ShipModule& ship) {
    const PortMapData& port = ship.DockedPort();
    // This port never gets a contract, and an offer already waiting for it is removed.
    if (port.ID() == PortNames::Central_Meridian) {
        std::erase_if(_questToAccept, [&](const ComercialQuestData& offer) { return offer._currentPort == port.ID(); });
        return false;
    }
    if (CheckIfTownHasQuest(port.ID()) || port._save._portNewCommercialQuestCooldown > 0) return false;

    const std::vector<ResourceType> pool = ResourcePool();
    // Picking needs at least one good, so while no zone is open there is no offer.
    if (pool.empty()) return false;
    _questToAccept.push_back(GenerateComercialQuest(port, Random::Pick(pool), ship.days));
    return true;
}

// Zones add up as the fog clears: with counts of 1, 3 and 6 and four sectors open, the goods of
// the first two are in the pool.
std::vector<ResourceType> ComercialQuestManager::ResourcePool() const {
    const int openPieces = SO_Fog::Instance().CheckSectorsUnlocked();
    std::vector<ResourceType> pool;
    for (const UnlockedResourceZone& zone : _unlockedResourceZones)
        if (zone._zoneCount <= openPieces) Append(pool, zone._resources);
    return pool;
}

ComercialQuestData ComercialQuestManager::GenerateComercialQuest(const PortMapData& port, ResourceType resourceType,
                                                                 int startDate) const {
    const int price = Truncate(port.GetLocalPriceForSpecificResource(resourceType));
    const int quantity = _data->HandleCommercialQuestWantedQuantity(port.GetStockOfSpecificResource(resourceType),
                                                                    port.GetResourceRarity(resourceType));
    // The deadline and the reward both follow from the quantity. For 31 units at a price of 7 it
    // is 15 days and 2 * 7 * 31 = 434 gold; the constructor then derives a bonus of 173 gold for
    // the first 5 days.
    const int days = quantity / 2;
    std::string text =
        fmt::format("{} in {} wants you to deliver <color=#044B02>{} {}</color> to him, in the next {} days.",
                    port._balance._npcCommercialQuestName, port._name, quantity, EnumName(resourceType), days);
    return {std::move(text), port.ID(), port._name, resourceType, quantity, days, 2 * price * quantity, startDate};
}

bool ComercialQuestManager::UpdateQuestTimers(int currentDay) {
    // A contract that ends on day 20 is still open on day 20 and overdue on day 21. One is removed
    // per call, so clearing several takes repeated calls until the result is false.
    const auto overdue = std::ranges::find_if(
        _activeQuests, [currentDay](const ComercialQuestData& quest) { return quest._endDate < currentDay; });
    if (overdue == _activeQuests.end()) return false;
    // Must come before the erase, which invalidates the iterator. The port is used without a test
    // for null, which relies on the rule in Validate that every contract names a known port.
    StartCooldown(ShipModule::Current()._worldMapPorts->GetPortById(overdue->_currentPort)->_portMapData);
    _activeQuests.erase(overdue);
    return true;
}

// The contract becomes active only if its port still has an offer. It is taken by value, so it
// stays valid when the offers, one of which the caller may have passed, are cleared.
void ComercialQuestManager::AcceptQuest(ComercialQuestData quest) {
    if (OfferOf(quest._currentPort)) {
        _activeQuests.push_back(std::move(quest));
        _questToAccept.clear();
    }
    ShipModule::SaveData();
}

void ComercialQuestManager::DeclineQuest(ShipModule& ship) {
    _questToAccept.clear();
    StartCooldown(ship.DockedPort());
    ShipModule::SaveData();
}

// The quest is a copy because a caller may pass one of `_activeQuests`, which this erases.
bool ComercialQuestManager::AttemptToComplete(ComercialQuestData quest,  // NOLINT(performance-unnecessary-value-param)
                                              ShipModule& ship) {
    ShipModule::SaveData();
    // The contract must equal an active one in every field, and the hold must carry the full
    // quantity; there is no part delivery.
    if (!Contains(_activeQuests, quest) ||
        ship.Cargo().AvaibleResourcesOfType(quest._wantedResource) < quest._wantedQuantity)
        return false;
    ship.Cargo().UnloadResources(quest._wantedResource, quest._wantedQuantity);
    // With a start on day 10 and a bonus time of 5 days, day 15 still pays 434 + 173 = 607, and
    // day 16 pays 434.
    ship.GainGold(quest.PayOn(ship.days), true);
    std::erase(_activeQuests, quest);
    StartCooldown(ship.DockedPort());
    PlayServices::IncrementAchivementOneStep(achievement_trustworthy);
    return true;
}

const ComercialQuestData* ComercialQuestManager::ActiveQuestOf(PortNames portName) const {
    return FirstOfPort(_activeQuests, portName);
}

const ComercialQuestData* ComercialQuestManager::OfferOf(PortNames portName) const {
    return FirstOfPort(_questToAccept, portName);
}

// Null means either that the port has no active contract or that its contract wants another good.
const ComercialQuestData* ComercialQuestManager::GetComercialQuest(PortNames portName, ResourceType type) const {
    return IfItWants(ActiveQuestOf(portName), type);
}

const ComercialQuestData* ComercialQuestManager::GetComercialQuestInactive(PortNames portName,
                                                                           ResourceType type) const {
    return IfItWants(OfferOf(portName), type);
}

// Allows at most as many contracts as there are ports, and throws at the first contract for an
// unknown port.
void ComercialQuestManager::Validate(const std::vector<ComercialQuestData>& quests) {
    const SO_WorldMapPortsBalance& ports = *ShipModule::Current()._worldMapPorts;
    RequireRange("the number of contracts", std::ssize(quests), 0, std::ssize(ports._portsListData));
    for (const ComercialQuestData& quest : quests) {
        if (!ports.GetPortById(quest._currentPort)) throw Error("a contract is for an unknown port");
        RequireKnown("a contract's good", quest._wantedResource);
        for (const int figure : {quest._wantedQuantity, quest._timeToComplete, quest._goldReward, quest._bonusGold,
                                 quest._bonusTimeForComplete, quest._startDate, quest._endDate})
            RequireRange("a contract's figure", figure);
    }
}

}  // namespace Velmora
