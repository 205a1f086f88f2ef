#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "worldmap/rules/EncounterRegistry.h"

namespace Velmora {

enum class PortNames;
class NavMeshManager;
class ResourcesInPortManager;
class WorldMapPortUI;

/// The register of the port markers, which are its children. It keeps the books when the ship arrives.
class WorldMapPortsManager final : public Component {
public:
    std::vector<WorldMapPortUI*> GetWorldMapPortUIs() const;
    /// Null if the port has no marker.
    WorldMapPortUI* GetWorldMapPortUIBasedOnCity(PortNames portName) const;

    VELMORA_FIELDS(_navMeshManager, _resourcesInPortManager)

    /// The encounters of the voyage under way, or of the last one.
    EncounterRegistry _encounterRegestry;

private:
    void OnCreate() override;
    void AssignData();
    void UpdateMarkers() const;
    void OnPathCompletedAction();
    void IncrementAchivementTravel() const;
    void OnEncounterRegistredAction(const EncounterEntry& encounterEntryData);

    Ref<NavMeshManager> _navMeshManager;
    Ref<ResourcesInPortManager> _resourcesInPortManager;
};

}  // namespace Velmora
