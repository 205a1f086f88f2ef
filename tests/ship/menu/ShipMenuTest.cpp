/*
 * Drives the ship's menu through its real tabs, buttons and fields, then checks both what the
 * screen shows and what ShipModule holds. A new game is started for every test, and gold, cargo or
 * cosmetics are written straight into ShipModule before the page that shows them is opened or told
 * to update. Pages are reached by switching on a Toggle found by name and letting a frame run. The
 * free-look tests leave the menu for a camera view, feed it pinches or queued input, and check
 * where it comes to rest.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <fmt/format.h>

#include "engine/camera/CameraDriver.h"
#include "engine/data/Asset.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "items/grid/ItemGrid.h"
#include "items/grid/ItemSlot.h"
#include "ship/menu/AestheticSubmenu.h"
#include "ship/menu/FreelookView.h"
#include "ship/menu/OverviewSubmenu.h"
#include "ship/menu/ShipUI.h"
#include "ship/menu/UpgradesSubmenu.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/cosmetics/CosmeticItems.h"
#include "support/StartedGame.h"
#include "town/rules/BuildingClickActions.h"

namespace Velmora {
namespace {

/// A new game's ship at the quay of a bare town, with its menu open.
class ShipMenu : public testing::Test {
protected:
    void SetUp() override {
        _game.Create(0);
        // Both flags are set after the game exists but before the town opens, so the town's
        // objects find them set from their first frame.
        ShipModule::Current()._welcomeWindow = ShipModule::Current()._finishedTutorial = true;
        _game.Open(R"({ "template": "town/Hub" })");
        _game.Frames(2);
        // The town has had two frames to start before the menu is shown, and the menu gets two
        // more before a test touches it.
        _game.Find("ShipMenu").SetActive(true);
        _game.Frames(2);
    }

    // Switches the tab and runs one frame before handing the page out, so the caller reads a page
    // that has had its chance to fill in.
    UpgradesSubmenu& OpenUpgrades() {
        _game.Get<Toggle>("UpgradesTab").SetOn(true);
        _game.Frames(1);
        return _game.Get<UpgradesSubmenu>("Upgrades");
    }
    std::string Text(std::string_view path) { return _game.Get<Label>(path).Text(); }

    StartedGame _game;
};

TEST_F(ShipMenu, SellsALevelOnlyForItsWholePrice) {
    ShipModule& ship = ShipModule::Current();
    // The price is read from the part, so the test holds whatever a level costs. This needs a part
    // that still has a next level.
    const int price = ship.ShipComponets._cannon.GetNextLevelPreview()->GetCost();
    // The short purse must come first. If the price is 500, the round with 499 leaves level 0 and
    // 499 gold, and the round with 500 then ends at level 1 with 0 gold. The other way round, the
    // level would already be 1 when the refusal is checked.
    for (const int gold : {price - 1, price}) {
        ship.Gold.Variable->Value = static_cast<float>(gold);
        UpgradesSubmenu& upgrades = OpenUpgrades();
        Button& buy = _game.Get<Button>("Upgrades/Upgrade");
        EXPECT_EQ(buy.interactable, gold >= price) << gold;
        // The button is only the way in: the part itself refuses a purse that is short.
        upgrades.UpgradeButtonFunctionality();
        EXPECT_EQ(ship.ShipComponets._cannon.GetLevel(), gold >= price ? 1 : 0) << gold;
        EXPECT_EQ(ship.Gold.Value(), gold >= price ? 0 : gold) << gold;
        // Leaving the page makes the next OpenUpgrades a real change of tab, so the button is
        // judged against the new amount of gold.
        _game.Get<Toggle>("OverviewTab").SetOn(true);
    }
}

TEST_F(ShipMenu, CountsTheUpgradeGuideQuestDoneWhenItWasNeverOffered) {
    ShipModule& ship = ShipModule::Current();
    ship.Gold.Variable->Value = 100000;
    OpenUpgrades().UpgradeButtonFunctionality();
    OpenUpgrades().UpgradeButtonFunctionality();
    // The button was pressed twice, so a count of exactly 1 also catches an id that is added again
    // with a later upgrade.
    EXPECT_EQ(std::ranges::count(ship._guideQuestManager._completedQuestIds, UpgradesSubmenu::kUpgradeQuestId), 1);
}

TEST_F(ShipMenu, ShowsTheLastLevelAsMaxedOut) {
    ShipModule& ship = ShipModule::Current();
    ship.Gold.Variable->Value = 1000000;
    UpgradesSubmenu& upgrades = OpenUpgrades();
    // The page starts on the cannons, so the crow's nest has to be chosen before the presses
    // below, or they would go to the wrong part.
    _game.Get<Toggle>("CrowNestPart").SetOn(true);
    // Counting from 1 gives one press fewer than there are levels, since level 0 is already owned.
    // With four levels, three presses reach level 3, the last.
    for (int level = 1; level < ship.ShipComponets._crowNest.LevelCount(); ++level)
        upgrades.UpgradeButtonFunctionality();
    EXPECT_EQ(Text("NextName"), "Maxed out");
    EXPECT_FALSE(_game.Find("Upgrades/Upgrade").IsActive());
    EXPECT_FALSE(_game.Find("Upgrades/Price/Value").IsActive());
    // The figure beside the part must match the ship's own after the last purchase, which shows
    // that the label was refreshed along with the level.
    EXPECT_EQ(Text("CrowNestPart/Value"), std::to_string(ship.GetLSRaw()));
}

TEST_F(ShipMenu, AlwaysReopensOnTheOverviewAndTheRefitOnTheCannons) {
    OpenUpgrades();
    // Choosing another part first gives the reopened page something to reset. Otherwise the checks
    // for the cannons would pass without any reset.
    _game.Get<Toggle>("SailsPart").SetOn(true);
    EXPECT_EQ(_game.Get<UpgradesSubmenu>("Upgrades")._currentComponent, ShipComponentType::Sails);
    _game.Get<ShipUI>("ShipMenu").BackButtonAction();
    EXPECT_FALSE(_game.Find("ShipMenu").IsActive());

    _game.Find("ShipMenu").SetActive(true);
    _game.Frames(1);
    EXPECT_TRUE(_game.Find("ShipMenu/Overview").IsActive());
    EXPECT_FALSE(_game.Find("ShipMenu/Upgrades").IsActive());
    // The chosen component and the toggles are checked separately, because the page could work on
    // one part while another is highlighted.
    EXPECT_EQ(OpenUpgrades()._currentComponent, ShipComponentType::Cannon);
    EXPECT_TRUE(_game.Get<Toggle>("CannonsPart").IsOn());
    EXPECT_FALSE(_game.Get<Toggle>("SailsPart").IsOn());
}

TEST_F(ShipMenu, LeavesOnePageShownHoweverFastTheTabsChange) {
    const char* const tabs[] = {"UpgradesTab", "CosmeticsTab", "OverviewTab", "CosmeticsTab", "UpgradesTab"};
    // No frame runs between the switches, so all five fall into the same frame. The last one,
    // UpgradesTab, has to win.
    for (const char* tab : tabs) _game.Get<Toggle>(tab).SetOn(true);
    _game.Frames(1);
    int shown = 0;
    // IsActive counts as 0 or 1, so the sum is the number of pages shown at once.
    for (const char* page : {"Overview", "Upgrades", "Cosmetics"}) shown += _game.Find(page).IsActive();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(_game.Find("Upgrades").IsActive());

    // Closing the menu has to give the town back: its main menu, its camera driver and the taps on
    // its buildings.
    _game.Get<ShipUI>("ShipMenu").BackButtonAction();
    _game.Frames(1);
    EXPECT_TRUE(_game.Find("MainMenu").IsActive());
    EXPECT_TRUE(_game.Find("MainCamera").Get<CameraDriver>()->IsEnabled());
    EXPECT_TRUE(Assets::Load<BuildingClickActions>("town/Hubs/Buildings").CanInteract());
}

TEST_F(ShipMenu, DrawsEachContainerInItsOwnCellAndLocksThoseNotBought) {
    ShipModule& ship = ShipModule::Current();
    // The level is written directly, without a purchase, so the cargo has to be given its new
    // number of slots by hand. That must happen before slot 5 is filled, and level 1 must provide
    // at least six slots.
    ship.ShipComponets._hold.status._level = 1;
    ResourceCargo& cargo = ship.Cargo();
    cargo.SetNumberOfSlots(ship.ShipComponets._hold.CurrentLevel());
    cargo._slot[5]._cargoSaveData = {ResourceType::Iron, 5, 7, true};
    // A container with a type but a count of 0 is empty, so its cell must show no icon.
    cargo._slot[2]._cargoSaveData = {ResourceType::Wood, 2, 0, true};
    // The cargo was changed behind the page's back, so the page is told to draw it again.
    _game.Get<OverviewSubmenu>("Overview").UpdateSlots();

    const int containers = std::ssize(cargo._slot);
    // All sixteen cells are checked, including those beyond the hold. With eight containers, cells
    // 0 to 7 would be open and 8 to 15 locked. Slot 5 falls in row 5 / 4 = 1, cell 5 % 4 = 1,
    // where the count of 7 is expected below.
    for (int index = 0; index < 16; ++index) {
        const std::string cell =
            fmt::format("Row{}/Cell{}/", index / OverviewSubmenu::kCellsPerRow, index % OverviewSubmenu::kCellsPerRow);
        EXPECT_EQ(_game.Find(cell + "Lock").IsActive(), index >= containers) << index;
        EXPECT_EQ(_game.Find(cell + "Icon").IsActive(), index == 5) << index;
    }
    EXPECT_EQ(Text("Row1/Cell1/Count"), "7");
}

TEST_F(ShipMenu, NamesAShipLeftWithoutANameNoname) {
    TextField& field = _game.Get<TextField>("Name/Field");
    // Raising the event stands for typing. The ship's name follows each change at once, while the
    // field itself takes the default only when editing ends.
    field.onValueChanged.Raise("");
    EXPECT_EQ(ShipModule::Current().ShipName, "Noname");
    field.onValueChanged.Raise("Sea Wren");
    EXPECT_EQ(ShipModule::Current().ShipName, "Sea Wren");
    field.SetText("");
    field.onEndEdit.Raise("");
    EXPECT_EQ(field.Text(), "Noname");
}

TEST_F(ShipMenu, ListsWhatIsOwnedThenAPadlockForEachOfTheRestInRowsOfFour) {
    // Draws the grid as text: 'o' for an owned item, 'l' for a padlock, '.' for any other cell,
    // and '|' after each row.
    const auto pictureOf = [this] {
        std::string rows;
        for (Object* row : _game.Find("Cosmetics/Grid/Content").Children()) {
            // Rows from an earlier filling may still be among the children while they wait to be
            // destroyed, and would spoil the picture.
            if (row->IsDoomed()) continue;
            for (Object* cell : row->Children())
                rows += cell->Name().starts_with("Item") ? 'o' : cell->Name() == "LockedCell" ? 'l' : '.';
            rows += '|';
        }
        return rows;
    };
    ShipAestheticsLists& owned = ShipModule::Current()._inventory._aesthetics;
    const std::vector<RailingItem*> railings = ShipModule::Current()._inventory._itemsDataBase._railings->railings;
    // The pictures below are drawn for four railings, and begin() + 4 would run past the end of a
    // shorter list.
    ASSERT_EQ(railings.size(), 4u);
    const struct {
        int owned;
        const char* picture;
    } cases[] = {{0, "llll|....|"}, {2, "ooll|....|"}, {4, "oooo|....|"}};
    for (const auto [count, picture] : cases) {
        // The owned list is replaced before the tab is opened, and the overview is shown again
        // after each case, so the grid is filled anew every time. With two owned, the first row
        // reads "ooll".
        owned._railings.assign(railings.begin(), railings.begin() + count);
        _game.Get<Toggle>("CosmeticsTab").SetOn(true);
        _game.Frames(1);
        _game.Get<Toggle>("RailingPart").SetOn(true);
        _game.Frames(1);
        EXPECT_EQ(pictureOf(), picture) << count;
        _game.Get<Toggle>("OverviewTab").SetOn(true);
    }
}

TEST_F(ShipMenu, TakesACosmeticOnlyOnTheSecondTap) {
    ShipModule& ship = ShipModule::Current();
    std::vector<AestheticColorItem*>& colours = ship._inventory._aesthetics._aestheticColors;
    colours = ship._inventory._itemsDataBase._colors->_aestheticColors;
    _game.Get<Toggle>("CosmeticsTab").SetOn(true);
    _game.Frames(1);
    AestheticSubmenu& tab = _game.Get<AestheticSubmenu>("Cosmetics");
    // The second colour is tapped because the last checks need one that differs from what the
    // sails already wear.
    ItemSlot& second = _game.Get<ItemSlot>("Cosmetics/Row0/Item1");
    const AestheticColors before = ship.ShipAesthetics._equippedShipAesthetics._sailColor;
    // The first tap must leave the equipped colour alone. The same slot has to be tapped again to
    // put it on.
    tab.AestheticSlotAction(second, AestheticType::None, PartKey::kSail);
    EXPECT_EQ(ship.ShipAesthetics._equippedShipAesthetics._sailColor, before);
    tab.AestheticSlotAction(second, AestheticType::None, PartKey::kSail);
    EXPECT_NE(ship.ShipAesthetics._equippedShipAesthetics._sailColor, before);
    EXPECT_TRUE(second._checkMark->IsActive());
}

TEST_F(ShipMenu, KeepsTheFreeLookWithinItsDistancesAndStartsItAgainWhereItFirstBegan) {
    Object& camera = _game.Find("MainCamera");
    const Vec3 start = camera.Position();
    _game.Get<ShipUI>("ShipMenu").FreelookButtonAction();
    _game.Frames(1);
    FreelookView& view = _game.Get<FreelookView>("FreeLookView");
    // The two large pinches overshoot in both directions and must stop at 14 and 38. The small one
    // must stay in range as well.
    for (const float pinch : {5000.0f, -5000.0f, 0.05f}) {
        view.Zoom(pinch);
        EXPECT_GE(view._cameraDistance, 14) << pinch;
        EXPECT_LE(view._cameraDistance, 38) << pinch;
    }
    view._localRotation = {200, 45, 0};
    _game.Run(1);
    // This proves that the camera really left its place. Without it, the check for its return
    // would pass for a camera that never moved.
    EXPECT_GT(glm::distance(camera.Position(), start), 1);

    // No frame runs after this, so going back must reset the distance and rotation and move the
    // camera by itself.
    view.BackButtonAction();
    EXPECT_FLOAT_EQ(view._cameraDistance, 20);
    EXPECT_EQ(view._localRotation, Vec3(0));
    EXPECT_LT(glm::distance(camera.Position(), start), 0.01f);
    EXPECT_TRUE(_game.Find("ShipMenu/Overview").IsActive());
}

TEST_F(ShipMenu, BringsTheFreeLookCloserForASpreadOrTheWheelAndResetsItOnADoubleTapOnly) {
    // As the harbour leaves it when the ship is tapped: the buildings behind the ship take no taps.
    Assets::Load<BuildingClickActions>("town/Hubs/Buildings").SetCanInteract(false);
    _game.Get<ShipUI>("ShipMenu").FreelookButtonAction();
    _game.Frames(1);
    FreelookView& view = _game.Get<FreelookView>("FreeLookView");
    // Gives each event a frame of its own, so a press and its release are never handled together.
    const auto send = [&](InputEvent event) {
        Input::Queue(std::move(event));
        _game.Frames(1);
    };
    const Vec2 open{640, 300};

    float before = view._cameraDistance;
    send({.kind = InputEvent::Kind::Wheel, .wheel = 1});
    EXPECT_LT(view._cameraDistance, before);
    before = view._cameraDistance;
    // The fingers start 80 apart and end 180 apart, a spread, which must bring the camera closer.
    send({InputEvent::Kind::FingerDown, 0, open - Vec2(40, 0)});
    send({InputEvent::Kind::FingerDown, 1, open + Vec2(40, 0)});
    send({InputEvent::Kind::FingerMove, 1, open + Vec2(140, 0)});
    send({InputEvent::Kind::FingerUp, 1, open + Vec2(140, 0)});
    send({InputEvent::Kind::FingerUp, 0, open - Vec2(40, 0)});
    EXPECT_LT(view._cameraDistance, before);
    // The pause keeps the fingers just lifted from counting as the first of the taps that follow.
    _game.Run(1);

    // Two taps in quick succession put the view back; two taps a second apart do not.
    for (const float gap : {1.0f, 0.0f}) {
        // Both values are moved away from 0 and 20 in each round, so a reset can be told from a
        // view that was never touched.
        view._localRotation = {200, 45, 0};
        view._cameraDistance = 30;
        for (int tap = 0; tap < 2; ++tap) {
            send({InputEvent::Kind::FingerDown, 0, open});
            send({InputEvent::Kind::FingerUp, 0, open});
            if (tap == 0 && gap > 0) _game.Run(gap);
        }
        EXPECT_EQ(view._localRotation == Vec3(0), gap == 0) << gap;
        EXPECT_EQ(view._cameraDistance == 20, gap == 0) << gap;
    }
}

}  // namespace
}  // namespace Velmora
