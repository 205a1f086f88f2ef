#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Sprite;
}

namespace Velmora {

class NavMeshManager;
class NewPort;
class PortMapData;
class SO_WorldMapPortsBalance;
struct ResourceAlert;

/// Moves the markets on after a voyage, and keeps the port pieces' names and alerts true.
class ResourcesInPortManager final : public Component {
public:
    /// Advances every port by the last voyage's days and one more, and saves.
    void ManageResourcesDuringTravel();
    void TravelAlerts() { ManageResourcesDuringTravel(); }
    void UpdateResourcesInAlertForAllPorts();
    void InitializePortNames();
    void LoadNamePorts() { InitializePortNames(); }

    VELMORA_FIELDS(_listPortsInMap, _spriteForScarce, _spriteForSurplus)
    VELMORA_HANDLERS(TravelAlerts, UpdateResourcesInAlertForAllPorts, LoadNamePorts)

private:
    void OnEnable() override;
    void OnStart() override;
    void PortChangeSprite(const NewPort& piece, ResourceAlert alert) const;

    SO_WorldMapPortsBalance* _listPortsInMap = nullptr;
    const Sprite* _spriteForScarce = nullptr;
    const Sprite* _spriteForSurplus = nullptr;
    Ref<NavMeshManager> travelManager;
    std::vector<Ref<NewPort>> portsFind;
};

}  // namespace Velmora
