/*
 * Checks that the authored content lets a campaign be completed, and reports what does not fit
 * through LogError. AddCampaignChecks registers four checks that read the current ship module, the
 * fog and the loaded assets. The town check reduces the fog to a FogPlan of plain numbers and
 * searches every course the rolls can take. The item check first gathers all that a game can give
 * into Sources and then holds the catalogues against it. The achievement check compares the steps
 * asked for with the most that the content offers, and shares the season's gifts and the value for
 * unlimited repeats with the item check.
 */
#include <map>
#include <set>

#include "beatemup/combat/rules/ComboCard.h"
#include "beatemup/combat/rules/ComboCardDatabase.h"
#include "beatemup/level/rules/LevelReward.h"
#include "beatemup/level/rules/QuestData.h"
#include "engine/core/Lists.h"
#include "engine/data/Content.h"
#include "engine/scene/ContentChecks.h"
#include "engine/scene/Stage.h"
#include "engine/services/AchievementService.h"
#include "foundation/save/PlayerProgress.h"
#include "foundation/services/PlayServices.h"
#include "items/rules/Blueprint.h"
#include "items/rules/BlueprintDataBase.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/cosmetics/CosmeticItems.h"
#include "ship/rules/ports/SO_WorldMapPortsBalance.h"
#include "ship/rules/trade/SO_TownResources.h"
#include "town/rules/QuestChecks.h"
#include "worldmap/rules/SO_Fog.h"

namespace Velmora {

// Returns, in ascending order, the indices of the pieces that stay covered at one dead end or
// more. Take piece 0 with one port of one level, piece 1 in group 1 with no port, and piece 2 in
// group 2. The search starts with piece 0 open and one port unwon, which is sure to open piece 1.
// Now no port is unwon and no board has a second level, so the road ends and the result is {2}.
std::vector<int> PiecesThatMayStayCovered(const FogPlan& plan) {
    // Whatever the rolls means that chance plays against the player: a roll below certainty may fail, or open whichever
    // piece of the lowest group hurts most. The player wins the last level of each open port in turn, which rolls at
    // 100 / n, n being the open ports whose last level is not won, this one among them; so the last of them is sure.
    // With none left, the last level of a port that has other levels open may be won again, and rolls for certain.
    // A state is the open pieces and n; whether some won port may roll again follows from the open pieces.
    const int count = static_cast<int>(plan.pieces.size());
    // The search reads piece 0 at once, so it needs one, and a limit of 30 keeps every shift
    // inside the 32 bits of the mask. Outside these bounds nothing is searched and the result is
    // empty.
    if (count == 0 || count > 30) return {};
    using Mask = std::uint32_t;
    // A port with an empty board has no last level to win, so it never adds to the unwon count.
    const auto portsOf = [&](int piece) {
        return static_cast<int>(
            std::ranges::count_if(plan.pieces[piece].boards, [](int levels) { return levels > 0; }));
    };
    // Gives the covered pieces of the lowest group that still has some; the outer loop stops as
    // soon as one group yields a piece. With groups 0, 1, 1, 2 and only piece 0 open, it gives
    // pieces 1 and 2, and piece 3 waits until both are open.
    const auto nextPieces = [&](Mask open) {
        std::vector<int> next;
        for (int group = 0; group < SO_Fog::_kMaxGroupCount && next.empty(); ++group)
            for (int piece = 0; piece < count; ++piece)
                if (!(open & (Mask{1} << piece)) && plan.pieces[piece].group == group) next.push_back(piece);
        return next;
    };
    // Asked only when no port is unwon. One open board with two or more levels is enough, since
    // its last level can then be won again.
    const auto mayRollAgain = [&](Mask open) {
        for (int piece = 0; piece < count; ++piece)
            if (open & (Mask{1} << piece))
                for (const int levels : plan.pieces[piece].boards)
                    if (levels > 1) return true;
        return false;
    };

    // The union over all dead ends, because a piece is reported even if just one unlucky course
    // leaves it covered.
    Mask covered = 0;
    // Different orders of opening lead to the same state, such as piece 1 then 2 or 2 then 1.
    // Remembering the states keeps each from being expanded twice.
    std::set<std::pair<Mask, int>> seen;
    std::vector<std::pair<Mask, int>> todo{{Mask{1}, portsOf(0)}};
    while (!todo.empty()) {
        // This is a copy, which it must be, as pop_back destroys the element it was read from.
        const auto [open, unwon] = todo.back();
        todo.pop_back();
        if (!seen.insert({open, unwon}).second) continue;
        const std::vector<int> next = nextPieces(open);
        // With one unwon port the chance is 100 / 1, so the roll cannot fail; with three it is 33,
        // and both outcomes have to be followed.
        const bool isSure = unwon == 1 || (unwon == 0 && mayRollAgain(open));
        // When every piece is open the mask below comes out as zero, so a course that ends well
        // adds nothing to the covered pieces.
        if (next.empty() || (unwon == 0 && !isSure)) {
            // The end of the road, with these pieces still covered.
            covered |= ~open & ((Mask{1} << count) - 1);
            continue;
        }
        // A failed roll still uses up the port's last level: the same pieces stay open with one
        // port fewer to win.
        if (!isSure) todo.push_back({open, unwon - 1});
        // On success the port just won leaves the count and the ports of the new piece join it:
        // from 2 unwon, a piece with 3 ports gives 1 + 3 = 4. A repeated win starts from 0 unwon,
        // and the max keeps that from becoming -1.
        for (const int piece : next)
            todo.push_back({open | (Mask{1} << piece), std::max(unwon - 1, 0) + portsOf(piece)});
    }
    std::vector<int> pieces;
    for (int piece = 0; piece < count; ++piece)
        if (covered & (Mask{1} << piece)) pieces.push_back(piece);
    return pieces;
}

namespace {

ShipModule& Ship() {
    return ShipModule::Current();
}

// The plan is filled in the order of fogPieces, so an index returned by the search is also an
// index into fogPieces. Keep the two aligned, or the wrong piece will be named. Piece 0 counts as
// open from the start and so is never among those reported.
void CheckChapterTowns() {
    const std::vector<SO_FogPiece*>& pieces = SO_Fog::Instance().fogPieces;
    FogPlan plan;
    for (const SO_FogPiece* piece : pieces) {
        FogPlan::Piece& planned = plan.pieces.emplace_back();
        planned.group = piece->_group;
        for (const SO_Port* port : piece->_ports)
            planned.boards.push_back(static_cast<int>(port->_availableQuests.size()));
    }
    const std::vector<int> mayStayCovered = PiecesThatMayStayCovered(plan);
    for (const StoryMission* mission : Ship()._storyManager._storyMissions) {
        const SO_Port* town = Ship()._worldMapPorts->GetPortById(mission->_town);
        const auto lists = [&](const SO_FogPiece* piece) { return Contains(piece->_ports, town); };
        // If several pieces list the town, the first one decides.
        const auto piece = std::ranges::find_if(pieces, lists);
        if (piece == pieces.end())
            LogError("{} is told in a town under no fog", mission->AssetName());
        else if (Contains(mayStayCovered, static_cast<int>(piece - pieces.begin())))
            LogError("the rolls can leave the town of {} under {}", mission->AssetName(), (*piece)->AssetName());
    }
}

/// What a player can come to own in one game, and the levels of each combo.
struct Sources {
    std::set<const Item*> items;
    // Kept apart from the items, so that an item that comes ready made can be told from one that
    // has to be forged.
    std::set<const Blueprint*> blueprints;
    /// By combo: how often a level grants it, with the tavern's levels, which can be won again, as many.
    std::map<ComboID, int> cardGrants;
};

// A finite number for "without limit". It is small enough that two of them, 2,000,000,000, still
// fit in an int, which the sum in AddChest relies on.
constexpr int kAsOftenAsWished = 1'000'000'000;

// Looks up saved ids in a catalogue and adds the matching entries. An id that the catalogue lacks
// adds nothing, and an entry found twice is held once.
template <class T, class Id>
void AddWithIds(std::set<const T*>& into, const auto& catalogue, const std::vector<Id>& ids) {
    for (const auto* item : catalogue)
        if (Contains(ids, item->ID())) into.insert(item);
}

/// The season's gifts, as the winter card's giver lists them.
std::vector<Item*> SeasonsGifts() {
    std::vector<Item*> gifts;
    const Json card = Content::LoadJson("templates/town/WinterCard.json");
    if (const Json* giver = card.Find("ItemGiverHoliday"))
        for (const Json& name : (*giver)["items"].Elements()) gifts.push_back(&Assets::Load<Item>(name.Text()));
    // A card without the giver also ends here, since the list then stays empty.
    if (gifts.empty()) LogError("the winter card gives nothing");
    return gifts;
}

// Levels on a port's board can be won again, so the callers count their rewards as repeatable.
bool IsOnABoard(const QuestData* level) {
    return std::ranges::any_of(Ship()._worldMapPorts->_portsListData,
                               [&](const SO_Port* port) { return Contains(port->_availableQuests, level); });
}

bool IsStoryLevel(const QuestData* level) {
    return Ship()._storyManager.IsQuestDataForStory(level);
}

// Adds everything the chest could yield over all its rolls, not the outcome of one opening.
// Whether the level repeats matters only for combo cards, because the sets of items and blueprints
// hold a thing once however often it is won.
void AddChest(Sources& sources, const LevelReward& reward, bool isRepeatable) {
    const ChestReward& chest = reward._chestItems;
    const ChestRewardEditorData& used = chest._chestItemsToUse;
    // A roll of 0 passes any chance that is not below it.
    if (used._useEquipmentBlueprints && chest._chanceEquipmentBlueprints >= 0) {
        const ChestItemBlueprints& pools = chest._itemBlueprints;
        // A roll from 0 to 99 picks the first enabled tier whose band holds it, so a band behind another may never be.
        const std::array<std::pair<bool, const ChestEquipmentBlueprints*>, 3> tiers{{
            {used._equipmentItemsEditor._useCommonBlueprints, &pools._commonBlueprints},
            {used._equipmentItemsEditor._useRareBlueprints, &pools._rareBlueprints},
            {used._equipmentItemsEditor._useEpicBlueprints, &pools._epicBlueprints},
        }};
        // Trying all hundred rolls finds the tiers that can really be reached. With common from 0
        // to 59 and rare from 50 to 79, rolls 0 to 59 give common, 60 to 79 give rare, and 80 to
        // 99 give nothing. Were common to span 0 to 99, rare would add no blueprint at all.
        for (int roll = 0; roll < 100; ++roll) {
            // Both ends of a band belong to it, and a tier that is switched off is passed over,
            // which leaves its rolls to the tiers behind it.
            const auto holds = [roll](const auto& tier) {
                const ResultConstraint& band = tier.second->_resultStat;
                return tier.first && band._minValue <= static_cast<float>(roll) &&
                       static_cast<float>(roll) <= band._maxValue;
            };
            if (const auto tier = std::ranges::find_if(tiers, holds); tier != tiers.end())
                for (Blueprint* blueprint : tier->second->GetAllBlueprints()) sources.blueprints.insert(blueprint);
        }
    }
    if (used._useAestheticsItems && chest._chanceAestheticItems >= 0)
        for (const Item* item : chest._aestheticItems.GetAllAesheticItems()) sources.items.insert(item);
    if (used._hasComboReward && reward._comboCardReward) {
        // A combo seen for the first time starts at 0 here.
        int& grants = sources.cardGrants[reward._comboCardReward->ID()];
        // The cap is applied after each addition, so the running total never exceeds the limit and
        // the next sum cannot overflow.
        grants = std::min(kAsOftenAsWished, grants + (isRepeatable ? kAsOftenAsWished : 1));
    }
}

// Joins the belongings of new players, the season's gifts and the rewards of levels. Forging comes
// last, because it turns the blueprints gathered by all the steps before it into items.
Sources SourcesOfItems() {
    Sources sources;
    const InventoryManager& inventory = Ship()._inventory;
    const ItemDatabase& items = inventory._itemsDataBase;
    const EquipmentBlueprints& blueprints = inventory._blueprintsDataBase->_equipmentBlueprints;
    // An item counts as available if any one of the new-user assets starts with it.
    for (const SO_NewUser* user : Assets::All<SO_NewUser>()) {
        const auto& [gear, cosmetics] = user->_playerNew._inventoryData;
        AddWithIds(sources.items, items._hats->hats, gear._hatIDs);
        AddWithIds(sources.items, items._suits->suits, gear._suitIDs);
        AddWithIds(sources.items, items._swords->swords, gear._swordIDs);
        AddWithIds(sources.items, items._guns->guns, gear._gunIDs);
        AddWithIds(sources.items, items._sailCrests->sailCrests, cosmetics._sailCrestIDs);
        AddWithIds(sources.items, items._figurines->figurines, cosmetics._figurineIDs);
        AddWithIds(sources.items, items._railings->railings, cosmetics._railingIDs);
        AddWithIds(sources.items, items._colors->_aestheticColors, cosmetics._colorsIDs);
        const EquipmentSaveData& plans = user->_playerNew._blueprintData;
        AddWithIds(sources.blueprints, blueprints._hats, plans._hatIDs);
        AddWithIds(sources.blueprints, blueprints._suits, plans._suitIDs);
        AddWithIds(sources.blueprints, blueprints._swords, plans._swordIDs);
        AddWithIds(sources.blueprints, blueprints._guns, plans._gunIDs);
    }
    for (const Item* gift : SeasonsGifts()) sources.items.insert(gift);
    for (const QuestData* level : Assets::All<QuestData>()) {
        const bool isTavern = IsOnABoard(level);
        // A level that is on no board and in no chapter cannot be played, so its reward is
        // ignored. One that is both on a board and in the story counts as repeatable.
        if (level->_reward && (isTavern || IsStoryLevel(level))) AddChest(sources, *level->_reward, isTavern);
    }
    // A blueprint can be forged, and what is owned needs no blueprint.
    for (const Blueprint* blueprint : sources.blueprints) sources.items.insert(blueprint->GetItem());
    return sources;
}

void CheckItemSources() {
    const Sources sources = SourcesOfItems();
    const ItemDatabase& items = Ship()._inventory._itemsDataBase;
    // Generic, because each catalogue holds pointers to its own kind of item.
    const auto require = [&](const auto& catalogue) {
        for (const Item* item : catalogue)
            if (!sources.items.contains(item)) LogError("{} can never be had", item->AssetName());
    };
    require(items._hats->hats);
    require(items._suits->suits);
    require(items._swords->swords);
    require(items._guns->guns);
    require(items._sailCrests->sailCrests);
    require(items._figurines->figurines);
    require(items._railings->railings);
    require(items._colors->_aestheticColors);

    const EquipmentBlueprints& blueprints = Ship()._inventory._blueprintsDataBase->_equipmentBlueprints;
    // The four lists differ in element type, so each is copied into a vector of base pointers and
    // one loop can serve them all.
    for (const std::vector<Blueprint*>& kind :
         {std::vector<Blueprint*>(blueprints._hats.begin(), blueprints._hats.end()),
          std::vector<Blueprint*>(blueprints._suits.begin(), blueprints._suits.end()),
          std::vector<Blueprint*>(blueprints._swords.begin(), blueprints._swords.end()),
          std::vector<Blueprint*>(blueprints._guns.begin(), blueprints._guns.end())})
        for (const Blueprint* blueprint : kind) {
            // The season's gifts come made; their blueprints would only ever pay a duplicate's gold.
            const bool isGiven =
                sources.items.contains(blueprint->GetItem()) && !sources.blueprints.contains(blueprint);
            // A blueprint passes if a player can get it, or if its item comes from another source.
            // A hat that is only a gift passes without its blueprint being found anywhere; a sword
            // with no source at all has its blueprint logged here and itself logged above.
            if (!sources.blueprints.contains(blueprint) && !isGiven)
                LogError("{} can never be had", blueprint->AssetName());
        }

    const ComboCardDatabase& cards = *Ship()._inventory._comboCardDatabase;
    // Only these two combos are checked; a further one has to be added to this list.
    for (const ComboID id : {ComboID::Gunshot, ComboID::Critical}) {
        const auto found = sources.cardGrants.find(id);
        const int grants = found == sources.cardGrants.end() ? 0 : found->second;
        // Each level of a combo takes one grant. A combo of three levels granted by two story
        // levels fails with 2 against 3, while a single tavern level that grants it is enough for
        // any rank.
        if (grants < cards.GetComboMaxRank(id))
            LogError("the {} combo has {} levels, and the levels grant it {} times", EnumName(id),
                     cards.GetComboMaxRank(id), grants);
    }
}

/// A shot breaks armour, so a gunshot card must be won in a chapter before the first boss that wears it.
void CheckShotBeforeArmour() {
    // Stays true once set, so the order of _storyMissions decides the result.
    bool hasShot = false;
    for (const StoryMission* mission : Ship()._storyManager._storyMissions) {
        const QuestData* level = mission->_questData;
        // A chapter without a level has neither enemies nor a reward, and changes nothing.
        if (!level) continue;
        // The first armoured enemy met without a shot ends the whole check, so it logs one error
        // at most.
        for (const EnemySpawnpointData& arena : level->_enemySpawnpoints._spawnpoints)
            for (const EnemySpawn& enemy : arena._enemies)
                if (!hasShot && (enemy._legsArmorAvailable || enemy._torsoArmorAvailable || enemy._headArmorAvailable))
                    return LogError("{} sends armour before any chapter grants a gunshot card", level->AssetName());
        // Looked at only after the level's own enemies: a card won at the end of a level is no
        // help against armour inside it.
        const LevelReward* reward = level->_reward;
        if (reward && reward->_chestItems._chestItemsToUse._hasComboReward && reward->_comboCardReward &&
            reward->_comboCardReward->ID() == ComboID::Gunshot)
            hasShot = true;
    }
}

/// The most steps of an achievement that one game offers, or `kAsOftenAsWished` for one that can be repeated.
int MostSteps(AchievementId id) {
    using enum AchievementId;
    const auto& ports = Ship()._worldMapPorts->_portsListData;
    const PortNames home = Ship()._worldMapPorts->_startingPort;
    // Leaves out the starting port, whatever its kind.
    const auto portsOfKind = [&](TownPortType kind) {
        return static_cast<int>(std::ranges::count_if(ports, [&](const SO_Port* port) {
            return port->_portMapData._portType == kind && port->_portMapData.ID() != home;
        }));
    };
    // Turns a yes or no into steps: what the content offers once can be done without limit, and
    // what it lacks gives 0.
    const auto repeatable = [](bool isThere) { return isThere ? kAsOftenAsWished : 0; };
    const auto anyTavernLevel = [&](const std::function<bool(const QuestData&)>& test) {
        return std::ranges::any_of(ports, [&](const SO_Port* port) {
            return std::ranges::any_of(port->_availableQuests, [&](const QuestData* level) { return test(*level); });
        });
    };
    const auto& pieces = SO_Fog::Instance().fogPieces;
    const auto anyPiece = [&](const std::function<bool(const SO_FogPiece&)>& test) {
        return std::ranges::any_of(pieces, [&](const SO_FogPiece* piece) { return test(*piece); });
    };
    // Either stock on hand or production in a single port is enough for a good to be traded again
    // and again.
    const auto marketsSell = [&](ResourceType good) {
        return std::ranges::any_of(ports, [&](const SO_Port* port) {
            return port->_portMapData.GetStockOfSpecificResource(good) > 0 ||
                   port->_portMapData.IsResourceProduced(good);
        });
    };
    // Each level of a part after its first is bought once.
    const ShipComponents& parts = Ship().ShipComponets;
    switch (id) {
        // A cannon with five levels allows four purchases, as the first level is not bought.
        case achievement_quite_a_kick: return parts._cannon.LevelCount() - 1;
        case achievement_wind_catcher: return parts._sail.LevelCount() - 1;
        case achievement_hard_as_rock: return parts._hull.LevelCount() - 1;
        case achievement_i_see_you: return parts._crowNest.LevelCount() - 1;
        case achievement_barque: return parts._hold.LevelCount() - 1;
        case achievement_scallywag: return portsOfKind(TownPortType::Pirates);
        // A new game counts as one.
        case achievement_citizen: return kAsOftenAsWished;
        // One port is left out of the count, as is one fog piece in the cases below, so 20 ports
        // offer 19 steps.
        case achievement_seen_it_all: return static_cast<int>(ports.size()) - 1;
        case achievement_outside_the_box:
        case achievement_small_world:
        case achievement_cartographer: return static_cast<int>(pieces.size()) - 1;
        case achievement_their_own_medicine:
            return repeatable(anyPiece(
                [](const SO_FogPiece& piece) { return piece._zoneEncountersData._pirateEncounterData._gold > 0; }));
        case achievement_dangerous_waters:
        case achievement_that_was_scary:
            // Both chances must be above zero in the same piece; pirates in one piece and storms
            // in another do not count.
            return repeatable(anyPiece([](const SO_FogPiece& piece) {
                return piece._zoneEncountersData._pirateEncounterData._chanceEventPerDay > 0 &&
                       piece._zoneEncountersData._stormEncounterData._chanceEventPerDay > 0;
            }));
        case achievement_lucky_find:
        case achievement_hoarder:
            return repeatable(anyPiece(
                [](const SO_FogPiece& piece) { return piece._zoneEncountersData._debrisEncounterData._quantity > 0; }));
        case achievement_dip_your_toes:
        case achievement_brawler:
        case achievement_swashbuckler:
        case achievement_blade_dancer:
        case achievement_looter:
        case achievement_treasure_girl:
            // One level must have both enemies and a reward, since these achievements share a
            // single test.
            return repeatable(anyTavernLevel(
                [](const QuestData& level) { return !level._enemySpawnpoints._spawnpoints.empty() && level._reward; }));
        case achievement_whats_in_the_box:
        case achievement_vandal:
            return repeatable(anyTavernLevel([](const QuestData& level) { return level.NumberOfBarrels() > 0; }));
        case achievement_timber_trader: return repeatable(marketsSell(ResourceType::Wood));
        case achievement_wheat_trader: return repeatable(marketsSell(ResourceType::Wheat));
        case achievement_fruit_trader: return repeatable(marketsSell(ResourceType::Fruit));
        case achievement_rope_trader: return repeatable(marketsSell(ResourceType::Rope));
        case achievement_cloth_trader: return repeatable(marketsSell(ResourceType::Cloth));
        case achievement_iron_trader: return repeatable(marketsSell(ResourceType::Iron));
        case achievement_sugarcane_trader: return repeatable(marketsSell(ResourceType::Sugar));
        case achievement_tools_trader: return repeatable(marketsSell(ResourceType::Tools));
        case achievement_honey_trader: return repeatable(marketsSell(ResourceType::Honey));
        case achievement_gem_trader: return repeatable(marketsSell(ResourceType::Gems));
        case achievement_trustworthy: return repeatable(!Ship().comercialQuestManager._unlockedResourceZones.empty());
        // Held once, whatever the sum: trade can be repeated without end.
        case achievement_maiden_voyage:
        case achievement_full_deck:
        case achievement_not_hungry_anymore:
        case achievement_sailor:
        case achievement_captain:
        case achievement_lieutenant:
        case achievement_legend: return 1;
        case achievement_christmas_special: {
            const std::vector<Item*> gifts = SeasonsGifts();
            // The leading slash makes the whole last part of the path match, so an asset ending in
            // "/BrownSugar" would not pass for "/Sugar".
            const auto given = [&](std::string_view name) {
                return std::ranges::any_of(gifts, [&](const Item* item) { return item->AssetName().ends_with(name); });
            };
            // The bool becomes the number of steps: 1 if all four gifts are given, else 0.
            return given("/WhitebeardsHat") && given("/WhitebeardsOutfit") && given("/Candycane") && given("/Sugar");
        }
        // An achievement without a case offers 0 steps, so it is reported as soon as its catalogue
        // entry asks for one. A new achievement therefore needs a case above.
        default: return 0;
    }
}

void CheckAchievementSteps() {
    for (const AchievementCatalogue* catalogue : Assets::All<AchievementCatalogue>())
        for (const Achievement& entry : catalogue->_achievements) {
            const std::optional<AchievementId> id = EnumFromName<AchievementId>(entry.id);
            // Entries whose id has no match in the enum are passed over without a message.
            if (!id) continue;
            if (const int most = MostSteps(*id); entry.steps > most)
                LogError("{} asks for {} steps, and a game offers {}", entry.id, entry.steps, most);
        }
}

}  // namespace

// The check functions are local to this source file, so a new one runs only if it is added here.
void AddCampaignChecks(ContentChecks& checks) {
    checks.Add("every chapter's town uncovers", CheckChapterTowns);
    checks.Add("every item has a source", CheckItemSources);
    checks.Add("a gunshot card before armour", CheckShotBeforeArmour);
    checks.Add("achievements within reach", CheckAchievementSteps);
}

}  // namespace Velmora
