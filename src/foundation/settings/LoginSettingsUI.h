#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Button;
class Image;
}  // namespace Velmora::Engine

namespace Velmora {

class QualityAndMuteOptions;

/// The title's settings panel, which takes the place of the slot list while it is open.
class LoginSettingsUI final : public Component {
public:
    void OptionsPanelBtnAction() { SetOpen(!_isPanelOpened); }
    void CloseOptionsBtnAction() { SetOpen(false); }

    VELMORA_FIELDS(_openSettings, _credits, _closeOptions, _qualityPanel, _mainPanel, _optionsPanel, _slotsPanel,
                   _qualityAndMute, _openSettingsImg)

private:
    void OnStart() override;
    void SetOpen(bool isOpen);
    void MakeWayForCredits();

    Ref<Button> _openSettings, _credits, _closeOptions;
    /// The whole panel is `_mainPanel`; the two before and after it are its pages.
    Ref<Object> _qualityPanel, _mainPanel, _optionsPanel;
    Ref<Object> _slotsPanel;
    Ref<QualityAndMuteOptions> _qualityAndMute;
    bool _isPanelOpened = false;
    Ref<Image> _openSettingsImg;
};

}  // namespace Velmora
