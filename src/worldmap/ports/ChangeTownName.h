#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Button;
class Label;
class TextField;
}  // namespace Velmora::Engine

namespace Velmora {

class NavMeshManager;
class ResourcesInPortManager;

/// A plain panel that names the port piece at which the ship lay when the map opened.
class ChangeTownName final : public Component {
public:
    /// A name that a port may not have counts as declining.
    void ConfirmChangeName();
    void DeclineChangeName();

    VELMORA_FIELDS(_portManager, _navMeshManager, _textTownName, _inputFieldTownName, _confirmButton, _declineButton)

private:
    void OnCreate() override;

    Ref<ResourcesInPortManager> _portManager;
    Ref<NavMeshManager> _navMeshManager;
    Ref<Label> _textTownName;
    Ref<TextField> _inputFieldTownName;
    Ref<Button> _confirmButton, _declineButton;
};

}  // namespace Velmora
