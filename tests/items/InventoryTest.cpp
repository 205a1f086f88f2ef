/*
 * Checks what the ship owns and wears: saved item ids, combo card rewards, and the colours and
 * ornaments chosen for its parts. The tests reach through the current ship module to its inventory
 * and its look, so adding an item on one side can change what the other returns. Expected results
 * are often compared as JSON text, which pins the order of ids as well as their presence.
 */
#include <gtest/gtest.h>

#include "beatemup/combat/rules/ComboCardDatabase.h"
#include "beatemup/level/rules/QuestManager.h"
#include "items/rules/EquipmentItem.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/cosmetics/CosmeticItems.h"
#include "support/TestGame.h"

namespace Velmora {
namespace {

// Members are built in the order declared, so the game exists before the current ship is asked
// for, and the two managers are bound from that ship.
class Inventory : public testing::Test, public Tracked {
protected:
    TestGame game;
    ShipModule& ship = ShipModule::Current();
    InventoryManager& inventory = ship._inventory;
    ShipAestheticsManager& look = ship.ShipAesthetics;
};

TEST_F(Inventory, LoadsKnownIdsOnceEachInTheCataloguesOrder) {
    std::vector<HatItem*>& hats = inventory._itemsDataBase._hats->hats;
    std::ranges::sort(hats, {}, &HatItem::ID);
    for (const int index : {5, 2, 5}) inventory.AddItem(hats[index]);
    ItemsSaveData saved = inventory.SaveInvetoryData();
    EXPECT_EQ(ToJson(saved._equipment._hatIDs).Dump(), "[5,2,5]");

    // Saving keeps the repeated 5 as it was added; loading is what tidies. [5,2,5] comes back as
    // [2,5], and colour 11, which the catalogue lacks, is dropped while Red stays.
    saved._aesthetics._colorsIDs = {static_cast<AestheticColors>(11), AestheticColors::Red};
    inventory.LoadSavedInventory(saved);
    EXPECT_EQ(ToJson(inventory.SaveInvetoryData()).Dump(),
              R"({"_equipment":{"_hatIDs":[2,5],"_suitIDs":[],"_swordIDs":[],"_gunIDs":[]},)"
              R"("_aesthetics":{"_sailCrestIDs":[],"_figurineIDs":[],"_railingIDs":[],"_colorsIDs":[2]}})");
}

TEST_F(Inventory, ARewardUnlocksAKindOfCardThenRaisesItToItsLastLevel) {
    GunshotCard low, high;
    CriticalCard critical;
    ComboCardDatabase& cards = *inventory._comboCardDatabase;
    cards._cards = {&low, &critical, &high};
    cards._balance->balance._gunshotLevels = {{"I", 1, 100}, {"II", 2, 150}};

    // The first reward unlocks at rank 1, the second raises to 2, and the third stays there
    // because only two gunshot levels exist. Rewarding the low card also unlocks and ranks the
    // high one.
    for (const int rank : {1, 2, 2}) {
        ship._questManager->ComboReward(&low);
        EXPECT_EQ(inventory.GetUnlockedCards(), (std::vector<ComboCard*>{&low, &high}));
        EXPECT_EQ(high.Rank(), rank);
        EXPECT_EQ(high.LevelData._durabilityBreak, rank);
    }
    EXPECT_FALSE(inventory.ComboCardAlreadyUnlocked(&critical));
    EXPECT_EQ(ToJson(inventory._unlockedCombos).Dump(), R"([{"_comboID":1,"_level":2}])");
}

TEST_F(Inventory, AColourIsChosenPerPartAndHasAShadeForEach) {
    AestheticColorItem red;
    red._id = AestheticColors::Red;
    red._sailColor = {1, 0, 0};
    red._hullColor = {0.5f, 0, 0};
    red._useHullColor = true;
    inventory.AddItem(&red);
    // Only the hull flag is set, so red is listed for hulls and not for sails. The flag governs
    // the listing alone: red can still be equipped on the sail below.
    EXPECT_EQ(inventory._aesthetics.ExtractAllHullColors(), std::vector{&red});
    EXPECT_TRUE(inventory._aesthetics.ExtractAllSailColors().empty());

    look.EquipColor(&red, "Sail");
    look.EquipColor(&red, "Keel");
    EXPECT_TRUE(look.IsEquippedItem(&red, "Sail"));
    EXPECT_FALSE(look.IsEquippedItem(&red, "Hull"));
    // An empty part name matches nothing, even while red is worn on the sail.
    EXPECT_FALSE(look.IsEquippedItem(&red, ""));
    look.EquipColor(&red, "Hull");
    EXPECT_EQ(look.GetAestheticColor("Sail"), red._sailColor);
    EXPECT_EQ(look.GetAestheticColor("Hull"), red._hullColor);
    // A part with no choice is white, while the unknown part Keel is black although a colour was
    // equipped on it.
    EXPECT_EQ(look.GetAestheticColor("Crest"), kWhite);
    EXPECT_EQ(look.GetAestheticColor("Keel"), kBlack);
}

TEST_F(Inventory, APreviewChoosesNothingAndAChoiceShowsOnlyIfOwned) {
    Item& teal = Assets::Load<Item>("cosmetics/Colors/Teal");
    Item& lion = Assets::Load<Item>("cosmetics/Figureheads/LionGoldMane");
    std::string shown;
    ship._onLoadPreviewVisualComponent.Set(
        this, [&](const std::string& part, int id) { shown += fmt::format("{} {},", part, id); });
    // Four calls leave two reports: a colour needs a part name, and a mesh preview of the Color
    // type stays silent.
    look.PreviewColor(&teal, "Railing");
    look.PreviewMeshType(&teal, AestheticType::Color);
    look.PreviewColor(&lion, "");
    look.PreviewMeshType(&lion, AestheticType::Figurehead);
    EXPECT_EQ(shown, "RailingColor 10,Figurehead 2,");
    EXPECT_FALSE(look.IsEquippedItem(&lion, ""));

    // The choice is remembered but hidden until the item is owned, so adding it is enough and no
    // second Equip is needed.
    look.Equip(&lion);
    EXPECT_EQ(look.GetFigureheadItem(), nullptr);
    inventory.AddItem(&lion);
    EXPECT_EQ(look.GetFigureheadItem(), &lion);
}

}  // namespace
}  // namespace Velmora
