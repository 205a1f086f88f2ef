/*
 * Prepares a new game on the world map and offers the steps of a voyage: choose a port, wait to
 * arrive, load the slot again. SetSail needs the map to be open, since it finds the port's marker
 * there.
 */
#include "support/Voyager.h"

#include <gtest/gtest.h>

#include "foundation/save/GameManager.h"
#include "worldmap/ports/WorldMapPortUI.h"
#include "worldmap/rules/SO_Fog.h"
#include "worldmap/sailing/WorldMapPortsManager.h"

namespace Velmora {

Voyager::Voyager() {
    OpenScene("Preload");
    OpenScene("dev/Crowd");
    GameManager& saves = *GameManager::Instance();
    saves.EnterPlayerFilename(SlotFile::Name(0));
    saves.CreateUser();
    saves.RegisterPlayerName(SlotFile::Name(0), "Anne");
    ship._finishedTutorial = ship._welcomeWindow = true;
    // Encounters are cleared before the map opens, so none can be met from its first frame on.
    SetEncounters({});
    OpenScene("World Map");
}

void Voyager::OpenScene(const std::string& name) {
    Global<Stage>().Load(name);
    Frames(2);
}

void Voyager::SetSail(PortNames port) {
    WorldMapPortUI& marker = *FindComponent<WorldMapPortsManager>()->GetWorldMapPortUIBasedOnCity(port);
    marker.ActivateSubmenu();
    marker.ConfirmTravelButtonAction();
    Frames(2);
}

void Voyager::AwaitArrival() {
    // The limit of 3000 frames turns a voyage that never ends into a failed check instead of a
    // hang.
    for (int frame = 0; frame < 3000 && Sailing().IsTravelling(); ++frame) Frames();
    ASSERT_FALSE(Sailing().IsTravelling());
}

void Voyager::Reload() {
    // The map is left before the slot is restored, so a test must open it again to sail on.
    OpenScene("dev/Crowd");
    ASSERT_TRUE(GameManager::Instance()->RestoreUser());
}

void Voyager::SetEncounters(const ZoneEncountersData& everywhere) {
    for (SO_FogPiece* piece : SO_Fog::Instance().fogPieces) piece->_zoneEncountersData = everywhere;
}

}  // namespace Velmora
