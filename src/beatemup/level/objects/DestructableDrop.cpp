/*
 * Breaks an object in two steps: Interact starts the sword blow, and ObjectDestroy, timed to the
 * impact, swaps the object for its pieces and an optional drop. The _destroyed flag keeps a second
 * blow from starting in between.
 */
#include "beatemup/level/objects/DestructableDrop.h"

#include "beatemup/level/objects/InteractableHandler.h"
#include "beatemup/level/player/v2_5DController_Velmora.h"
#include "engine/animation/Animator.h"
#include "foundation/base/AnimationNames.h"
#include "foundation/services/PlayServices.h"
#include "foundation/sound/AudioManager.h"

namespace Velmora {
namespace {

constexpr float kSwordSeconds = 0.35f;
constexpr float kSecondsToImpact = 0.22f;
constexpr float kPiecesYaw = -60;
constexpr float kDropHeight = 0.5f;

}  // namespace

void DestructableDrop::Interact(InteractableHandler* controller) {
    if (!controller || _destroyed) return;
    const Ref player = &controller->Owner();
    if (glm::distance(Owner().Position(), player->Position()) >= kDestructionRange) return;
    _destroyed = true;
    // The weapon routine started below sets this back when the sword is put away, and releases the
    // character lock as well.
    controller->_canInteract = false;
    controller->ActivateWeaponForTime(false, kSwordSeconds, 0);
    controller->LockCharacter(Owner().Position());
    controller->_v2_5DController->_animator->CrossFade(PlayAnimations::Interactable_MeleeAttack, 0);
    After(kSecondsToImpact, [this, player] { ObjectDestroy(*player); });
}

void DestructableDrop::ObjectDestroy(const Object& player) {
    const Vec3 place = Owner().Position();
    const float yaw = player.Position().x < place.x ? 180 : 0;
    // A player on the left gives 180 - 60 = 120 degrees, one on the right 0 - 60 = -60.
    const Ref pieces = &Instantiate(_fracturedMelee, place, FromEuler({0, yaw + kPiecesYaw, 0}));
    // Timed on the player's handler, because this component is destroyed a few lines down and
    // can't be relied on to run a timer.
    player.Get<InteractableHandler>()->After(_destroyTime, [pieces] {
        if (pieces) pieces->Destroy();
    });
    if (_dropTemplate) {
        Instantiate(_dropTemplate, place + kUp * kDropHeight, kNoRotation);
        AudioManager::Instance().PlaySound(_destroyedSFX);
    }
    Owner().Destroy();
    PlayServices::IncrementAchivementOneStep(achievement_vandal);
    PlayServices::IncrementAchivementOneStep(achievement_whats_in_the_box);
}

}  // namespace Velmora
