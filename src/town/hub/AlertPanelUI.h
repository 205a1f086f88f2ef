#pragma once

#include "engine/ui/Pointer.h"
#include "town/hub/GeneralUI.h"

namespace Velmora {

/// A notice that goes away when it is tapped.
class AlertPanelUI final : public GeneralUI, public PointerHandler {
public:
    void OnClick(const Pointer&) override { Owner().SetActive(false); }

    VELMORA_FIELDS_WITH(GeneralUI, alertMessage)

    Ref<Label> alertMessage;

private:
    // Showing a notice is not showing the town: it restarts no music and makes no offer.
    void OnEnable() override {}
    void OnStart() override {}
};

}  // namespace Velmora
