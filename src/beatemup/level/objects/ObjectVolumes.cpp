/*
 * Reacts to colliders that enter or leave small triggers: each handler first filters the other
 * collider by tag or layer, then makes one change, such as a glow, a use, a broken wall or an
 * offered collectable.
 */
#include "beatemup/level/objects/ObjectVolumes.h"

#include "beatemup/level/objects/IInteractable.h"
#include "beatemup/level/player/PlayerCollider.h"
#include "beatemup/level/player/TriggerActions.h"
#include "engine/core/Log.h"
#include "engine/render/ModelView.h"

namespace Velmora {

void GlowActivator::SetGlow(const Collider& other, float amount) const {
    if (!other.Owner().HasTag(Tags::Player)) return;
    const auto views = _multipleChildrenObjects ? Owner().GetAllInChildren<ModelView>() : Owner().GetAll<ModelView>();
    for (ModelView* view : views) view->SetFloat("useGlow", amount);
}

void DestructableCollision::OnTriggerEnter(Collider& other) {
    const Object& object = other.Owner();
    if (object.Layer() != Layers::Interactable.Id()) return;
    LogInfo("Interactable: {}", object.Name());
    if (!object.HasTag(Tags::InteractableClose) && !object.HasTag(Tags::InteractableRange)) return;
    // No handler stands behind this use, so null is passed and an implementation must cope with
    // it, as Lever::Interact does.
    if (auto* interactable = object.Get<IInteractable>()) interactable->Interact(nullptr);
}

void DestroyWall::OnTriggerEnter(Collider& other) {
    Object& wall = other.Owner();
    if (!wall.HasTag(Tags::WallDestructible)) return;
    wall.SetActive(false);
    // The wall is only deactivated, so its place and rotation can still be read here.
    if (_rubble) Instantiate(_rubble, wall.Position(), wall.Rotation());
}

void MatchPointInteraction::Offer(const Collider& other, bool isOffered) const {
    if (IsPlayer(other)) _itemCollection->Owner().SetActive(isOffered);
}

}  // namespace Velmora
