#pragma once

#include <deque>

#include "beatemup/combat/rules/CharacterModule.h"
#include "dev/Hand.h"
#include "engine/scene/Component.h"

namespace Velmora {
class PlayerCombatUI;
}

namespace Velmora::Dev {

enum class FightStyle {
    Sound,   ///< Guards, answers a parry, mixes heights, minds its stamina and draws combos.
    Masher,  ///< Walks up and taps one attack button.
    Idle,
};

/// Fights with the on-screen controls alone. It knows what a player can see, and only a quarter of a second late.
class FightBot {
public:
    FightBot(Simulation& game, Hand& hand, FightStyle style = FightStyle::Sound)
        : _game(game), _hand(hand), _style(style) {}

    /// The controls of a fight are on the screen.
    static bool IsFightOn();
    /// Fights until they have gone, which is a win, or until the player is dead. Throws an `Error` after five minutes.
    bool Fight();
    /// One decision, which takes at least a frame.
    void Play();
    void LiftFingers();

private:
    /// What the screen showed at one moment.
    struct Glance {
        double time = 0;
        CombatActions own = CombatActions::Stun;
        CombatActions enemy = CombatActions::Dead;
        float distance = 0;
        float stamina = 0;
        bool isComboReady = false;
        /// By `AttackPosition`.
        std::array<bool, 3> armor{};
    };

    void Look();
    void FightSoundly(const Glance& seen);
    void Mash(const Glance& seen);
    void Strike(const Glance& seen, bool isThrust);
    void DrawCombo(const Glance& seen);
    /// Keeps a thumb on that control; with null, lifts it.
    void Hold(const Component* control);

    Simulation& _game;
    Hand& _hand;
    FightStyle _style;
    Ref<PlayerCombatUI> _controls;
    std::deque<Glance> _glances;
    const Component* _held = nullptr;
    int _finger = 0;
    size_t _height = 0;
    /// Game time before which its last attack cannot be over.
    double _busyUntil = 0;
};

}  // namespace Velmora::Dev
