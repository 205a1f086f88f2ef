/*
 * Registers the town hub: its buildings and menus, cameras, the ship on view, the market, the
 * dock, holiday events and the townsfolk. The rules and data for ships, items and quests are added
 * by installers that run earlier in InstallGame, and so are the tavern's own screens.
 */
#include "app/GameTypes.h"
#include "engine/animation/Animator.h"
#include "engine/camera/DollyTrack.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Model.h"
#include "engine/render/ModelView.h"
#include "engine/render/Sprite.h"
#include "engine/scene/EventChannel.h"
#include "engine/scene/Template.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "foundation/base/Item.h"
#include "ship/crew/Tavern_RecruitSubmenu.h"
#include "ship/dock/DockUI.h"
#include "ship/dock/Dock_RepairSubmenuUI.h"
#include "ship/dock/Dock_StorySubmenuUI.h"
#include "ship/market/MarketDisplay.h"
#include "ship/market/MarketUI.h"
#include "ship/market/ResourceSlotUI.h"
#include "ship/rules/ShipModule.h"
#include "ship/view/GenerateShipGameobject.h"
#include "ship/view/SailObject.h"
#include "town/hub/AlertPanelUI.h"
#include "town/hub/BuildingClick.h"
#include "town/hub/CameraControllerElements.h"
#include "town/hub/CameraInterpolator.h"
#include "town/hub/CameraMovingAim.h"
#include "town/hub/CameraTownReveal.h"
#include "town/hub/MainMenuUI.h"
#include "town/hub/Townsfolk.h"
#include "town/rules/BuildingClickActions.h"
#include "town/rules/RealEventsDatabase.h"
#include "town/rules/TutorialOverlayWrapper.h"
#include "town/seasons/HolidayComponents.h"
#include "town/tavern/ComercialQuestPanel.h"

namespace Velmora {

void InstallTownHub(Types& types) {
    types.Add<BuildingClick, GeneralUI, AlertPanelUI, MainMenuUI>();
    types
        .Add<CameraControllerElements, CameraMovingAim, CameraInterpolator, CameraTownReveal, TownTransactionHandler>();
    types.Add<GenerateShipGameobject, ShipCoreObject, SailObject>();
    // ResourceSlotUI is the town market's slot; the world map's market uses ResourceSlotGui, which
    // InstallMapScreens adds.
    types.Add<MarketUI, ResourceSlotUI, MarketDisplay>();
    // The tavern's recruiting submenu is registered with the dock because its header is part of
    // the ship code, not of the tavern code.
    types.Add<DockUI, Dock_RepairSubmenuUI, Dock_StorySubmenuUI, Tavern_RecruitSubmenu>();
    // The real-life events and their database are listed with the holiday components, so seasonal
    // content depends on this one line.
    types.Add<RealLifeEvent, RealEventsDatabase, ChristmasCardUI, ItemGiverHoliday, ObjectActivatorHoliday>();
    types.Add<NPCAnimatorSelected, NPCShipCrewmate, CrewController>();
}

}  // namespace Velmora
