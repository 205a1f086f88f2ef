/*
 * Shows the log of a voyage as a ring of pages: the summary, then one page for each encounter.
 * SetRegistredEncounter stores the encounters and opens the book after a short delay. From then on
 * the buttons change the current index and call UpdateLog, which hides all pages and shows the one
 * chosen. The origin port and the NavMeshManager must be set before the summary is drawn, since it
 * reads both without a check.
 */
#include "worldmap/log/TravelLogUI.h"

#include "engine/platform/Random.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Markup.h"
#include "foundation/sound/AudioManager.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/ports/SO_Port.h"
#include "worldmap/camera/CameraFollowWorldMap.h"
#include "worldmap/log/EncounterLogPages.h"
#include "worldmap/sailing/NavMeshManager.h"

namespace Velmora {

void TravelLogUI::OnCreate() {
    _closeButton->onClick.Add(this, &TravelLogUI::CloseButtonAction);
    _previousLog->onClick.Add(this, &TravelLogUI::PreviousLogButtonAction);
    _nextLog->onClick.Add(this, &TravelLogUI::NexLogButtonACtion);
    ShipModule::Current()._journal.AddNewSubchapter(TravelSubchapter::TravelOverview);
}

void TravelLogUI::SetNavMeshManager(NavMeshManager* navMeshManager) {
    _navMeshManager = navMeshManager;
}

void TravelLogUI::SetRegistredEncounter(const EncounterRegistry& registry) {
    constexpr float kDelay = 0.4f;
    // The log assigns the registry to its own member, so the delayed call and later page turns
    // read from there and not from the caller's reference.
    _registredEncounter = registry;
    _currentEncounterIndex = kSummaryPage;
    After(kDelay, [this] { DisplayLogs(); });
}

void TravelLogUI::DisplayLogs() {
    _book->SetActive(true);
    UpdateLog();
    // Panning stays off while the book is open; CloseButtonAction turns it on again.
    _cameraFollow->_canPan = false;

    const bool wasEventful = EncounterCount() > 0;
    _mostWortyEncountersLabel->Owner().SetActive(wasEventful);
    _previousLog->Owner().SetActive(wasEventful);
    _nextLog->Owner().SetActive(wasEventful);
    _noEncounterMessageText->Owner().SetActive(!wasEventful);
    if (!wasEventful) _noEncounterMessageText->SetText(Random::Pick(_noEncounterMessages));
}

void TravelLogUI::CloseButtonAction() {
    SilenceLogPages();
    AudioManager::Instance().PlaySound(UISounds::ClickButton_2);
    _book->SetActive(false);
    _cameraFollow->_canPan = true;
}

void TravelLogUI::PreviousLogButtonAction() {
    // Steps back around the ring. With three encounters the summary leads to 3 - 1 = 2, and page 0
    // leads to -1, which is the summary. With none, 0 - 1 stays on the summary.
    ShorcutButtonAction((_currentEncounterIndex == kSummaryPage ? EncounterCount() : _currentEncounterIndex) - 1);
}

void TravelLogUI::NexLogButtonACtion() {
    // Relies on the summary being -1, so that adding one gives page 0. With three encounters page
    // 2 gives 3, which is not below the count, and the ring returns to the summary.
    ShorcutButtonAction(_currentEncounterIndex + 1 < EncounterCount() ? _currentEncounterIndex + 1 : kSummaryPage);
}

void TravelLogUI::ShorcutButtonAction(int targetIndex) {
    _currentEncounterIndex = targetIndex;
    UpdateLog();
}

int TravelLogUI::EncounterCount() const {
    return static_cast<int>(_registredEncounter._encounterEntryData.size());
}

void TravelLogUI::UpdateLog() {
    DeactivateAllLogs();
    if (_currentEncounterIndex == kSummaryPage) return ShowSummary();
    // An index outside the list throws here instead of reading past its end.
    ShowEncounter(_registredEncounter._encounterEntryData.at(_currentEncounterIndex).get());
}

void TravelLogUI::DeactivateAllLogs() {
    _travelSummary->SetActive(false);
    _pirateLogUI->Owner().SetActive(false);
    _stormLogUI->Owner().SetActive(false);
    _debrisLogUI->Owner().SetActive(false);
}

void TravelLogUI::ShowSummary() {
    _voyageMessageText->SetText(fmt::format(fmt::runtime(_voyageMessage),
                                            EscapeMarkup(_originalPort->_portMapData._name),
                                            EscapeMarkup(ShipModule::Current().DockedPort()._name),
                                            _navMeshManager->_daysTravelled + 1, _navMeshManager->_paidPrice));
    AddEncounterShortcuts();
    _travelSummary->SetActive(true);
    // Coming back from a pirate page would otherwise leave its sound running over the summary.
    SilenceLogPages();
}

void TravelLogUI::ShowEncounter(const EncounterEntryData* entry) {
    // A cast to a type that does not match gives null, so the entry's own type selects the page.
    if (const auto* pirates = dynamic_cast<const PiratesEntryData*>(entry))
        _pirateLogUI->LoadVisuals(*pirates, ShipModule::Current().ShipName);
    if (const auto* storm = dynamic_cast<const StormEntryData*>(entry)) _stormLogUI->LoadVisuals(*storm);
    if (const auto* debris = dynamic_cast<const DebrisEntryData*>(entry)) _debrisLogUI->LoadVisuals(*debris);
}

void TravelLogUI::AddEncounterShortcuts() {
    // The summary is rebuilt whenever it is shown, so the old shortcuts go first or they would
    // pile up.
    _shorcutsContainer->DestroyChildren();
    for (int page = 0; page < EncounterCount(); ++page) {
        Object& shortcut = Instantiate(_shortcutPrefab, _shorcutsContainer);
        const EncounterEntryData* entry = _registredEncounter._encounterEntryData[page].get();
        shortcut.Find("Icon")->Get<Image>()->SetSprite(GetEncounterSpriteBasedOnClassType(entry));
        // The page number is captured by value, so each shortcut keeps its own.
        shortcut.Get<Button>()->onClick.Add(this, [this, page] { ShorcutButtonAction(page); });
    }
}

const Sprite* TravelLogUI::GetEncounterSpriteBasedOnClassType(const EncounterEntryData* entry) const {
    if (dynamic_cast<const PiratesEntryData*>(entry)) return _pirateEncounterIcon;
    // Whatever is neither pirates nor storm gets the debris icon.
    return dynamic_cast<const StormEntryData*>(entry) ? _stormEncounterIcon : _debrisEncounterIcon;
}

}  // namespace Velmora
