/*
 * Opens the menus of a real town and checks what the dock, the market and the tavern show and do.
 * Each case builds a fresh town with a known purse, sets the ship or port directly, and then has
 * the page load again, because a page already open was filled from the earlier values. Results are
 * read both from the widgets and from the ship, so that the screen and the rules are held to the
 * same numbers.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "ship/crew/Tavern_RecruitSubmenu.h"
#include "ship/dock/Dock_RepairSubmenuUI.h"
#include "ship/market/MarketUI.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/ports/PortMapData.h"
#include "support/StartedGame.h"

namespace Velmora {
namespace {

/// The first town of a new game, with one of its menus open.
struct Town : StartedGame {
    // The purse of a new game is emptied first, so that gold is the exact amount held. This
    // happens before the town loads and the menu opens.
    explicit Town(const char* menu, int gold = 0) {
        Create(0);
        ShipModule& ship = Ship();
        ship.ConsumeGold(Truncate(ship.Gold.Value()));
        ship.GainGold(gold, false);
        Global<Stage>().Load("towns/TownPirate1");
        Frames(2);
        Find(menu).SetActive(true);
        Frames(2);
    }

    static ShipModule& Ship() { return ShipModule::Current(); }
    std::string Text(std::string_view path) { return Get<Label>(path).Text(); }
};

TEST(DockRepairs, ChargesTheWholePriceOrNothing) {
    // Once with exactly the price, and once with one coin less.
    for (const int spare : {0, -1}) {
        Town town("DockMenu");
        Town::Ship().TakeOverallDamage(40);
        auto& repairs = town.Get<Dock_RepairSubmenuUI>("Repairs");
        // The health is given in percent but the price wants a fraction, hence the division.
        const int price = Town::Ship().ShipComponets.GetGoldToRepairAll(Town::Ship().GetShipHealthPercentage() / 100);
        // With a price of 0 the two cases would not differ in any useful way, so the test stops
        // here.
        ASSERT_GT(price, 0);
        Town::Ship().GainGold(price + spare, false);
        // The menu was opened before the damage was done and the gold gained, so the page has to
        // read them again.
        repairs.LoadRepairDetails();
        auto& button = town.Get<Button>("Repairs/Repair");
        EXPECT_EQ(button.interactable, spare == 0) << spare;
        // A press that gets past a greyed button changes nothing.
        repairs.RepairButtonAction();
        town.Frames(1);
        EXPECT_EQ(Town::Ship().Gold.Value(), spare == 0 ? 0 : price - 1) << spare;
        EXPECT_EQ(Town::Ship().GetShipHealthPercentage() == 100, spare == 0) << spare;
        // After a repair the button is hidden and not just greyed; after a refusal it stays.
        EXPECT_EQ(button.Owner().IsActive(), spare != 0) << spare;
    }
}

TEST(DockRepairs, DrawsTheDamageOfTheFirstIntervalThatHoldsIt) {
    const struct {
        float damage;
        const char* drawing;
    } cases[] = {{0, "illustrations/ShipSound"},
                 {20, "illustrations/ShipWorn"},
                 {45, "illustrations/ShipBattered"},
                 {80, "illustrations/ShipWrecked"}};
    for (const auto [damage, drawing] : cases) {
        Town town("DockMenu");
        // Starts from a whole ship, so the damage given is all the damage there is.
        Town::Ship().ShipComponets.RepairAllParts();
        Town::Ship().TakeOverallDamage(damage);
        town.Get<Dock_RepairSubmenuUI>("Repairs").LoadRepairDetails();
        EXPECT_EQ(town.Get<Image>("Repairs/Drawing").GetSprite()->name, drawing) << damage;
    }
}

TEST(Market, StopsTheSliderAtWhatThePurseTheTownAndTheHoldAllow) {
    // Stock -1 is the town's whole room for the good.
    const struct {
        // The slider is a percentage, positive to buy and negative to sell. With 50 in stock, 50
        // buys 25; with 10 held, -50 sells 5. A stock of 3 caps a full slider at 3, and a town
        // already full takes nothing. Only an empty purse changes the icon.
        int gold, stock, held;
        float slider;
        const char* quantity;
        const char* purse;
    } cases[] = {{0, 40, 0, 100, "0", "icons/NoGold"},
                 {25000, 3, 0, 100, "3", "icons/Gold"},
                 {25000, -1, 10, -100, "0", "icons/Gold"},
                 {25000, 50, 10, -50, "5", "icons/Gold"},
                 {25000, 50, 10, 50, "25", "icons/Gold"}};
    for (const auto [gold, stock, held, slider, quantity, purse] : cases) {
        Town town("MarketMenu", gold);
        PortMapData& port = Town::Ship().DockedPort();
        // Wheat is the second good in the town's list, hence index 1.
        port._save._townResources.at(1)._stock = stock < 0 ? port.MaxCapacity() : stock;
        // Any wheat on board is taken out first, so that held is the whole amount.
        Town::Ship().Cargo().UnloadResources(ResourceType::Wheat,
                                             Town::Ship().Cargo().AvaibleResourcesOfType(ResourceType::Wheat));
        Town::Ship().Cargo().LoadResources(ResourceType::Wheat, held);
        // The good must be picked in the list before the slider is moved, since the slider acts on
        // the good selected.
        town.Find("MarketMenu").Find("Sheet/List/Rows/Content/Wheat")->Get<Button>()->onClick.Raise();
        auto& market = town.Get<MarketUI>("MarketMenu");
        market._mainSliderForAction->SetValue(slider);
        town.Frames(2);
        EXPECT_EQ(market._quanityUserSelectFromSlider->Text(), quantity) << gold << " " << stock << " " << slider;
        EXPECT_EQ(town.Get<Image>("Trade/Good/Purse").GetSprite()->name, purse) << gold;
        // When nothing can be traded, the slider itself springs back to the middle.
        if (std::string(quantity) == "0") EXPECT_EQ(market._mainSliderForAction->Value(), 0) << stock;
    }
}

TEST(Market, LetsTheListScrollOnlyOnceTheTutorialIsFinished) {
    Town town("MarketMenu");
    const ScrollView& rows = town.Get<ScrollView>("List/Rows");
    // The first half means something only if a new game starts with the tutorial unfinished.
    ASSERT_FALSE(Town::Ship()._finishedTutorial);
    EXPECT_FALSE(rows.Scrolls());

    Town::Ship()._finishedTutorial = true;
    // Closing and opening the menu lets it take up the changed flag.
    town.Find("MarketMenu").SetActive(false);
    town.Find("MarketMenu").SetActive(true);
    town.Frames(1);
    EXPECT_TRUE(rows.Scrolls());
}

TEST(TownScreens, ShowTheNamesThatThePlayerGaveAsTheyWereTyped) {
    Town town("MarketMenu");
    // The names hold what a label could take for markup and what a formatter could take for a
    // placeholder. They have to come out letter for letter, even when the port's name is set into
    // a longer text.
    Town::Ship().ShipName = "<b>Sea</b>Dog";
    Town::Ship().DockedPort()._name = "{} <sprite=0>";
    // The market was opened under the old names, so it is closed and opened again along with the
    // dock.
    for (const char* menu : {"MarketMenu", "DockMenu"}) {
        town.Find(menu).SetActive(false);
        town.Find(menu).SetActive(true);
    }
    town.Frames(1);
    EXPECT_EQ(town.Get<Label>("Header/ShipName").PlainText(), "<b>Sea</b>Dog");
    EXPECT_EQ(town.Get<Label>("Header/TownName").PlainText(), "{} <sprite=0>");
    EXPECT_EQ(town.Get<Label>("Repairs/Harbour").PlainText(), "{} <sprite=0> harbor");
}

TEST(CrewHiring, KeepsBothSidesWithinBoundsAndNeverStrandsTheShip) {
    const struct {
        // The ship has room for 85, so 80 hands leave 5 places and 20 leave 65, however many
        // people the town has. An empty town is topped up when the crew is under 9: with none
        // aboard 9 people appear, with 8 just one.
        int crew, population, most, populationShown;
    } cases[] = {{80, 40, 5, 40}, {0, 0, 9, 9}, {8, 0, 1, 1}, {20, 100, 65, 100}};
    for (const auto [crew, population, most, populationShown] : cases) {
        Town town("TavernMenu");
        Town::Ship().Crew._currentCrew = crew;
        Town::Ship().DockedPort().Population()._currentPopulation = population;
        // The page is opened only after both numbers are set, because opening it is what tops up
        // the population and limits the slider.
        town.Find("CrewPage").SetActive(true);
        town.Frames(1);
        auto& hiring = town.Get<Tavern_RecruitSubmenu>("CrewPage");
        EXPECT_EQ(hiring._recruitSlider->Max(), most) << crew << " " << population;
        EXPECT_EQ(Town::Ship().DockedPort().Population()._currentPopulation, populationShown) << crew;
        hiring._recruitSlider->SetValue(static_cast<float>(most));
        hiring.DoRecruit();
        // Those hired leave the town in the same number as they join the ship.
        EXPECT_EQ(Town::Ship().Crew._currentCrew, crew + most) << crew;
        EXPECT_EQ(Town::Ship().DockedPort().Population()._currentPopulation, populationShown - most) << crew;
    }
}

}  // namespace
}  // namespace Velmora
