#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/physics/Collider.h"

namespace Velmora::Engine {
class Label;
}

namespace Velmora {

/// A text that rises through the world.
class FloatingText final : public Component {
public:
    /// With a life time of 0 it stays.
    void CreateText(float lifeTime, const std::string& textValue, Color color);

    VELMORA_FIELDS(verticalFloatingSpeed)

private:
    void OnUpdate() override;

    float verticalFloatingSpeed = 0;
};

/// Shows a hint while the player stands in its volume.
class FloatingTextByDistance final : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void ActivateTxt();
    void SetTextParentActive(bool isActive) const { _textParent->SetActive(isActive); }

    VELMORA_FIELDS(_textToDisplay, _textParent, _targetTxt, _oneTime, _requiredForTutorial, _completeTutorial,
                   _playNotificationSound, _enterEvent, _exitEvent)
    VELMORA_HANDLERS_WITH(Component, ActivateTxt, SetTextParentActive)

private:
    void OnStart() override;
    void OnUpdate() override;

    std::string _textToDisplay;
    Ref<Object> _textParent;
    Ref<Label> _targetTxt;
    bool _oneTime = false;
    /// It is not shown to a player who has finished the tutorial.
    bool _requiredForTutorial = false;
    /// Reaching it finishes the tutorial.
    bool _completeTutorial = false;
    bool _playNotificationSound = true;
    Event<> _enterEvent, _exitEvent;
    bool _wasActivated = false;
};

}  // namespace Velmora
