/*
 * Ties the fight's opening and closing to animation states: entering one of the player's two
 * states stuns her, and leaving it either marks combat as started or returns the level to
 * platforming.
 */
#include "beatemup/level/flow/CombatStateBehaviours.h"

#include "beatemup/combat/fighter/CombatController.h"
#include "beatemup/level/flow/GameInterfaceConfig.h"

namespace Velmora {
namespace {

// The animator's own object must carry a CombatController.
CharacterModule& FighterOf(const Animator& animator) {
    return *Ref(animator.Owner().Get<CombatController>())->_selfModule;
}

}  // namespace

void SetCombatStarted::OnEnter(Animator& animator) {
    FighterOf(animator)._combatAction = CombatActions::Stun;
}

void SetCombatStarted::OnExit(Animator& animator) {
    FighterOf(animator).Finish(CombatActions::Stun);
    animator.SetBool(FighterParameters::CombatStarted, true);
}

void SetCombatEnd::OnEnter(Animator& animator) {
    FighterOf(animator)._combatAction = CombatActions::Stun;
}

void SetCombatEnd::OnExit(Animator& animator) {
    // A last bleed can still kill her here, and then her fall must play out.
    if (!FighterOf(animator).IsDead()) GameInterfaceConfig::SetGameSection_Beatemup(GameViewSection::Platformer);
}

// Unlike the player's version, this sets only the flag and never touches the fighter's action.
void EnemySetCombatStarted::OnExit(Animator& animator) {
    animator.SetBool(FighterParameters::CombatStarted, true);
}

}  // namespace Velmora
