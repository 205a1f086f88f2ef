/*
 * Registers what a fight is built from: data for both sides, the fighters' components, their
 * equipment, their actions and the parts of the AI. Player and enemy often have separate classes,
 * so a change to one side may need its counterpart in the same list. The fight's controls and
 * combos are left to InstallCombatScreens, which runs next.
 */
#include "app/GameTypes.h"
#include "beatemup/combat/actions/AttackAction.h"
#include "beatemup/combat/actions/MoveAction.h"
#include "beatemup/combat/actions/ParryAction.h"
#include "beatemup/combat/ai/AIActions.h"
#include "beatemup/combat/ai/AIDecisions.h"
#include "beatemup/combat/ai/AIState.h"
#include "beatemup/combat/arena/SingleDuel.h"
#include "beatemup/combat/fighter/ActiveEffects.h"
#include "beatemup/combat/fighter/CombatAnimatorEvents.h"
#include "beatemup/combat/fighter/EnemyController.h"
#include "beatemup/combat/fighter/PlayerCombatController.h"
#include "beatemup/combat/rules/EnemyCharacterData.h"
#include "beatemup/combat/rules/PlayerCharacterData.h"
#include "beatemup/combat/visuals/ArmorComponent.h"
#include "beatemup/combat/visuals/EquipItemsVisual.h"
#include "beatemup/combat/visuals/SwordTrail.h"
#include "beatemup/level/flow/CombatStateBehaviours.h"
#include "beatemup/level/rules/SO_GameOverUI.h"
#include "engine/character/Health.h"
#include "engine/effects/HitFeedback.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/ModelView.h"
#include "engine/scene/Wiring.h"

namespace Velmora {

void InstallFighters(Types& types) {
    // SO_GameOverUI comes from the level rules but is registered on this line, not by
    // InstallPlatforming, which includes the same header.
    types.Add<PlayerModule, EnemyModule, BattleModule, PlayerCharacterData, EnemyCharacterData, SO_GameOverUI>();
    types.Add<Health, PlayerCombatController, EnemyController, PlayerCombatAnimatorEvents, EnemyCombatAnimatorEvents,
              ActiveEffects, SingleDuel>();
    types.Add<SetCombatStarted, SetCombatEnd, EnemySetCombatStarted>();
    types.Add<PlayerEquipItemsVisual, EnemyEquipItemsVisual, SwordTrail, PlayerSwordTrail, ArmorComponent>();
    types.Add<AttackAction, ParryAction, MoveAction, MoveHorizontalAction, MoveStopAction>();

    types.Add<AIState, AIBehaviorModel, DecisionPercentage, ParryDecisionPercentage, DecisionBonusPercentage>();
    types.Add<AIParryAction, AIParryExit, RandomAttackAll, RandomAttackFromType, TauntAction, TauntFinishAction>();
    // Conditions for the AI. Opposites such as IsTakingDamage and IsNotTakingDamage are separate
    // classes, not one class with a switch, so each needs its own entry.
    types.Add<HitCombatBoundary, IsAttackCompleted, IsCloserThan, IsFurtherThan, IsFurtherThanBorder, IsDead,
              IsTakingDamage, IsNotTakingDamage, IsParryingHold, IsParryingAttack, IsPlayerAttacking, IsTaunting,
              HealthHigherThan, StayIdleForTime, IsInEarlyAttackFrames>();
}

}  // namespace Velmora
