/*
 * Fills and shows a window when its pop-up channel raises a message. OnStart binds the virtual
 * ActivateMessage, so in the timed pop-up the override runs: it fills the window first and then
 * starts the fades. The instant pop-up has no routine and closes when the channel raises a
 * deactivation.
 */
#include "foundation/widgets/MessagePopup.h"

#include "engine/platform/Time.h"
#include "engine/ui/Groups.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/services/PopupWrapper.h"

namespace Velmora {

void PopupWindow::OnStart() {
    _popupWrapper->OnMenuActivation.Add(this, &PopupWindow::ActivateMessage);
    if (_dontDestroyOnLoad) Owner().KeepAcrossScenes();
}

void PopupWindow::ActivateMessage(const std::string& messageText, const Sprite* messageSprite) {
    _message->SetText(messageText);
    _messageImage->SetSprite(messageSprite);
    // A message without a picture hides the image's object, and the next one with a picture brings
    // it back.
    _messageImage->Owner().SetActive(messageSprite != nullptr);
    _parentContainer->SetActive(true);
}

void MessagePopup::ActivateMessage(const std::string& messageText, const Sprite* messageSprite) {
    PopupWindow::ActivateMessage(messageText, messageSprite);
    // A message may arrive while another is showing. Left running, the old routine would write the
    // same alpha and hide the new message at its end.
    StopRoutines();
    Start(ShowPopup(_popupActiveDuration));
}

Routine MessagePopup::ShowPopup(float timeActive) {
    co_await Fade(false);
    co_await Seconds(timeActive);
    co_await Fade(true);
    _parentContainer->SetActive(false);
}

Routine MessagePopup::Fade(bool fadeOut) {
    for (float done = 0; done < 1;) {
        // At the default rate of 0.5 a fade takes about 2 s, so with 3 s of rest between the fades
        // a message is up for about 7 s.
        done += Time::Delta() * _fadeRate;
        _canvasGroup->alpha = fadeOut ? 1 - done : done;
        co_await NextFrame();
    }
}

void MessagePopupInstant::OnStart() {
    // The base call binds the activation; without it no message would reach the window.
    PopupWindow::OnStart();
    _popupWrapper->OnMenuDeactivation.Add(this, &MessagePopupInstant::DeactivateMessage);
}

void MessagePopupInstant::DeactivateMessage() {
    _messageImage->Owner().SetActive(false);
    _parentContainer->SetActive(false);
}

}  // namespace Velmora
