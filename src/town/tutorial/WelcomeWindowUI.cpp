/*
 * Wires three buttons into a two-stage dialogue. Continuing records the greeting as seen, saves,
 * and either closes everything or opens the question about the tour. Both answers end in
 * CloseWindows, which hides the owner and brings the navbar back; declining marks the tutorial
 * finished, accepting asks for the overlay first.
 */
#include "town/tutorial/WelcomeWindowUI.h"

#include "engine/ui/Button.h"
#include "foundation/sound/AudioManager.h"
#include "ship/rules/ShipModule.h"
#include "town/tutorial/TutorialHighlighter.h"

namespace Velmora {

void WelcomeWindowUI::OnStart() {
    _continueBtn->onClick.Add(this, &WelcomeWindowUI::ContinueBtnAction);
    _skipTutorialBtn->onClick.Add(this, &WelcomeWindowUI::SkipTutorialBtnAction);
    _dontSkipTutorialBtn->onClick.Add(this, &WelcomeWindowUI::DontSkipTutorialBtnAction);
}

void WelcomeWindowUI::ContinueBtnAction() {
    ShipModule& ship = ShipModule::Current();
    ship._welcomeWindow = true;
    ShipModule::SaveData();
    AudioManager::Instance().PlaySound(UISounds::ClickButton);
    _welcomeWindow->SetActive(false);
    // With the tutorial already finished there is nothing to ask, so the second window is skipped.
    if (ship._finishedTutorial)
        CloseWindows();
    else
        _skipTutorialWindow->SetActive(true);
}

void WelcomeWindowUI::SkipTutorialBtnAction() {
    // Not saved here: the next save of the game keeps it along with whatever she does first.
    ShipModule::Current()._finishedTutorial = true;
    CloseWindows();
}

void WelcomeWindowUI::DontSkipTutorialBtnAction() {
    TutorialHighlighter::LoadOverlay();
    CloseWindows();
}

void WelcomeWindowUI::CloseWindows() {
    Owner().SetActive(false);
    _navbar->SetActive(true);
}

}  // namespace Velmora
