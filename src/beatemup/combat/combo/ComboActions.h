#pragma once

#include "beatemup/combat/rules/CombatIds.h"
#include "beatemup/combat/rules/ComboAction.h"

namespace Velmora {

class CriticalCard;
class GunshotCard;

/// A shot at one height, from any distance. Nothing else wears armour down.
class GunshotAction final : public ComboAction {
public:
    void Execute(PlayerCombatController& player) override;

    VELMORA_FIELDS(_card, _shootPosition)

    /// Its level says how hard the shot is.
    GunshotCard* _card = nullptr;
    AttackPosition _shootPosition = AttackPosition::Legs;

private:
    void RegisterDamage(PlayerCombatController& player) const;
};

/// Two cuts that no guard stops, at the torso and then at the head.
class CriticalAction final : public ComboAction {
public:
    void Execute(PlayerCombatController& player) override;

    VELMORA_FIELDS(_card)

    /// Which of the two blows of the critical under way have fallen, whether or not they reached.
    bool _firstSlash = false;
    bool _secondSlash = false;

private:
    void RegisterDamage(PlayerCombatController& player, AttackPosition position, bool& hasHitConnected) const;

    CriticalCard* _card = nullptr;
};

}  // namespace Velmora
