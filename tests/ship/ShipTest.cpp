/*
 * Checks the rules of the ship itself: gold, upgrades, crew, damage and repair, cargo and port
 * names. The parts are loaded from a small table written here, so the expected numbers can be
 * worked out by hand. The sail, hull and crow's nest together have 100 hit points, which makes
 * percentages easy to follow. The fixture repairs the parts and empties the cargo before each
 * test.
 */
#include <gtest/gtest.h>

#include "ship/rules/ShipModule.h"
#include "support/TestGame.h"

namespace Velmora {
namespace {

using enum ResourceType;

// The cannons name no hit points, which the crew test relies on. The hold's levels name no cost,
// so it can be upgraded without gold.
const char* const kParts = R"({
  "Sails": { "type": "SO_Sails", "balance": { "levels": [{ "maxHp": 60, "speed": 10 }, { "maxHp": 90, "speed": 13, "cost": 100 }] } },
  "Hull": { "type": "SO_Hull", "balance": { "levels": [{ "maxHp": 9 }, {}] } },
  "Cannons": { "type": "SO_Cannons", "balance": { "levels": [{ "damage": 7 }, {}] } },
  "CrowNest": { "type": "SO_CrowNest", "balance": { "levels": [{ "maxHp": 31 }] } },
  "Hold": { "type": "SO_Hold", "balance": { "levels": [{ "nrContainere": 4, "containerCapacity": 50 },
                                                       { "nrContainere": 5, "containerCapacity": 60 }] } }
})";

class Ship : public testing::Test {
protected:
    // The members below are already built when this body runs, the game first, so the parts come
    // from the table above. A crew threshold pairs a share of the full crew with the share of a
    // figure it grants, both in percent.
    Ship() {
        parts.RepairAllParts();
        cargo.LoadData({}, parts._hold.CurrentLevel());
        parts._crewThresholds = {{80, 100}, {50, 75}, {10, 50}};
    }

    std::string Contents() const {
        std::string text;
        for (const auto& [held, capacity] : cargo._slot)
            text += fmt::format("{} {},", EnumName(held._type), held._currentAmmount);
        return text;
    }

    TestGame game{{{"data/ship/Parts.json", kParts}}};
    ShipModule& ship = ShipModule::Current();
    ShipComponents& parts = ship.ShipComponets;
    ResourceCargo& cargo = ship.Cargo();
};

TEST_F(Ship, GainsAreCappedAndPaymentsMustBeCovered) {
    Tracked listener;
    int changes = 0;
    ship._onGoldChanged.Add(&listener, [&] { ++changes; });
    ship.GainGold(30000, false);
    EXPECT_EQ(ship.Gold.Value(), 25000);

    EXPECT_FALSE(ship.ConsumeGold(25001));
    EXPECT_FALSE(ship.ConsumeGold(-1));
    EXPECT_TRUE(ship.ConsumeGold(25000));
    EXPECT_EQ(ship.goldChanged.Value(), -25000);
    EXPECT_TRUE(ship.ConsumeGold(0));
    // The capped gain and the two payments that went through are reported, even the payment of 0.
    // The two refusals are silent.
    EXPECT_EQ(changes, 3);
}

TEST_F(Ship, AnUpgradeNeedsItsPriceAndComesUndamaged) {
    Sail& sail = parts._sail;
    sail.TakeDamage(15);
    // 45 of 60 hit points are left, so 10 x 0.75 = 7.5, cut to 7.
    EXPECT_EQ(sail.Speed(), 7);
    EXPECT_EQ(sail.GetNextLevelPreview()->GetCost(), 100);

    ship.GainGold(99, false);
    // One coin short, the upgrade is refused and the level, counted from 0, stays. At exactly 100
    // it goes through, and full speed 13 shows the damage is gone.
    sail.Upgrade();
    EXPECT_EQ(sail.GetLevel(), 0);
    ship.GainGold(1, false);
    sail.Upgrade();
    EXPECT_EQ(sail.Speed(), 13);
    EXPECT_EQ(ship.Gold.Value(), 0);

    sail.Upgrade();
    EXPECT_EQ(sail.GetLevel(), 1);
    EXPECT_EQ(sail.GetNextLevelPreview(), nullptr);
}

TEST_F(Ship, TheCrewScalesItsFigures) {
    const struct {
        // 43 hands already pass the 50 line, so thresholds are shares and not head counts: 75
        // percent of 10 is cut to 7. With no crew at all the lowest share, half, still applies.
        int crew, speed;
    } cases[] = {{0, 5}, {35, 5}, {43, 7}, {68, 10}};
    for (const auto [crew, speed] : cases) {
        ship.Crew._currentCrew = crew;
        EXPECT_EQ(ship.GetTotalMS(), speed) << crew;
    }
    EXPECT_EQ(ship.GetDamageRaw(), 0) << "cannons without hit points";

    ship.GainGold(100, false);
    parts._sail.Upgrade();
    ship.Crew._currentCrew = 43;
    EXPECT_EQ(ship.GetTotalMS(), 9) << "three quarters of 13";
}

TEST_F(Ship, DamageRoundsDownAndRepairsRoundUp) {
    ship.TakeOverallDamage(10);
    // Each part loses 10 percent cut to a whole number: 6 of 60, 0 of 9 and 3 of 31.
    EXPECT_EQ(ship.CurrentHealth(), 54 + 9 + 28);

    // With no upgrades the curve is read at one of the four there are.
    parts._repairCostInitial = 100;
    parts._levelCostCurve = Curve({{0, 0}, {0.25f, 1.5f}, {1, 9}});
    // The curve gives 1.5 at a quarter, so a full repair costs 150. A fifth missing costs 30, and
    // 9 percent costs 13.5, raised to 14.
    EXPECT_EQ(parts.GetGoldToRepairAll(0.8f), 30);
    EXPECT_EQ(parts.GetGoldToRepairAll(0.91f), 14);
    EXPECT_EQ(parts.GetGoldToRepairAll(1), 0);
}

TEST_F(Ship, CargoTopsUpFirstAndEmptiesFromTheEnd) {
    // The hold has four containers, so the gems in the fifth are dropped. Wood has room for 20 +
    // 50 + 40 = 110, and 111 is refused whole. Loading 70 fills both wood containers first, then
    // puts the last 10 in the empty one.
    cargo.LoadData({{{Wood, 0, 30}, {None, 1}, {Wood, 2, 10}, {Iron, 3, 5}, {Gems, 4, 1}}}, parts._hold.CurrentLevel());
    EXPECT_FALSE(cargo.LoadResources(Wood, 111));
    EXPECT_TRUE(cargo.LoadResources(Gems, 0));
    EXPECT_TRUE(cargo.LoadResources(Wood, 70));
    EXPECT_EQ(Contents(), "Wood 50,Wood 10,Wood 50,Iron 5,");
    EXPECT_FALSE(cargo.UnloadResources(Wood, 111));
    // The last wood container gives its 50 and becomes empty, then the one before it gives 5.
    EXPECT_TRUE(cargo.UnloadResources(Wood, 55));
    EXPECT_EQ(Contents(), "Wood 50,Wood 5,None 0,Iron 5,");
    EXPECT_EQ(cargo.GetTypesOfAvailableResources(), (std::vector{Wood, Iron}));
}

TEST_F(Ship, TheHoldRegainsLostContainersAndGrowsThemAll) {
    // The second container is lost, so iron has only two empty ones of 50 until the repair brings
    // it back.
    cargo.LoadData({{{Wood, 0, 30}, {None, 1, 0, false}}}, parts._hold.CurrentLevel());
    EXPECT_EQ(cargo.GetAvailableSpaceForType(Iron), 100);
    parts.RepairAllParts();
    EXPECT_EQ(cargo.GetAvailableSpaceForType(Iron), 150);
    parts._hold.Upgrade();
    EXPECT_EQ(cargo.GetTototalSpace(), 300);
    EXPECT_EQ(cargo.GetTotalOcupiedSpace(), 30);
}

TEST_F(Ship, PortNamesAreCountedInCharacters) {
    // Å takes two bytes in UTF-8, so "Åså" is five bytes but three characters and too short, while
    // "Åsgå" has the four needed. Blanks and underscores alone are refused, as is a port's
    // existing name.
    const std::string thirty(30, 'a');
    for (const std::string& name : {thirty, std::string("____a"), std::string("Åsgå")})
        EXPECT_TRUE(ship.CheckInputTownRename(name)) << name;
    for (const std::string& name : {thirty + "a", std::string("Åså"), std::string(" __ "), std::string("Albatross")})
        EXPECT_FALSE(ship.CheckInputTownRename(name)) << name;
}

}  // namespace
}  // namespace Velmora
