#pragma once

#include "beatemup/combat/fighter/CombatController.h"
#include "beatemup/combat/rules/EnemyModule.h"
#include "beatemup/combat/rules/EnemySpawn.h"

namespace Velmora::Engine {
class HitFeedback;
}

namespace Velmora {

class AIState;

/// An enemy. It is made disabled, and enabling it takes over the blackboard that all enemies share: give that his
/// record first, with `EnemyCharacterData::InitializeSpawnValues`.
class EnemyController final : public CombatController {
public:
    Velmora::EnemyModule& EnemyModule() const { return dynamic_cast<Velmora::EnemyModule&>(*_selfModule); }

    /// With null he stays in the state that he is in.
    void TransitionToState(AIState* targetState);
    /// Stops his thinking, and starts it again where it was.
    void DeactivateBehaviour();
    void ActivateBehaviour();

    VELMORA_FIELDS_WITH(CombatController, _state, _nothinghState, _hitArmorParticles, _hit, _deathDestroyTime)
    VELMORA_HANDLERS_WITH(Component, DeactivateBehaviour, ActivateBehaviour)

    /// His record, which the arena gives him as soon as he is made.
    EnemySpawn _enemyData;
    /// He thinks only once the arena has walked him in.
    bool _isInFightingArea = false;
    AIState* _state = nullptr;
    bool _isDead = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnStep() override;
    void OnUpdate() override;
    void SubscribeEvents() override;

    void SetAttackSpeed(float attackSpeed) const;
    void TakeDamageEnter() const;
    void TakeDamageComboEnter() const;
    void DeathStart();

    AIState* _nothinghState = nullptr;
    AIState* _cachedState = nullptr;
    ParticlesByHeight _hitArmorParticles;
    /// Played when he is hit.
    Ref<HitFeedback> _hit;
    /// Seconds for which his body lies there.
    float _deathDestroyTime = 1;
};

}  // namespace Velmora
