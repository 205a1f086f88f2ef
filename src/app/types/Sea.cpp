/*
 * Registers what lives on the world map's sea: navigation and the ship's path, encounters, fog, AI
 * ships, clouds and waves, followed by the checks on sea content. The map's screens are left to
 * InstallMapScreens, which runs next.
 */
#include "app/GameTypes.h"
#include "engine/effects/TrailView.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteView.h"
#include "engine/scene/ContentChecks.h"
#include "engine/scene/Template.h"
#include "engine/scene/Wiring.h"
#include "engine/ui/Label.h"
#include "ship/rules/ports/SO_WorldMapPortsBalance.h"
#include "worldmap/ambience/CloudsManager.h"
#include "worldmap/ambience/SpawnPointsClamp.h"
#include "worldmap/ambience/WorldMapAIShip.h"
#include "worldmap/ambience/WorldMapAIShipManager.h"
#include "worldmap/ambience/WorldMapWavesController.h"
#include "worldmap/fog/Fog.h"
#include "worldmap/fog/FogZonesController.h"
#include "worldmap/ports/NewPort.h"
#include "worldmap/rules/SO_Fog.h"
#include "worldmap/rules/TravelEncountersManager.h"
#include "worldmap/sailing/NavMeshManager.h"
#include "worldmap/sailing/ResourcesInPortManager.h"
#include "worldmap/sailing/SeaChecks.h"
#include "worldmap/sailing/ShipHeading.h"
#include "worldmap/sailing/TravelPath.h"
#include "worldmap/sailing/WorldMapPortsManager.h"

namespace Velmora {

void InstallSea(Types& types) {
    types.Add<NavMeshManager, TravelPath, ShipHeading, ResourcesInPortManager, NewPort>();
    // The fog's data classes, SO_Fog, SO_FogPiece and SO_FogBalance, are added earlier by
    // InstallQuestRules; these are the classes that work in the scene.
    types.Add<TravelEncountersManager, EncounterResults, Fog, FogZonesController>();
    types.Add<WorldMapAIShip, WorldMapAIShipPool, WorldMapAIShipManager, WorldMapShipAIData>();
    types.Add<CloudsManager, CloudController, SpawnPointsClamp, WorldMapWavesController, WaveLocationGroup>();
    AddSeaChecks(Global<ContentChecks>());
}

}  // namespace Velmora
