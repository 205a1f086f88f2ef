#include "foundation/title/IntroSkip.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/platform/Input.h"
#include "engine/render/SpriteView.h"
#include "engine/ui/Groups.h"

namespace Velmora {

void IntroSkip::OnUpdate() {
    constexpr int kLeadingPriority = 50;
    if (!_skipable || !Input::WasAnyPressed()) return;
    _skipable = false;
    _vCam4->priority = kLeadingPriority;
    _logoCompany->Owner().SetActive(false);
    _logoGame->color = _logoCompany->color;
    _logoGame->SetAlpha(1);
    _feedback->SetActive(false);
    _canvasGroup->alpha = 1;
}

}  // namespace Velmora
