#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Globals.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "worldmap/ports/PortSprites.h"

namespace Velmora::Engine {
class Button;
class Image;
class Label;
}  // namespace Velmora::Engine

namespace Velmora {

class CameraFollowWorldMap;
class NavMeshManager;
class SO_Port;

/// A port's marker. The docked port's opens the way ashore; any other's offers the voyage there.
class WorldMapPortUI final : public Component {
public:
    using OnMenuActivation = Event<>;

    struct PortUiRefernces {
        VELMORA_FIELDS(_portImage, _portGlow, _portPaper, _resourceState, _resourceImage, _resourceStateSign,
                       _isAnchored, _portMenu, _travelCloth)

        Ref<Image> _portImage, _portGlow, _portPaper;
        /// Its parent is the alert box.
        Ref<Image> _resourceState;
        Ref<Image> _resourceImage, _resourceStateSign, _isAnchored, _portMenu, _travelCloth;
    };

    static constexpr float kTravelSoundFade = 0.1f;

    void AssignData(const PortVisualElements& portSrpites, const CommonPortSprites& commonPortSprites,
                    NavMeshManager* navMeshManager, Object* marketUI, CameraFollowWorldMap* cameraFollowWorldMap);

    void UpdateVisuals();
    void SetNamePaperSprite();
    void UpdateResourceState();
    void SetAnchoredState();

    void TownButtonAction();
    void MarketButtonAction();
    static void EnterTownButtonAction();
    void ConfirmTravelButtonAction();
    void DeclineTravelButtonAction();

    void ActivateSubmenu();
    void DeactivateSubMenu();
    void ActivateTravelSubmenu();
    void DeactivateTravelSubmenu();
    Routine ActivateWarning(std::string warningMessage);
    void OnDestinationReached();
    /// The marker's picture and name, if it can be seen.
    std::vector<Object*> PictureAndName() const;

    VELMORA_FIELDS(_port, _face, _portName, _travelCost, _warningText, _selectTownButton, _marketButton,
                   _enterTownButton, _confirmTravel, _declineTravel, _physicalPostionPort, _storyMissionIdicator,
                   _portUiRefernces, _affordableColor, _unaffordableColor)

    SO_Port* _port = nullptr;
    /// The berth: where a voyage to this port ends.
    Ref<Object> _physicalPostionPort;

private:
    static constexpr float kWarningDuration = 1;
    static constexpr float kHealthThresholdForTravel = 0.3f;
    static constexpr const char* kNotEnoughtCrewMessage = "Not enought crew!";
    static constexpr const char* kNotEnoughtHealth = "Ship condition too low!";

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnVoyageStarted();
    void Warn(const char* message);
    void SetSail();
    void PlanVoyage();
    void ShowPortMenu(bool isShown);
    void HangClearOfOtherPorts(Image& menu);
    /// How far a menu at that place on the screen slides, in pixels, to cover no other port.
    float ShiftClearOfOtherPorts(const Rect& menu) const;
    Object& AlertBox() const;

    /// Closes every marker's menu.
    static inline const PerGame<OnMenuActivation> onMenuActivation;

    /// All that can be seen of the marker, which the fog hides.
    Ref<Object> _face;
    Ref<Label> _portName, _travelCost;
    /// Its parent is the warning box.
    Ref<Label> _warningText;
    Ref<Button> _selectTownButton, _marketButton, _enterTownButton, _confirmTravel, _declineTravel;
    Ref<Image> _storyMissionIdicator;
    PortUiRefernces _portUiRefernces;
    Color _affordableColor, _unaffordableColor;

    PortVisualElements _portVisualElements;
    CommonPortSprites _commonPortSprites;
    Ref<NavMeshManager> _navMeshManager;
    Ref<CameraFollowWorldMap> _cameraFollowWorldMap;
    Ref<Object> _marketUI;
    Task _warning;
    bool canInteract = true;
    bool _isAnchored = false;
    bool _isSubMenuActivated = false;
    /// Where the port's menu and the voyage's cloth hang when nothing is in their way.
    std::optional<Vec2> _portMenuRest, _travelClothRest;
};

}  // namespace Velmora
