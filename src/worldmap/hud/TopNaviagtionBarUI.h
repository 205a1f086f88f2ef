/*
 * Declares the component that drives a bar of buttons, toggles and labels. The two buttons have
 * actions without arguments, while the four toggles pass their new state in, so one handler serves
 * both switching on and switching off. The Update methods are public, so code outside the bar can
 * ask for a single label to be refreshed. Panels and managers are held by reference or pointer,
 * which is why forward declarations are enough here.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Button;
class Image;
class Label;
class Sprite;
class Toggle;
}  // namespace Velmora::Engine

namespace Velmora {

class CargoViewUiWorld;
class NavMeshManager;
class OverviewShipWorldUI;
class TutorialOverlayWrapper;

/// The bar across the top of the town and of the world map.
class TopNaviagtionBarUI final : public Component {
public:
    void UpdateCity();
    void UpdateGold();
    void UpdateDate();
    /// Shows the buttons that belong in this scene, or hides them all.
    void ChangeAllButtonsState(bool newState);

    void WorldMapBtnAction();
    void ObjectiveToggleAction(bool isOn);
    void OptionsToggleAction(bool isOn);
    void ShipToggleAction(bool isOn);
    void CargoToggleAction(bool isOn);
    void JournalBtnAction();

    VELMORA_FIELDS(_isWorldmap, _worldMap, _objective, _options, _ship, _cargo, _journal, _gold, _townName, _date,
                   _townIcon, _objectiveListUI, _optionsUI, _cargoUI, _shipUI, _navMeshManager, _colonistTown,
                   _pirateTown, _wrapper)

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void BindControls();
    void CloseObjectivesAndOptions();

    bool _isWorldmap = false;
    Ref<Button> _worldMap, _journal;
    Ref<Toggle> _objective, _options, _ship, _cargo;
    Ref<Label> _gold, _townName, _date;
    Ref<Image> _townIcon;
    Ref<Object> _objectiveListUI, _optionsUI;
    Ref<CargoViewUiWorld> _cargoUI;
    Ref<OverviewShipWorldUI> _shipUI;
    Ref<NavMeshManager> _navMeshManager;
    const Sprite* _colonistTown = nullptr;
    const Sprite* _pirateTown = nullptr;
    TutorialOverlayWrapper* _wrapper = nullptr;
    // Not among the fields listed above, so a new bar starts with it false.
    bool _btnStates = false;
};

}  // namespace Velmora
