/*
 * Tests voyages from the rules for days and cost up to whole journeys across the map. The first
 * two tests call the rules with plain numbers. The others set sail in a running game, let time
 * pass and look at the ship, the route and the log of encounters. Some then reload the game, which
 * shows what was saved and not just what was in memory.
 */
#include <gtest/gtest.h>

#include "engine/render/LineView.h"
#include "engine/render/SpriteView.h"
#include "ship/rules/parts/IShipPart.h"
#include "ship/rules/ports/SO_Port.h"
#include "support/Voyager.h"
#include "worldmap/fog/FogZonesController.h"
#include "worldmap/rules/SO_Fog.h"
#include "worldmap/rules/VoyageRules.h"
#include "worldmap/sailing/WorldMapPortsManager.h"

namespace Velmora {
namespace {

// Brings one rope for a day with an encounter, so the rope in the hold can be used to count those
// days.
const ZoneEncountersData kDebrisEveryDay{._orderEncounterEvent = {OrderEncounterEvent::Debris},
                                         ._debrisEncounterData = {99, {ResourceType::Rope}, 1}};

TEST(Voyage, SailsAndCrewShortenIt) {
    // The second and third cases differ in the crew alone: 85 hands save a day over 35. A distance
    // of 0 takes no days, whatever the crew.
    const struct {
        float distance;
        int crew, speed, days;
    } cases[] = {{10.9f, 0, 4, 10}, {10, 85, 4, 8}, {10, 35, 4, 9}, {20, 85, 11, 9}, {100, 84, 10, 51}, {0, 85, 4, 0}};
    for (const auto [distance, crew, speed, days] : cases)
        EXPECT_EQ(VoyageRules::DaysFor(distance, crew, speed), days) << distance << " with " << crew;
}

TEST(Voyage, WagesAreCutToWholeCoinsBeforeTheDaysAreCounted) {
    Voyager game;
    game.ship.Crew._currentCrew = 35;
    game.ship._equipmentManager._charismaPointPercentage = 0;
    // Half a coin for each of 35 hands is 17.5 a day, cut to 17. Four days then cost 4 * 27 = 108,
    // where cutting only at the end would give 110. Charisma is set to zero to keep it out of the
    // sum.
    EXPECT_EQ(VoyageRules::CostOf(4, 10, 0.5f, game.ship), 4 * (10 + 17));
}

TEST(Voyage, RollsEveryDayButTheLastAndSavesTheArrival) {
    Voyager game;
    Voyager::SetEncounters(kDebrisEveryDay);
    PortMapData& goal = Assets::Load<SO_Port>("ship/Ports/Porto_Luff")._portMapData;
    goal._save._portNewCommercialQuestCooldown = 20;
    const int firstDay = game.ship.days;
    const float gold = game.ship.Gold;

    game.SetSail(PortNames::Porto_Luff);
    const int days = Voyager::Sailing()._daysToTravel, price = Voyager::Sailing().GetTravelCost(days);
    ASSERT_GE(days, 3);
    game.Run(0.5f);
    EXPECT_GT(game.Get<LineView>("Route").points.size(), 2u) << "the route bends round the island";
    EXPECT_FALSE(Voyager::Sailing()._readyForNewTravel);
    game.AwaitArrival();

    const auto log = FindComponent<WorldMapPortsManager>()->_encounterRegestry._encounterEntryData;
    // The day of arrival brings no encounter, so a voyage of four days logs days 1, 2 and 3.
    ASSERT_EQ(std::ssize(log), days - 1);
    for (int day = 1; day < days; ++day) EXPECT_EQ(log[day - 1]->_day, day);
    game.Run(1.5f);
    EXPECT_TRUE(game.Get<LineView>("Route").points.empty());
    EXPECT_FALSE(Voyager::Sailing().IsTravelling());
    EXPECT_FALSE(Voyager::Sailing().Owner().Find("Icon")->IsActive());

    // What follows is read from the save made on arrival. A voyage of four days moves the calendar
    // by 3 and brings 3 ropes, but takes 4 off the quest's cooldown.
    game.Reload();
    EXPECT_EQ(game.ship.PortDocked, PortNames::Porto_Luff);
    EXPECT_EQ(game.ship.days, firstDay + days - 1);
    EXPECT_EQ(game.ship.Gold, gold - static_cast<float>(price));
    EXPECT_EQ(game.ship.Cargo().AvaibleResourcesOfType(ResourceType::Rope), days - 1);
    EXPECT_EQ(goal._save._portNewCommercialQuestCooldown, 20 - days);
    EXPECT_TRUE(goal._save._visited);
}

TEST(Voyage, NeedsNineHandsAndThreeTenthsOfTheHull) {
    const struct {
        int crew, hullTenths;
        bool sails;
    } cases[] = {{8, 10, false}, {9, 10, true}, {85, 3, true}, {85, 2, false}};
    // Tries each limit from both sides while the other is met: 8 and 9 hands with a whole hull,
    // then 3 and 2 tenths of the hull with 85 hands.
    for (const auto [crew, hullTenths, sails] : cases) {
        Voyager game;
        game.ship.Crew._currentCrew = crew;
        // Gives every part the same share of its health, so the ship's total is that share however
        // the parts are weighted.
        for (IShipPart* part : game.ship.ShipComponets.Parts())
            part->status._currentHp = part->GetPartMaxHp() * hullTenths / 10;
        ASSERT_NEAR(game.ship.GetShipHealthPercentage(), hullTenths * 10.0f, 0.001f);
        game.SetSail(PortNames::Porto_Luff);
        game.Run(0.5f);
        EXPECT_EQ(Voyager::Sailing().IsTravelling(), sails) << crew << " hands, hull at " << hullTenths << "/10";
    }
}

TEST(Voyage, LeftAtSeaResumesInThePortOfOrigin) {
    Voyager game;
    Voyager::SetEncounters(kDebrisEveryDay);
    const float gold = game.ship.Gold;
    game.SetSail(PortNames::Porto_Luff);
    // Long enough for a first encounter, yet too short to arrive. After the reload the ship is
    // back where it started, but the fare stays paid and the rope stays in the hold.
    game.Run(1.5f);
    ASSERT_TRUE(Voyager::Sailing().IsTravelling());

    game.Reload();
    EXPECT_EQ(game.ship.PortDocked, PortNames::Central_Meridian);
    EXPECT_LT(game.ship.Gold, gold);
    EXPECT_GT(game.ship.Cargo().AvaibleResourcesOfType(ResourceType::Rope), 0);
}

TEST(Voyage, MeetsWhatTheSeaUnderTheShipHolds) {
    Voyager game;
    auto& seaWall = Assets::Load<SO_FogPiece>("worldmap/fog/Home/SeaWall");
    seaWall._zoneEncountersData = kDebrisEveryDay;
    const auto& bank = game.Get<SpriteView>("SeaWall/Bank");
    EXPECT_TRUE(bank.IsEnabled());
    seaWall._fogData._unlocked = true;
    // Unlocking changes only the data. The bank on the map goes away when the fog is set up again.
    FindComponent<FogZonesController>()->InitializedFog();
    EXPECT_FALSE(bank.IsEnabled());

    game.SetSail(PortNames::Albatross);
    game.AwaitArrival();
    const auto& log = FindComponent<WorldMapPortsManager>()->_encounterRegestry._encounterEntryData;
    ASSERT_FALSE(log.empty());
    // The encounters belong to the sea wall's piece alone here, so a later first entry shows that
    // they follow the ship's position.
    EXPECT_GT(log.front()->_day, 3) << "the first days lie in home waters";

    game.SetSail(PortNames::Central_Meridian);
    // `log` is a reference, so it shows that setting sail again clears the entries of the last
    // voyage.
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace Velmora
