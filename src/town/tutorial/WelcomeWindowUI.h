#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Button;
}  // namespace Velmora::Engine

namespace Velmora {

class GeneralUI;

/// Greets a new captain in her first port, then asks whether she wants to be shown around. The town's top bar stays
/// hidden until the window is closed, so that nothing else can be tapped first.
class WelcomeWindowUI final : public Component {
public:
    void ContinueBtnAction();
    void SkipTutorialBtnAction();
    void DontSkipTutorialBtnAction();
    void CloseWindows();

    VELMORA_FIELDS(_continueBtn, _skipTutorialBtn, _dontSkipTutorialBtn, _generalUi, _skipTutorialWindow,
                   _welcomeWindow, _navbar)

private:
    void OnStart() override;

    Ref<Button> _continueBtn, _skipTutorialBtn, _dontSkipTutorialBtn;
    Ref<GeneralUI> _generalUi;
    Ref<Object> _skipTutorialWindow, _welcomeWindow, _navbar;
};

}  // namespace Velmora
