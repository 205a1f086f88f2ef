#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Label;
}

namespace Velmora {

class NavMeshManager;
class SO_Port;

/// A port's marker on the chart.
class WorldMapPortUI final : public Component {
public:
    static constexpr float kWarningDuration = 1;
    static constexpr float kHealthThresholdForTravel = 0.3f;
    static constexpr float kTravelSoundFade = 0.1f;
    static constexpr const char* kNotEnoughtCrewMessage = "Not enought crew!";
    static constexpr const char* kNotEnoughtHealth = "Ship condition too low!";

    void AssignData(NavMeshManager& navMeshManager);
    void UpdateVisuals();
    /// Pays and sets sail, unless the crew or the hull is not up to it.
    void ConfirmTravelButtonAction();

    VELMORA_FIELDS(_port, _physicalPostionPort, _portName, _warningText)

    SO_Port* _port = nullptr;
    /// The berth: where ships arrive and leave.
    Ref<Object> _physicalPostionPort;

private:
    void OnStart() override;
    void OnDestinationReached();
    Routine ActivateWarning(std::string warningMessage);

    Ref<Label> _portName;
    Ref<Label> _warningText;
    Ref<NavMeshManager> _navMeshManager;
    bool canInteract = true;
};

}  // namespace Velmora
