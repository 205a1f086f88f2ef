#pragma once

#include "engine/physics/WorldTaps.h"

namespace Velmora {

/// Raises its events once, a while after it starts.
class TimerEvent final : public Component {
public:
    void ExecuteAllEvents() { _events.Raise(); }

    VELMORA_FIELDS(_delay, _events)

private:
    void OnStart() override {
        After(_delay, [this] { ExecuteAllEvents(); });
    }

    float _delay = 0;
    Event<> _events;
};

/// Lets one finger turn its object by swiping across anything solid.
class RotateCharacter final : public Component {
public:
    void SetCanRotate(bool canRotate) { _canRotate = canRotate; }

    VELMORA_FIELDS(_canRotate)
    VELMORA_HANDLERS_WITH(Component, SetCanRotate)

private:
    void OnUpdate() override;

    bool _canRotate = false;
};

class FollowPosition final : public Component {
public:
    VELMORA_FIELDS(_targetObject, _followScale, _offset)

private:
    void OnLateUpdate() override;

    Ref<Object> _targetObject;
    bool _followScale = false;
    Vec3 _offset{0};
};

/// Raises its event when a finger comes down on its object's collider with no widget in the way.
class ObjectTapEventInvoker final : public Component, public TapListener {
public:
    VELMORA_FIELDS(_event)

private:
    void OnWorldPress() override { _event.Raise(); }

    Event<> _event;
};

/// Chooses what the animator on its object plays, through the parameter "Index".
class PlayAnimationByIndex final : public Component {
public:
    VELMORA_FIELDS(_targetAnimIndex)

private:
    void OnStart() override;

    int _targetAnimIndex = 0;
};

/// Lets content put its object where another is.
class BarrelPostioner final : public Component {
public:
    void SetPosition(const Ref<Object>& targetObject);

    VELMORA_HANDLERS_WITH(Component, SetPosition)
};

/// Marks the notice of a commercial quest. It has no behaviour.
class ComercialQNotificator final : public Component {};

}  // namespace Velmora
