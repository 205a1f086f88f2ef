/*
 * Breaks the content one piece at a time and expects a named check to report that very fault. Each
 * try builds its own TestGame, lets a small function alter the live ShipModule or the loaded
 * assets, runs the check, and returns the errors logged meanwhile as one text. A table holds most
 * of the cases, and each check must first stay silent on content left alone. Two more tests stand
 * beside it: one swaps a template to see which items lose their source, the other feeds
 * hand-written fog plans to the planner without a game.
 */
#include <gtest/gtest.h>

#include "beatemup/combat/rules/ComboCard.h"
#include "beatemup/level/rules/LevelReward.h"
#include "beatemup/level/rules/QuestData.h"
#include "engine/scene/ContentChecks.h"
#include "foundation/save/PlayerProgress.h"
#include "foundation/services/PlayServices.h"
#include "items/rules/Blueprint.h"
#include "items/rules/BlueprintDataBase.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/ports/SO_WorldMapPortsBalance.h"
#include "ship/rules/trade/SO_TownResources.h"
#include "support/TestGame.h"
#include "town/rules/GuideQuestData.h"
#include "town/rules/QuestChecks.h"
#include "worldmap/rules/SO_Fog.h"

namespace Velmora {
namespace {

/// What one check reports on the real content once `spoil` has broken a piece of it.
std::string FaultsOf(std::string_view name, const std::function<void(ShipModule&)>& spoil) {
    // Every call needs its own game: the table spoils the content again and again, and still
    // expects the next clean run to report nothing.
    TestGame game;
    spoil(ShipModule::Current());
    const std::vector<ContentChecks::Check>& all = Global<ContentChecks>().all;
    const auto check = std::ranges::find(all, name, &ContentChecks::Check::name);
    // A misspelt check name comes back as text, not as an empty string, so the clean run in the
    // table fails instead of passing without having checked anything.
    if (check == all.end()) return fmt::format("there is no check '{}'", name);
    // The check command reports an exception as a fault, and so does this.
    try {
        check->run();
    } catch (const std::exception& error) {
        // Logged rather than returned, so that the exception joins whatever faults the check had
        // already logged before it threw.
        LogError("{}", error.what());
    }
    return game.TakeErrors();
}

// Searches by asset path and returns the content's own object, so a change made through the
// reference is what the check then reads. An unknown path throws, and since FaultsOf calls `spoil`
// outside its try block, the throw fails the test and cannot pass for a fault.
template <class T>
T& Named(const std::vector<T*>& all, const std::string& name) {
    const auto found = std::ranges::find(all, name, &T::AssetName);
    if (found == all.end()) throw Error("there is no {}", name);
    return **found;
}

SO_FogPiece& Piece(std::string_view name) {
    return Named(SO_Fog::Instance().fogPieces, fmt::format("worldmap/fog/{}", name));
}

LevelReward& Reward(std::string_view name) {
    return Named(Assets::All<LevelReward>(), fmt::format("levels/rewards/{}", name));
}

// The result refers to the entry inside the catalogue's own vector, so setting `steps` on it
// changes the content itself. The id must be one that the first catalogue holds.
Engine::Achievement& Achievement(std::string_view id) {
    std::vector<Engine::Achievement>& all = Assets::All<AchievementCatalogue>().front()->_achievements;
    return *std::ranges::find(all, id, &Engine::Achievement::id);
}

SO_Port& Port(ShipModule& ship, PortNames id) {
    return *ship._worldMapPorts->GetPortById(id);
}

// Builds a `spoil` function for the table. The id is captured by value because the returned lambda
// is called long after this function has ended. Only the pointer leaves the manager's list; the
// quest asset itself is not destroyed.
auto WithoutGuideQuest(int id) {
    return [id](ShipModule& ship) {
        std::erase_if(ship._guideQuestManager._baseGuideQuestDatas,
                      [id](const BaseGuideQuestData* quest) { return quest->_id == id; });
    };
}

// Each row pairs a check with a way to break the content and a fragment of the message that must
// follow. Only the fragment is looked for, so a change that sets off further faults still passes,
// as long as the expected one is among them.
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
             // Swapping two neighbours keeps every good in the list, so the order is the only
             // thing wrong. It comes before LoadFromJson, so that the load already meets the wrong
             // order.
             std::swap(goods[0], goods[1]);
             ship._worldMapPorts->LoadFromJson();
         },
         "a market does not list the goods in order"},
        {"goods",
         [](ShipModule& ship) {
             std::vector<GlobalResource>& prices = ship._townResources->balance._globalResourcesSO._globalResources;
             // The third and fourth entries trade places, which again leaves no good missing and
             // none listed twice.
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
             // The fault concerns the town as a whole, so every good gets the same stock; a single
             // good left alone might still be one that the town lacks.
             for (ResourceProperties& good :
                  ship._worldMapPorts->_townResources->balance.townResources.front()._resourcesList)
                 good._save._stock = 50;
         },
         "lacks nothing"},
        {"contracts",
         [](ShipModule& ship) {
             // Here the first good's price is raised, not the last one's as in the market case
             // above, and it is the contracts check that must object.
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
        {"every chapter's town uncovers", [](ShipModule&) { Piece("Home/SeaWall")._group = SO_Fog::_kMaxGroupCount; },
         "can leave the town of town/Story/BlackMarket under worldmap/fog/Home/SeaWall"},
        // The rolls may open the Weavers first, whose ports offer nothing, when no port has a level to win again:
        // with one quest on each board, every last level is won once.
        {"every chapter's town uncovers",
         [](ShipModule& ship) {
             // The minimum keeps resize from ever growing a board: one with 3 quests shrinks to 1,
             // and an empty one stays empty. The template argument is spelled out because size()
             // and the literal 1 differ in type.
             for (SO_Port* port : ship._worldMapPorts->_portsListData)
                 port->_availableQuests.resize(std::min<size_t>(port->_availableQuests.size(), 1));
             // Done on top of the trimming, so these two ports drop to no quests while the others
             // keep up to one.
             for (const PortNames port : {Sloop_Moor, Almo_Helm}) Port(ship, port)._availableQuests.clear();
         },
         "can leave the town of town/Story/ShipGraveyard under worldmap/fog/Middle/Doldrums"},
        {"every item has a source",
         [](ShipModule&) {
             // Every reward is searched, since one list that still held the blueprint would remain
             // a source. Asset names are whole paths such as blueprints/Swords/KrakensBane, hence
             // the comparison by ending.
             for (LevelReward* reward : Assets::All<LevelReward>())
                 std::erase_if(reward->_chestItems._itemBlueprints._epicBlueprints._swords,
                               [](const Blueprint* sword) { return sword->AssetName().ends_with("KrakensBane"); });
         },
         "blueprints/Swords/KrakensBane can never be had"},
        {"every item has a source",
         [](ShipModule&) {
             // The `&=` clears the flag for rewards under Outer and leaves the others as they
             // were: a reward elsewhere is combined with true, which keeps either value.
             for (LevelReward* reward : Assets::All<LevelReward>())
                 reward->_chestItems._chestItemsToUse._useAestheticsItems &=
                     !reward->AssetName().starts_with("levels/rewards/Outer");
         },
         "cosmetics/Colors/Gold can never be had"},
        // The rare band lies behind the common one, so the roll never reaches it.
        {"every item has a source",
         [](ShipModule&) {
             for (LevelReward* reward : Assets::All<LevelReward>())
                 if (reward->AssetName().starts_with("levels/rewards/Home"))
                     reward->_chestItems._itemBlueprints._rareBlueprints._resultStat = {0, 50};
         },
         "blueprints/Hats/OClover can never be had"},
        // The tavern boards grant it too, and they can be won again and again: so it is taken from every reward.
        {"every item has a source",
         [](ShipModule&) {
             // The pointer is tested before ID() is called, as a reward may carry no combo card.
             for (LevelReward* reward : Assets::All<LevelReward>())
                 if (reward->_comboCardReward && reward->_comboCardReward->ID() == ComboID::Gunshot)
                     reward->_comboCardReward = nullptr;
         },
         "the Gunshot combo has 3 levels, and the levels grant it 0 times"},
        {"a gunshot card before armour", [](ShipModule&) { Reward("Home/RuinedCastle")._comboCardReward = nullptr; },
         "levels/Story/ShipGraveyard sends armour before any chapter grants a gunshot card"},
        {"achievements within reach", [](ShipModule&) { Achievement("achievement_cartographer").steps = 13; },
         "achievement_cartographer asks for 13 steps, and a game offers 12"},
        {"achievements within reach", [](ShipModule&) { Achievement("achievement_barque").steps = 4; },
         "achievement_barque asks for 4 steps, and a game offers 3"},
    };
    for (const auto& [check, spoil, fault] : cases) {
        // The untouched content must be silent first; otherwise a fault found below might have
        // been there before `spoil` ran.
        EXPECT_EQ(FaultsOf(check, [](ShipModule&) {}), "") << check;
        const std::string faults = FaultsOf(check, spoil);
        EXPECT_NE(faults.find(fault), std::string::npos) << check << " [" << fault << "]: " << faults;
    }
}

// With the card giving only the hat, the festive gun, its blueprint and the achievement must all
// be reported as out of reach.
TEST(ContentChecks, TheWinterGiftsAreTheFestiveItemsOnlySource) {
    // The changed template is handed to the constructor, so it is in place before either check
    // looks for sources.
    TestGame game({{"templates/town/WinterCard.json",
                    R"({ "name": "WinterCard", "ItemGiverHoliday": { "items": ["items/Hats/WhitebeardsHat"] } })"}});
    // The two checks are run directly, not through FaultsOf, because that builds a game without
    // the changed template. Their faults end up in one text.
    for (const ContentChecks::Check& check : Global<ContentChecks>().all)
        if (check.name == "every item has a source" || check.name == "achievements within reach") check.run();
    const std::string errors = game.TakeErrors();
    for (const char* fault : {"items/Guns/Sugar can never be had", "blueprints/Guns/Sugar can never be had",
                              "achievement_christmas_special asks for 1 steps, and a game offers 0"})
        EXPECT_NE(errors.find(fault), std::string::npos) << errors;
    // The hat is still on the card, so its absence from the faults shows that the card counts as a
    // source.
    EXPECT_EQ(errors.find("WhitebeardsHat"), std::string::npos) << errors;
}

TEST(ContentChecks, FogLeavesCoveredOnlyWhatSomeRunOfRollsCan) {
    using Piece = FogPlan::Piece;
    const struct {
        std::string_view what;
        // A piece is written as its group and then one number for each port, the count of levels
        // there: {1, 2} means two ports, the second with two levels.
        FogPlan plan;
        // Positions in the plan, counted from 0. In the second case the two wins of piece 0 may
        // open only piece 1, whose port has no level, so pieces 2 and 3 stay covered.
        std::vector<int> covered;
    } cases[] = {
        // The last open port's last level always opens the next piece.
        {"ports of one level", {{Piece{0, {1, 1, 1}}, Piece{1, {1}}, Piece{2, {1, 1}}}}, {}},
        // The rolls may open the empty piece with the last sure roll, and nothing is left to win.
        {"an empty piece", {{Piece{0, {1, 1}}, Piece{1, {0}}, Piece{1, {1}}, Piece{2, {1}}}}, {2, 3}},
        // A port with a second level may win its last again, and a roll with no port left to win is sure.
        {"an empty piece and a second level", {{Piece{0, {1, 2}}, Piece{1, {0}}, Piece{1, {1}}, Piece{2, {1}}}}, {}},
        {"a group that never opens", {{Piece{0, {1}}, Piece{SO_Fog::_kMaxGroupCount, {1}}}}, {1}},
    };
    for (const auto& [what, plan, covered] : cases) EXPECT_EQ(PiecesThatMayStayCovered(plan), covered) << what;
}

}  // namespace
}  // namespace Velmora
