/*
 * Runs a day's encounter from the dice to the log. The zone's kinds are rolled in order until one
 * happens. Its outcome is then worked out from the ship's strength, gains and losses are applied
 * to the current ship, and an entry describing them is raised as an event. The game is saved once
 * that is done, and only on a day that had an encounter.
 */
#include "worldmap/rules/TravelEncountersManager.h"

#include "engine/data/Json.h"
#include "engine/platform/Random.h"
#include "foundation/services/PlayServices.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/trade/SO_TownResources.h"
#include "worldmap/rules/SO_Fog.h"

namespace Velmora {
namespace {

ShipModule& Ship() {
    return ShipModule::Current();
}

bool TravelEncounterChance(EncountersType encounterType, int chance) {
    // The roll starts at 1, so a chance of 0 or below never succeeds, which matters when gear
    // lowers it that far.
    if (Random::Range(1, 100) > chance) return false;
    if (encounterType == EncountersType::pirates) PlayServices::UnlockAchievement(achievement_dangerous_waters);
    return true;
}

// Each loss is a percentage of what there is, and gives the amount for the log.

int TakeShipDamage(int shipDamagePercentage) {
    // Read before the hit, because the logged amount is a share of the health the ship had then.
    // It is computed, not measured: 15 percent of 90 is logged as 13.
    const int before = Ship().CurrentHealth();
    Ship().TakeOverallDamage(static_cast<float>(shipDamagePercentage));
    return shipDamagePercentage * before / 100;
}

int LoseShipCrew(int crewPercentage) {
    // Rounds down, so a small crew can get off free: 10 percent of 9 is 0.
    const int lost = crewPercentage * Ship().Crew._currentCrew / 100;
    Ship().Crew.KillCrew(lost);
    return lost;
}

int LoseShipGold(int goldPercentage) {
    // The product is taken in 64 bits, since 30 percent of 100,000,000 gold passes through
    // 3,000,000,000, more than a 32-bit int holds. Fractions of a coin are dropped before and
    // after.
    const auto lost = static_cast<int>(std::int64_t{goldPercentage} * Truncate(Ship().Gold) / 100);
    Ship().ConsumeGold(lost);
    return lost;
}

/// All there is of one good.
ResultDebrisResource LoseResource() {
    ResourceCargo& cargo = Ship().Cargo();
    const std::vector<ResourceType> held = cargo.GetTypesOfAvailableResources();
    // An empty hold loses nothing, and there would be nothing to pick from below.
    if (held.empty()) return {};
    const ResourceType good = Random::Pick(held);
    const int amount = cargo.AvaibleResourcesOfType(good);
    cargo.UnloadResources(good, amount);
    return {good, amount};
}

void StartRepairQuest() {
    Ship()._guideQuestManager.StartOnce(GuideQuestManager::kRepairQuestId);
}

/// Stows the find, or sells it if not all of it fits.
DebrisEntryData Salvage(int day, ResultDebrisResource find) {
    DebrisEntryData entry;
    entry._day = day;
    // The test itself does the loading. On failure the whole find is sold, not just the part
    // without room.
    if (Ship().Cargo().LoadResources(find._resourceType, find._quantity)) {
        PlayServices::UnlockAchievement(achievement_lucky_find);
        PlayServices::IncrementAchivement(achievement_hoarder, find._quantity);
        entry._resourceType = find._resourceType;
        entry._quantity = find._quantity;
    } else {
        const int worth = find._quantity * Ship()._townResources->GetResourceTypeGlobalPrice(find._resourceType);
        // Five units at a price of 20 are worth 100; with a bonus of 10 the entry and the ship
        // both get 110. Type and quantity keep their defaults, which marks the entry as a sale.
        entry._gold = worth + Ship()._equipmentManager.BonusDebrisGold(worth);
        Ship().GainGold(entry._gold, true);
    }
    return entry;
}

}  // namespace

void TravelEncountersManager::OnRead(const Json& json) const {
    // Each outcome picks a name from its list and the result tables are used without a null check,
    // so gaps are caught here, when the data is read.
    if (_postiveEncounterPirateName.empty() || _neutralEncounterPirateName.empty() ||
        _negativeEncounterPirateName.empty() || !_encounterResultsManager)
        json.Fail("encounters need their result tables and a pirate's name for each outcome");
}

void TravelEncountersManager::TriggerZoneEncounterChance(int currentDayOfTravell, const SO_FogPiece* currentFogZone) {
    if (!currentFogZone) return;
    const ZoneEncountersData& zone = currentFogZone->_zoneEncountersData;
    // Each kind has its own roll, and the first success ends the day, so later kinds come up less
    // often than their chance says. With pirates at 20 and a storm at 50 behind them, the storm
    // strikes on about 40 days in 100. A kind listed twice is rolled twice.
    for (const OrderEncounterEvent kind : zone._orderEncounterEvent) {
        if (!TryEncounter(kind, currentDayOfTravell, zone)) continue;
        // Comes after the encounter, so the save holds its gains and losses.
        ShipModule::SaveData();
        return;
    }
}

bool TravelEncountersManager::TryEncounter(OrderEncounterEvent kind, int day, const ZoneEncountersData& zone) {
    const EquipmentManager& gear = Ship()._equipmentManager;
    switch (kind) {
        case OrderEncounterEvent::Pirates: {
            const int chance = zone._pirateEncounterData._chanceEventPerDay;
            // The gear's bonus is derived from the zone's chance and cut to whole percents: at 30,
            // a bonus of 4.7 leaves 26.
            const int avoided = Truncate(gear.BonusChanceToAvoidPirates(chance));
            if (!TravelEncounterChance(EncountersType::pirates, chance - avoided)) return false;
            PiratesEncounter(day, {zone._pirateEncounterData});
            return true;
        }
        case OrderEncounterEvent::Storm: {
            const int chance = zone._stormEncounterData._chanceEventPerDay;
            const int avoided = Truncate(gear.BonusChanceToAvoidStorm(chance));
            if (!TravelEncounterChance(EncountersType::storm, chance - avoided)) return false;
            StormEncounter(day, {zone._stormEncounterData});
            return true;
        }
        case OrderEncounterEvent::Debris: {
            const int chance = zone._debrisEncounterData._chanceEventPerDay;
            // Here the gear adds to the chance instead of lowering it.
            const int spotted = Truncate(gear.BonusChanceToEncounterDebris(chance));
            if (!TravelEncounterChance(EncountersType::debris, chance + spotted)) return false;
            DebrisEncounter(day, {zone._debrisEncounterData});
            return true;
        }
    }
    return false;
}

void TravelEncountersManager::PiratesEncounter(int day, const Pirates& pirates) {
    Ship()._journal.AddNewSubchapter(TravelSubchapter::Pirates);
    PiratesEntryData entry;
    entry._day = day;
    // Strengths are noted before any loss is applied, so the log shows the ship as it entered the
    // fight, with the same numbers that decide the result.
    entry._shipDamage = Ship().GetTotalDamage();
    entry._shipDefense = Ship().GetTotalDefense();
    entry._pirateDamage = pirates.PirateDamage();
    entry._pirateDefense = pirates.PirateDefense();
    entry._pirateEncounterResult =
        pirates.CalculateBattleResult(static_cast<float>(entry._shipDamage + entry._shipDefense),
                                      _encounterResultsManager->_piratesEncounterResults._resultStat);
    switch (entry._pirateEncounterResult) {
        case PirateEncounterResult::Good:
            return ExecuteGoodPiratesEncounter(entry, pirates._piratesEncounterData._gold);
        case PirateEncounterResult::Neutral: return ExecuteNeutralPiratesEncounter(entry);
        case PirateEncounterResult::Bad: return ExecuteBadPiratesEncounter(entry);
    }
}

void TravelEncountersManager::ExecuteGoodPiratesEncounter(PiratesEntryData entry, int gold) {
    Ship().GainGold(gold + Ship()._equipmentManager.BonusPirateEncounterGold(gold), true);
    // Log and achievement take the gold without the bonus: for 50 with a bonus of 5, the ship
    // gains 55 and the entry says 50.
    entry._changedGold = gold;
    entry._pirateName = Random::Pick(_postiveEncounterPirateName);
    Register(std::move(entry));
    PlayServices::IncrementAchivement(achievement_their_own_medicine, gold);
}

void TravelEncountersManager::ExecuteNeutralPiratesEncounter(PiratesEntryData entry) {
    const ConsequenceEncounter& losses = _encounterResultsManager->_piratesEncounterResults._neutralResults;
    entry._lostHp = TakeShipDamage(losses._shipDamage);
    entry._lostCrew = LoseShipCrew(losses._crewDamage);
    entry._pirateName = Random::Pick(_neutralEncounterPirateName);
    // The entry is moved away here, so each field must be filled in before.
    Register(std::move(entry));
    StartRepairQuest();
}

void TravelEncountersManager::ExecuteBadPiratesEncounter(PiratesEntryData entry) {
    const PirateBadResults& losses = _encounterResultsManager->_piratesEncounterResults._badResults;
    entry._lostHp = TakeShipDamage(losses._shipDamage);
    entry._lostCrew = LoseShipCrew(losses._crewDamage);
    entry._changedGold = LoseShipGold(losses._goldLost);
    entry._resourceLost = LoseResource();
    entry._pirateName = Random::Pick(_negativeEncounterPirateName);
    Register(std::move(entry));
}

void TravelEncountersManager::StormEncounter(int day, const Storm& storm) {
    StartRepairQuest();
    const StormEncounterResults& table = _encounterResultsManager->_stormEncounterResults;
    const StormEncounterResult result =
        storm.CalculateStormConsequencesResult(static_cast<float>(Ship().GetTotalDefense()), table._resultStat);
    // Indexed by the outcome's value, so this order must match that of StormEncounterResult: Bad,
    // ReallyBad, Worst.
    const std::array consequences{table._badResults, table._reallyBadResults, table._worstResults};
    ExecuteStormEncounter(day, consequences.at(static_cast<size_t>(result)), result);
    if (result == StormEncounterResult::Bad) PlayServices::UnlockAchievement(achievement_that_was_scary);
}

void TravelEncountersManager::ExecuteStormEncounter(int day, const ConsequenceEncounter& consequence,
                                                    StormEncounterResult result) {
    StormEntryData entry;
    entry._day = day;
    entry._lostCrew = LoseShipCrew(consequence._crewDamage);
    entry._lostHealth = TakeShipDamage(consequence._shipDamage);
    entry._stormEncounterResult = result;
    Register(entry);
    Ship()._journal.AddNewSubchapter(TravelSubchapter::Storms);
}

void TravelEncountersManager::DebrisEncounter(int day, const Debris& debris) {
    const ResultDebrisResource find = debris.GetRandomizedDebrisResource();
    // A find of no type is neither stowed nor logged, yet the journal still gets its subchapter
    // and the day's encounter is used up.
    if (find._resourceType != ResourceType::None) Register(Salvage(day, find));
    Ship()._journal.AddNewSubchapter(TravelSubchapter::Debris);
}

}  // namespace Velmora
