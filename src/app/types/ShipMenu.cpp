/*
 * Registers the ship's menu with its submenus, the forge and the captain's quarters. The three
 * calls follow those three parts and add to the same Types.
 */
#include "app/GameTypes.h"
#include "engine/animation/Animator.h"
#include "engine/camera/DollyTrack.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/ModelView.h"
#include "engine/render/Sprite.h"
#include "engine/scene/EventChannel.h"
#include "engine/scene/Template.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "foundation/widgets/SequenceGlowChanger.h"
#include "items/forge/BlueprintDetailedView.h"
#include "items/forge/ForgeSceneController.h"
#include "items/forge/ForgeSubmenu.h"
#include "items/forge/ForgeWrapper.h"
#include "items/quarters/CabinDressing.h"
#include "items/quarters/CaptainQuarterController.h"
#include "items/quarters/CaptainQuarterSubmenu.h"
#include "items/quarters/ItemDetailedViewUI.h"
#include "items/quarters/QuarterTooltips.h"
#include "ship/menu/AestheticSubmenu.h"
#include "ship/menu/FreelookView.h"
#include "ship/menu/OverviewSubmenu.h"
#include "ship/menu/ShipUI.h"
#include "ship/menu/UpgradesSubmenu.h"
#include "town/hub/CameraControllerElements.h"
#include "town/hub/GeneralUI.h"
#include "town/rules/TutorialOverlayWrapper.h"

namespace Velmora {

void InstallShipMenu(Types& types) {
    types.Add<ShipUI, OverviewSubmenu, StatsDisplay, ShipRename, UpgradesSubmenu, AestheticSubmenu, FreelookView>();
    // ForgeSubmenu is in the nested namespace UI and needs the qualifier, as does
    // CaptainQuarterSubmenu below. ForgeUI is another class, which InstallSideScreens adds.
    types.Add<ForgeWrapper, UI::ForgeSubmenu, BlueprintDetailedView, ForgeSceneController, InterpolateTwoTransforms>();
    // StatTooltipOverviewUI is separate from the general StatTooltip that InstallCommonWidgets
    // adds.
    types
        .Add<CaptainQuarterWrapper, UI::CaptainQuarterSubmenu, ItemDetailedViewUI, EquipmentSlot, TooltipEquippedItemUI,
             StatTooltipOverviewUI, CaptainQuarterController, CameraRevealCaptainQuarter, ParrotIdleAnimations>();
}

}  // namespace Velmora
