/*
 * Moves crew from the docked port's population to the ship, by the whole number chosen on a
 * slider. `ResetData` picks the port and sets the slider's range, and it has to run before
 * anything reads the population. While the tab is open, each update shows the outcome of the
 * choice without applying it. The end of a drag offers the hire button, and `DoRecruit` changes
 * both counts, saves and returns the tab to its resting state.
 */
#include "ship/crew/Tavern_RecruitSubmenu.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "foundation/services/PlayServices.h"
#include "foundation/sound/AudioManager.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/ports/PortMapData.h"
#include "town/rules/TutorialOverlayWrapper.h"

namespace Velmora {
namespace {

constexpr int kChosenCheckpoint = 73;
constexpr int kHiredCheckpoint = 74;

}  // namespace

void Tavern_RecruitSubmenu::OnStart() {
    _confirmRecruit->onClick.Add(this, &Tavern_RecruitSubmenu::DoRecruit);
    if (!_confirmText) _confirmText = _confirmRecruit->Owner().GetInChildren<Label>();
    _recruitSlider->onValueChanged.Add(this, [this](float value) {
        // The slider reports fractions, but the sound plays only when the whole number changes:
        // 3.2 to 3.7 is silent, 3.7 to 4.1 is not.
        if (Truncate(value) == _previousSliderValue) return;
        AudioManager::Instance().PlaySound(UISounds::IncrementSound);
        _previousSliderValue = Truncate(value);
    });
}

int& Tavern_RecruitSubmenu::Population() const {
    return _portData->Population()._currentPopulation;
}

int Tavern_RecruitSubmenu::Chosen() const {
    return Truncate(_recruitSlider->Value());
}

int Tavern_RecruitSubmenu::CalculateMaximumCrewToBuy() const {
    // The smaller of the people in town and the free places aboard: 30 townsfolk and 12 places
    // give 12.
    return std::min(Population(), Crew::maxCrew - _ship->module.Crew._currentCrew);
}

void Tavern_RecruitSubmenu::ShowTotals() {
    _townCrew->SetText(fmt::format("{}/{}", Population(), _portData->Population()._maximumCapacityPopulation));
    _shipCrew->SetText(fmt::format("{}/{}", _ship->module.Crew._currentCrew, Crew::maxCrew));
}

void Tavern_RecruitSubmenu::ResetData() {
    // The port comes first because the population is read through it. The stranded check may then
    // raise that population, so the slider's maximum is worked out after it.
    _portData = &_ship->module.DockedPort();
    CheckForStranded();
    _recruitSlider->SetMax(static_cast<float>(CalculateMaximumCrewToBuy()));
    ShowTotals();
}

void Tavern_RecruitSubmenu::CheckForStranded() {
    const int crew = _ship->module.Crew._currentCrew;
    const float threshold = Crew::travelTresholdLimit;
    const float maxCrew = static_cast<float>(Crew::maxCrew);
    if (static_cast<float>(Population() + crew) / maxCrew > threshold) return;
    // Raises the town's population until town and crew together reach the threshold. If the limit
    // were 0.25 of 64, a crew of 8 and 4 townsfolk would make 0.1875, so the town gets (0.25 -
    // 0.125) * 64 = 8. Rounding up keeps a fraction from leaving the total short.
    Population() = static_cast<int>(std::ceil((threshold - static_cast<float>(crew) / maxCrew) * maxCrew));
}

void Tavern_RecruitSubmenu::UpdateUIView() {
    CheckForStranded();
    const int chosen = Chosen();
    _userHireSelectAmount->SetText(std::to_string(chosen));
    _townCrew->SetText(std::to_string(Population() - chosen));
    _shipCrew->SetText(fmt::format("{}/{}", _ship->module.Crew._currentCrew + chosen, Crew::maxCrew));
}

void Tavern_RecruitSubmenu::EndDragAction() {
    const int chosen = Chosen();
    _confirmRecruit->Owner().SetActive(chosen != 0);
    _confirmText->SetText("Hire " + std::to_string(chosen));
    if (chosen != 0 && _wrapper) _wrapper->_onCheckpointCompleted.Raise(kChosenCheckpoint);
}

void Tavern_RecruitSubmenu::ActivateSpriteForDrag() {
    if (_handleImage) _handleImage->SetSprite(_pressedHandle);
}

void Tavern_RecruitSubmenu::DoRecruit() {
    AudioManager::Instance().PlaySound(UISounds::RecruitBtn);
    // Read once up front, because the slider's range and value both change further down.
    const int chosen = Chosen();
    Population() -= chosen;
    ShipModule& ship = _ship->module;
    ship.Crew.IncreaseCurrentCrew(chosen);
    ShowTotals();
    ResetData();
    // Saved after both counts have changed, so the save never holds only half of the move.
    ShipModule::SaveData();
    if (_handleImage) _handleImage->SetSprite(_normalHandle);
    _recruitSlider->SetValue(0);
    if (ship.Crew._currentCrew >= Crew::maxCrew) PlayServices::UnlockAchievement(AchievementId::achievement_full_deck);
    if (_wrapper) _wrapper->_onCheckpointCompleted.Raise(kHiredCheckpoint);
    // The slider is back at 0, and the button is only offered for a choice above that.
    _confirmRecruit->Owner().SetActive(false);
}

}  // namespace Velmora
