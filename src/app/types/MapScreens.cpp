/*
 * Registers the world map's interface: its camera, bars and panels, cargo and objectives, port and
 * market screens, and the travel log. What moves on the sea itself, such as AI ships, clouds and
 * fog, comes from InstallSea, which InstallGame runs just before.
 */
#include "app/GameTypes.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/ports/SO_Port.h"
#include "town/rules/TutorialOverlayWrapper.h"
#include "worldmap/camera/CameraFollowWorldMap.h"
#include "worldmap/hud/CargoViewUiWorld.h"
#include "worldmap/hud/ObjectiveListUI.h"
#include "worldmap/hud/OverviewShipWorldUI.h"
#include "worldmap/hud/ShipStatsWorldUI.h"
#include "worldmap/hud/TopNaviagtionBarUI.h"
#include "worldmap/hud/TopPanelWorldUI.h"
#include "worldmap/hud/TravelAlertsUI.h"
#include "worldmap/hud/WorldMapInventoryUI.h"
#include "worldmap/hud/WorldMapUIManager.h"
#include "worldmap/log/EncounterLogPages.h"
#include "worldmap/log/TravelLogUI.h"
#include "worldmap/ports/ChangeTownName.h"
#include "worldmap/ports/MarketQuantityPanel.h"
#include "worldmap/ports/MarketWorldMapUI.h"
#include "worldmap/ports/PortPieceTaps.h"
#include "worldmap/ports/RenameMenuWorldUI.h"
#include "worldmap/ports/WorldMapPortUI.h"
#include "worldmap/rules/SO_Fog.h"
#include "worldmap/sailing/ResourcesInPortManager.h"
#include "worldmap/sailing/WorldMapPortsManager.h"

namespace Velmora {

void InstallMapScreens(Types& types) {
    types.Add<CameraFollowWorldMap, TopNaviagtionBarUI, TopPanelWorldUI, WorldMapUIManager, TravelAlertsUI>();
    types.Add<ShipStatsWorldUI, OverviewShipWorldUI, CargoViewUiWorld, CargoSlotWorldUI, WorldMapInventoryUI>();
    types.Add<ObjectiveListUI, QComercialListElement>();
    // WorldMapPortsManager is added here with the port screens, while NewPort and
    // ResourcesInPortManager are added by InstallSea.
    types.Add<WorldMapPortsManager, WorldMapPortUI, RenameMenuWorldUI, ChangeTownName, WorldMapToolTips, MenuPorts>();
    // ResourceSlotGui belongs to this market. The similarly named ResourceSlotUI is a different
    // class, which InstallTownHub adds with the town's market.
    types.Add<MarketWorldMapUI, MarketQuantityPanel, SliderAutoData, ResourceSlotGui>();
    // Pirates, storms and debris each have a log page class of their own.
    types.Add<TravelLogUI, PirateLogUI, StormLogUI, DebrisLogUI>();
}

}  // namespace Velmora
