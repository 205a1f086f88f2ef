/*
 * Shows the ship's condition with the price of a full repair, and carries out that repair for
 * gold. `LoadRepairDetails` rebuilds the whole view from the ship's state, both when the tab is
 * enabled and after a repair. The view and the purchase share `Price`, so the figure shown and the
 * figure charged come from one calculation.
 */
#include "ship/dock/Dock_RepairSubmenuUI.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/sound/AudioManager.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/ports/PortMapData.h"
#include "town/rules/TutorialOverlayWrapper.h"

namespace Velmora {
namespace {

constexpr int kFullHealth = 100;
constexpr int kRepairedCheckpoint = 83;

}  // namespace

void Dock_RepairSubmenuUI::OnStart() {
    _repairButton->onClick.Add(this, &Dock_RepairSubmenuUI::RepairButtonAction);
}

int Dock_RepairSubmenuUI::Price() const {
    const ShipModule& ship = _ship->module;
    // The percentage is turned into a fraction for the price calculation, so 80 becomes 0.8.
    return ship.ShipComponets.GetGoldToRepairAll(ship.GetShipHealthPercentage() / 100);
}

void Dock_RepairSubmenuUI::LoadRepairDetails() {
    ShipModule& ship = _ship->module;
    const int price = Price();
    const bool canPay = ship.Gold.Value() >= static_cast<float>(price);
    _repairButton->interactable = canPay;
    _repairValue->SetText(std::to_string(price));
    _repairValue->SetColor(canPay ? _enoughGoldColor : _notEnoughGoldColor);
    // Truncated, so 99.6 shows as 99% and still offers a repair. Only a full 100 hides the button.
    const int health = Truncate(ship.GetShipHealthPercentage());
    _shipConditionValue->SetText(std::to_string(health) + "%");
    _mainText->SetLiteralText(ship.DockedPort()._name + " harbor");
    ShowDrawing(health);
    const bool isWhole = health == kFullHealth;
    _repairStatusText->SetText(isWhole ? "Your ship doesn't need any repairs." : "Repair cost");
    _repairButton->Owner().SetActive(!isWhole);
}

void Dock_RepairSubmenuUI::ShowDrawing(int health) {
    if (_shipSpritesBasedOnDamage.empty()) return;
    // The first interval that holds the health wins, and its index picks the sprite. If none does,
    // the first sprite is shown.
    size_t shown = 0;
    for (size_t index = 0; index < _shipDamageIntervalsForShipDrawing.size(); ++index) {
        if (!_shipDamageIntervalsForShipDrawing[index].InRange(health)) continue;
        shown = index;
        break;
    }
    // `at` throws if the matching interval has no sprite at its index.
    _shipDrawingReference->SetSprite(_shipSpritesBasedOnDamage.at(shown));
}

void Dock_RepairSubmenuUI::RepairButtonAction() {
    ShipModule& ship = _ship->module;
    // Taken before the repair, since the price depends on the ship's health. Gold is tested again
    // here, as the button's state dates from the last refresh.
    const int price = Price();
    if (ship.Gold.Value() < static_cast<float>(price)) {
        LogInfo("Not enought gold.");
        return;
    }
    AudioManager::Instance().PlaySound(UISounds::RepairShipButton);
    ship.ShipComponets.RepairAllParts();
    ship.ConsumeGold(price);
    LoadRepairDetails();
    GuideQuestManager& guide = ship._guideQuestManager;
    // A repair counts as one step of the quest if that is active or completed. Otherwise the quest
    // is passed to `SkipIfNotStarted`.
    if (guide.IsActiveOrCompleted(kRepairQuestId))
        guide.ProcessEmptyQuest(1, kRepairQuestId);
    else
        guide.SkipIfNotStarted(kRepairQuestId);
    if (_wrapper && !ship._finishedTutorial) _wrapper->_onCheckpointCompleted.Raise(kRepairedCheckpoint);
}

}  // namespace Velmora
