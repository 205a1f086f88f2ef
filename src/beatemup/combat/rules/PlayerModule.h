#pragma once

#include <vector>

#include "beatemup/combat/rules/CharacterModule.h"
#include "beatemup/level/rules/GameViewSection.h"

namespace Velmora {

class ComboAction;
class ComboCard;
class PlayerCharacterData;
class Stamina;

/// The player's blackboard. The controls make their requests by raising its events.
class PlayerModule final : public CharacterModule {
public:
    PlayerCharacterData& PlayerData() const;
    Velmora::Stamina& Stamina() const;
    /// Takes the cards that the inventory has unlocked.
    void LoadComboCards();

    GameViewSection _gameSection = GameViewSection::None;
    bool _parryThresholdStarted = false;
    /// Seconds since the guard went up. The longer, the more a parry costs.
    float _parryThresholdTimer = 0;

    bool _canStartCombo = false;
    std::vector<ComboCard*> _comboCards;
    /// Of the card that was drawn last.
    ComboID _comboID = ComboID::None;
    ComboAction* _comboAction = nullptr;

    Event<float> _onMovementEnter;
    Event<> _onStopMovement;
    Event<AttackPosition> _onSlashAttack;
    Event<AttackPosition> _onThrustAttack;

    Event<> _onVerifyCanDoCombo;
    Event<> _onComboEnter;
    Event<> _onComboAttack;
    Event<> _onComboAttackSecondHit;
    Event<> _onComboFinished;
    Event<> _onComboRelease;
};

}  // namespace Velmora
