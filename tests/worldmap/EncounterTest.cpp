/*
 * Checks what pirates, storms and debris do to the ship's hull, crew, gold and cargo. The fixture
 * loads its own encounter tables and hooks the manager's event, so that each registered encounter
 * lands in a log. Meet then plays one day in a made-up zone and hands back the single entry, which
 * the tests compare with the state of the ship. Damage figures in the tables are percentages of
 * what the ship has.
 */
#include <gtest/gtest.h>

#include <set>

#include "ship/rules/trade/SO_TownResources.h"
#include "support/Voyager.h"
#include "worldmap/rules/SO_Fog.h"
#include "worldmap/rules/TravelEncountersManager.h"

namespace Velmora {
namespace {

using Kind = OrderEncounterEvent;

/// Days at sea one at a time, with tables of the test's own and a captain whose gear changes nothing.
class Encounters : public testing::Test, public Voyager {
protected:
    Encounters() {
        Open(R"({ "TravelEncountersManager": {
            "postiveEncounterPirateName": ["A", "B", "C"], "neutralEncounterPirateName": ["Even"],
            "negativeEncounterPirateName": ["Dread"], "encounterResultsManager": {
              "piratesEncounterResults": { "resultStat": { "minValue": -20, "maxValue": 20 },
                "neutralResults": { "shipDamage": 10, "crewDamage": 20 },
                "badResults": { "shipDamage": 30, "crewDamage": 40, "goldLost": 50 } },
              "stormEncounterResults": { "worstResults": { "shipDamage": 50, "crewDamage": 10 } } } } })");
        ship.Crew._currentCrew = 50;
        ship._equipmentManager._luckPointPercentage = ship._equipmentManager._seamanshipPointPercentage = 0;
        TravelEncountersManager::Instance()->onEncounterRegistred.Set(
            TravelEncountersManager::Instance(), [this](const EncounterEntry& entry) { log.push_back(entry); });
    }

    template <class Entry>
    Entry Meet(const ZoneEncountersData& sea) {
        SO_FogPiece zone;
        zone._zoneEncountersData = sea;
        log.clear();
        TravelEncountersManager::Instance()->TriggerZoneEncounterChance(3, &zone);
        EXPECT_EQ(log.size(), 1u);
        // Returned by value because the next Meet clears the log. A day without an encounter, or
        // one of another kind, throws here instead of returning a wrong entry.
        return dynamic_cast<const Entry&>(*log.at(0));
    }

    PiratesEntryData MeetPirates(int strength) {
        return Meet<PiratesEntryData>({._pirateEncounterData = {99, strength, 0, 100}});
    }

    bool IsAskedToRepair() const {
        return ship._guideQuestManager.IsActiveOrCompleted(GuideQuestManager::kRepairQuestId);
    }

    std::vector<EncounterEntry> log;
    // Member initialisers run before the constructor's body, so gold and health hold the values
    // that Voyager starts with.
    const float gold = ship.Gold;
    const int health = ship.CurrentHealth();
};

TEST(Strength, FallsInABandByItsLeadInPercent) {
    using enum StormEncounterResult;
    // The lead is a percentage of the weaker side, and both ends of the band belong to it. 127
    // against 100 is a lead of 27 either way round and falls outside, though 27 of 127 would be
    // only 21. A ship of strength zero gets the worst result even against a storm of zero.
    const struct {
        float ship;
        int storm;
        StormEncounterResult result;
    } cases[] = {{100, 100, ReallyBad}, {125, 100, ReallyBad}, {127, 100, Bad}, {100, 125, ReallyBad},
                 {100, 127, Worst},     {0, 100, Worst},       {0, 0, Worst},   {10, 0, Bad}};
    for (const auto [ship, storm, result] : cases)
        EXPECT_EQ(Storm({0, storm}).CalculateStormConsequencesResult(ship, {-25, 25}), result) << ship << ":" << storm;
}

TEST_F(Encounters, BeatenPiratesPayAndMayBearAnyName) {
    std::set<std::string> names;
    // If names are drawn evenly, the chance that 40 fights miss one of the three is about 3 in 10
    // million.
    for (int i = 0; i < 40; ++i) names.insert(MeetPirates(1)._pirateName);
    EXPECT_EQ(names, (std::set<std::string>{"A", "B", "C"}));
    EXPECT_EQ(ship.Gold, gold + 40 * 100);
    EXPECT_EQ(ship.CurrentHealth(), health);
    EXPECT_TRUE(ship._journal.CheckSubchapterUnlocked(TravelSubchapter::Pirates));
}

TEST_F(Encounters, AnEvenFightCostsHullAndCrew) {
    // Equal strength is a lead of 0, inside the band from -20 to 20. The neutral results then cost
    // a tenth of the hull and 20 percent of the 50 crew, which is the closing 10.
    const PiratesEntryData entry = MeetPirates(ship.GetTotalDamage() + ship.GetTotalDefense());
    EXPECT_EQ(entry.ToString(), fmt::format("PiratesEntryData 3 {} 0 10", health / 10));
    EXPECT_NEAR(ship.CurrentHealth(), health - entry._lostHp, 5);
    EXPECT_EQ(ship.Crew._currentCrew, 40);
    EXPECT_EQ(ship.Gold, gold);
    EXPECT_TRUE(IsAskedToRepair());
}

TEST_F(Encounters, VictoriousPiratesTakeGoldAndAllOfOneGood) {
    ship.Cargo().LoadResources(ResourceType::Iron, 20);
    // The bad results take 40 percent of the 50 crew, leaving 30, and half of the gold.
    const PiratesEntryData entry = MeetPirates(1000);
    EXPECT_EQ(entry._pirateEncounterResult, PirateEncounterResult::Bad);
    EXPECT_EQ(entry._resourceLost._quantity, 20);
    EXPECT_EQ(ship.Cargo().GetTotalOcupiedSpace(), 0);
    EXPECT_EQ(ship.Gold, gold / 2);
    EXPECT_EQ(ship.Crew._currentCrew, 30);
    // The hold is empty by now, so a second defeat finds no good to take.
    EXPECT_EQ(MeetPirates(1000)._resourceLost._resourceType, ResourceType::None);
}

TEST_F(Encounters, TheFirstKindThatSucceedsEndsTheDay) {
    // Debris comes first but has a zero where the others have 99, so the storm is next and the
    // pirates are not reached. It costs 10 percent of 50 crew and half of the hull.
    const auto entry = Meet<StormEntryData>({{Kind::Debris, Kind::Storm, Kind::Pirates}, {99, 1, 1}, {99, 1000}, {0}});
    EXPECT_EQ(entry.ToString(), fmt::format("StormEntryData 3 5 {}", health / 2));
    EXPECT_TRUE(IsAskedToRepair());

    log.clear();
    // Without a zone the day passes and nothing is registered.
    TravelEncountersManager::Instance()->TriggerZoneEncounterChance(1, nullptr);
    EXPECT_TRUE(log.empty());
}

TEST_F(Encounters, DebrisThatDoesNotFitIsSold) {
    const ZoneEncountersData sea{{Kind::Debris}, {}, {}, {99, {ResourceType::Gems}, 2}};
    EXPECT_EQ(Meet<DebrisEntryData>(sea).ToString(), "DebrisEntryData 3 Gems 1");
    // Fills the hold to the last gem, so the next find has no room and is paid out at the global
    // price. The first find added no gold.
    ship.Cargo().LoadResources(ResourceType::Gems, ship.Cargo().GetAvailableSpaceForType(ResourceType::Gems));
    const int price = ship._townResources->GetResourceTypeGlobalPrice(ResourceType::Gems);
    EXPECT_EQ(Meet<DebrisEntryData>(sea)._gold, price);
    EXPECT_EQ(ship.Gold, gold + static_cast<float>(price));
}

}  // namespace
}  // namespace Velmora
