/*
 * Runs the dialog that names the docked port: it starts with an empty field, takes a typed or
 * drawn name, and on confirmation checks and stores it, marks the port as visited and saves. The
 * field and both buttons stay locked while a drawn name is spelled out.
 */
#include "worldmap/ports/RenameMenuWorldUI.h"

#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Markup.h"
#include "engine/ui/TextField.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/ports/PortMapData.h"

namespace Velmora {

void RenameMenuWorldUI::OnEnable() {
    _description->SetText(ShipModule::Current().DockedPort()._balance._description);
    _renameInputField->SetText("");
    // It may have been closed while a name was being spelled out.
    SetInteractable(true);
}

void RenameMenuWorldUI::OnStart() {
    _randomNameButton->onClick.Add(this, &RenameMenuWorldUI::RandomButtonAction);
    _confirmRenameButton->onClick.Add(this, &RenameMenuWorldUI::ConfirmButtonAction);
}

void RenameMenuWorldUI::ConfirmButtonAction() {
    const ShipModule& ship = ShipModule::Current();
    if (!ship.CheckInputTownRename(_renameInputField->Text())) return;
    ship.DockedPort()._name = _renameInputField->Text();
    ship.DockedPort()._save._visited = true;
    Owner().SetActive(false);
    // Listeners and the save come after the name and the visited flag are written, so both find
    // the new values.
    onTownRename.Raise();
    ShipModule::SaveData();
}

void RenameMenuWorldUI::RandomButtonAction() {
    _renameInputField->SetText("");
    SetInteractable(false);
    Start(DisplayLetterByLetter(Random::Pick(_randomNames)));
}

Routine RenameMenuWorldUI::DisplayLetterByLetter(std::string targetString) {
    // Whole code points are added, so a letter of several bytes never appears in halves. Spaces
    // cost no time: "Ann Bo" takes five pauses and a closing one, 0.6 seconds.
    for (const char32_t letter : DecodeUtf8(targetString)) {
        _renameInputField->SetText(_renameInputField->Text() + EncodeUtf8({&letter, 1}));
        if (letter != ' ') co_await Seconds(kLetterAppearRate);
    }
    co_await Seconds(kLetterAppearRate);
    SetInteractable(true);
}

void RenameMenuWorldUI::SetInteractable(bool isInteractable) {
    _renameInputField->interactable = isInteractable;
    _randomNameButton->interactable = isInteractable;
    _confirmRenameButton->interactable = isInteractable;
}

}  // namespace Velmora
