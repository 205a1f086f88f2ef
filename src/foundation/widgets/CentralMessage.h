#pragma once

#include "foundation/base/Singleton.h"

namespace Velmora::Engine {
class Image;
class Label;
}  // namespace Velmora::Engine

namespace Velmora {

/// A text in the middle of the screen that fades in and out.
class CentralMessage final : public Singleton<CentralMessage> {
public:
    void SetMessage(const std::string& message);
    /// A fade always starts from its far end, whatever is shown.
    void SetActivate(bool activated);
    /// An earlier call's timer still runs out.
    void ActivateForSeconds(float targetSeconds);

    VELMORA_FIELDS(_messageTxt, _messageParent)
    VELMORA_HANDLERS_WITH(Component, SetMessage, SetActivate, ActivateForSeconds)

private:
    static constexpr float _kFadeInvokeRate = 0.01f;
    static constexpr float _kFadeAmmountPerInvoke = 0.02f;

    Routine FadeIn();
    Routine FadeOut();
    /// Applies one step of a fade, and gives the wait that follows it.
    Wait Step(float alpha);
    void SetShown(bool isShown);

    Ref<Label> _messageTxt;
    Ref<Image> _messageParent;
    Task _currentFadeRoutine;
};

}  // namespace Velmora
