#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Label;
}

namespace Velmora {

class SO_Port;

/// A port as a solid piece on the chart, which can be touched once its fog has lifted. Its first two sprites show
/// the market's alert: the good, then the sign.
class NewPort final : public Component {
public:
    void SetInteractibilityStatus(bool status);
    void SetVisibilityMenuPort(bool menuPortState) { _menuPort->SetActive(menuPortState); }
    /// Through the map's interface, which keeps count of the menu that is open; without one it only shows the menu.
    void ToggleMenuPort();

    VELMORA_FIELDS(_port, _menuPort, _namePort)
    VELMORA_HANDLERS(SetVisibilityMenuPort, ToggleMenuPort)

    SO_Port* _port = nullptr;
    Ref<Object> _menuPort;
    Ref<Label> _namePort;

private:
    void OnCreate() override { SetInteractibilityStatus(false); }
};

}  // namespace Velmora
