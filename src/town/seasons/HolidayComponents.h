#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Velmora::Engine {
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

}  // namespace Velmora
