#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Button;
class Toggle;
}  // namespace Velmora::Engine

namespace Velmora {

class AestheticSubmenu;
class CameraControllerElements;
class GeneralUI;
class OverviewSubmenu;
class ForgeWrapper;
class TutorialOverlayWrapper;
namespace UI {
class CaptainQuarterSubmenu;
class ForgeSubmenu;
}  // namespace UI
class UpgradesSubmenu;

/// The ship's own screen in town: its tabs, the free look and the way back to the town.
class ShipUI final : public Component {
public:
    /// Opens the overview without the toggles reporting, closing whatever tab was open.
    void ChangeToOverviewNoNotification();
    /// Shows the badge on the quarters' tab until that tab is next opened.
    void ActivateCqNotification();

    void OverviewToggleAction(bool isOn);
    void UpgradeToggleAction(bool isOn);
    void AestheticToggleAction(bool isOn);
    void ForgeToggleAction(bool isOn);
    void CaptainToggleAction(bool isOn);
    void BackButtonAction();
    void FreelookButtonAction();

    VELMORA_FIELDS(_wrapper, _cameraControllerElements, _generalUI, _backButton, _freelookButton, _overviewToggle,
                   _upgradesToggle, _aestheticToggle, _captainToggle, _forgeToggle, _overviewSubmenu, _aestheticSubmenu,
                   _upgradesSubmenu, _forgeSubmenu, _captainSubmenu, _forgeWrapper, _freelookView,
                   _captainQuarterNotification, _overviewAimSpeed, _upgradesAimSpeed, _aestheticAimSpeed)
    VELMORA_HANDLERS(ChangeToOverviewNoNotification, BackButtonAction)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Hides the panel that was shown, and reports the tab's checkpoint once the new one is shown.
    void SwitchTo(Object* panel);
    void Checkpoint(int checkpoint) const;
    void LoadOverview();

    TutorialOverlayWrapper* _wrapper = nullptr;
    Ref<CameraControllerElements> _cameraControllerElements;
    Ref<GeneralUI> _generalUI;
    Ref<Button> _backButton, _freelookButton;
    Ref<Toggle> _overviewToggle, _upgradesToggle, _aestheticToggle, _captainToggle, _forgeToggle;
    Ref<OverviewSubmenu> _overviewSubmenu;
    Ref<UpgradesSubmenu> _upgradesSubmenu;
    Ref<AestheticSubmenu> _aestheticSubmenu;
    /// Until it exists the forge tab stays hidden.
    Ref<UI::ForgeSubmenu> _forgeSubmenu;
    /// Until it exists the cabin tab stays hidden.
    Ref<UI::CaptainQuarterSubmenu> _captainSubmenu;
    ForgeWrapper* _forgeWrapper = nullptr;
    /// The free-look screen. Until it exists the button stays hidden.
    Ref<Object> _freelookView;
    Ref<Object> _captainQuarterNotification;
    float _overviewAimSpeed = 1, _upgradesAimSpeed = 1, _aestheticAimSpeed = 1;

    Object* _currentSubmenu = nullptr;
};

}  // namespace Velmora
