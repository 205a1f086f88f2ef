#pragma once

#include "engine/core/Globals.h"
#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Button;
class Label;
}  // namespace Velmora::Engine

namespace Velmora {

/// The back key's question: whether to leave for the title screen or, from there, to leave the game.
class PhoneBackUI final : public Component {
public:
    /// Asks the question or, if it is already being asked, confirms it.
    void ActivateMenu();
    void ConfirmButtonAction();
    void DeclineButtonAction() { _parentContainer->SetActive(false); }

    VELMORA_FIELDS(_confirm, _decline, _popupTitle, _parentContainer)

    /// Raise it to open the dialog.
    static inline const PerGame<Event<>> _onMenuActivate;

private:
    static constexpr const char* _quitToMenuText = "Quit to Main Menu?";
    static constexpr const char* _quitAppText = "Exit game?";

    void OnStart() override;
    void OnUpdate() override;

    Ref<Button> _confirm, _decline;
    Ref<Label> _popupTitle;
    Ref<Object> _parentContainer;
};

}  // namespace Velmora
