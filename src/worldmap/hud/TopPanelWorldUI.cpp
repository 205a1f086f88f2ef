/*
 * Writes the day and the gold of the current ship into two labels. Both are filled once on
 * creation; after that the day follows the ship's day event while the panel is enabled, and the
 * gold changes when UpdateGold is called.
 */
#include "worldmap/hud/TopPanelWorldUI.h"

#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "foundation/flow/DataSceneManager.h"
#include "ship/rules/ShipModule.h"
#include "town/tutorial/TutorialHighlighter.h"
#include "worldmap/hud/DateText.h"

namespace Velmora {

void TopPanelWorldUI::OnCreate() {
    if (!ShipModule::Current()._finishedTutorial) TutorialHighlighter::LoadOverlay();
    UpdateGold();
    UpdateDaysAction();
}

void TopPanelWorldUI::OnEnable() {
    ShipModule::Current()._onDayChanged.Add(this, &TopPanelWorldUI::UpdateDaysAction);
}

void TopPanelWorldUI::OnDisable() {
    ShipModule::Current()._onDayChanged.Remove(this);
}

void TopPanelWorldUI::UpdateDaysAction() {
    _currentDayText->SetText(DateText(ShipModule::Current().days));
}

void TopPanelWorldUI::UpdateGold() {
    _goldText->SetText(RealText(ShipModule::Current().Gold));
}

}  // namespace Velmora
