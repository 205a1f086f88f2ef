#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Button;
}

namespace Velmora {

class QualityAndMuteOptions;

/// The options panel of the town and the world map.
class OptionsUI final : public Component {
public:
    /// Returns to the main page.
    void SetQualitySettings();
    void Close() { Owner().SetActive(false); }

    VELMORA_FIELDS(_mainMenu, _qualityPanel, _mainPanel, _qualityAndMute)
    VELMORA_HANDLERS_WITH(Component, Close)

private:
    void OnCreate() override;
    void OnEnable() override { SetQualitySettings(); }

    Ref<Button> _mainMenu;
    Ref<Object> _qualityPanel, _mainPanel;
    Ref<QualityAndMuteOptions> _qualityAndMute;
};

}  // namespace Velmora
