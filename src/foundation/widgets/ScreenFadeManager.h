#pragma once

#include "engine/animation/Animator.h"
#include "foundation/base/Singleton.h"

namespace Velmora {

/// Covers and uncovers the whole screen.
class ScreenFadeManager final : public Singleton<ScreenFadeManager> {
public:
    /// True covers the screen.
    void BasicFade(bool fadeType) { _basicFadeAnimator->SetBool(kFadeStateParamName, !fadeType); }
    /// Covers the screen at once, and lets the cover fade away.
    void PlayFadeOut() { _basicFadeAnimator->Play(kFadeOutParamName); }

    VELMORA_FIELDS(_basicFadeAnimator)
    VELMORA_HANDLERS_WITH(Component, BasicFade, PlayFadeOut)

private:
    static constexpr const char* kFadeStateParamName = "Fade";
    static constexpr const char* kFadeOutParamName = "FadeOut";

    Ref<Animator> _basicFadeAnimator;
};

}  // namespace Velmora
