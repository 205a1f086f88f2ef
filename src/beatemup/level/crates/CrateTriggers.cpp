/*
 * Contact handlers that pass a touch on to the crate or the player, after filtering by layer and
 * tag. One has a held crate kicked, the other throws back whatever touches it.
 */
#include "beatemup/level/crates/CrateTriggers.h"

#include "beatemup/level/crates/Pushable.h"
#include "beatemup/level/player/PlayerCollider.h"
#include "beatemup/level/player/v2_5DController_Velmora.h"

namespace Velmora {

void vTriggerPushableAction::OnStart() {
    if (!_pushableObject) _pushableObject = Owner().GetInParents<Pushable>();
}

void KickCrateTrigger::OnTriggerEnter(Collider& other) {
    const Object& object = other.Owner();
    if (object.Layer() != Layers::Crate.Id() || !object.HasTag(Tags::Interactable)) return;
    auto* const crate = object.GetInChildren<Pushable>();
    const auto* const trigger = crate ? crate->Owner().GetInChildren<vTriggerPushableAction>() : nullptr;
    // A crate kicked to the right while she stands on its left gives true, the plain kick. If she
    // stands on the right, she has to jump over first.
    if (trigger) crate->KickCrate(_kickingDirection != trigger->MatchTargetSide);
}

void KnockbackCollision::OnTriggerEnter(Collider& other) {
    const Object& object = other.Owner();
    // The player and the crate are tested separately, so failing one test does not skip the other.
    if (auto* player = IsPlayer(other) ? object.Get<v2_5DController_Velmora>() : nullptr)
        player->HardKnockback(Owner().Position());
    if (object.Layer() != Layers::Interactable.Id() || !object.HasTag(Tags::InteractableClose)) return;
    if (auto* crate = object.Get<Pushable>()) crate->Knockback(Owner());
}

}  // namespace Velmora
