/*
 * Runs the bar that shows the town, gold and date and opens the panels, with _isWorldmap deciding
 * which buttons belong to the scene. Gold and date follow the ship's events, and the town is read
 * again when a sailing path is completed. Until the tutorial is finished the buttons are hidden,
 * apart from the one that leads to the map, which a certain step brings out early. Each toggle's
 * handler swaps its face and opens or closes its own panel.
 */
#include "worldmap/hud/TopNaviagtionBarUI.h"

#include "engine/core/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "foundation/flow/DataSceneManager.h"
#include "foundation/sound/AudioManager.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/ports/PortMapData.h"
#include "town/rules/TutorialOverlayWrapper.h"
#include "town/tutorial/TutorialHighlighter.h"
#include "worldmap/hud/CargoViewUiWorld.h"
#include "worldmap/hud/DateText.h"
#include "worldmap/hud/OverviewShipWorldUI.h"
#include "worldmap/sailing/NavMeshManager.h"

namespace Velmora {
namespace {

constexpr int kSetSailTutorialStep = 10;
constexpr int kMapOpenedCheckpoint = 101;

/// A toggle's lit face takes the place of its background.
void ShowSwitched(Toggle& toggle, bool isOn) {
    toggle.Owner().Get<Image>()->SetEnabled(!isOn);
    // Sounds only when switched on, so closing a panel makes no click here.
    if (isOn) AudioManager::Instance().PlaySound(UISounds::ClickButton);
}

}  // namespace

void TopNaviagtionBarUI::OnCreate() {
    ShipModule& ship = ShipModule::Current();
    // These events report later changes only; OnStart writes the first values.
    ship._onDayChanged.Add(this, &TopNaviagtionBarUI::UpdateDate);
    ship._onGoldChanged.Add(this, &TopNaviagtionBarUI::UpdateGold);
}

void TopNaviagtionBarUI::OnStart() {
    const ShipModule& ship = ShipModule::Current();
    BindControls();
    UpdateCity();
    UpdateGold();
    UpdateDate();
    ChangeAllButtonsState(ship._finishedTutorial);
    // The reference may be empty, and the town then stays as written above.
    if (_navMeshManager) _navMeshManager->onPathCompleted.Add(this, &TopNaviagtionBarUI::UpdateCity);
    if (!ship._welcomeWindow) Owner().SetActive(false);
    if (!ship._finishedTutorial && _isWorldmap) TutorialHighlighter::LoadOverlay();
}

void TopNaviagtionBarUI::OnUpdate() {
    const ShipModule& ship = ShipModule::Current();
    // _btnStates remembers the last state set, so the buttons are switched on once when the
    // tutorial ends and not on every frame.
    if (ship._finishedTutorial && !_btnStates) ChangeAllButtonsState(true);
    // ChangeAllButtonsState hid this button at the start, so this step has to bring it out by
    // itself. On the map it stays hidden.
    if (!ship._finishedTutorial && ship._tutorialStep == kSetSailTutorialStep)
        _worldMap->Owner().SetActive(!_isWorldmap);
    // The options cover the bar, and are closed from within.
    if (_options->IsOn() && !_optionsUI->IsActive()) _options->SetOn(false);
}

void TopNaviagtionBarUI::BindControls() {
    _worldMap->onClick.Add(this, &TopNaviagtionBarUI::WorldMapBtnAction);
    _journal->onClick.Add(this, &TopNaviagtionBarUI::JournalBtnAction);
    _objective->onValueChanged.Add(this, &TopNaviagtionBarUI::ObjectiveToggleAction);
    _options->onValueChanged.Add(this, &TopNaviagtionBarUI::OptionsToggleAction);
    _ship->onValueChanged.Add(this, &TopNaviagtionBarUI::ShipToggleAction);
    _cargo->onValueChanged.Add(this, &TopNaviagtionBarUI::CargoToggleAction);
}

void TopNaviagtionBarUI::UpdateCity() {
    const PortMapData& port = ShipModule::Current().DockedPort();
    // Any type other than Colony gets the pirate picture.
    _townIcon->SetSprite(port._portType == TownPortType::Colony ? _colonistTown : _pirateTown);
    _townName->SetLiteralText(port._name);
}

void TopNaviagtionBarUI::UpdateGold() {
    _gold->SetText(RealText(ShipModule::Current().Gold));
}

void TopNaviagtionBarUI::UpdateDate() {
    // Day 9 reads as "day 3, week 2", since days and weeks are both counted from 1.
    _date->SetText(DateText(ShipModule::Current().days));
}

void TopNaviagtionBarUI::ChangeAllButtonsState(bool newState) {
    _btnStates = newState;
    // The way to the map is offered only off the map, and the ship and cargo views only on it. The
    // other three buttons follow newState alone.
    _worldMap->Owner().SetActive(newState && !_isWorldmap);
    _objective->Owner().SetActive(newState);
    _options->Owner().SetActive(newState);
    _journal->Owner().SetActive(newState);
    _ship->Owner().SetActive(newState && _isWorldmap);
    _cargo->Owner().SetActive(newState && _isWorldmap);
}

void TopNaviagtionBarUI::WorldMapBtnAction() {
    CloseObjectivesAndOptions();
    // Raised before the scene is asked to change. Without a wrapper the checkpoint is skipped, but
    // the map still loads.
    if (_wrapper) _wrapper->_onCheckpointCompleted.Raise(kMapOpenedCheckpoint);
    AudioManager::Instance().PlaySound(UISounds::WorldMapButton);
    DataSceneManager::Instance()->LoadScene(Scenes::World);
}

void TopNaviagtionBarUI::ObjectiveToggleAction(bool isOn) {
    ShowSwitched(*_objective, isOn);
    _objectiveListUI->SetActive(isOn);
}

void TopNaviagtionBarUI::OptionsToggleAction(bool isOn) {
    ShowSwitched(*_options, isOn);
    _optionsUI->SetActive(isOn);
}

void TopNaviagtionBarUI::ShipToggleAction(bool isOn) {
    ShowSwitched(*_ship, isOn);
    // Leaves the cargo view as it is, since each toggle governs only its own panel.
    isOn ? _shipUI->Load() : _shipUI->Unload();
}

void TopNaviagtionBarUI::CargoToggleAction(bool isOn) {
    ShowSwitched(*_cargo, isOn);
    isOn ? _cargoUI->Load() : _cargoUI->Unload();
}

void TopNaviagtionBarUI::JournalBtnAction() {
    // The book itself sounds as it opens.
    CloseObjectivesAndOptions();
}

void TopNaviagtionBarUI::CloseObjectivesAndOptions() {
    // Only these two are switched off; the ship and cargo toggles keep their state.
    _objective->SetOn(false);
    _options->SetOn(false);
}

}  // namespace Velmora
