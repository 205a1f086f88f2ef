#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Velmora {

class NavMeshManager;
class SO_Port;

/// Lifts the open pieces among the `Fog` objects below it, as the map opens.
class FogZonesController final : public Component {
public:
    void InitializedFog() { LoadDataFromFog(); }

    VELMORA_HANDLERS(InitializedFog)

private:
    void OnStart() override;
    void LoadDataFromFog();
    void ActivateUnlockedPorts(const std::vector<SO_Port*>& unlockedFogZonePorts);

    Ref<NavMeshManager> _navMeshManager;
};

}  // namespace Velmora
