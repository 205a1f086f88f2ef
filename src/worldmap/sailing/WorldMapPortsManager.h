#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "worldmap/ports/PortSprites.h"
#include "worldmap/rules/EncounterRegistry.h"

namespace Velmora {

enum class PortNames;
class CameraFollowWorldMap;
class NavMeshManager;
class RenameMenuWorldUI;
class ResourcesInPortManager;
class TravelLogUI;
class WorldMapPortUI;

/// The register of the port markers, which are its children. It keeps the books when the ship arrives.
class WorldMapPortsManager final : public Component {
public:
    std::vector<WorldMapPortUI*> GetWorldMapPortUIs() const;
    /// Null if the port has no marker.
    WorldMapPortUI* GetWorldMapPortUIBasedOnCity(PortNames portName) const;

    VELMORA_FIELDS(_navMeshManager, _resourcesInPortManager, _renameMenuWorldUI, _marketUI, _travelLogUI, _camera,
                   _piratePortSpries, _colonisPortSprites, _commonPortSprites)

    /// The encounters of the voyage under way, or of the last one.
    EncounterRegistry _encounterRegestry;

private:
    void OnCreate() override;
    void AssignData();
    void UpdateMarkers() const;
    void OnPathCompletedAction();
    void HandOverLog();
    void IncrementAchivementTravel() const;
    void OnEncounterRegistredAction(const EncounterEntry& encounterEntryData);

    Ref<NavMeshManager> _navMeshManager;
    Ref<ResourcesInPortManager> _resourcesInPortManager;
    Ref<RenameMenuWorldUI> _renameMenuWorldUI;
    Ref<Object> _marketUI;
    Ref<TravelLogUI> _travelLogUI;
    Ref<CameraFollowWorldMap> _camera;
    PortVisualElements _piratePortSpries, _colonisPortSprites;
    CommonPortSprites _commonPortSprites;
};

}  // namespace Velmora
