/*
 * Registers the player's controller and input for levels, the objects the player can use or break,
 * and the crates to push or kick. InstallLevels runs next and adds the traps, platforms and
 * pickups, so a new level object belongs in one list or the other.
 */
#include "app/GameTypes.h"
#include "beatemup/level/crates/CrateTriggers.h"
#include "beatemup/level/crates/Pushable.h"
#include "beatemup/level/crates/vPushAction.h"
#include "beatemup/level/objects/CannonInteractable.h"
#include "beatemup/level/objects/ChestInteractable.h"
#include "beatemup/level/objects/DestructableDrop.h"
#include "beatemup/level/objects/InteractableHandler.h"
#include "beatemup/level/objects/Lever.h"
#include "beatemup/level/objects/ObjectVolumes.h"
#include "beatemup/level/player/HandGoals.h"
#include "beatemup/level/player/PlatformerControls.h"
#include "beatemup/level/player/TriggerActions.h"
#include "beatemup/level/player/v2_5DController_Velmora.h"
#include "beatemup/level/player/v2_5DInput_Velmora.h"
#include "beatemup/level/rules/SO_GameOverUI.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/Toggle.h"

namespace Velmora {

void InstallPlatforming(Types& types) {
    types.Add<v2_5DController_Velmora, v2_5DInput_Velmora, vGenericAction_Velmora, vItemCollection_Velmora,
              PlatformerSection, CrouchButtonVerifier, PistolIK, IkSystem>();
    // Lever, StateReciver and Door are separate classes, so a mechanism made from several of them
    // depends on several entries in this list.
    types.Add<InteractableHandler, ChestInteractable, DestructableDrop, Lever, StateReciver, Door, CannonInteractable,
              GlowActivator, DestructableCollision, DestroyWall, MatchPointInteraction>();
    types.Add<Pushable, vPushAction, vTriggerPushableAction, KickCrateTrigger, KnockbackCollision>();
}

}  // namespace Velmora
