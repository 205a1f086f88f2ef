/*
 * Looks for mistakes in the game's content that would stop the player's progress or pay out more
 * than one gain may. The checks read the current ship, the fog and the loaded assets, so those
 * must be set up before they run. Logging a mistake does not end a check, so one run can show
 * several. `AddQuestChecks` registers the checks under their names.
 */
#include "town/rules/QuestChecks.h"

#include <ranges>

#include "beatemup/level/rules/LevelReward.h"
#include "beatemup/level/rules/QuestData.h"
#include "engine/core/Lists.h"
#include "engine/scene/ContentChecks.h"
#include "foundation/flow/DataSceneManager.h"
#include "items/rules/Blueprint.h"
#include "items/rules/ItemChecks.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/ports/SO_WorldMapPortsBalance.h"
#include "town/rules/GuideQuestData.h"
#include "worldmap/rules/SO_Fog.h"

namespace Velmora {

namespace {

/// A port that is short of a good asks for a random amount, so each stock is tried this often.
constexpr int kDrawsPerStock = 20;

const std::vector<SO_Port*>& Ports() {
    return ShipModule::Current()._worldMapPorts->_portsListData;
}

void CheckFog() {
    SO_Fog& fog = SO_Fog::Instance();
    fog.LoadDataFromBalance();
    std::vector<SO_Port*> covered;
    for (const SO_FogPiece* piece : fog.fogPieces) {
        // The next piece is won in the taverns of the open ones, so an empty piece could end the chain.
        if (piece->_ports.empty()) LogError("{} has no port", piece->AssetName());
        if (piece->_group < 0 || piece->_group >= SO_Fog::_kMaxGroupCount)
            LogError("{} is in a group that never opens", piece->AssetName());
        Append(covered, piece->_ports);
    }
    for (const SO_Port* port : Ports()) {
        // The pieces' ports were collected with repeats, so 0 means that no piece covers the port,
        // and 2 that it is listed twice.
        if (std::ranges::count(covered, port) != 1)
            LogError("{} must lie in exactly one piece of fog", port->AssetName());
        if (port->_availableQuests.empty()) LogError("{} has no tavern level", port->AssetName());
    }
    if (!fog.IsPortInUnlockedArea(ShipModule::Current()._worldMapPorts->_startingPort))
        LogError("a new game starts under the fog");
}

/// Its gold, two duplicates and the luckiest outfit's bonus. What lies about in the scene is not counted.
int BestPayOf(const LevelReward& reward) {
    // Both stay 0 for a chest without such items. Only the dearest of each sort counts, at half
    // its duplicate gold.
    int blueprintGold = 0, cosmeticGold = 0;
    for (const Blueprint* blueprint : reward._chestItems._itemBlueprints.GetAllBlueprintsInChest())
        blueprintGold = std::max(blueprintGold, blueprint->GetItem()->DuplicateGold() / 2);
    for (const Item* item : reward._chestItems._aestheticItems.GetAllAesheticItems())
        cosmeticGold = std::max(cosmeticGold, item->DuplicateGold() / 2);
    const int luck =
        MostPointsOf(EquipmentStatType::Luck) * ShipModule::Current()._equipmentManager._luckPointPercentage;
    // Multiplying first leaves the rounding to the end: 500 gold, duplicates worth 60 and 40 and a
    // luck of 20 give 600 * 120 / 100 = 720.
    return (reward._levelGoldReward + blueprintGold + cosmeticGold) * (100 + luck) / 100;
}

void CheckLevels() {
    for (const QuestData* level : Assets::All<QuestData>()) {
        // The tests form a chain so that `_reward` is read only when it is there.
        if (level->ID() == QuestIds::None || !level->_reward)
            LogError("{} needs an id and a reward", level->AssetName());
        else if (const int pay = BestPayOf(*level->_reward); pay > ShipModule::kLimitGoldInOneTurn)
            LogError("{} can pay {}, more than one gain may", level->AssetName(), pay);
    }
}

void CheckStory() {
    const ShipModule& ship = ShipModule::Current();
    // `equal` compares the lengths too, so a missing or an extra mission fails as well as a wrong
    // order.
    if (!std::ranges::equal(ship._storyManager._storyMissions, EnumValues<StoryProgression>(), {},
                            &StoryMission::_thisChapter))
        LogError("the story needs one mission for each chapter, in order");
    // The narrations' words are counted as the pieces between single spaces, so a double space
    // adds one.
    for (const StoryMission* mission : ship._storyManager._storyMissions) {
        const SO_Port* town = ship._worldMapPorts->GetPortById(mission->_town);
        if (!mission->_questData || !mission->_beatemupScene ||
            mission->_beatemupScene->_questID != mission->_questData->ID())
            LogError("{} needs a level and that level's scene", mission->AssetName());
        if (!town || !mission->_townScene || mission->_townScene->_townID != town->_townScene)
            LogError("{} needs a town and that town's scene", mission->AssetName());
        // Every restart of a story level passes through its narration, which must stay short enough to sit through.
        for (const std::string* told : {&mission->_questBeginText, &mission->_questEndText})
            if (const size_t words = std::ranges::distance(*told | std::views::split(' ')); words < 40 || words > 80)
                LogError("a narration of {} has {} words, not 40 to 80", mission->AssetName(), words);
    }
    // The first chapter is told in the home port, each later one in a town of its own (the chart's check keeps
    // them in the order the fog lifts).
    std::vector<PortNames> towns;
    for (const StoryMission* mission : ship._storyManager._storyMissions | std::views::drop(1)) {
        if (mission->_town == PortNames::Central_Meridian || Contains(towns, mission->_town))
            LogError("{} must start in a town of its own, and not in Central Meridian", mission->AssetName());
        towns.push_back(mission->_town);
    }
}

/// `port` is a copy, whose stock is set to everything it could be.
int BestContractAt(PortMapData port, ResourceType good) {
    const ComercialQuestManager& contracts = ShipModule::Current().comercialQuestManager;
    // A reference into the copy, which the loop below uses as its counter, so each pass changes
    // what the contract is generated from. The port must list the good, as the result of the
    // search is used directly.
    int& stock = std::ranges::find(port._save._townResources, good, &ResourceTownSaveData::_type)->_stock;
    // The draws are random, so this is the best pay seen, not a proven limit. A capacity of 100
    // means 101 stocks, 0 included, and 2020 contracts.
    int best = 0;
    for (stock = 0; stock <= port.MaxCapacity(); ++stock)
        for (int draw = 0; draw < kDrawsPerStock; ++draw)
            best = std::max(best, contracts.GenerateComercialQuest(port, good, 0).PayOn(0));
    return best;
}

void CheckContracts() {
    const std::vector<UnlockedResourceZone>& zones = ShipModule::Current().comercialQuestManager._unlockedResourceZones;
    for (const ResourceType good : kGoods) {
        // Contracts draw their goods from the zones, so a good in none of them needs no test. How
        // many pieces a zone asks for does not matter here.
        if (std::ranges::none_of(zones, [good](const auto& zone) { return Contains(zone._resources, good); })) continue;
        for (const SO_Port* port : Ports())
            if (const int pay = BestContractAt(port->_portMapData, good); pay > ShipModule::kLimitGoldInOneTurn)
                LogError("a contract for {} at {} can pay {}, more than one gain may", EnumName(good),
                         port->AssetName(), pay);
    }
}

void CheckGuideQuests() {
    const GuideQuestManager& guide = ShipModule::Current()._guideQuestManager;
    const std::vector<BaseGuideQuestData*>& all = guide._baseGuideQuestDatas;
    for (const int id : {GuideQuestManager::kCraftSwordQuestId, ShipModule::kUpgradeQuestId})
        if (!Contains(all, id, &BaseGuideQuestData::_id)) LogError("there is no guide quest {}", id);
    // `ProcessEmptyQuest` reaches only this kind of quest, and finds it by its id. Unlike the two
    // above, a missing definition throws here.
    if (!std::dynamic_pointer_cast<EmptyGuideQuest>(
            guide.GetQuestDataById(GuideQuestManager::kRepairQuestId).NewQuest()))
        LogError("the guide quest for repairs must be a plain one");

    for (const BaseGuideQuestData* quest : all) {
        // The lookup returns the first definition with an id, so of two that share one, the later
        // is reported.
        if (&guide.GetQuestDataById(quest->_id) != quest) LogError("{} has another quest's id", quest->AssetName());
        // `Count` would find a target of 0 met even by a quantity of 0.
        if (quest->_targetAmmount < 1) LogError("{} needs a target", quest->AssetName());
        // A follow-up outside the list would start, but its id could not be looked up at the next
        // report of its kind.
        for (const BaseGuideQuestData* next : quest->_questToUnlock)
            if (!Contains(all, next)) LogError("{} is not among the ship's guide quests", next->AssetName());
        const auto* combat = dynamic_cast<const CombatGuideQuestData*>(quest);
        // Combat quests match levels by name, so one with a misspelt name could never be
        // completed.
        if (combat && !Contains(Assets::All<QuestData>(), combat->_targetQuestName, &QuestData::_questName))
            LogError("{} asks for a level that does not exist", quest->AssetName());
    }
}

}  // namespace

// The checks are local to this file, so one that is not added here never runs.
void AddQuestChecks(ContentChecks& checks) {
    checks.Add("fog and taverns", CheckFog);
    checks.Add("levels", CheckLevels);
    checks.Add("story", CheckStory);
    checks.Add("contracts", CheckContracts);
    checks.Add("guide quests", CheckGuideQuests);
    AddCampaignChecks(checks);
}

}  // namespace Velmora
