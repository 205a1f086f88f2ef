#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Animator;
class Button;
}  // namespace Velmora::Engine

namespace Velmora {

class Item;
class RealEventsDatabase;
class RealLifeEvent;

/// The season's greeting, shown once per installation on the first scene start while the event runs.
class ChristmasCardUI final : public Component {
public:
    static constexpr const char* kChristmasCardKey = "SawWinter";

    void SetActiveCard(bool newState);
    void CloseButtonAction();
    void GiftButtonAction();

    VELMORA_FIELDS(_targetParent, _welcomePanel, _itemsPanel, _availableEvents, _targetEvent, _giftButtton,
                   _giftButtton2, _closeButtton, _achivementsButton, _objectsToDeactivate)
    VELMORA_HANDLERS(SetActiveCard, CloseButtonAction, GiftButtonAction)

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<Object> _targetParent;
    Ref<Object> _welcomePanel;
    Ref<Object> _itemsPanel;
    RealEventsDatabase* _availableEvents = nullptr;
    RealLifeEvent* _targetEvent = nullptr;
    Ref<Button> _giftButtton;
    Ref<Button> _giftButtton2;
    Ref<Button> _closeButtton;
    Ref<Object> _achivementsButton;
    std::vector<Ref<Object>> _objectsToDeactivate;
};

/// Puts the season's gifts in the inventory, each unless it is owned. The next save of the game keeps them.
class ItemGiverHoliday final : public Component {
public:
    VELMORA_FIELDS(_availableEvents, _targetEvent, _items)

private:
    void OnStart() override;

    RealEventsDatabase* _availableEvents = nullptr;
    RealLifeEvent* _targetEvent = nullptr;
    std::vector<Item*> _items;
};

/// Swaps a scene's everyday objects for its decorations while the event runs, once when the scene starts.
class ObjectActivatorHoliday final : public Component {
public:
    VELMORA_FIELDS(_availableEvents, _targetEvent, _objectsToActivate, _objectsToDeactivate)

private:
    void OnStart() override;

    RealEventsDatabase* _availableEvents = nullptr;
    RealLifeEvent* _targetEvent = nullptr;
    std::vector<Ref<Object>> _objectsToActivate;
    std::vector<Ref<Object>> _objectsToDeactivate;
};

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
