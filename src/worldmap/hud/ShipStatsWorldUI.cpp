/*
 * Switches a paper between three views, each driven by its own toggle. A handler first settles the
 * fold, then either hides its own view or clears them all and shows its own. The fold is read from
 * the toggles themselves, so their state must already be up to date when a handler runs.
 */
#include "worldmap/hud/ShipStatsWorldUI.h"

#include "engine/ui/Toggle.h"
#include "foundation/sound/AudioManager.h"
#include "worldmap/hud/CargoViewUiWorld.h"
#include "worldmap/hud/OverviewShipWorldUI.h"

namespace Velmora {

void ShipStatsWorldUI::OnCreate() {
    _overviewToggle->onValueChanged.Add(this, &ShipStatsWorldUI::OverviewToggleAction);
    _cargoViewToggle->onValueChanged.Add(this, &ShipStatsWorldUI::CargoViewToggleAction);
    _comercialQuestViewToggle->onValueChanged.Add(this, &ShipStatsWorldUI::ComercialQuestViewAction);
}

void ShipStatsWorldUI::OverviewToggleAction(bool toggleValue) {
    UpdatePaperFold();
    // Switching off hides this view alone. When one tab replaces another, the result is therefore
    // the same whichever of the two events comes first.
    if (!toggleValue) return _overviewShip->Unload();
    UnloadViews();
    _overviewShip->Load();
    AudioManager::Instance().PlaySound(UISounds::OverviewShip);
}

void ShipStatsWorldUI::CargoViewToggleAction(bool toggleValue) {
    UpdatePaperFold();
    if (!toggleValue) return _cargoView->Unload();
    UnloadViews();
    _cargoView->Load();
    AudioManager::Instance().PlaySound(UISounds::CargoShip);
}

void ShipStatsWorldUI::ComercialQuestViewAction(bool toggleValue) {
    UpdatePaperFold();
    if (!toggleValue) return _comercialQuestView->SetActive(false);
    UnloadViews();
    _comercialQuestView->SetActive(true);
    AudioManager::Instance().PlaySound(UISounds::CommercialQuest);
}

void ShipStatsWorldUI::UpdatePaperFold() {
    // One toggle that is on is enough to keep the paper open.
    SetPaperFoldedState(!_overviewToggle->IsOn() && !_cargoViewToggle->IsOn() && !_comercialQuestViewToggle->IsOn());
}

void ShipStatsWorldUI::SetPaperFoldedState(bool isFolded) {
    _unfoldedPaper->SetActive(!isFolded);
    _foldedPaper->SetActive(isFolded);
}

void ShipStatsWorldUI::DeactivateAllToggles() {
    for (Toggle* toggle : {_overviewToggle, _cargoViewToggle, _comercialQuestViewToggle}) toggle->SetOn(false);
    // Folds the paper outright, whatever the toggles' handlers may have done before.
    SetPaperFoldedState(true);
}

void ShipStatsWorldUI::UnloadViews() {
    _overviewShip->Unload();
    _cargoView->Unload();
    _comercialQuestView->SetActive(false);
}

}  // namespace Velmora
