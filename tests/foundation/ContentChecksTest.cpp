#include <gtest/gtest.h>

#include "beatemup/level/rules/LevelReward.h"
#include "beatemup/level/rules/QuestData.h"
#include "engine/scene/ContentChecks.h"
#include "foundation/save/PlayerProgress.h"
#include "items/rules/Blueprint.h"
#include "items/rules/BlueprintDataBase.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/ports/SO_WorldMapPortsBalance.h"
#include "ship/rules/trade/SO_TownResources.h"
#include "support/TestGame.h"
#include "town/rules/GuideQuestData.h"
#include "worldmap/rules/SO_Fog.h"

namespace Velmora {
namespace {

/// What one check reports on the real content once `spoil` has broken a piece of it.
std::string FaultsOf(std::string_view name, const std::function<void(ShipModule&)>& spoil) {
    TestGame game;
    spoil(ShipModule::Current());
    const std::vector<ContentChecks::Check>& all = Global<ContentChecks>().all;
    const auto check = std::ranges::find(all, name, &ContentChecks::Check::name);
    if (check == all.end()) return fmt::format("there is no check '{}'", name);
    // The check command reports an exception as a fault, and so does this.
    try {
        check->run();
    } catch (const std::exception& error) {
        LogError("{}", error.what());
    }
    return game.TakeErrors();
}

SO_Port& Port(ShipModule& ship, PortNames id) {
    return *ship._worldMapPorts->GetPortById(id);
}

auto WithoutGuideQuest(int id) {
    return [id](ShipModule& ship) {
        std::erase_if(ship._guideQuestManager._baseGuideQuestDatas,
                      [id](const BaseGuideQuestData* quest) { return quest->_id == id; });
    };
}

TEST(ContentChecks, EachRuleOfTheDataCatchesItsFault) {
    using enum PortNames;
    const struct {
        std::string_view check;
        std::function<void(ShipModule&)> spoil;
        std::string_view fault;
    } cases[] = {
        {"item catalogues", [](ShipModule& ship) { ship._inventory._itemsDataBase._hats->hats.pop_back(); },
         "needs exactly one item for WhitebeardsHat"},
        {"item catalogues",
         [](ShipModule& ship) { ship._inventory._blueprintsDataBase->_equipmentBlueprints._guns.pop_back(); },
         "needs exactly one blueprint for Sugar"},
        {"item catalogues",
         [](ShipModule& ship) { ship._inventory._itemsDataBase._suits->suits.front()->_description.clear(); },
         "needs a name, a description and an icon"},
        {"ports and markets",
         [](ShipModule& ship) {
             std::vector<ResourceProperties>& goods =
                 ship._worldMapPorts->_townResources->balance.townResources.front()._resourcesList;
             std::swap(goods[0], goods[1]);
             ship._worldMapPorts->LoadFromJson();
         },
         "a market does not list the goods in order"},
        {"goods",
         [](ShipModule& ship) {
             std::vector<GlobalResource>& prices = ship._townResources->balance._globalResourcesSO._globalResources;
             std::swap(prices[2], prices[3]);
         },
         "the price table does not list the goods in order"},
        {"ports and markets",
         [](ShipModule& ship) {
             ship._worldMapPorts->_townResources->balance._globalResourcesSO._globalResources.back()._goldAmountPerTon =
                 400;
         },
         "can sell for more than one gain may pay"},
        {"ports and markets",
         [](ShipModule& ship) {
             for (ResourceProperties& good :
                  ship._worldMapPorts->_townResources->balance.townResources.front()._resourcesList)
                 good._save._stock = 50;
         },
         "lacks nothing"},
        {"contracts",
         [](ShipModule& ship) {
             ship._worldMapPorts->_townResources->balance._globalResourcesSO._globalResources.front()
                 ._goldAmountPerTon = 400;
         },
         "more than one gain may"},
        {"levels", [](ShipModule&) { Assets::All<QuestData>().front()->_reward->_levelGoldReward = 25001; },
         "more than one gain may"},
        {"discounts", [](ShipModule& ship) { ship._equipmentManager._charismaPointPercentage = 100; },
         "percent off a price"},
        {"guide quests", WithoutGuideQuest(6), "there is no guide quest 6"},
        {"guide quests", WithoutGuideQuest(4), "there is no guide quest 4"},
        {"guide quests", WithoutGuideQuest(8), "there is no guide quest 8"},
        {"fog and taverns", [](ShipModule&) { SO_Fog::Instance().fogPieces.back()->_ports.clear(); }, "has no port"},
        {"fog and taverns",
         [](ShipModule& ship) { SO_Fog::Instance().fogPieces.back()->_ports.push_back(&Port(ship, Central_Meridian)); },
         "must lie in exactly one piece of fog"},
        {"fog and taverns", [](ShipModule& ship) { Port(ship, Taiwan)._availableQuests.clear(); },
         "has no tavern level"},
        {"ship parts",
         [](ShipModule& ship) { ship.ShipComponets._hold.upgrades->balance.levels.back().nrContainere = 17; },
         "has more containers than can be shown"},
        {"new game", [](ShipModule&) { Assets::All<SO_NewUser>().front()->_playerNew._dockedPort = Taiwan; },
         "is not docked at the starting port"},
    };
    for (const auto& [check, spoil, fault] : cases) {
        EXPECT_EQ(FaultsOf(check, [](ShipModule&) {}), "") << check;
        const std::string faults = FaultsOf(check, spoil);
        EXPECT_NE(faults.find(fault), std::string::npos) << check << ": " << faults;
    }
}

}  // namespace
}  // namespace Velmora
