/*
 * Covers what worn equipment does for the captain: stat totals, bonuses, sword effects, an
 * achievement, forging prices and balance tables. The fixture starts a game and empties the stats
 * of the four worn items, so that each test can put its own stat objects on the hat or sword and
 * know the totals exactly. Results are read mostly through the equipment manager, which works them
 * out from what is worn at that moment.
 */
#include <gtest/gtest.h>

#include "beatemup/combat/rules/BeatemupGlobalStats.h"
#include "foundation/services/PlayServices.h"
#include "foundation/services/PopupWrapper.h"
#include "items/rules/BalanceTables.h"
#include "ship/rules/ShipModule.h"
#include "support/StartedGame.h"

namespace Velmora {
namespace {

/// The captain wears the first of each kind, stripped of whatever stats the balance gives them.
class Equipment : public testing::Test, public Tracked {
protected:
    Equipment() {
        for (EquipmentItem* item :
             std::initializer_list<EquipmentItem*>{&hat, gear.EquippedSuit(), &sword, gear.EquippedGun()})
            item->_equippedStats.clear();
    }

    // The order of these members matters: the game must exist before the current ship is looked
    // up, and the references after it are taken from that ship.
    StartedGame game;
    ShipModule& ship = ShipModule::Current();
    EquipmentManager& gear = ship._equipmentManager;
    HatItem& hat = *gear.EquippedHat();
    SwordItem& sword = *gear.EquippedSword();
    Luck luck;
    Charisma charisma;
    Seamanship seamanship;
};

TEST_F(Equipment, SumsTheFirstStatOfAKindOverWhatIsWorn) {
    Luck ignored;
    luck._points = 2;
    hat._equippedStats = {&seamanship, &luck, &ignored};
    sword._equippedStats = {&ignored};
    // The hat's first Luck gives 2 and the sword's gives its default 1. The second Luck on the hat
    // is skipped; counting it would make 4.
    EXPECT_EQ(gear.GetTotalEquipmentStat(EquipmentStatType::Luck), 3);
    EXPECT_EQ(gear.GetTotalEquipmentStat(EquipmentStatType::Charisma), 0);
    EXPECT_EQ(gear.GetTotalEquipmentStat(EquipmentStatType::Seamanship), 1);
}

TEST_F(Equipment, BonusesAreTruncatedAmounts) {
    hat._equippedStats = {&luck, &charisma, &seamanship};
    const struct {
        int points, gold, bonus;
    } cases[] = {{3, 250, 37}, {2, 90, 9}, {1, 50, 2}, {1, 19, 0}, {1, -19, 0}, {3, -1, 15}, {0, 999, 0}};
    for (const auto [points, gold, bonus] : cases) {
        // The other stat is held at 0, so chest gold can only come from luck here, and the travel
        // bonus below only from charisma.
        luck._points = points, charisma._points = 0;
        EXPECT_EQ(gear.BonusChestGold(gold), bonus) << gold;
        luck._points = 0, charisma._points = points;
        EXPECT_EQ(gear.BonusCostTravel(gold), bonus) << gold;
    }
    // Unlike the gold bonuses these are not cut to whole numbers: one point on 7 gives 0.35.
    EXPECT_EQ(gear.BonusChanceToAvoidStorm(7), 0.35f);
    seamanship._points = 4;
    EXPECT_EQ(gear.BonusChanceToAvoidPirates(30), 6.0f);
    EXPECT_EQ(gear.BonusChanceToEncounterDebris(-1), 20.0f);
}

TEST_F(Equipment, TotalsAreWhatTheSwordDoesInAFight) {
    BeatemupGlobalStats& global = BeatemupGlobalStats::Instance();
    // The shared sword values are reset first so that the totals depend on the numbers set here
    // and not on the game's balance data.
    global._swordAttackModifiers = {};
    global._swordEffectStats = {};
    global._swordEffectStats._bleed._damagePerTick = 2.5f;
    global._swordEffectStats._bleed._numberOfTicks = 4;
    BonusBleed bleed;
    BonusSlow slow;
    sword._swordAttackEffects = {&bleed, &slow, &slow};

    // Reading twice shows that working out a total does not add the bonuses to the stored values.
    for (int reading = 0; reading < 2; ++reading) {
        EXPECT_EQ(gear.GetTotalBleed(), 12);
        EXPECT_EQ(gear.GetTotalCripple(), 4);
        EXPECT_EQ(gear.GetTotalStun(), 2);
    }
    EXPECT_EQ(sword._attackModifiers.at(AttackType::Thrust), 1.3f);

    std::string hits;
    SwordEffectTarget target;
    target._onCrippleOnAttack.Add(this,
                                  [&](const CrippleData& data) { hits += fmt::format("cripple {},", data._duration); });
    target._onBleedOnAttack.Add(this,
                                [&](const BleedData& data) { hits += fmt::format("bleed {},", data._damagePerTick); });
    target._onStunOnAttack.Add(this, [&](const StunData& data) { hits += fmt::format("stun {}", data._duration); });
    // All positions are tried, yet each effect is recorded once, so each one lands from a single
    // position. A bleed tick is 3.5: the shared 2.5 and 1 from the bonus.
    for (const AttackPosition position : EnumValues<AttackPosition>()) sword.ApplyAttackEffects(target, position);
    EXPECT_EQ(hits, "cripple 4,bleed 3.5,stun 2");
}

TEST_F(Equipment, TheWholeFestiveSetIsAnAchievement) {
    const auto isUnlocked = [] {
        const std::vector<Achievement>& all = PlayServices::Instance()->Service().All();
        // The result of the search is used without a check, so the achievement must be in the
        // service's list under its enum name.
        return std::ranges::find(all, EnumName(achievement_christmas_special), &Achievement::id)->IsUnlocked();
    };
    const ItemDatabase& items = ship._inventory._itemsDataBase;
    for (const Item* item : std::initializer_list<Item*>{items.ExtractHatItemWithEnum(Hats::WhitebeardsHat),
                                                         items.ExtractSuitItemWithEnum(Suits::WhitebeardsOutfit),
                                                         items.ExtractSwordItemWithEnum(Swords::Candycane),
                                                         items.ExtractGunItemWithEnum(Guns::Sugar)}) {
        // Checked before each of the four items, so three pieces of the set must not be enough.
        EXPECT_FALSE(isUnlocked());
        EXPECT_FALSE(gear.IsEquippedItem(item));
        gear.Equip(item);
        EXPECT_TRUE(gear.IsEquippedItem(item));
    }
    EXPECT_TRUE(isUnlocked());
    EXPECT_FALSE(gear.IsEquippedItem(&hat));
    // An item that is not equipment is simply not worn.
    EXPECT_FALSE(gear.IsEquippedItem(&Assets::Load<Item>("cosmetics/Colors/White")));
}

TEST_F(Equipment, TheForgeTakesTheDiscountedPriceOrNothing) {
    HatItem item;
    item._name = "Tricorn";
    item._itemRarity = ItemRarity::Rare;
    Blueprint_Hat blueprint;
    blueprint._item = &item;
    blueprint._balance._cost = 99;
    ship._inventory.AddBlueprint(&blueprint);
    charisma._points = 4;
    hat._equippedStats = {&charisma};
    std::string message;
    ship.ForgeData._popupWrapper->OnMenuActivation.Set(this,
                                                       [&](const std::string& text, const Sprite*) { message = text; });

    // Four charisma points take twenty percent off 99. That is 19.8, cut to 19, so the price is 80
    // and a purse of 79 is one short. A refusal keeps the blueprint and sends no message.
    ship.Gold.Variable->SetValue(79);
    EXPECT_FALSE(ship.ForgeData.AttemptToCraft(&blueprint, ship));
    EXPECT_TRUE(ship._inventory._blueprints.CheckIfBlueprintIsInLists(&blueprint));
    EXPECT_EQ(message, "");

    ship.Gold.Variable->SetValue(80);
    EXPECT_TRUE(ship.ForgeData.AttemptToCraft(&blueprint, ship));
    EXPECT_EQ(ship.Gold.Value(), 0);
    EXPECT_EQ(message, "<color=#1673ff>[Tricorn]</color> has been added to inventory.");
    EXPECT_FALSE(ship._inventory._blueprints.CheckIfBlueprintIsInLists(&blueprint));
    EXPECT_TRUE(ship._inventory._equipment.CheckIfItemIsForged(&item));
    // The forged blueprint has left the lists but still counts as existing.
    EXPECT_TRUE(ship._inventory.CheckBlueprintIfExists(&blueprint));
}

TEST_F(Equipment, BalanceTablesApplyRowByRow) {
    ItemBalanceClass table;
    // The hat has two rows, and the later one wins with 8. The third row has an id that matches no
    // hat and throws, but the rows applied before it remain in force.
    table._hatBalances = {{{hat.ID()}, {7}}, {{hat.ID()}, {8}}, {{static_cast<Hats>(99)}, {9}}};
    EXPECT_THROW(ship._inventory._itemsDataBase.InitializeBalanceData(table), Error);
    EXPECT_EQ(hat.Strength(), 8);

    SO_BlueprintBalance_Equipment costs;
    costs.balance._swords.emplace_back()._cost = 40;
    // One row is filled up to one for each sword, in the order of the enum. The row already there
    // keeps its cost of 40 and receives its name and id.
    costs.ElementsRename();
    ASSERT_EQ(costs.balance._swords.size(), 22);
    EXPECT_EQ(ToJson(costs.balance._swords[0]).Dump(),
              R"({"_name":"RustyScimitar","_description":"","_cost":40,"_id":0})");
    EXPECT_EQ(costs.balance._swords[21]._id, Swords::Candycane);
}

}  // namespace
}  // namespace Velmora
