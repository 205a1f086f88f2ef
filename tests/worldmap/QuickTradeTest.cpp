/*
 * Checks the quick trade on the chart against the town's own market and against the limits set by
 * stock, hold, purse and town. Most tests build a `Market` with a known purse, hold and stock,
 * open the panel through the button of a row, move the amount in steps and confirm. `Now` then
 * reads the ship and the docked port, so a trade is judged by its effect and not only by what the
 * panel shows. The last two tests cover the chart standing still behind an open market, and the
 * bars that mirror a signed slider.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "ship/market/MarketUI.h"
#include "ship/market/ResourceSlotUI.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/ports/PortMapData.h"
#include "support/StartedGame.h"
#include "worldmap/hud/WorldMapUIManager.h"
#include "worldmap/ports/MarketQuantityPanel.h"
#include "worldmap/ports/MarketWorldMapUI.h"
#include "worldmap/sailing/NavMeshManager.h"

namespace Velmora {
namespace {

using enum ResourceType;

ShipModule& Ship() {
    return ShipModule::Current();
}

/// A new game with this much gold and this much of a good in the hold and in the docked port's market.
struct Market : StartedGame {
    // Whatever gold and cargo the new game brings is taken out before the wanted amounts go in, so
    // the figures don't depend on the starting ship. A fraction of a coin may stay behind, which
    // does no harm because the tests compare whole coins.
    Market(int gold, ResourceType good, int held, int stock) {
        Create(0);
        Ship().ConsumeGold(Truncate(Ship().Gold.Value()));
        Ship().GainGold(gold, false);
        ResourceCargo& cargo = Ship().Cargo();
        for (const ResourceType type : cargo.GetTypesOfAvailableResources())
            cargo.UnloadResources(type, cargo.AvaibleResourcesOfType(type));
        cargo.LoadResources(good, held);
        // Reset after the loading, so that both games of a comparison start from the same average
        // for goods that were not bought.
        Ship().avgPriceForUser.ResetValue(good);
        // The stocks are listed by the value of the good minus one, so the good must not be the
        // zero value; `at` throws if it is.
        Ship().DockedPort()._save._townResources.at(static_cast<int>(good) - 1)._stock = stock;
    }

    /// The market on the chart, open, with the quick trade of the good prepared.
    MarketQuantityPanel& Quick(ResourceType good, const char* action) {
        // Loads the stage afresh on every call, so a second trade in the same test must use the
        // panel this call returns and not the earlier one. `action` is the name of the row's
        // button, Buy or Sell.
        Global<Stage>().Load("dev/PortPieces");
        Frames(2);
        Find("MarketMenu").SetActive(true);
        Frames(1);
        Find("MarketMenu")
            .Find(std::string("Sheet/List/Rows/Content/") + EnumName(good) + "/" + action)
            ->Get<Button>()
            ->onClick.Raise();
        return Get<MarketQuantityPanel>("Trade");
    }

    std::string Text(std::string_view path) { return Get<Label>(path).Text(); }
};

// What a trade can change, in whole numbers. The default comparison covers the four together, so
// one wrong figure is enough to fail.
struct Figures {
    int gold, held, stock, average;
    bool operator==(const Figures&) const = default;
};

Figures Now(ResourceType good) {
    return {Truncate(Ship().Gold.Value()), Ship().Cargo().AvaibleResourcesOfType(good),
            Ship().DockedPort().GetStockOfSpecificResource(good), Ship().avgPriceForUser.GetValueForSelectedType(good)};
}

// GoogleTest finds this by its name and prints the figures with it when a comparison fails,
// instead of their raw bytes.
void PrintTo(const Figures& f, std::ostream* out) {
    *out << "gold " << f.gold << ", held " << f.held << ", stock " << f.stock << ", average " << f.average;
}

TEST(QuickTrade, CostsWhatTheTownMarketCharges) {
    // Bought into an empty hold, and into one that already holds some; then sold, partly and wholly.
    const struct {
        // The slider is a signed percentage of the most that can be traded, buying above zero and
        // selling below. At 50 with an empty hold, half of the 60 in stock is 30. With 12 held the
        // same setting gives 24, half of 48, so there the hold's room is the limit and not the
        // stock. At -50, half of the 20 held is 10.
        int held, stock, slider, units;
        const char* action;
    } cases[] = {
        {0, 60, 50, 30, "Buy"}, {12, 60, 50, 24, "Buy"}, {20, 40, -50, 10, "Sell"}, {20, 40, -100, 20, "Sell"}};
    for (const auto [held, stock, slider, units, action] : cases) {
        SCOPED_TRACE(std::string(action) + " " + std::to_string(units) + " holding " + std::to_string(held));
        Figures town{}, quick{};
        {
            // The braces end the town's game before the chart's begins, so the two trades start
            // from equal states and can't add up.
            Market game(25000, Wheat, held, stock);
            Global<Stage>().Load("towns/TownPirate1");
            game.Frames(2);
            game.Find("MarketMenu").SetActive(true);
            game.Frames(2);
            game.Find("MarketMenu").Find("Sheet/List/Rows/Content/Wheat")->Get<Button>()->onClick.Raise();
            auto& market = game.Get<MarketUI>("MarketMenu");
            market._mainSliderForAction->SetValue(static_cast<float>(slider));
            game.Frames(2);
            // Makes sure that the slider chose the same number of units as the panel will trade
            // below; otherwise the comparison would mean nothing.
            ASSERT_EQ(market._quanityUserSelectFromSlider->Text(), std::to_string(units));
            // The trade has to be settled once this call and one more frame are through, because
            // the gold read next must differ from the 25000 at the start.
            market.ResetActionData();
            game.Frames(1);
            town = Now(Wheat);
        }
        {
            Market game(25000, Wheat, held, stock);
            MarketQuantityPanel& panel = game.Quick(Wheat, action);
            // Reaches the amount with the steps the panel offers: 24 units are two steps of ten
            // and four of one. The assertion after them shows that none was refused.
            for (int step = 0; step < units / 10; ++step) panel.IncreaseAmount(10, false);
            for (int step = 0; step < units % 10; ++step) panel.IncreaseAmount(1, false);
            ASSERT_EQ(panel.Amount(), units);
            panel.ConfirmTrade();
            game.Frames(1);
            quick = Now(Wheat);
            EXPECT_FALSE(panel.Owner().IsActive());
        }
        EXPECT_EQ(quick, town);
        // Two games in which nothing was traded would also be equal, so the gold must have moved.
        EXPECT_NE(quick.gold, 25000);
    }
}

TEST(QuickTrade, StepsStopAtTheStockTheHoldAndTheTownsRoom) {
    Market game(25000, Wheat, 20, 9);
    MarketQuantityPanel& panel = game.Quick(Wheat, "Buy");
    EXPECT_EQ(game.Text("Trade/Deal/Figures/Action"), "Buy 0");
    // +10 from a town of 9 does nothing and says nothing.
    panel.IncreaseAmount(10, false);
    EXPECT_EQ(panel.Amount(), 0);
    EXPECT_EQ(game.Text("Side/Warning"), "");
    // Three single steps cost what one step of three does.
    for (int step = 0; step < 3; ++step) panel.IncreaseAmount(1, false);
    // Nothing is confirmed yet, so the port still has 9 and the hold 20. That is why the port can
    // be asked for the cost of three, and why the row must show 20 + 3 = 23 and 9 - 3 = 6 as a
    // mere preview.
    const PortMapData& port = Ship().DockedPort();
    EXPECT_EQ(game.Text("Trade/Deal/Figures/Cost"),
              "For " + std::to_string(Truncate(port.GetTradePrice(Wheat, 3, true))));
    // The row shows the market as the trade would leave it, at the price of the stock left behind.
    const auto& row = game.Find("MarketMenu").Find("Sheet/List/Rows/Content/Wheat")->Get<ResourceSlotUI>();
    EXPECT_EQ(row->ShipAmountText(), "23");
    EXPECT_EQ(row->ResourceTownText(), "6");
    EXPECT_EQ(row->PricePerUnitText(), std::to_string(Truncate(port.ShowPriceForNextPreviewAmmount(Wheat, 3, true))));
    EXPECT_GT(port.ShowPriceForNextPreviewAmmount(Wheat, 3, true), port.GetPriceForCurrentCapacityInPort(Wheat));
    // The most is the smaller of the stock and the hold's room.
    panel.IncreaseAmount(0, true);
    EXPECT_EQ(panel.Amount(), std::min(9, Ship().Cargo().GetAvailableSpaceForType(Wheat)));

    // A sale past the town's room is refused with a warning, which goes after a second.
    Ship().DockedPort()._save._townResources.at(1)._stock = Ship().DockedPort().MaxCapacity() - 3;
    MarketQuantityPanel& sale = game.Quick(Wheat, "Sell");
    sale.IncreaseAmount(1, false);
    sale.IncreaseAmount(10, false);
    EXPECT_EQ(sale.Amount(), 1);
    EXPECT_EQ(game.Text("Side/Warning"), "Town at full capacity");
    game.Run(1.2f);
    EXPECT_EQ(game.Text("Side/Warning"), "");
}

TEST(QuickTrade, RefusesWhatThePurseCannotPayAndLeavesTheMarketAsItWas) {
    Market game(50, Wheat, 0, 60);
    MarketQuantityPanel& panel = game.Quick(Wheat, "Buy");
    // The step is accepted although the purse can't pay for it; the refusal comes with the
    // confirmation. The test relies on ten units costing more than 50 gold.
    panel.IncreaseAmount(10, false);
    const Figures before = Now(Wheat);
    panel.ConfirmTrade();
    EXPECT_EQ(Now(Wheat), before);
    EXPECT_EQ(game.Text("Side/Warning"), "Not enought gold");
    // The row had been previewing ten units in the hold, so after the refusal it must go back to
    // what is really there.
    EXPECT_EQ(game.Find("MarketMenu").Find("Sheet/List/Rows/Content/Wheat")->Get<ResourceSlotUI>()->ShipAmountText(),
              "0");
}

TEST(QuickTrade, KeepsTheAverageThroughASaleUntilTheHoldIsEmpty) {
    Market game(25000, Wheat, 0, 60);
    MarketQuantityPanel& panel = game.Quick(Wheat, "Buy");
    panel.IncreaseAmount(10, false);
    panel.IncreaseAmount(10, false);
    panel.ConfirmTrade();
    const int average = Ship().avgPriceForUser.GetValueForSelectedType(Wheat);
    ASSERT_GT(average, 0);
    // Of the 20 units bought, fifteen single steps leave 5 and the average must stand. Then the
    // most is sold, which leaves 0 and clears the average.
    for (const int left : {5, 0}) {
        MarketQuantityPanel& sale = game.Quick(Wheat, "Sell");
        if (left)
            for (int step = 0; step < 15; ++step) sale.IncreaseAmount(1, false);
        else
            sale.IncreaseAmount(0, true);
        sale.ConfirmTrade();
        EXPECT_EQ(Ship().Cargo().AvaibleResourcesOfType(Wheat), left);
        EXPECT_EQ(Ship().avgPriceForUser.GetValueForSelectedType(Wheat), left ? average : 0) << left;
    }
}

TEST(QuickTrade, AnIdlePanelOnlySaves) {
    Market game(25000, Wheat, 5, 60);
    game.Quick(Wheat, "Buy");
    auto& panel = game.Get<MarketQuantityPanel>("Trade");
    // Replaces the prepared purchase with the idle state and a null first argument, so the calls
    // below must manage without it.
    panel.InitializeDetails(nullptr, MarketQuantityPanel::kIdle, &Ship().Cargo(), &Ship().DockedPort());
    const Figures before = Now(Wheat);
    // Tries a step of one, a step of ten and then the most, since only the 0 is paired with true.
    for (const int step : {1, 10, 0}) panel.IncreaseAmount(step, step == 0);
    EXPECT_EQ(panel.Amount(), 0);
    panel.ConfirmTrade();
    EXPECT_EQ(Now(Wheat), before);
    EXPECT_FALSE(panel.Owner().IsActive());
}

TEST(MarketOnTheChart, HoldsTheChartStillUntilItCloses) {
    Market game(25000, Wheat, 5, 60);
    game.Quick(Wheat, "Buy");
    auto& travel = *FindComponent<NavMeshManager>();
    // Sets by hand the state of an open port menu and a ship ready to leave. The open market must
    // withdraw the readiness within two frames, and closing it must give the readiness back and
    // clear the menu's flag.
    WorldMapUIManager::Instance()->_isPortMenuActivated = true;
    travel._readyForNewTravel = true;
    game.Frames(2);
    EXPECT_FALSE(travel._readyForNewTravel);
    game.Get<MarketWorldMapUI>("MarketMenu").ClosePanel();
    game.Frames(2);
    EXPECT_TRUE(travel._readyForNewTravel);
    EXPECT_FALSE(WorldMapUIManager::Instance()->_isPortMenuActivated);
    EXPECT_FALSE(game.Find("MarketMenu").IsActive());
}

TEST(SliderAutoData, ShowsEachSideOfTheSignedSliderOnItsOwnBar) {
    TestGame game;
    Global<Stage>().Load("dev/TradeScale");
    game.Frames(2);
    auto& main = game.Get<Slider>("Scale/Amount");
    auto& buy = game.Get<Slider>("Buy/Bar");
    auto& sell = game.Get<Slider>("Sell/Bar");
    // The bars reach as far as the slider does on their side.
    EXPECT_EQ(buy.Max(), 100);
    EXPECT_EQ(sell.Max(), 40);
    // The first element fixes the type of the whole list, which lets the others be written as bare
    // braces. The order matters too: going from -30 to 55 must bring the sell bar from 30 back to
    // 0, and the final 0 must empty the buy bar.
    for (const auto [value, bought, sold] : {std::tuple{-30.0f, 0.0f, 30.0f}, {55, 55, 0}, {0, 0, 0}}) {
        main.SetValue(value);
        game.Frames(1);
        EXPECT_EQ(buy.Value(), bought) << value;
        EXPECT_EQ(sell.Value(), sold) << value;
    }
}

}  // namespace
}  // namespace Velmora
