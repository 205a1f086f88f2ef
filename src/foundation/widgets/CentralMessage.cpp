#include "foundation/widgets/CentralMessage.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Velmora {

void CentralMessage::SetMessage(const std::string& message) {
    _messageTxt->SetText(message);
}

void CentralMessage::SetActivate(bool activated) {
    _currentFadeRoutine.Stop();
    _currentFadeRoutine = Start(activated ? FadeIn() : FadeOut());
}

void CentralMessage::ActivateForSeconds(float targetSeconds) {
    SetActivate(true);
    After(targetSeconds, [this] { SetActivate(false); });
}

Routine CentralMessage::FadeIn() {
    SetShown(true);
    for (float alpha = 0; alpha < 1;) co_await Step(alpha += _kFadeAmmountPerInvoke);
}

Routine CentralMessage::FadeOut() {
    for (float alpha = 1; alpha > 0;) co_await Step(alpha -= _kFadeAmmountPerInvoke);
    SetShown(false);
}

Wait CentralMessage::Step(float alpha) {
    _messageParent->SetAlpha(alpha);
    _messageTxt->SetAlpha(alpha);
    return Seconds(_kFadeInvokeRate);
}

void CentralMessage::SetShown(bool isShown) {
    _messageTxt->Owner().SetActive(isShown);
    _messageParent->Owner().SetActive(isShown);
}

}  // namespace Velmora
