#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Velmora {

/// Holds two lines about a voyage and the plain name panel, and starts with all three out of sight.
class TravelAlertsUI final : public Component {
public:
    void ClearTravelText() { _travelText->SetText(""); }

    VELMORA_FIELDS(_goldText, _travelText, _changeTownName, _declineNameButton)

private:
    void OnCreate() override {
        _declineNameButton->onClick.Add(this, [this] { _travelText->SetText(""); });
    }

    void OnStart() override {
        _changeTownName->SetActive(false);
        _travelText->SetText("");
        _goldText->SetText("");
    }

    Ref<Label> _goldText, _travelText;
    Ref<Object> _changeTownName;
    Ref<Button> _declineNameButton;
};

}  // namespace Velmora
