#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Button;
class Label;
class Slider;
class Toggle;
}  // namespace Velmora::Engine

namespace Velmora {

class GenericWindows : public Component {
public:
    void OpenWindow() { Owner().SetActive(true); }
    void CloseWindow() { Owner().SetActive(false); }

    VELMORA_HANDLERS_WITH(Component, OpenWindow, CloseWindow)
};

/// A level's pause menu. Without a way back into the level, it is the lose view.
class GameViewWindow final : public GenericWindows {
public:
    void ActivateLoseView();
    /// The game stands still while the menu is open.
    void ActivatePanel(bool isOpen);

    VELMORA_FIELDS(_panel, _beatemupCanvas, _foldedPaper, _unfoldedPaper, _extenedMenuText, _menuButton,
                   _continueButton, _restartButton, _quitButton, _yesButton, _noButton, _volumeSlider, _greyColor)
    VELMORA_HANDLERS_WITH(GenericWindows, ActivateLoseView)

private:
    static constexpr std::string_view _kVolumeKey = "Volume";

    void OnCreate() override;
    void OnDestroy() override;

    void RestartBtnAction() { Ask("Restart the level?", &GameViewWindow::RestartAction); }
    void QuitBtnAction() { Ask("Quit to town?", &GameViewWindow::QuitToTownAction); }
    void Ask(const std::string& question, void (GameViewWindow::*onYes)());
    void RestartAction();
    void QuitToTownAction();
    void CloseForGood();
    void NoBtnAction() const;
    void SwithcFolededPaperState(bool isFolded) const;
    static bool CheckIfIsIntro();

    Ref<Object> _panel;
    /// The controls and displays, which the menu hides.
    Ref<Object> _beatemupCanvas;
    /// The buttons, and the question that takes their place.
    Ref<Object> _foldedPaper, _unfoldedPaper;
    Ref<Label> _extenedMenuText;
    Ref<Toggle> _menuButton;
    Ref<Button> _continueButton, _restartButton, _quitButton, _yesButton, _noButton;
    Ref<Slider> _volumeSlider;
    Color _greyColor{0.5f, 0.5f, 0.5f};
    bool _userQuitOrRestarted = false;
};

/// Shows the gold picked up in the level.
class ColledtedGoldDisplayer final : public Component {
public:
    void UpdateGold() const;

    VELMORA_FIELDS(_goldText)
    VELMORA_HANDLERS_WITH(Component, UpdateGold)

private:
    Ref<Label> _goldText;
};

}  // namespace Velmora
