/*
 * Three scene components that act once, when the scene starts, on whether their seasonal event
 * runs today. The greeting card and the gift giver do nothing outside the event, while the
 * activator sets its objects either way. The card remembers in the preferences that it was shown,
 * and the gift giver asks the inventory what is already owned.
 */
#include "town/seasons/HolidayComponents.h"

#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "foundation/services/PlayServices.h"
#include "items/rules/InventoryManager.h"
#include "ship/rules/ShipModule.h"
#include "town/rules/RealEventsDatabase.h"

namespace Velmora {
namespace {

bool IsRunning(const RealEventsDatabase* events, const RealLifeEvent* event) {
    return events && event && events->IsEventActive(event);
}

}  // namespace

void ChristmasCardUI::OnCreate() {
    if (_closeButtton) _closeButtton->onClick.Add(this, &ChristmasCardUI::CloseButtonAction);
    if (_giftButtton) _giftButtton->onClick.Add(this, &ChristmasCardUI::GiftButtonAction);
    if (_giftButtton2) _giftButtton2->onClick.Add(this, &ChristmasCardUI::GiftButtonAction);
}

void ChristmasCardUI::OnStart() {
    if (!IsRunning(_availableEvents, _targetEvent)) return;
    // The mark is read before it is written, and both happen only during the event, so a start
    // outside the season does not use up the greeting. On later starts the card is hidden and the
    // everyday objects are switched on.
    SetActiveCard(Preferences::GetInt(kChristmasCardKey, 0) == 0);
    Preferences::SetInt(kChristmasCardKey, 1);
}

void ChristmasCardUI::SetActiveCard(bool newState) {
    if (_targetParent) _targetParent->SetActive(newState);
    for (const Ref<Object>& object : _objectsToDeactivate)
        if (object) object->SetActive(!newState);
    // Hiding the card does not bring this button back; CloseButtonAction does that, and only if
    // the service is reachable and signed in.
    if (newState && _achivementsButton) _achivementsButton->SetActive(false);
}

void ChristmasCardUI::GiftButtonAction() {
    if (_welcomePanel) _welcomePanel->SetActive(false);
    if (_itemsPanel) _itemsPanel->SetActive(true);
}

void ChristmasCardUI::CloseButtonAction() {
    if (_targetParent) _targetParent->SetActive(false);
    if (_welcomePanel) _welcomePanel->SetActive(true);
    if (_itemsPanel) _itemsPanel->SetActive(false);
    if (_achivementsButton) {
        const AchievementService& service = PlayServices::Instance()->Service();
        _achivementsButton->SetActive(service.IsReachable() && service.IsSignedIn());
    }
    for (const Ref<Object>& object : _objectsToDeactivate)
        if (object) object->SetActive(true);
}

void ItemGiverHoliday::OnStart() {
    if (!IsRunning(_availableEvents, _targetEvent)) return;
    InventoryManager& inventory = ShipModule::Current()._inventory;
    // Asked item by item, so that one listed twice is given once.
    for (Item* item : _items) {
        if (!item || inventory._aesthetics.CheckIfItemIsInTheLists(item) ||
            inventory._equipment.CheckIfItemIsForged(item))
            continue;
        inventory.AddItem(item);
    }
}

void ObjectActivatorHoliday::OnStart() {
    // Without a database or an event the scene stays as it was built.
    if (!_availableEvents || !_targetEvent) return;
    const bool active = _availableEvents->IsEventActive(_targetEvent);
    for (const Ref<Object>& object : _objectsToDeactivate)
        if (object) object->SetActive(!active);
    // Runs second, so an object in both lists ends up as a decoration: on during the event, off
    // outside it.
    for (const Ref<Object>& object : _objectsToActivate)
        if (object) object->SetActive(active);
}

}  // namespace Velmora
