/*
 * Declares the component behind the hiring slider. Enabling it reloads the port, every update
 * redraws the preview, and the public handlers deal with dragging and confirming.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Button;
class Image;
class Label;
class Slider;
class Sprite;
}  // namespace Velmora::Engine

namespace Velmora {

class PortMapData;
class ShipScriptableObject;
class TutorialOverlayWrapper;

/// The tavern's crew tab: townsfolk sign on with a slider, for nothing.
class Tavern_RecruitSubmenu final : public Component {
public:
    int CalculateMaximumCrewToBuy() const;
    void ResetData();
    void CheckForStranded();
    void EndDragAction();
    void ActivateSpriteForDrag();
    void DoRecruit();

    VELMORA_FIELDS(_ship, _confirmRecruit, _recruitSlider, _townCrew, _shipCrew, _userHireSelectAmount, _normalHandle,
                   _pressedHandle, _handleImage, _wrapper, _confirmText)
    VELMORA_HANDLERS(EndDragAction, ActivateSpriteForDrag, DoRecruit)

    Ref<Slider> _recruitSlider;

private:
    void OnEnable() override { ResetData(); }
    void OnStart() override;
    void OnUpdate() override { UpdateUIView(); }

    void UpdateUIView();
    int Chosen() const;
    // A reference into the port's own data, so assigning to it changes the town itself.
    int& Population() const;
    void ShowTotals();

    ShipScriptableObject* _ship = nullptr;
    Ref<Button> _confirmRecruit;
    Ref<Label> _townCrew, _shipCrew, _userHireSelectAmount;
    const Sprite* _normalHandle = nullptr;
    const Sprite* _pressedHandle = nullptr;
    Ref<Image> _handleImage;
    TutorialOverlayWrapper* _wrapper = nullptr;
    // Null until the first `ResetData`, which points it at the docked port each time the tab is
    // enabled.
    PortMapData* _portData = nullptr;
    Ref<Label> _confirmText;
    // The last truncated value that the slider's listener saw, kept to tell when a whole step was
    // made.
    int _previousSliderValue = 0;
};

}  // namespace Velmora
