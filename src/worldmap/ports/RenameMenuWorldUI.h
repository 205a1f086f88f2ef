#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Button;
class Label;
class TextField;
}  // namespace Velmora::Engine

namespace Velmora {

/// Gives the docked port a name that the player types or draws by lot.
class RenameMenuWorldUI final : public Component {
public:
    using VoidAction = Event<>;

    void Open() { Owner().SetActive(true); }
    /// Does nothing for a name that a port may not have.
    void ConfirmButtonAction();
    void RandomButtonAction();
    Routine DisplayLetterByLetter(std::string targetString);

    VELMORA_FIELDS(_randomNames, _renameInputField, _randomNameButton, _confirmRenameButton, _description)
    VELMORA_HANDLERS_WITH(Component, Open)

    VoidAction onTownRename;

private:
    static constexpr float kLetterAppearRate = 0.1f;

    void OnEnable() override;
    void OnStart() override;
    void SetInteractable(bool isInteractable);

    std::vector<std::string> _randomNames;
    Ref<TextField> _renameInputField;
    Ref<Button> _randomNameButton, _confirmRenameButton;
    Ref<Label> _description;
};

}  // namespace Velmora
