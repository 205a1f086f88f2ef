/*
 * Tests the forge tab of the ship's menu in town, from its grid of blueprints to the card that
 * forges one. SetUp opens the town and the menu; OpenForge then switches to the tab and waits out
 * the camera's reveal. Own adds sword blueprints for the grid, and Count and Rows read the grid
 * back from the active objects. The hub asset ties the parts together: it announces the end of a
 * reveal and carries the notification mark that forging sets. The last test checks the card's text
 * alone and needs no game.
 */
#include <gtest/gtest.h>

#include <deque>

#include "engine/camera/VirtualCamera.h"
#include "engine/data/Asset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "items/forge/BlueprintDetailedView.h"
#include "items/forge/ForgeSubmenu.h"
#include "items/forge/ForgeWrapper.h"
#include "items/grid/ItemCardText.h"
#include "items/rules/Blueprint.h"
#include "items/rules/EquipmentItem.h"
#include "ship/rules/ShipModule.h"
#include "support/StartedGame.h"

namespace Velmora {
namespace {

/// A new game's ship at the quay of a bare town, with its menu open on the overview.
class ForgeTab : public testing::Test, public Tracked {
protected:
    void SetUp() override {
        _game.Create(0);
        ShipModule& ship = ShipModule::Current();
        ship._welcomeWindow = ship._finishedTutorial = true;
        ship._inventory._blueprints = {};
        // Charisma on worn items would lower the forge's prices, so the starting stats are
        // removed.
        for (EquipmentItem* item : std::initializer_list<EquipmentItem*>{gear.EquippedHat(), gear.EquippedSuit(),
                                                                         gear.EquippedSword(), gear.EquippedGun()})
            item->_equippedStats.clear();
        _game.Open(R"({ "template": "town/Hub" })");
        _game.Frames(2);
        _game.Find("ShipMenu").SetActive(true);
        _game.Frames(2);
        // Cleared after the menu has opened, so that a mark seen later comes from the test's own
        // forging.
        hub._hasNotification = false;
        hub.onRevealEnd.Add(this, [this] { ++reveals; });
    }
    // The listener refers to this fixture and is registered on an asset the fixture does not own,
    // so it is taken off before the fixture goes.
    void TearDown() override { hub.onRevealEnd.Remove(this); }

    /// Sword blueprints that each make a fresh sword of that rarity, at that cost.
    void Own(int count, ItemRarity rarity = ItemRarity::Common, int cost = 300) {
        for (int index = 0; index < count; ++index) {
            SwordItem& sword = _swords.emplace_back();
            sword._name = "Blade";
            sword._itemRarity = rarity;
            sword._data._balance._damage = 6;
            Blueprint_Sword& blueprint = _blueprints.emplace_back();
            blueprint._item = &sword;
            blueprint._balance._cost = cost;
            ShipModule::Current()._inventory.AddBlueprint(&blueprint);
        }
    }
    void OpenForge() {
        _game.Get<Toggle>("ForgeTab").SetOn(true);
        _game.Run(3);
    }
    UI::ForgeSubmenu& Menu() { return _game.Get<UI::ForgeSubmenu>("Forge"); }
    int Count(std::string_view name) {
        int count = 0;
        // Hidden rows do not count, though cells in a shown row do whether active or not. An empty
        // name is a prefix of every name, so Count("") gives the number of cells.
        for (Object* row : _game.Find("Forge/Grid/Content").Children())
            if (row->IsActive())
                for (Object* cell : row->Children()) count += cell->Name().starts_with(name);
        return count;
    }
    int Rows() {
        int rows = 0;
        for (Object* row : _game.Find("Forge/Grid/Content").Children()) rows += row->IsActive();
        return rows;
    }

    StartedGame _game;
    // These references are taken when the fixture is built, before SetUp creates the new game, so
    // they rely on the ship and the asset staying the same objects.
    EquipmentManager& gear = ShipModule::Current()._equipmentManager;
    ForgeWrapper& hub = Assets::Load<ForgeWrapper>("town/Hubs/Forge");
    // Inventory and blueprints keep pointers into these, so they are deques, whose elements do not
    // move when more are added.
    std::deque<SwordItem> _swords;
    std::deque<Blueprint_Sword> _blueprints;
    int reveals = 0;
};

TEST_F(ForgeTab, FillsTheLastRowOfFourWithBlanks) {
    struct Case {
        int owned, rows;
    };
    // The number of rows is the number owned divided by four, rounded down, plus one: 0 gives 1, 5
    // gives 2 and 8 gives 3. The same menu is loaded again for each case, so cells of the load
    // before must not be counted.
    for (const Case& shape : {Case{0, 1}, Case{5, 2}, Case{8, 3}}) {
        ShipModule::Current()._inventory._blueprints = {};
        Own(shape.owned);
        Menu().LoadListItems(EquipmentType::Sword);
        _game.Frames(1);
        EXPECT_EQ(Rows(), shape.rows) << shape.owned;
        EXPECT_EQ(Count("Item"), shape.owned) << shape.owned;
        // Every row reads as four: the blanks fill out the last, and a full last row is followed by one of blanks.
        EXPECT_EQ(Count(""), shape.rows * 4) << shape.owned;
    }
}

TEST_F(ForgeTab, HidesTheMenuUntilTheRoomsCameraComesToRest) {
    Own(1);
    _game.Get<Toggle>("ForgeTab").SetOn(true);
    // Half a second falls within the camera's move, when the menu must be hidden; three more are
    // enough for it to come back.
    _game.Run(0.5f);
    EXPECT_FALSE(_game.Find("ShipMenu").IsActive());
    _game.Run(3);
    EXPECT_TRUE(_game.Find("ShipMenu").IsActive());
    EXPECT_EQ(reveals, 1);
    EXPECT_TRUE(ShipModule::Current()._uiForgeTutorial);

    // A second opening plays the reveal again, once.
    _game.Get<Toggle>("OverviewTab").SetOn(true);
    _game.Frames(1);
    // Leaving the tab gives up the room's camera, which is what allows the next opening to play
    // the move again.
    EXPECT_EQ(_game.Get<VirtualCamera>("Shot").priority, 0);
    _game.Get<Toggle>("ForgeTab").SetOn(true);
    _game.Run(0.5f);
    EXPECT_FALSE(_game.Find("ShipMenu").IsActive());
    _game.Run(3);
    EXPECT_TRUE(_game.Find("ShipMenu").IsActive());
    EXPECT_EQ(reveals, 2);
}

TEST_F(ForgeTab, ShowsThePriceAfterCharismaAndForgesOnlyWhatThePurseCovers) {
    Charisma charisma;
    charisma._points = 4;
    gear.EquippedHat()->_equippedStats = {&charisma};
    Own(1, ItemRarity::Legendary, 99);
    // The sword to be forged has charisma as well, but it is not worn. It shows in the card's
    // stats and must not lower the price: with both counted, 99 would fall to 60 and not 80.
    _swords.back()._equippedStats = {&charisma};
    ShipModule& ship = ShipModule::Current();
    OpenForge();
    _game.Get<Button>("Item0").onClick.Raise();
    _game.Frames(1);
    for (const int gold : {79, 80}) {
        ship.Gold.Variable->SetValue(static_cast<float>(gold));
        // The card is loaded again after each change of the purse. The price stays at 80, and only
        // the button differs between 79 and 80.
        _game.Get<BlueprintDetailedView>("Forge/Details").LoadDetailsView(&_blueprints.back(), EquipmentType::Sword);
        EXPECT_EQ(_game.Get<Label>("Forge/Details/Card/Text/Buy/Price/Value").Text(), "80");
        EXPECT_EQ(_game.Get<Button>("Forge/Details/Card/Text/Buy/Craft").interactable, gold >= 80) << gold;
    }
    EXPECT_EQ(_game.Get<Label>("Forge/Details/Card/Text/Tags").Text(), "Legendary sword");
    EXPECT_EQ(_game.Get<Label>("Forge/Details/Card/Text/Stats").Text(), "+6 damage\n+4 charisma");

    // Short by one, nothing happens and the card stays.
    ship.Gold.Variable->SetValue(79);
    // The action is called directly, past the disabled button, so it has to check the purse
    // itself.
    _game.Get<BlueprintDetailedView>("Forge/Details").CraftButtonAction();
    EXPECT_TRUE(_game.Find("Forge/Details").IsActive());
    EXPECT_EQ(Menu().LoadedItems().size(), 1u);
    EXPECT_FALSE(hub._hasNotification);

    // The last blueprint forged leaves a row of blanks, the grid back, and the cabin's tab marked.
    ship.Gold.Variable->SetValue(80);
    _game.Get<BlueprintDetailedView>("Forge/Details").CraftButtonAction();
    _game.Frames(1);
    EXPECT_EQ(ship.Gold.Value(), 0);
    EXPECT_FALSE(_game.Find("Forge/Details").IsActive());
    EXPECT_TRUE(_game.Find("Forge/Grid").IsActive());
    EXPECT_EQ(Count("Item"), 0);
    EXPECT_EQ(Rows(), 1);
    EXPECT_TRUE(ship._inventory._equipment.CheckIfItemIsForged(&_swords.back()));
    EXPECT_TRUE(hub._hasNotification);
    // The hat holds a pointer to the local charisma, so its list is emptied before that goes out
    // of scope.
    gear.EquippedHat()->_equippedStats.clear();
}

TEST(ItemCardText, ReadsTheKindLineThenTheStatsThatAreNotZero) {
    Luck luck;
    luck._points = 2;
    Charisma charisma;
    charisma._points = 1;
    GunItem gun;
    gun._data._balance._damage = 4;
    EXPECT_EQ(ItemCardText::Tags(gun, EquipmentType::Gun), "Common gun");
    // Each stat ends with a line break, and the item's own damage or armor comes before the bonus
    // stats.
    EXPECT_EQ(ItemCardText::Stats(gun, EquipmentType::Gun), "+4 damage\n");
    gun._itemRarity = ItemRarity::Legendary;
    gun._equippedStats = {&luck};
    EXPECT_EQ(ItemCardText::Tags(gun, EquipmentType::Gun), "Legendary gun");
    EXPECT_EQ(ItemCardText::Stats(gun, EquipmentType::Gun), "+4 damage\n+2 luck\n");
    // The card's version is the same text without the last line break.
    EXPECT_EQ(ItemCardText::CardStats(gun, EquipmentType::Gun), "+4 damage\n+2 luck");
    HatItem hat;
    hat._data._balance._armor = 3;
    hat._equippedStats = {&charisma};
    EXPECT_EQ(ItemCardText::Stats(hat, EquipmentType::Hat), "+3 armor\n+1 charisma\n");
}

}  // namespace
}  // namespace Velmora
