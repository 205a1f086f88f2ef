#pragma once

#include "engine/animation/PropertyMixer.h"
#include "engine/scene/Component.h"

namespace Velmora::Engine {

/// Plays one clip at a time on plain objects, with no graph. Clips go by the last part of their names.
class ClipPlayer final : public Component {
public:
    /// Plays the first clip from its start.
    void Play();
    /// Throws an `Error` if it has no such clip, as `LengthOf` does.
    void PlayClip(const std::string& name);
    void Stop() { _playing = nullptr; }
    bool IsPlaying() const { return _playing != nullptr; }
    /// In seconds.
    float LengthOf(std::string_view name) const { return Named(name).length; }

    /// One frame's work, done in the animation phase.
    void Animate();

    std::vector<const MotionClip*> _clips;
    bool _playOnEnable = true;
    float _speed = 1;
    /// The normalised time at which a clip starts.
    float _offset = 0;
    bool _unscaledTime = false;

    VELMORA_FIELDS(_clips, _playOnEnable, _speed, _offset, _unscaledTime)
    VELMORA_HANDLERS_WITH(Component, Play, PlayClip, Stop)
    void OnRead(const Json& json);

private:
    void OnEnable() override;
    void OnDisable() override;
    const MotionClip& Named(std::string_view name) const;

    PropertyMixer _properties;
    const MotionClip* _playing = nullptr;
    float _time = 0;
};

}  // namespace Velmora::Engine
