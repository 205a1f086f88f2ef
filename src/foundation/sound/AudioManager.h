#pragma once

#include <array>
#include <map>

#include "engine/core/Globals.h"
#include "engine/scene/Component.h"
#include "foundation/sound/AudioTags.h"

namespace Velmora::Engine {
class Mixer;
class MixerGroup;
class SoundSource;
}  // namespace Velmora::Engine

namespace Velmora {

class AudioDatabase;
struct AudioFile;

/// Plays every sound of the game: `AudioManager::Instance().PlaySound(UISounds::ClickButton)`.
/// A `volumeModifier` is how far the volume moves in each tenth of a second of a fade. All fades share the last one
/// given.
class AudioManager final : public Component {
public:
    enum class AudioSourceType { Player, Enemy, SFX, NPC, UI, Story, Ambient, Master };

    /// The one in the loaded scenes, or else a new one from its template.
    static AudioManager& Instance();

    /// Over whatever else is playing; several times, one after the other. An ambient tag plays nothing.
    void PlaySound(AudioTag tag, int times = 1);
    /// Stops the single sounds of the tag's whole family. Repeats and loops play on.
    void StopAudioSourceBasedOnAudioTag(AudioTag tag);
    bool IsAudioSourcePlaying(AudioSourceType audioType) const;

    void StartLoopPlayForClip(AudioTag tag, float volumeModifier);
    /// Fades out every loop of that tag, each once it has finished fading in.
    void StopLoopPlayForClip(AudioTag tag, float volumeModifier);

    void PlayAmbientSound(AmbientSounds ambientSound, bool fadeOut, float volumeModifier);
    void StopAmbientSound();

    /// `volume` is a percentage.
    void ModifyVolume(AudioSourceType audioType, float volume);
    /// `targetVolume` is in decibels, and is kept as the preference "Volume".
    void ModifyAllVolumes(float targetVolume);
    void SetMuteState(bool isMuted);
    void ToggleMute() { SetMuteState(!_isMuted); }
    bool IsMuted() const { return _isMuted; }

    Event<bool> _onMuteStateChanged;

    VELMORA_FIELDS(_volumeModifier, _audioSources, _audioDatabase, _ambientAudioSource, _onMuteStateChanged,
                   _otherSoundMixer, _externalSoundMixer, _outlastsScenes)
    VELMORA_HANDLERS(ModifyAllVolumes, SetMuteState, ToggleMute, StopAmbientSound)

private:
    void OnCreate() override;

    /// Null for an ambient tag too.
    const AudioFile* GetEffect(AudioTag tag) const;
    SoundSource& GetSource(AudioSourceType audioType) const;
    SoundSource& AddSource(AudioTag tag);
    void RemoveSource(SoundSource& source);

    Routine Repeat(AudioTag tag, const AudioFile* file, int times);
    Routine Loop(AudioTag tag, const AudioFile* file);
    Routine ChangeAmbient(const AudioFile* file, bool fadeOut);
    Routine FadeIn(Ref<SoundSource> source, float target);
    Routine FadeOut(Ref<SoundSource> source, float from);

    static inline const PerGame<Ref<AudioManager>> _instance;

    float _volumeModifier = 0.02f;
    /// By `AudioSourceType`, from `Player` to `Story`.
    std::array<Ref<SoundSource>, 6> _audioSources;
    AudioDatabase* _audioDatabase = nullptr;
    Ref<SoundSource> _ambientAudioSource;
    /// Where repeats and loops go.
    MixerGroup* _otherSoundMixer = nullptr;
    /// The footsteps' group, on a mixer of its own.
    MixerGroup* _externalSoundMixer = nullptr;
    bool _outlastsScenes = false;

    std::vector<Ref<SoundSource>> _additionalAudioSources;
    /// Whether each tag's loops are still wanted.
    std::map<AudioTag, bool> _soundEnums;
    Mixer* _mixer = nullptr;
    Task _ambientChange;
    bool _isMuted = false;
};

}  // namespace Velmora
