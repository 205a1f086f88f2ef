/*
 * Measures the game's balance by having a bot fight duels and by holding economy figures against
 * limits. PlayDuel is the core: it loads the arena into a running Simulation, plays a FightBot
 * until a fighter is dead while a Referee watches each of the two, and adds the outcome to a
 * Tally. PlayDuels repeats it for one personality and style, FightLastZone for a zone's enemies,
 * singly and then level by level. Duels prints the results without judging them, whereas Balance
 * turns broken limits into faults and throws them together at the end.
 */
#include "beatemup/combat/arena/SingleDuel.h"
#include "beatemup/combat/fighter/EnemyController.h"
#include "beatemup/combat/fighter/PlayerCombatController.h"
#include "beatemup/combat/rules/CharacterDataModel.h"
#include "beatemup/level/rules/LevelReward.h"
#include "beatemup/level/rules/QuestData.h"
#include "dev/Commands.h"
#include "dev/Economy.h"
#include "dev/FightBot.h"
#include "dev/SavedGame.h"
#include "engine/core/Enum.h"
#include "engine/core/Lists.h"
#include "engine/data/Content.h"
#include "engine/platform/Time.h"
#include "engine/scene/Stage.h"
#include "items/rules/Blueprint.h"
#include "ship/rules/ShipModule.h"

namespace Velmora::Dev {
namespace {

constexpr std::array kStyles{FightStyle::Sound, FightStyle::Masher, FightStyle::Idle};

struct Tally {
    int duels = 0;
    int wins = 0;
    float healthLost = 0;
    double seconds = 0;
};

/// Throws an `Error` for a fighter who leaves the arena or stays in a passing state.
class Referee {
public:
    explicit Referee(const CombatController& fighter)
        : _fighter(*fighter._selfModule), _arena(*fighter._battleModule) {}

    // Must be called regularly during the duel, since it sees only the state of the moment;
    // PlayDuel calls it after each of the bot's turns.
    void Check() {
        constexpr float kLongestState = 6, kLeeway = 0.5f;
        const CombatActions action = _fighter._combatAction;
        // The clock starts again whenever the action differs from the last one seen, and at every
        // look while the fighter is idle, so standing still is never taken for being stuck. The
        // exchange comes first in the condition so that it runs each time and the stored action
        // stays current.
        if (std::exchange(_action, action) != action || action == CombatActions::Idle) _since = Time::Now();
        if (Time::Now() - _since > kLongestState) throw Error("a fighter is stuck in {}", EnumName(action));
        const Vec3 place = _fighter._position;
        if (place.x < _arena._borders.at(Direction::Left) - kLeeway ||
            place.x > _arena._borders.at(Direction::Right) + kLeeway || std::abs(place.y) > kLeeway)
            throw Error("a fighter is outside the arena, at {}, {}", place.x, place.y);
    }

private:
    const CharacterModule& _fighter;
    const BattleModule& _arena;
    CombatActions _action = CombatActions::Idle;
    double _since = Time::Now();
};

/// The arena scene's enemy is as strong as the first in the game. He is given the personality, or is `enemy`.
/// `health`, if given, is what the captain has left from the fights before, in a level.
void PlayDuel(Simulation& game, const std::string& personality, FightStyle style, Tally& tally,
              const EnemySpawn* enemy = nullptr, float* health = nullptr) {
    constexpr float kLongestDuel = 180;
    Global<Stage>().Load("dev/Arena");
    // The frame between loading and searching lets the scene come up before its SingleDuel is
    // looked for.
    game.Frame();
    SingleDuel& duel = *Ref(FindComponent<SingleDuel>());
    if (enemy)
        duel._enemySpawn = *enemy;
    else
        duel._enemySpawn._AIBehavior = &Assets::Load<AIBehaviorModel>("ai/Personalities/" + personality);
    // The enemy's spawn data must be in place before these frames, after which the duel's two
    // fighters are read.
    game.Frames(2);

    const CharacterModule &player = *duel._player->_selfModule, &foe = *duel._enemy->_selfModule;
    // Health from the fight before is restored as damage: with a maximum of 100 and 60 left, she
    // takes 40. A value above the maximum, such as the one FightLastZone starts a level with,
    // gives a negative difference, which is raised to 0.
    if (health)
        player._characterData->TakeDamage(
            std::max(0.0f, static_cast<float>(player._characterData->GetMaxHealth()) - *health));
    std::array referees{Referee(*duel._player), Referee(*duel._enemy)};
    Hand hand(game);
    FightBot bot(game, hand, style);
    const double start = Time::Now();
    while (!player.IsDead() && !foe.IsDead()) {
        if (Time::Now() - start > kLongestDuel) throw Error("it does not end");
        bot.Play();
        for (Referee& referee : referees) referee.Check();
    }
    bot.LiftFingers();

    ++tally.duels;
    // If both fighters are dead when the loop ends, the duel counts as lost.
    tally.wins += !player.IsDead();
    // Hands the remaining health back for the next enemy; 0 tells the caller that the level is
    // over.
    if (health) *health = player.IsDead() ? 0 : player._characterData->GetCurrentHealth();
    // Measured from the maximum, so within a level it also counts what earlier fights cost. The
    // averages printed by FightLastZone come from the separate duels, which each start without
    // carried health.
    tally.healthLost +=
        static_cast<float>(player._characterData->GetMaxHealth()) - player._characterData->GetCurrentHealth();
    tally.seconds += Time::Now() - start;
}

/// `hasCards` gives the captain every combo card beside her starting gear.
Tally PlayDuels(const GameOptions& options, const std::string& personality, FightStyle style, int count,
                bool hasCards) {
    // One game serves all the duels of this call; PlayDuel loads the arena anew for each.
    Simulation game(options, hasCards ? "duellist.json" : "town.json");
    LoadFirstSlot(game);
    Tally tally;
    try {
        while (tally.duels < count) PlayDuel(game, personality, style, tally);
    } catch (const Error& error) {
        // PlayDuel raises the count only when a duel is finished, so the one that failed is the
        // next number.
        throw Error("duel {} of {} against {}: {}", tally.duels + 1, EnumName(style), personality, error.what());
    }
    fmt::print("{:9} {:7} won {} of {}, losing {:.0f} health in {:.0f} s on average\n", personality, EnumName(style),
               tally.wins, count, tally.healthLost / static_cast<float>(count), tally.seconds / count);
    return tally;
}

/// What the captain wears and the levels of her cards.
struct Loadout {
    std::string name;
    std::vector<const Item*> gear;
    std::vector<ComboSaveData> cards;
};

/// The enemies of every level that the zone's chests pay for, bosses included, a list for each level in its order.
std::vector<std::vector<EnemySpawn>> LevelsOf(std::string_view rewards) {
    std::vector<std::vector<EnemySpawn>> levels;
    // Levels without a reward, or with one whose asset name starts otherwise, are passed over. All
    // the arenas of a level are joined into one list, in their order.
    for (const QuestData* level : Assets::All<QuestData>())
        if (level->_reward && level->_reward->AssetName().starts_with(rewards)) {
            levels.emplace_back();
            for (const EnemySpawnpointData& arena : level->_enemySpawnpoints._spawnpoints)
                Append(levels.back(), arena._enemies);
        }
    return levels;
}

/// The strongest of each kind whose blueprint the chests of these zones hold.
std::vector<const Item*> BestGearOf(std::initializer_list<std::string_view> zones) {
    std::map<EquipmentType, const EquipmentItem*> best;
    for (const LevelReward* reward : Assets::All<LevelReward>()) {
        if (std::ranges::none_of(zones, [&](std::string_view zone) { return reward->AssetName().starts_with(zone); }))
            continue;
        for (const Blueprint* blueprint : reward->_chestItems._itemBlueprints.GetAllBlueprintsInChest()) {
            const EquipmentItem* item = blueprint->GetItem();
            // The reference is to the map's own slot, which starts as null for a kind not met
            // before, so the first item of a kind is taken. Afterwards only a stronger one
            // replaces it: of strengths 5, 8 and 8, the first 8 is kept.
            const EquipmentItem*& held = best[item->Type()];
            if (!held || item->Strength() > held->Strength()) held = item;
        }
    }
    std::vector<const Item*> gear;
    gear.reserve(best.size());
    for (const auto& [kind, item] : best) gear.push_back(item);
    return gear;
}

struct ZoneTally {
    /// Each enemy at full health.
    Tally duels;
    /// Each level's enemies in turn, with what health is left from one to the next.
    int levels = 0, levelsWon = 0;
};

/// Sound play against the outer reaches, `rounds` times: each enemy alone, then each level's one after another.
ZoneTally FightLastZone(const GameOptions& options, const std::function<Loadout()>& dress, int rounds) {
    Simulation game(options, "town.json");
    LoadFirstSlot(game);
    const std::vector<std::vector<EnemySpawn>> levels = LevelsOf("levels/rewards/Outer");
    // The loadout is made by a function called here, rather than passed in ready, because
    // BestGearOf looks through assets and needs the running game.
    const Loadout loadout = dress();
    ShipModule& ship = ShipModule::Current();
    for (const Item* item : loadout.gear) ship._equipmentManager.Equip(item);
    ship._inventory._unlockedCombos = loadout.cards;
    ship._inventory.GetUnlockedCards();
    ZoneTally tally;
    size_t enemies = 0;
    try {
        for (int round = 0; round < rounds; ++round)
            for (const std::vector<EnemySpawn>& level : levels) {
                // Counted in the first round only, so the printed number is that of the zone's
                // enemies and not of the duels: 12 enemies over 5 rounds show as 12, against 60
                // duels.
                enemies += round == 0 ? level.size() : 0;
                for (const EnemySpawn& enemy : level) PlayDuel(game, "", FightStyle::Sound, tally.duels, &enemy);
                Tally inLevel;
                // Stands for full health in the first fight. PlayDuel then replaces it with what
                // is left, and the loop ends early once that is 0, so health above 0 afterwards
                // means that the whole level was won.
                float health = std::numeric_limits<float>::max();
                for (size_t next = 0; next < level.size() && health > 0; ++next)
                    PlayDuel(game, "", FightStyle::Sound, inLevel, &level[next], &health);
                ++tally.levels;
                tally.levelsWon += health > 0;
            }
    } catch (const Error& error) {
        throw Error("{}: {}", loadout.name, error.what());
    }
    const Tally& duels = tally.duels;
    fmt::print(
        "{:24} against the outer reaches' {} enemies: won {:3} of {:3}, losing {:.0f} health in {:.0f} s on "
        "average; won {} of their {} levels\n",
        loadout.name, enemies, duels.wins, duels.duels, duels.healthLost / static_cast<float>(duels.duels),
        duels.seconds / duels.duels, tally.levelsWon, tally.levels);
    return tally;
}

/// Starting gear loses to the last zone's enemies, and the best that the zone before provides beats them.
void BalanceGear(const GameOptions& options) {
    constexpr int kRounds = 5;
    // Both loadouts meet the same enemies for the same number of rounds, and both lines are
    // printed before any limit is tested.
    const ZoneTally weak = FightLastZone(options, [] { return Loadout{"starting gear, no cards", {}, {}}; }, kRounds);
    const ZoneTally strong = FightLastZone(
        options,
        [] {
            return Loadout{"the middle sea's best",
                           BestGearOf({"levels/rewards/Home", "levels/rewards/Middle"}),
                           {{ComboID::Gunshot, 2}, {ComboID::Critical, 2}}};
        },
        kRounds);
    // A lone enemy at full health is not what the zone asks of her: its levels are, one enemy after another.
    if (weak.levelsWon * 10 > weak.levels)
        throw Error("starting gear wins more than one in ten of the last zone's levels");
    // Multiplying both sides avoids the rounding of integer division. Of 60 duels, 45 wins pass,
    // since 180 is not below 180, and 44 fail with 176.
    if (strong.duels.wins * 4 < strong.duels.duels * 3)
        throw Error("the middle sea's best gear wins fewer than three in four of the last zone's duels");
    // The mirror of the limit for starting gear: of 20 levels the strong loadout must win at least
    // 2, and the weak one may win at most 2.
    if (strong.levelsWon * 10 < strong.levels)
        throw Error("the middle sea's best gear wins fewer than one in ten of the last zone's levels");
}

/// Prints the economy's figures, and throws an `Error` that names each rule that they break.
void BalanceEconomy(const GameOptions& options) {
    std::string where;
    int gain = 0;
    const std::vector<ZoneEconomy> zones = MeasureEconomy(options, where, gain);
    std::vector<std::string> broken;
    fmt::print("buying and selling back at once: at best {} gold ({})\n", gain, where);
    // A gain of a single gold piece is let through.
    if (gain > 1) broken.push_back(fmt::format("buying and selling back at once earns {}", gain));
    fmt::print("{:5} {:>5} {:>11} {:>5} {:>10} {:>8} {:>8} {:>7} {:>9} {:>7} {:>8} {:>8}\n", "zone", "ports",
               "trip profit", "fare", "good trips", "contract", "level", "trade/m", "contract/m", "level/m", "wait (m)",
               "recovery");
    for (const ZoneEconomy& zone : zones) {
        fmt::print("{:5} {:5} {:11} {:5} {:10} {:8} {:8} {:7.0f} {:9.0f} {:7.0f} {:8.1f} {:8.2f}\n", zone.zone + 1,
                   zone.ports, zone.tripProfit, zone.tripFare, zone.goodTrips, zone.contractNet, zone.levelGold,
                   zone.tradePerMinute, zone.contractPerMinute, zone.levelPerMinute, zone.longestWait,
                   zone.worstRecovery);
        // Each way of earning is held against the best of the three in the same zone. If the best
        // brings 90 a minute, another that brings 30 passes and one that brings 29 is named, since
        // 87 is below 90.
        const double best = std::max({zone.tradePerMinute, zone.contractPerMinute, zone.levelPerMinute});
        for (const auto& [name, rate] : {std::pair{"trade", zone.tradePerMinute},
                                         {"contracts", zone.contractPerMinute},
                                         {"levels", zone.levelPerMinute}})
            if (rate * 3 < best)
                broken.push_back(fmt::format("in zone {}, {} earn a third of the best", zone.zone + 1, name));
        // At least three in four ports need a good trip: of 8 ports, 6 are enough and 5 are not.
        if (zone.goodTrips * 4 < zone.ports * 3)
            broken.push_back(fmt::format("in zone {}, few ports have a trip worth twice its fare", zone.zone + 1));
        if (zone.longestWait > 10)
            broken.push_back(fmt::format("in zone {}, the next thing to want can be {:.0f} minutes away", zone.zone + 1,
                                         zone.longestWait));
        // Two wins are some ten minutes.
        if (zone.worstRecovery > 2)
            broken.push_back(
                fmt::format("in zone {}, a wreck must win {:.1f} levels to sail", zone.zone + 1, zone.worstRecovery));
    }
    if (!broken.empty()) throw Error("{}", fmt::join(broken, "; "));
}

}  // namespace

// The count is a total shared among every pairing of personality and style, rounded up so that
// each gets the same number. A count of 100 with two personalities makes 6 groups of (100 + 5) / 6
// = 17 duels, 102 in all.
void Duels(const GameOptions& options, int count, const std::string& only) {
    std::vector<std::string> personalities;
    {
        // This game serves only to read the names. The block ends it before PlayDuels starts games
        // of its own.
        const Simulation game(options);
        // An empty filter is found in every name, so it picks all the entries but "defaults".
        for (const Json file = Content::LoadJson("data/ai/Personalities.json"); const Json& entry : file.Members())
            if (entry.Key() != "defaults" && entry.Key().find(only) != std::string::npos)
                personalities.push_back(entry.Key());
    }
    if (personalities.empty()) throw Error("there is no personality \"{}\"", only);
    const auto groups = static_cast<int>(personalities.size() * kStyles.size());
    for (const std::string& personality : personalities)
        for (const FightStyle style : kStyles)
            PlayDuels(options, personality, style, (count + groups - 1) / groups, true);
}

void Balance(const GameOptions& options) {
    // Every part is measured and printed before any fault is told.
    std::vector<std::string> faults;
    // Runs one part and keeps its Error as text, so that the parts after it still run. Exceptions
    // of other types are not caught here and end the whole command.
    const auto measure = [&](const std::function<void()>& part) {
        try {
            part();
        } catch (const Error& error) {
            faults.emplace_back(error.what());
        }
    };
    measure([&] {
        const auto play = [&](FightStyle style) { return PlayDuels(options, "Novice", style, 10, false); };
        const Tally sound = play(FightStyle::Sound);
        if (sound.wins < 9) throw Error("sound play wins fewer than 9 duels of 10");
        // The totals can be compared directly because both styles fight ten duels. Losing exactly
        // as much health as sound play also counts as a fault. The first fault thrown ends this
        // part, so the styles after it are not played.
        if (play(FightStyle::Masher).healthLost <= sound.healthLost) throw Error("mashing does as well as sound play");
        if (play(FightStyle::Idle).wins > 0) throw Error("doing nothing wins");
    });
    measure([&] { BalanceGear(options); });
    measure([&] { BalanceEconomy(options); });
    if (!faults.empty()) throw Error("{}", fmt::join(faults, "; "));
}

}  // namespace Velmora::Dev
