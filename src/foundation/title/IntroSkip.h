#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class FadeGroup;
class SpriteView;
class VirtualCamera;
}  // namespace Velmora::Engine

namespace Velmora {

/// Lets any touch or key jump to the end of the logo intro.
class IntroSkip final : public Component {
public:
    void SetSkipableState(bool val) { _skipable = val; }

    VELMORA_FIELDS(_vCam4, _feedback, _logoCompany, _logoGame, _canvasGroup, _skipable)
    VELMORA_HANDLERS_WITH(Component, SetSkipableState)

private:
    void OnUpdate() override;

    Ref<VirtualCamera> _vCam4;
    /// Holds the intro's sequence, which stops when this is hidden.
    Ref<Object> _feedback;
    Ref<SpriteView> _logoCompany, _logoGame;
    Ref<FadeGroup> _canvasGroup;
    bool _skipable = true;
};

}  // namespace Velmora
