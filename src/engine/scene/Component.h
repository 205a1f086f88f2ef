#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace Velmora::Engine {

/// A piece of behaviour on an object.
///
/// It is created when its object first becomes active, with all its references resolved; then enabled; then started
/// before its first frame. Of the components that become active together, all are created before any is enabled.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& Owner() const { return *_owner; }

    /// Its own switch. In content it is the key "enabled".
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Enabled, on an active object.
    bool IsLive() const { return _isLive; }
    /// Takes it off its object at the end of the frame.
    void Destroy();

    /// Runs a routine at once, up to its first wait. It stops when the object is hidden or this is destroyed, but not
    /// when this is only disabled. On a hidden object it does not start.
    Task Start(Routine routine);
    void StopRoutines();
    /// Calls after that much game time, even if the object is hidden by then.
    Task After(float seconds, std::function<void()> call);
    Task AfterRealTime(float seconds, std::function<void()> call);
    /// Calls after `delay` and then every `interval` seconds of game time, at most once a frame.
    Task Every(float delay, float interval, std::function<void()> call);

    /// Runs a callback on this component's behalf. If it throws, logs that with the component's name and gives false.
    bool Guard(const auto& callback) {
        try {
            callback();
            return true;
        } catch (const std::exception& error) {
            ReportFailure(error);
            return false;
        }
    }

    VELMORA_FIELDS()
    VELMORA_HANDLERS(SetEnabled)

private:
    friend class Object;
    friend class LifeCycle;
    friend class SceneBuilder;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}
    /// The game is ending; everything is still there.
    virtual void OnQuit() {}

    // A component that does not override one of these is taken off that list by its first call.
    virtual void OnStep();
    virtual void OnUpdate();
    virtual void OnLateUpdate();

    void ReportFailure(const std::exception& error) const;

    Object* _owner = nullptr;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isLive = false;
    bool _isStarted = false;
    bool _isDying = false;
    bool _hasTasks = false;
    /// A bit for each per-frame call that it may still want.
    unsigned char _wantedCalls = 0xFF;
};

}  // namespace Velmora::Engine
