/*
 * Works the smith's scrolling list by its buttons, on a real stage. Own puts blueprints into the
 * ship's inventory, Open then loads the stage and chooses the equipment kind, and the tests tap
 * cells by index and read the selection from the returned ForgeUI. Blueprints have to be owned
 * before Open for the list to show them.
 */
#include <gtest/gtest.h>

#include <deque>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "items/forge/ForgeUI.h"
#include "items/rules/Blueprint.h"
#include "items/rules/EquipmentItem.h"
#include "ship/rules/ShipModule.h"
#include "support/StartedGame.h"

namespace Velmora {
namespace {

/// The smith's screen on a new game whose only blueprints are those a test gives it, and a purse of that much gold.
class SmithScreen : public testing::Test {
protected:
    void SetUp() override {
        _game.Create(0);
        ShipModule& ship = ShipModule::Current();
        ship._inventory._blueprints = {};
        ship.ConsumeGold(Truncate(ship.Gold.Value()));
    }

    // The blueprint points at its item, and the inventory is given the blueprint's address. Deques
    // keep those addresses valid as more are added, which a vector would not.
    template <class TBlueprint, class TItem>
    TBlueprint& Own(std::deque<TBlueprint>& blueprints, std::deque<TItem>& items, const char* name, int cost) {
        TItem& item = items.emplace_back();
        item._name = name;
        TBlueprint& blueprint = blueprints.emplace_back();
        blueprint._item = &item;
        blueprint._balance = {._name = name, ._description = "", ._cost = cost};
        ShipModule::Current()._inventory.AddBlueprint(&blueprint);
        return blueprint;
    }

    ForgeUI& Open() {
        Global<Stage>().Load("dev/ForgeScroll");
        // The stage needs frames to set itself up before the kind's button can be pressed, and
        // another after it to fill the list.
        _game.Frames(2);
        _game.Find("Kinds/Equipment").Get<Button>()->onClick.Raise();
        _game.Frames(1);
        return _game.Get<ForgeUI>("Forge");
    }
    Object& Cell(int index) { return *_game.Find("List/Cells/Content").Find(fmt::format("Blueprint{}", index)); }
    void TapCell(int index) { Cell(index).Get<Button>()->onClick.Raise(); }
    // A cell is lit when its own image is enabled; the index must exist, as Cell does not check
    // for a missing one.
    bool Lit(int index) { return Cell(index).Get<Image>()->IsEnabled(); }

    StartedGame _game;
    std::deque<HatItem> _hats;
    std::deque<GunItem> _guns;
    std::deque<Blueprint_Hat> _hatBlueprints;
    std::deque<Blueprint_Gun> _gunBlueprints;
};

TEST_F(SmithScreen, ListsTheGunsFirstAndLightsOnlyTheCellLastTapped) {
    // The hat is owned first, so its last place shows that kinds are sorted, while the two guns
    // keep the order they were given in.
    Own(_hatBlueprints, _hats, "Hat", 10);
    Own(_gunBlueprints, _guns, "First gun", 10);
    Own(_gunBlueprints, _guns, "Second gun", 10);
    ForgeUI& forge = Open();
    ASSERT_EQ(forge.Blueprints().size(), 3);
    EXPECT_EQ(forge.Blueprints()[0]->_balance._name, "First gun");
    EXPECT_EQ(forge.Blueprints()[1]->_balance._name, "Second gun");
    EXPECT_EQ(forge.Blueprints()[2]->_balance._name, "Hat");
    EXPECT_FALSE(Lit(0));
    TapCell(0);
    EXPECT_TRUE(Lit(0));
    TapCell(2);
    EXPECT_FALSE(Lit(0));
    EXPECT_TRUE(Lit(2));
    EXPECT_EQ(forge.SelectedBlueprint()->_balance._name, "Hat");
}

TEST_F(SmithScreen, ForgesForTheWholePurseAndNotAGoldMore) {
    // With the price at 250, the first round pays exactly and the second is one short. The purse
    // is emptied at the start of each round, so no gold carries over.
    for (const int gold : {250, 249}) {
        ShipModule& ship = ShipModule::Current();
        ship.ConsumeGold(Truncate(ship.Gold.Value()));
        ship.GainGold(gold, false);
        const Blueprint_Gun& blueprint = Own(_gunBlueprints, _guns, "Gun", 250);
        ForgeUI& forge = Open();
        TapCell(0);
        _game.Find("Details/Craft").Get<Button>()->onClick.Raise();
        _game.Frames(1);
        const bool paid = gold == 250;
        EXPECT_EQ(ship.Gold.Value(), paid ? 0 : 249) << gold;
        EXPECT_EQ(ship._inventory._blueprints.CheckIfBlueprintIsInLists(&blueprint), !paid) << gold;
        // A forged blueprint is no longer selected, while a refused one stays selected. The
        // details close in both cases.
        EXPECT_EQ(forge.SelectedBlueprint() == &blueprint, !paid) << gold;
        EXPECT_FALSE(_game.Find("Details").IsActive());
        // The refused blueprint would otherwise still be listed; emptying the lists keeps cell 0
        // the round's own gun.
        ship._inventory._blueprints = {};
    }
}

}  // namespace
}  // namespace Velmora
