#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Animator;
}  // namespace Velmora::Engine

// The figures who idle about the town and on the ship's deck: each starts the idle its content names.
namespace Velmora {

enum class NPCCharacter { none, NPC1, NPC2, NPCChairDrunk, NPCChairDrunk2, NPCDrunkStanding, NPCDrunkTable };

/// Starts the idle of a townsman in the background.
class NPCAnimatorSelected final : public Component {
public:
    VELMORA_FIELDS(_anim, _npcCharacter, _pirate01, _pirate02, _pirateChairDrunk, _pirateChairDrunk2,
                   _pirateStandingDrunk, _pirateTableDrunk)

    Ref<Animator> _anim;
    NPCCharacter _npcCharacter = NPCCharacter::none;
    std::string _pirate01 = "Pirate01";
    std::string _pirate02 = "Pirate02";
    std::string _pirateChairDrunk = "PirateChairDrunk";
    std::string _pirateChairDrunk2 = "PirateChairDrunk2";
    std::string _pirateStandingDrunk = "PirateStandingDrunk";
    std::string _pirateTableDrunk = "PirateTableDrunk";

private:
    void OnStart() override;
};

enum class NPC_ShipCrewmate_State { none, RailStand, Sleep, LookOut, Clean, RollBarrel };

/// Starts the idle of a hand on the ship's deck.
class NPCShipCrewmate final : public Component {
public:
    VELMORA_FIELDS(_anim, _NPCState, _rail_Stand, _sleep, _look_Out, _clean, _roll_Barrel)

    Ref<Animator> _anim;
    NPC_ShipCrewmate_State _NPCState = NPC_ShipCrewmate_State::none;
    std::string _rail_Stand = "Rail_stand";
    std::string _sleep = "Sleep";
    std::string _look_Out = "Look_out";
    std::string _clean = "Clean";
    std::string _roll_Barrel = "Roll_barrel";

private:
    void OnStart() override;
};

/// Puts a crew figure's own state machine in its first state.
class CrewController final : public Component {
public:
    VELMORA_FIELDS(initialState)

    int initialState = 0;
    Animator* anim = nullptr;

private:
    void OnStart() override;
};

}  // namespace Velmora
