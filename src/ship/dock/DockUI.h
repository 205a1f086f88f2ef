/*
 * Declares a two-tab menu component that holds references to its own widgets and to the camera
 * rig. The pressed icons and the tutorial wrapper may be missing, and the code tests for them
 * before use.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Button;
class DollyTrack;
class Toggle;
class VirtualCamera;
}  // namespace Velmora::Engine

namespace Velmora {

class CameraControllerElements;
class GeneralUI;
class ShipScriptableObject;
class TutorialOverlayWrapper;

/// The harbour master's menu: a tab for repairs and one about the port.
class DockUI final : public Component {
public:
    // Reads the state of both toggles instead of taking a tab as argument, so they must be up to
    // date before the call.
    void UpdateToCorrectMenu();
    void BackButtonAction();

    VELMORA_FIELDS(_desiredAimBackSpeed, _cameraControllerElements, _ship, _repairDetailsPanel, _portInfoPanel,
                   _portInfoPressedIcon, _repairDetailsressedIcon, _repairToggle, _portInfoToggle, _backButton,
                   _wrapper, _generalUI)
    VELMORA_HANDLERS(UpdateToCorrectMenu, BackButtonAction)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    // Handed to `CameraMovingAim` by the back button, just before the aim returns to the town.
    float _desiredAimBackSpeed = 1;
    Ref<CameraControllerElements> _cameraControllerElements;
    ShipScriptableObject* _ship = nullptr;
    Ref<Object> _repairDetailsPanel, _portInfoPanel, _portInfoPressedIcon, _repairDetailsressedIcon;
    Ref<Toggle> _repairToggle, _portInfoToggle;
    Ref<Button> _backButton;
    TutorialOverlayWrapper* _wrapper = nullptr;
    Ref<GeneralUI> _generalUI;

    // Not among the fields above: `OnCreate` copies these from the camera rig and the general UI.
    Ref<Object> _mainMenu, _baseTownAim;
    Ref<VirtualCamera> _virtualCamera;
    Ref<DollyTrack> _smoothPath;
};

}  // namespace Velmora
