#pragma once

#include "ship/rules/ShipModule.h"
#include "support/TestGame.h"
#include "worldmap/rules/ZoneEncountersData.h"
#include "worldmap/sailing/NavMeshManager.h"

namespace Velmora {

/// A new game on the real world map, docked at Central Meridian, in seas where nothing happens.
class Voyager : public TestGame {
public:
    Voyager();

    void OpenScene(const std::string& name);
    /// Opens the port's menu and confirms the voyage.
    void SetSail(PortNames port);
    void AwaitArrival();
    /// Loads the slot again, as after quitting.
    void Reload();

    static void SetEncounters(const ZoneEncountersData& everywhere);
    static NavMeshManager& Sailing() { return *FindComponent<NavMeshManager>(); }

    ShipModule& ship = ShipModule::Current();
};

}  // namespace Velmora
