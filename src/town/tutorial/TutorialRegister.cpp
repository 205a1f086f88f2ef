#include "town/tutorial/TutorialRegister.h"

#include "engine/camera/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "ship/rules/ShipModule.h"
#include "town/rules/TutorialOverlayWrapper.h"

namespace Velmora {

void TutorialRegister::OnStart() {
    _mainCam = Camera::Main();
    _tutorialScreen = std::make_shared<TutorialScreen>();
    _tutorialScreen->_id = _id;
    _tutorialScreen->_position = CurrentPosition();
    _tutorialScreen->_message = _message;
    _tutorialScreen->_noAction = _noAction;
    _tutorialScreen->_scaleFactor = _scaleFactor;
    _tutorialScreen->_targetCheckpoint = _targetStep;
    _tutorialScreen->_finishStep = _finishStep;
    _tutorialOverlayWrapper->AddNewTutorialScreen(_tutorialScreen);
    if (_useDirectBtn) {
        Button* const button = _targetBtn ? _targetBtn.Get() : Owner().Get<Button>();
        if (button) button->onClick.Add(this, &TutorialRegister::AdditionButtonAction);
    }
    if (ShipModule::Current()._finishedTutorial) Destroy();
}

void TutorialRegister::OnUpdate() {
    if (_continuousUpdate) UpdatePosition();
}

void TutorialRegister::OnEnable() {
    if (_tutorialScreen) _tutorialScreen->_shown = true;
}

void TutorialRegister::OnDisable() {
    // A menu left half done keeps its screen, but the ring must not point at where it was.
    if (_tutorialScreen) _tutorialScreen->_shown = false;
}

void TutorialRegister::OnDestroy() {
    // Every screen goes, not only this one: the overlay looks them up again as the next scene registers its own.
    if (_tutorialOverlayWrapper) _tutorialOverlayWrapper->Clean();
}

Vec3 TutorialRegister::CurrentPosition() const {
    if (_positionType == PositionType::World && _mainCam) return _mainCam->WorldToScreen(Owner().Position());
    return Vec3(Widget::Of(Owner()).ScreenRect().Centre(), 0);
}

void TutorialRegister::UpdatePosition() {
    if (_tutorialScreen) _tutorialScreen->_position = CurrentPosition();
}

void TutorialRegister::AdditionButtonAction() {
    if (!_tutorialOverlayWrapper->_onCheckpointCompleted.IsEmpty())
        _tutorialOverlayWrapper->_onCheckpointCompleted.Raise(_id);
}

}  // namespace Velmora
