#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace Velmora::Engine {

class MixerGroup;
class SoundClip;
class Voice;

/// Plays a clip of its own, and others over it, at the same level wherever its object is. Disabling it stops them all.
/// Sound runs on real time, so a pause does not hold it. What is playing never depends on there being a device.
class SoundSource final : public Component {
public:
    SoundSource();
    ~SoundSource() override;

    /// Starts its own clip from the beginning.
    void Play();
    /// Plays a clip once, over whatever is playing, at `volume` times the source's own.
    void PlayOnce(const SoundClip& clip, float volume = 1);
    void Stop();
    bool IsPlaying() const;

    const SoundClip* Clip() const { return _clip; }
    /// These two take effect at the next `Play`.
    void SetClip(const SoundClip* clip) { _clip = clip; }
    void SetLoop(bool loop) { _loop = loop; }
    /// From 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = Clamp01(volume); }
    MixerGroup* Output() const { return _output; }
    void SetOutput(MixerGroup* output) { _output = output; }

    /// Called every frame by the sound module.
    void Feed();

    VELMORA_FIELDS(_clip, _output, _volume, _loop, _playWhenEnabled)
    VELMORA_HANDLERS(Play, Stop)

private:
    struct Playback {
        double endsAt;
        float volume;
        bool isOwnClip;
        /// None when sound goes nowhere.
        std::unique_ptr<Voice> voice;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Begin(const SoundClip& clip, float volume, bool isOwnClip);

    const SoundClip* _clip = nullptr;
    MixerGroup* _output = nullptr;
    float _volume = 1;
    bool _loop = false;
    bool _playWhenEnabled = true;
    std::vector<Playback> _playbacks;
};

}  // namespace Velmora::Engine
