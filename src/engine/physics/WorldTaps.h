#pragma once

#include <map>

#include "engine/scene/Component.h"

namespace Velmora::Engine {

/// A component that also derives from this hears of fingers on the colliders on and below its object, when no widget
/// and no other collider is in front.
class TapListener {
public:
    virtual void OnWorldPress() {}
    /// The finger was lifted where it came down.
    virtual void OnWorldTap() {}

protected:
    ~TapListener() = default;
};

/// Lets content answer a tap on a 3D object.
class TapTarget final : public Component, public TapListener {
public:
    VELMORA_FIELDS(onTap)

    Event<> onTap;

private:
    void OnWorldTap() override { onTap.Raise(); }
};

/// Hands touches to tap listeners. Only the physics module drives it.
class WorldTaps {
public:
    /// The object whose listeners a touch at that screen point would reach, or null.
    static Object* TargetAt(Vec2 point);

    void Update();

private:
    std::map<int, Ref<Object>> _pressed;
};

}  // namespace Velmora::Engine
