/*
 * Drives the captain's cabin in a running game through its toggles and buttons, then reads back
 * which objects are active, where the weapons hang and which animation plays. The menu and the
 * room talk through a shared hub asset, on which the fixture also listens to count selections and
 * record tab changes. Owned swords have to be set before the cabin opens or the list is loaded
 * again. Time is advanced by hand, since the reveal, the poses and the parrot all need it to pass.
 * The last test needs no game and checks only the text on a card.
 */
#include <gtest/gtest.h>

#include <vector>

#include "beatemup/combat/rules/ComboCard.h"
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/data/Asset.h"
#include "engine/render/ModelView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "items/grid/ItemCardText.h"
#include "items/quarters/CabinDressing.h"
#include "items/quarters/CaptainQuarterController.h"
#include "items/quarters/CaptainQuarterSubmenu.h"
#include "items/quarters/CaptainQuarterWrapper.h"
#include "items/quarters/ItemDetailedViewUI.h"
#include "items/rules/EquipmentItem.h"
#include "ship/menu/ShipUI.h"
#include "ship/rules/ShipModule.h"
#include "support/StartedGame.h"

namespace Velmora {
namespace {

using Tab = CaptainQuarterWrapper::CaptainQuarterToggle;

/// A new game's ship at the quay of a bare town, with its menu open on the cabin.
class CabinTab : public testing::Test, public Tracked {
protected:
    // The welcome and tutorial flags are set before the town opens, so it starts with both already
    // true. Frames are run after opening the town and again after showing the menu, before a test
    // touches either.
    void SetUp() override {
        _game.Create(0);
        ShipModule& ship = ShipModule::Current();
        ship._welcomeWindow = ship._finishedTutorial = true;
        _game.Open(R"({ "template": "town/Hub" })");
        _game.Frames(2);
        _game.Find("ShipMenu").SetActive(true);
        _game.Frames(2);
    }
    // The hub is a loaded asset and not a member, and its listeners capture this fixture, so they
    // must go before the fixture does. This also runs after the tests that never called OpenCabin
    // and so added none.
    void TearDown() override {
        hub.onEquipmentTogglePressed.Remove(this);
        hub.onItemSelect.Remove(this);
        hub.onEquiptPressed.Remove(this);
    }

    /// The first swords of the catalogue, in its order.
    void OwnSwords(int count) {
        // The list is replaced, not extended, and written directly without AddItem. Sword ids run
        // from 0 to count - 1, so a sword's place in the list equals its id, which the tick checks
        // rely on.
        ShipModule& ship = ShipModule::Current();
        ship._inventory._equipment._swordItems.clear();
        for (int id = 0; id < count; ++id)
            ship._inventory._equipment._swordItems.push_back(
                ship._inventory._itemsDataBase.ExtractSwordItemWithEnum(static_cast<Swords>(id)));
    }
    void OpenCabin() {
        _game.Get<Toggle>("QuartersTab").SetOn(true);
        // Long enough for the room's camera to come to rest.
        _game.Run(3);
        // The room takes the hub's calls when it is made, so these listen beside it.
        hub.onEquipmentTogglePressed.Add(this, [this](Tab tab) { tabs.push_back(tab); });
        hub.onItemSelect.Add(this, [this](EquipmentItem*) { ++selected; });
        hub.onEquiptPressed.Add(this, [this] { ++equipped; });
    }
    UI::CaptainQuarterSubmenu& Menu() { return _game.Get<UI::CaptainQuarterSubmenu>("Quarters"); }
    // Counts active cells in active rows by the start of their name. An empty name matches every
    // cell, so Count("") takes in the blank ones too: with five swords it gives 8 where
    // Count("Item") gives 5.
    int Count(std::string_view name) {
        int count = 0;
        for (Object* row : _game.Find("Quarters/Grid/Content").Children())
            if (row->IsActive())
                for (Object* cell : row->Children()) count += cell->IsActive() && cell->Name().starts_with(name);
        return count;
    }
    // Looks in the first row only, so the index must lie between 0 and 3 and that cell must hold
    // an item.
    bool Checked(int index) {
        return _game.Find(fmt::format("Quarters/Grid/Content/Row0/Item{}/Check", index)).IsActive();
    }

    // The game comes before the hub because members are built in this order, and the hub's
    // initialiser already loads an asset.
    StartedGame _game;
    CaptainQuarterWrapper& hub = Assets::Load<CaptainQuarterWrapper>("town/Hubs/CaptainQuarter");
    std::vector<Tab> tabs;
    int selected = 0, equipped = 0;
};

TEST_F(CabinTab, OpensOnTheSwordsWithTheWornOneTickedAndRowsOfFour) {
    struct Case {
        int owned, cells;
    };
    // The number of rows is owned / 4 + 1, so a full row is followed by a blank one: 4 swords give
    // two rows and 8 cells, as 5 do, and none at all still give one row of 4.
    for (const Case& shape : {Case{0, 4}, Case{4, 8}, Case{5, 8}}) {
        OwnSwords(shape.owned);
        Menu().LoadListItems(EquipmentType::Sword);
        _game.Frames(1);
        EXPECT_EQ(Count("Item"), shape.owned) << shape.owned;
        EXPECT_EQ(Count(""), shape.cells) << shape.owned;
    }
    OwnSwords(3);
    OpenCabin();
    EXPECT_TRUE(_game.Find("ShipMenu").IsActive());
    EXPECT_EQ(Menu().CurrentType(), EquipmentType::Sword);
    // The worn sword is read from the ship and not assumed. Its id can be compared with the cell
    // index because the swords are owned in id order.
    const Swords worn = ShipModule::Current()._equipmentManager._equippedItemIDs._swordSlot;
    for (int index = 0; index < 3; ++index) EXPECT_EQ(Checked(index), index == static_cast<int>(worn)) << index;
}

TEST_F(CabinTab, WearingFromTheCardClosesItAndMovesTheTick) {
    OwnSwords(3);
    // Starts from id 0, so the tick has to leave the first cell and arrive at the third.
    ShipModule::Current()._equipmentManager._equippedItemIDs._swordSlot = Swords{};
    OpenCabin();
    // Raising the click directly skips the pointer. One click must swap the grid for the details
    // and reach the hub exactly once.
    _game.Get<Button>("Quarters/Grid/Content/Row0/Item2").onClick.Raise();
    _game.Frames(1);
    EXPECT_TRUE(_game.Find("Quarters/Details").IsActive());
    EXPECT_FALSE(_game.Find("Quarters/Grid").IsActive());
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(_game.Find("Quarters/Details/Card/Text/Wear/Equip").IsActive());

    _game.Get<Button>("Quarters/Details/Card/Text/Wear/Equip").onClick.Raise();
    _game.Frames(1);
    EXPECT_EQ(ShipModule::Current()._equipmentManager._equippedItemIDs._swordSlot, static_cast<Swords>(2));
    EXPECT_EQ(equipped, 1);
    EXPECT_FALSE(_game.Find("Quarters/Details").IsActive());
    EXPECT_TRUE(Checked(2));
    EXPECT_FALSE(Checked(0));
    // Compared with the manager's own total and not a fixed number, so the check holds when sword
    // figures are rebalanced.
    EXPECT_EQ(_game.Get<Label>("Quarters/Worn/Totals/Damage/Value").Text(),
              std::to_string(ShipModule::Current()._equipmentManager.GetTotalMeleeDamage()));
}

TEST_F(CabinTab, TellsTheRoomOfEveryTabLeftAndTakenAndHidesTheGridForTheFigures) {
    OwnSwords(1);
    OpenCabin();
    // Starts the record afresh, so that only the changes made below are compared.
    tabs.clear();
    _game.Get<Toggle>("Quarters/Kinds/HatKind").SetOn(true);
    // Each change is told in two calls, first the tab left and then the tab taken. Three changes
    // therefore make six entries, with Hat and Overview each appearing twice in a row.
    EXPECT_EQ(tabs, (std::vector<Tab>{Tab::Sword, Tab::Hat}));
    EXPECT_EQ(Menu().CurrentType(), EquipmentType::Hat);
    _game.Get<Toggle>("Quarters/Kinds/StatsKind").SetOn(true);
    _game.Frames(1);
    EXPECT_FALSE(_game.Find("Quarters/Grid").IsActive());
    EXPECT_TRUE(_game.Find("Quarters/Figures").IsActive());
    // The totals beside the worn items go away with the grid while the figures are shown.
    EXPECT_FALSE(_game.Find("Quarters/Worn/Totals").IsActive());
    _game.Get<Toggle>("Quarters/Kinds/CardKind").SetOn(true);
    _game.Frames(1);
    EXPECT_TRUE(_game.Find("Quarters/Grid").IsActive());
    EXPECT_FALSE(_game.Find("Quarters/Figures").IsActive());
    EXPECT_EQ(tabs, (std::vector<Tab>{Tab::Sword, Tab::Hat, Tab::Hat, Tab::Overview, Tab::Overview, Tab::Combocard}));
}

TEST_F(CabinTab, HidesTheMenuDuringTheRevealAndNeverLeavesItHidden) {
    // OpenCabin is not used here because it runs for three seconds, past the reveal. Half a second
    // stops while the menu is still hidden.
    _game.Get<Toggle>("QuartersTab").SetOn(true);
    _game.Run(0.5f);
    EXPECT_FALSE(_game.Find("ShipMenu").IsActive());
    // Left while the camera is still moving in: the menu is back, and the town's camera with it.
    ShipUI& menu = _game.Get<ShipUI>("ShipMenu");
    menu.ChangeToOverviewNoNotification();
    // Runs as long as a full opening takes, so anything left over from the interrupted reveal has
    // had time to act before the menu and the camera are checked.
    _game.Run(3);
    EXPECT_TRUE(_game.Find("ShipMenu").IsActive());
    EXPECT_TRUE(_game.Find("Overview").IsActive());
    VirtualCamera& shot = _game.Get<VirtualCamera>("Cabin/Shot");
    EXPECT_EQ(shot.priority, 0);

    // A second opening reveals the room again from the door, and then brings the menu back.
    _game.Get<Toggle>("QuartersTab").SetOn(true);
    _game.Run(0.5f);
    EXPECT_FALSE(_game.Find("ShipMenu").IsActive());
    // The shot takes the live priority again on the second opening, after having dropped to 0 when
    // the cabin was left.
    EXPECT_EQ(shot.priority, CaptainQuarterController::kLivePriority);
    _game.Run(3);
    EXPECT_TRUE(_game.Find("ShipMenu").IsActive());
    EXPECT_TRUE(_game.Find("Quarters/Grid").IsActive());
}

TEST_F(CabinTab, TriesOnWhatIsBrowsedWithOneWeaponDrawnAndPutsItBackAtATabChange) {
    OwnSwords(3);
    OpenCabin();
    // Both weapons are looked up once and kept by reference, since browsing moves them between
    // sockets and swaps their models without replacing the objects.
    Object& sword = *_game.Find("Cabin/Vessa").Find("Sword");
    Object& gun = *_game.Find("Cabin/Vessa").Find("Gun");
    EXPECT_EQ(sword.Parent()->Name(), "RightHandSocket");
    EXPECT_EQ(gun.Parent()->Name(), "GunHipSocket");

    // With the gun drawn, a browsed sword goes to the hip; with the sword drawn, a browsed gun does.
    auto& room = _game.Get<CaptainQuarterController>("Cabin/Controller");
    room.ChangeGunFollowingState(true);
    room.ChangeSwordFollowingState(false);
    // The third sword owned, raised on the hub as a click in the grid would do. The room hears it
    // without any card being opened.
    EquipmentItem* other = ShipModule::Current()._inventory._equipment._swordItems[2];
    hub.onItemSelect.Raise(other);
    EXPECT_EQ(sword.Parent()->Name(), "SwordHipSocket");
    // The model is compared only for an item that has one of its own.
    if (other->_prefab) EXPECT_EQ(sword.Get<ModelView>()->model, other->_prefab);
    room.ChangeGunFollowingState(false);
    room.ChangeSwordFollowingState(true);
    // This gun comes from the catalogue and not from the owned list, and carries the zero id.
    hub.onItemSelect.Raise(ShipModule::Current()._inventory._itemsDataBase.ExtractGunItemWithEnum(Guns{}));
    EXPECT_EQ(gun.Parent()->Name(), "GunHipSocket");

    // A change of tab puts on again what is worn.
    _game.Get<Toggle>("Quarters/Kinds/GunKind").SetOn(true);
    // The tab taken is for guns, yet the sword is checked: the change must undo the sword tried on
    // earlier, not just the kind being shown.
    if (const EquipmentItem* worn = ShipModule::Current()._equipmentManager.EquippedSword(); worn->_prefab)
        EXPECT_EQ(sword.Get<ModelView>()->model, worn->_prefab);
}

TEST_F(CabinTab, TakesAPoseForEachTabAndDrawsThePistolOnlyForItsOwn) {
    OwnSwords(1);
    OpenCabin();
    Object& sword = *_game.Find("Cabin/Vessa").Find("Sword");
    Object& gun = *_game.Find("Cabin/Vessa").Find("Gun");
    const Animator& captain = _game.Get<Animator>("Cabin/Vessa");
    // Each row is a tab, the pose expected and the socket of each weapon. Only the gun tab moves
    // the sword to the hip and the gun to the left hand. It comes twice, so the pose has to be
    // taken again after other tabs. The sword tab is last because the cabin opens on it, and
    // choosing it first would change nothing.
    const struct {
        const char* kind;
        const char* state;
        const char* swordAt;
        const char* gunAt;
    } cases[] = {{"GunKind", "Gun", "SwordHipSocket", "LeftHandSocket"},
                 {"HatKind", "Hat", "RightHandSocket", "GunHipSocket"},
                 {"SuitKind", "Suit", "RightHandSocket", "GunHipSocket"},
                 {"GunKind", "Gun", "SwordHipSocket", "LeftHandSocket"},
                 {"CardKind", "Guard", "RightHandSocket", "GunHipSocket"},
                 {"StatsKind", "Proud", "RightHandSocket", "GunHipSocket"},
                 {"SwordKind", "Sword", "RightHandSocket", "GunHipSocket"}};
    for (const auto& [kind, state, swordAt, gunAt] : cases) {
        _game.Get<Toggle>(fmt::format("Quarters/Kinds/{}", kind)).SetOn(true);
        // Gives the animator a second to leave the old pose before its state is read.
        _game.Run(1);
        EXPECT_EQ(captain.CurrentState().Name(), state) << kind;
        EXPECT_EQ(sword.Parent()->Name(), swordAt) << kind;
        EXPECT_EQ(gun.Parent()->Name(), gunAt) << kind;
    }
}

TEST_F(CabinTab, ParrotTakesOffFromItsPerchOnAboutOneCallInThree) {
    int draws = 0;
    // Each hit adds one, so about 1000 are expected from 3000 calls, with a standard deviation
    // near 26. The bounds lie 150 either side, wide enough for chance yet narrow enough to rule
    // out one in four (750) or one in two (1500).
    for (int call = 0; call < 3000; ++call) draws += ParrotIdleAnimations::RandomOneThirdChance();
    EXPECT_GT(draws, 850);
    EXPECT_LT(draws, 1150);

    // Its idle calls for the draw at the end of each look round, so a minute in the cabin sees it fly.
    OpenCabin();
    const Animator& parrot = _game.Get<Animator>("Cabin/Parrot/Flyer");
    int flights = 0;
    bool wasFlying = false;
    // 120 steps of half a second make the minute.
    for (int step = 0; step < 120; ++step) {
        _game.Run(0.5f);
        const bool isFlying = parrot.CurrentState().Is("Fly");
        // Counts only the step at which flying begins, so a flight spanning several steps is one
        // flight.
        flights += isFlying && !wasFlying;
        wasFlying = isFlying;
    }
    // The draw is random, so a range is checked: at least one flight, and not one after another
    // without rest.
    EXPECT_GE(flights, 1);
    EXPECT_LE(flights, 12);
}

TEST(ItemCardText, ReadsACardsLevelAsItsEffectAndItsRank) {
    ComboBalance balance;
    // Ranks start at 1 and read the entry at rank - 1. Critical figures are percentages cut to
    // whole multiples, so 150 reads as 1x and both 200 and 250 as 2x. For the gunshot, one point
    // is singular and more are plural.
    balance._criticalLevels = {{"", 150}, {"", 200}, {"", 250}};
    balance._gunshotLevels = {{"", 1, 100}, {"", 2, 100}, {"", 3, 100}};
    CriticalCard critical;
    GunshotCard gunshot;
    struct Case {
        int rank;
        const char *critical, *gunshot, *tag;
    };
    for (const Case& level : {Case{1, "Deals 1x sword damage.", "Breaks 1 armor point.", "Common combo"},
                              Case{2, "Deals 2x sword damage.", "Breaks 2 armor points.", "Rare combo"},
                              Case{3, "Deals 2x sword damage.", "Breaks 3 armor points.", "Epic combo"}}) {
        critical.SetRank(level.rank, balance);
        gunshot.SetRank(level.rank, balance);
        EXPECT_EQ(ItemCardText::ComboStats(critical), level.critical);
        EXPECT_EQ(ItemCardText::ComboStats(gunshot), level.gunshot);
        EXPECT_EQ(ItemCardText::ComboTags(critical), level.tag);
    }
}

}  // namespace
}  // namespace Velmora
