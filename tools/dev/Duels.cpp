#include "beatemup/combat/arena/SingleDuel.h"
#include "beatemup/combat/fighter/EnemyController.h"
#include "beatemup/combat/fighter/PlayerCombatController.h"
#include "beatemup/combat/rules/CharacterDataModel.h"
#include "dev/Commands.h"
#include "dev/FightBot.h"
#include "dev/SavedGame.h"
#include "engine/core/Enum.h"
#include "engine/data/Content.h"
#include "engine/platform/Time.h"
#include "engine/scene/Stage.h"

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

    void Check() {
        constexpr float kLongestState = 6, kLeeway = 0.5f;
        const CombatActions action = _fighter._combatAction;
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

/// The arena scene's enemy is as strong as the first in the game. He is given the personality.
void PlayDuel(Simulation& game, const std::string& personality, FightStyle style, Tally& tally) {
    constexpr float kLongestDuel = 180;
    Global<Stage>().Load("dev/Arena");
    game.Frame();
    SingleDuel& duel = *Ref(FindComponent<SingleDuel>());
    duel._enemySpawn._AIBehavior = &Assets::Load<AIBehaviorModel>("ai/Personalities/" + personality);
    game.Frames(2);

    const CharacterModule &player = *duel._player->_selfModule, &enemy = *duel._enemy->_selfModule;
    std::array referees{Referee(*duel._player), Referee(*duel._enemy)};
    Hand hand(game);
    FightBot bot(game, hand, style);
    const double start = Time::Now();
    while (!player.IsDead() && !enemy.IsDead()) {
        if (Time::Now() - start > kLongestDuel) throw Error("it does not end");
        bot.Play();
        for (Referee& referee : referees) referee.Check();
    }
    bot.LiftFingers();

    ++tally.duels;
    tally.wins += !player.IsDead();
    tally.healthLost +=
        static_cast<float>(player._characterData->GetMaxHealth()) - player._characterData->GetCurrentHealth();
    tally.seconds += Time::Now() - start;
}

/// `hasCards` gives the captain every combo card beside her starting gear.
Tally PlayDuels(const GameOptions& options, const std::string& personality, FightStyle style, int count,
                bool hasCards) {
    Simulation game(options, hasCards ? "duellist.json" : "town.json");
    LoadFirstSlot(game);
    Tally tally;
    try {
        while (tally.duels < count) PlayDuel(game, personality, style, tally);
    } catch (const Error& error) {
        throw Error("duel {} of {} against {}: {}", tally.duels + 1, EnumName(style), personality, error.what());
    }
    fmt::print("{:9} {:7} won {} of {}, losing {:.0f} health in {:.0f} s on average\n", personality, EnumName(style),
               tally.wins, count, tally.healthLost / static_cast<float>(count), tally.seconds / count);
    return tally;
}

}  // namespace

void Duels(const GameOptions& options, int count, const std::string& only) {
    std::vector<std::string> personalities;
    {
        const Simulation game(options);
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
    const auto play = [&](FightStyle style) { return PlayDuels(options, "Novice", style, 10, false); };
    const Tally sound = play(FightStyle::Sound);
    if (sound.wins < 9) throw Error("sound play wins fewer than 9 duels of 10");
    if (play(FightStyle::Masher).healthLost <= sound.healthLost) throw Error("mashing does as well as sound play");
    if (play(FightStyle::Idle).wins > 0) throw Error("doing nothing wins");
}

}  // namespace Velmora::Dev
