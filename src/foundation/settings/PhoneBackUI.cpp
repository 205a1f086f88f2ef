/*
 * Runs the dialog for leaving, which the Escape key or `_onMenuActivate` opens. Both lead to
 * `ActivateMenu`, so a second request while the question is showing acts like the confirm button:
 * it quits from the title scene and loads that scene from elsewhere.
 */
#include "foundation/settings/PhoneBackUI.h"

#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/flow/DataSceneManager.h"
#include "foundation/loading/LevelLoader.h"

namespace Velmora {
namespace {

bool IsIn(Scenes scene) {
    return DataSceneManager::Instance()->_currentScene == scene;
}

}  // namespace

void PhoneBackUI::OnStart() {
    Owner().KeepAcrossScenes();
    _confirm->onClick.Add(this, &PhoneBackUI::ConfirmButtonAction);
    _decline->onClick.Add(this, &PhoneBackUI::DeclineButtonAction);
    _onMenuActivate->Set(this, &PhoneBackUI::ActivateMenu);
}

void PhoneBackUI::OnUpdate() {
    // In the story scene only the key is ignored; raising the event still opens the dialog.
    if (!Input::WasKeyPressed("Escape") || IsIn(Scenes::Story)) return;
    // Behind the loading screen the question would be answered unseen.
    if (!LevelLoader::Instance()->IsShown()) ActivateMenu();
}

void PhoneBackUI::ActivateMenu() {
    // The text is chosen at each request, since this object stays while the scenes change.
    _popupTitle->SetText(IsIn(Scenes::Login) ? _quitAppText : _quitToMenuText);
    if (_parentContainer->IsActive())
        ConfirmButtonAction();
    else
        _parentContainer->SetActive(true);
}

void PhoneBackUI::ConfirmButtonAction() {
    _parentContainer->SetActive(false);
    if (IsIn(Scenes::Login)) return Device::Quit();
    // A level may be paused, and the time scale outlasts it.
    Time::SetScale(1);
    DataSceneManager::Instance()->LoadScene(Scenes::Login);
}

}  // namespace Velmora
