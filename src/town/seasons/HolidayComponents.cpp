#include "town/seasons/HolidayComponents.h"

#include "engine/animation/Animator.h"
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

void SetBoolIfNamed(Animator* animator, const std::string& name) {
    if (animator && !name.empty()) animator->SetBool(name, true);
}

}  // namespace

void ChristmasCardUI::OnCreate() {
    if (_closeButtton) _closeButtton->onClick.Add(this, &ChristmasCardUI::CloseButtonAction);
    if (_giftButtton) _giftButtton->onClick.Add(this, &ChristmasCardUI::GiftButtonAction);
    if (_giftButtton2) _giftButtton2->onClick.Add(this, &ChristmasCardUI::GiftButtonAction);
}

void ChristmasCardUI::OnStart() {
    if (!IsRunning(_availableEvents, _targetEvent)) return;
    SetActiveCard(Preferences::GetInt(kChristmasCardKey, 0) == 0);
    Preferences::SetInt(kChristmasCardKey, 1);
}

void ChristmasCardUI::SetActiveCard(bool newState) {
    if (_targetParent) _targetParent->SetActive(newState);
    for (const Ref<Object>& object : _objectsToDeactivate)
        if (object) object->SetActive(!newState);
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
    if (!_availableEvents || !_targetEvent) return;
    const bool active = _availableEvents->IsEventActive(_targetEvent);
    for (const Ref<Object>& object : _objectsToDeactivate)
        if (object) object->SetActive(!active);
    for (const Ref<Object>& object : _objectsToActivate)
        if (object) object->SetActive(active);
}

void NPCAnimatorSelected::OnStart() {
    Animator* animator = _anim ? &*_anim : nullptr;
    switch (_npcCharacter) {
        case NPCCharacter::none: break;
        case NPCCharacter::NPC1: SetBoolIfNamed(animator, _pirate01); break;
        case NPCCharacter::NPC2: SetBoolIfNamed(animator, _pirate02); break;
        case NPCCharacter::NPCChairDrunk: SetBoolIfNamed(animator, _pirateChairDrunk); break;
        case NPCCharacter::NPCChairDrunk2: SetBoolIfNamed(animator, _pirateChairDrunk2); break;
        case NPCCharacter::NPCDrunkStanding: SetBoolIfNamed(animator, _pirateStandingDrunk); break;
        case NPCCharacter::NPCDrunkTable: SetBoolIfNamed(animator, _pirateTableDrunk); break;
    }
}

void NPCShipCrewmate::OnStart() {
    Animator* animator = _anim ? &*_anim : nullptr;
    switch (_NPCState) {
        case NPC_ShipCrewmate_State::none: break;
        case NPC_ShipCrewmate_State::RailStand: SetBoolIfNamed(animator, _rail_Stand); break;
        case NPC_ShipCrewmate_State::Sleep: SetBoolIfNamed(animator, _sleep); break;
        case NPC_ShipCrewmate_State::LookOut: SetBoolIfNamed(animator, _look_Out); break;
        case NPC_ShipCrewmate_State::Clean: SetBoolIfNamed(animator, _clean); break;
        case NPC_ShipCrewmate_State::RollBarrel: SetBoolIfNamed(animator, _roll_Barrel); break;
    }
}

void CrewController::OnStart() {
    anim = Owner().Get<Animator>();
    if (anim) anim->SetInt("State", initialState);
}

}  // namespace Velmora
