/*
 * Registers screens kept apart from the ones in ordinary play. It runs last in InstallGame, long
 * after InstallShipMenu has added the forge and aesthetic submenus that the game uses.
 */
#include "app/GameTypes.h"
#include "engine/animation/Animator.h"
#include "engine/camera/DollyTrack.h"
#include "engine/render/Sprite.h"
#include "engine/scene/EventChannel.h"
#include "engine/scene/Template.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "items/forge/ForgeUI.h"
#include "ship/menu/AestheticUI.h"
#include "ship/rules/ShipModule.h"
#include "town/hub/CameraControllerElements.h"
#include "town/hub/TownAboard.h"
#include "town/rules/BuildingClickActions.h"

namespace Velmora {

void InstallSideScreens(Types& types) {
    types.Add<ForgeUI, BlueprintSlot, Scroll, AestheticUI, TownAboard>();
}

}  // namespace Velmora
