/*
 * Drives the captain's quarters room: the camera's reveal along its track, and the gear shown on
 * the captain. Other screens speak to it through the wrapper's events, which OnCreate hooks up and
 * OnDestroy clears; it answers with onRevealEnd when the camera arrives. Selecting an item changes
 * the models alone, and LoadEquipedItems puts back what the equipment manager says is worn. A
 * weapon's place, hand or hip, is not stored apart: it is read from the parent of its model.
 */
#include "items/quarters/CaptainQuarterController.h"

#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/platform/Time.h"
#include "engine/render/ModelView.h"
#include "foundation/widgets/ScreenFadeManager.h"
#include "items/rules/EquipmentItem.h"
#include "ship/rules/ShipModule.h"

namespace Velmora {
namespace {

/// A piece with no model of its own keeps the one shown.
void Wear(ModelView* view, const EquipmentItem* item) {
    // An empty equipment slot arrives as null and also leaves the model as it was.
    if (view && item && item->_prefab) view->model = item->_prefab;
}

bool HangsOn(const ModelView* view, const Object* point) {
    return view && point && view->Owner().Parent() == point;
}

void MoveTo(ModelView* view, Object* point) {
    if (!view || !point) return;
    view->Owner().SetParent(point, false);
    // Clears any offset, so the piece sits right on its new point.
    view->Owner().SetLocalPosition({});
}

}  // namespace

void CaptainQuarterController::OnCreate() {
    _virtualCamera->pathPosition = 0;
    // Without the wrapper the room still plays its reveal and dresses the captain, but hears and
    // tells nothing.
    if (_captainQuarterWrapper) {
        CaptainQuarterWrapper& hub = *_captainQuarterWrapper;
        hub.onCaptainQuarterSceneLoad.Set(this, &CaptainQuarterController::OnSceneLoadedAction);
        hub.onCaptainQuarterSceneLeave.Set(this, &CaptainQuarterController::OnSceneLeaveAction);
        hub.onEquipmentTogglePressed.Set(this, &CaptainQuarterController::OnEquipmentToggleAction);
        hub.onItemSelect.Set(this, &CaptainQuarterController::OnItemSelectAction);
        hub.onEquiptPressed.Set(this, &CaptainQuarterController::OnEquipAction);
        hub.onReequip.Set(this, [this] { LoadEquipedItems(false); });
    }
    // The menu asked for the reveal before the room existed.
    OnSceneLoadedAction();
}

void CaptainQuarterController::OnStart() {
    LoadEquipedItems(true);
}

void CaptainQuarterController::OnDestroy() {
    // The handlers point at this object, so each one set in OnCreate is cleared here; a new
    // handler there needs its Clear here.
    if (!_captainQuarterWrapper) return;
    CaptainQuarterWrapper& hub = *_captainQuarterWrapper;
    hub.onCaptainQuarterSceneLoad.Clear();
    hub.onCaptainQuarterSceneLeave.Clear();
    hub.onEquipmentTogglePressed.Clear();
    hub.onItemSelect.Clear();
    hub.onEquiptPressed.Clear();
    hub.onReequip.Clear();
}

void CaptainQuarterController::OnSceneLoadedAction() {
    if (ScreenFadeManager* fade = ScreenFadeManager::Instance()) fade->BasicFade(false);
    _virtualCamera->pathPosition = 0;
    // A reveal still running would move the camera along with the new one, at double speed.
    _reveal.Stop();
    _reveal = Start(Reveal());
    _virtualCamera->priority = kLivePriority;
}

Routine CaptainQuarterController::Reveal() {
    // The camera ends just past the target, by less than one frame's step. _trackSpeed must be
    // above 0, or the loop does not end and onRevealEnd is not raised.
    while (_virtualCamera->pathPosition <= kTargetCameraPathIndex) {
        _virtualCamera->pathPosition += Time::Delta() * _trackSpeed;
        co_await NextFrame();
    }
    if (_captainQuarterWrapper) _captainQuarterWrapper->onRevealEnd.Raise();
}

void CaptainQuarterController::OnSceneLeaveAction() {
    // Stopped before the reset, or the loop would carry the camera off again from 0. A reveal cut
    // short here does not raise onRevealEnd.
    _reveal.Stop();
    _virtualCamera->pathPosition = 0;
    // Gives up the priority taken in OnSceneLoadedAction, so another camera can take over.
    _virtualCamera->priority = 0;
}

void CaptainQuarterController::LoadEquipedItems(bool firstLoad) {
    const EquipmentManager& equipment = ShipModule::Current()._equipmentManager;
    // The captain starts with the sword drawn and the gun at the hip; later the weapons stay where they were.
    if (firstLoad) {
        MoveTo(_gunGameObjRef.Get(), _gunHipsTransform.Get());
        MoveTo(_swordGameObjRef.Get(), _swordHandTransfrom.Get());
    }
    // Runs on later loads too, which undoes models tried on by selection without moving the
    // weapons.
    Wear(_gunGameObjRef.Get(), equipment.EquippedGun());
    Wear(_swordGameObjRef.Get(), equipment.EquippedSword());
    Wear(_hatGameObjRef.Get(), equipment.EquippedHat());
    Wear(_vessaSuit.Get(), equipment.EquippedSuit());
}

// Shows the piece on the captain without equipping it. A null selection changes nothing.
void CaptainQuarterController::OnItemSelectAction(EquipmentItem* equipmentItem) {
    if (!equipmentItem) return;
    switch (equipmentItem->Type()) {
        case EquipmentType::Hat: Wear(_hatGameObjRef.Get(), equipmentItem); break;
        case EquipmentType::Sword:
            // Only one hand holds a weapon: with the gun drawn, the sword goes to the hip.
            MoveTo(_swordGameObjRef.Get(), HangsOn(_gunGameObjRef.Get(), _gunHandTransform.Get())
                                               ? _swordHipsTransform.Get()
                                               : _swordHandTransfrom.Get());
            Wear(_swordGameObjRef.Get(), equipmentItem);
            break;
        case EquipmentType::Gun:
            // The mirror of the sword's case. After the first load the sword is in the hand, so a
            // selected gun stays at the hip; once the sword hangs elsewhere, the gun goes to the
            // hand.
            MoveTo(_gunGameObjRef.Get(), HangsOn(_swordGameObjRef.Get(), _swordHandTransfrom.Get())
                                             ? _gunHipsTransform.Get()
                                             : _gunHandTransform.Get());
            Wear(_gunGameObjRef.Get(), equipmentItem);
            break;
        case EquipmentType::Suit: Wear(_vessaSuit.Get(), equipmentItem); break;
    }
}

void CaptainQuarterController::OnEquipmentToggleAction(
    CaptainQuarterWrapper::CaptainQuarterToggle captainQuarterToggle) {
    // The animator gets the enum's number, so reordering CaptainQuarterToggle would change which
    // pose each tab shows.
    if (_vessaAnimator) _vessaAnimator->SetInt("Equipement state", static_cast<int>(captainQuarterToggle));
    // Switching tabs drops any piece that was only being tried on.
    LoadEquipedItems(false);
}

void CaptainQuarterController::OnEquipAction() {
    if (_vessaAnimator) _vessaAnimator->SetTrigger("Equip");
}

// True puts the gun in the hand, false at the hip. Unlike a selection, this does not look at where
// the sword is, so the caller has to move that weapon itself.
void CaptainQuarterController::ChangeGunFollowingState(bool newState) {
    MoveTo(_gunGameObjRef.Get(), newState ? _gunHandTransform.Get() : _gunHipsTransform.Get());
}

// The same for the sword, with no look at the gun.
void CaptainQuarterController::ChangeSwordFollowingState(bool newState) {
    MoveTo(_swordGameObjRef.Get(), newState ? _swordHandTransfrom.Get() : _swordHipsTransform.Get());
}

}  // namespace Velmora
