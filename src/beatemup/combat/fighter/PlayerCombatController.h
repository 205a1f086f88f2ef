#pragma once

#include "beatemup/combat/fighter/CombatController.h"
#include "beatemup/combat/rules/EnemyModule.h"
#include "beatemup/combat/rules/PlayerModule.h"

namespace Velmora::Engine {
class HitFeedback;
}

namespace Velmora {

class MoveHorizontalAction;
class MoveStopAction;

/// The player in a fight: her requests, her stamina and her guard's timer. A level enables it for each fight.
class PlayerCombatController final : public CombatController {
public:
    Velmora::PlayerModule& PlayerModule() const { return dynamic_cast<Velmora::PlayerModule&>(*_selfModule); }
    EnemyModule& EnemyTarget() const { return dynamic_cast<EnemyModule&>(*_targetModule); }

    /// The arena's last enemy has died: she can do no more, and puts her sword away.
    void EndCombat();

    VELMORA_FIELDS_WITH(CombatController, _moveHorizontalAction, _moveStopAction, _hit)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void SubscribeEvents() override;

    void ThrustAttack(AttackPosition position);
    void BaseAttack(AttackType type, AttackPosition position);
    void RestartParryTimer(bool isRunning) const;
    void ParryFrame() const;
    void ComboEnter();
    void TakeDamageEnter() const;

    MoveHorizontalAction* _moveHorizontalAction = nullptr;
    MoveStopAction* _moveStopAction = nullptr;
    /// Played when she is hit.
    Ref<HitFeedback> _hit;
};

}  // namespace Velmora
