/*
 * Declares the component that sends building taps to the camera and the menus. Its public handlers
 * each fill a Destination from the camera rig, the general interface and the per-building settings
 * below, and the private methods carry it out.
 */
#pragma once

#include "engine/scene/Component.h"
#include "foundation/sound/AudioTags.h"

namespace Velmora::Engine {
class DollyTrack;
class EventChannel;
}  // namespace Velmora::Engine

namespace Velmora {

class BuildingClickActions;
class CameraControllerElements;
class GeneralUI;
class ShipScriptableObject;
// Declared without its values, the enum has int as its underlying type, and its full definition
// must keep that.
enum class TownSubchapter;

/// Answers a tap on a building: the camera moves to it, and then its menu opens. Until that menu hands control back,
/// no other tap counts.
class MainMenuUI final : public Component {
public:
    void GoToMarketPlace();
    void GoToTavern();
    void GoToDock();
    void GoToShip();

    VELMORA_FIELDS(_buildingClickActions, _controllerElements, _generalUI, _ship, _welcomeWindow, _disableGlowShip,
                   _tavernDelayTime, _shipDelayTime, _marketPlaceDelayTime, _dockDelayTime, _desiredAimSpeedMarket,
                   _desiredAimSpeedDock, _desiredAimSpeedTavern, _desiredAimSpeedShip)

private:
    // Everything one camera move needs. The handlers build it in braces, so the order of the
    // members matters.
    struct Destination {
        Object* aim;
        float aimSpeed;
        DollyTrack* track;
        // Held as a Ref because it is used only after the delay, whereas aim and track are used at
        // once.
        Ref<Object> menu;
        float delay;
    };

    void OnCreate() override;
    void OnStart() override;
    void WelcomeWindowStateChangeAction();
    void EnterBuilding(const Destination& building, TownSubchapter page, UISounds sound);
    void TransferToSubMenu(const Destination& destination);
    void UnlockShipPages();

    BuildingClickActions* _buildingClickActions = nullptr;
    // If left empty, this and _generalUI are looked up in OnCreate.
    Ref<CameraControllerElements> _controllerElements;
    Ref<GeneralUI> _generalUI;
    ShipScriptableObject* _ship = nullptr;
    Ref<Object> _welcomeWindow;
    EventChannel* _disableGlowShip = nullptr;
    // Each delay runs from the start of the camera's move to the opening of the menu; at 0 there
    // is no added wait for the camera.
    float _tavernDelayTime = 0;
    float _shipDelayTime = 0;
    float _marketPlaceDelayTime = 0;
    float _dockDelayTime = 0;
    float _desiredAimSpeedMarket = 1;
    float _desiredAimSpeedDock = 1;
    float _desiredAimSpeedTavern = 1;
    float _desiredAimSpeedShip = 1;
};

}  // namespace Velmora
