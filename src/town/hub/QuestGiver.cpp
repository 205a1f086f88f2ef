/*
 * Ends the quest giver's gestures and keeps the sign over his head up to date. Animation events
 * reach ComercialQuestAcceptUI, which clears the matching animator parameter. NPCImageInfoHandler
 * works separately, reading the docked port, its contract and the cargo on every update instead of
 * waiting for a change.
 */
#include "town/hub/QuestGiver.h"

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/parts/ResourceCargo.h"
#include "ship/rules/ports/PortMapData.h"

namespace Velmora {

void ComercialQuestAcceptUI::OnCreate() {
    if (!_animator) _animator = Owner().GetInChildren<Animator>();
    // The gestures end with these events, and the graph returns him to his idles once they are reset.
    if (auto* receiver = Owner().GetInChildren<AnimationEventReceiver>()) {
        // The event names must match those sent by the clips, or a gesture's parameter is not
        // reset here.
        receiver->Add("Disappointed", this, &ComercialQuestAcceptUI::AnimationQuestDisappointed);
        receiver->Add("Clapped", this, &ComercialQuestAcceptUI::AnimationQuestClap);
        receiver->Add("Rested", this, &ComercialQuestAcceptUI::AnimationIdleReset);
    }
}

void ComercialQuestAcceptUI::AnimationQuestDisappointed() {
    if (_animator) _animator->SetBool(NPCAnimationTags::QuestDecline, false);
}

void ComercialQuestAcceptUI::AnimationQuestClap() {
    if (_animator) _animator->SetBool(NPCAnimationTags::QuestComplete, false);
}

void ComercialQuestAcceptUI::AnimationIdleReset() {
    if (_animator) _animator->SetInt(NPCAnimationTags::QuestReady, 0);
}

void NPCImageInfoHandler::OnStart() {
    // Central Meridian makes no offers, so its quest giver never has anything to show.
    if (ShipModule::Current().PortDocked != PortNames::Central_Meridian) return;
    // The sign is hidden before the reference is dropped; from then on OnUpdate returns at once.
    if (_imageInfo) _imageInfo->Owner().SetActive(false);
    _imageInfo = nullptr;
}

void NPCImageInfoHandler::OnUpdate() {
    if (!_imageInfo) return;
    ShipModule& ship = ShipModule::Current();
    const ComercialQuestManager& contracts = ship.comercialQuestManager;
    const PortNames port = ship.PortDocked;
    const Sprite* icon = nullptr;
    // The first matching case wins: a running cooldown hides the sign even if an offer exists, and
    // an unaccepted offer comes before a taken contract. For a contract of 20 units, 20 in the
    // hold gives _questReadyForComplete and 19 gives _questUncompleted, which is also the result
    // when no contract is found.
    if (ship.DockedPort()._save._portNewCommercialQuestCooldown != 0)
        icon = nullptr;
    else if (contracts.CheckIfTownHasQuestThatIsNotAccepted(port))
        icon = _questReady;
    else if (const ComercialQuestData* taken = contracts.ActiveQuestOf(port);
             taken && ship.Cargo().AvaibleResourcesOfType(taken->_wantedResource) >= taken->_wantedQuantity)
        icon = _questReadyForComplete;
    else
        icon = _questUncompleted;
    _imageInfo->SetSprite(icon);
    _imageInfo->Owner().SetActive(icon != nullptr);
}

}  // namespace Velmora
