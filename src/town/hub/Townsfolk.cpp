/*
 * Starts the idle animation of background figures once, in OnStart. The townsfolk and deck crew
 * turn an enum value into an animator flag whose name comes from content, while CrewController
 * writes a number to its animator.
 */
#include "town/hub/Townsfolk.h"

#include "engine/animation/Animator.h"

namespace Velmora {
namespace {

// A missing animator or an empty name leaves the figure in its default state instead of failing.
void SetBoolIfNamed(Animator* animator, const std::string& name) {
    if (animator && !name.empty()) animator->SetBool(name, true);
}

}  // namespace

void NPCAnimatorSelected::OnStart() {
    // The Ref is tested before it is dereferenced, so an unassigned animator becomes a null
    // pointer, which the helper accepts.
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
    // The animator is always taken from this same object, replacing whatever anim held before, and
    // may be null.
    anim = Owner().Get<Animator>();
    if (anim) anim->SetInt("State", initialState);
}

}  // namespace Velmora
