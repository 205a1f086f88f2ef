/*
 * Plays single effects, repeats, loops and one ambient track. The type of a tag decides both its
 * family in the database and the source that plays it. Repeats and loops run as routines on
 * sources of their own, which are listed so that muting reaches them, while the ambient changes
 * share one source and so must run one at a time. All fades read the same `_volumeModifier`.
 */
#include "foundation/sound/AudioManager.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Template.h"
#include "foundation/sound/AudioDatabase.h"
#include "foundation/sound/AudioScriptableObject.h"

namespace Velmora {
namespace {

using AudioSourceType = AudioManager::AudioSourceType;
using enum AudioManager::AudioSourceType;

constexpr float kFadeStepSeconds = 0.1f;

const std::map<AudioSourceType, std::string> kMixerTypes = {
    {Master, "masterVolume"}, {Ambient, "ambientVolume"}, {Player, "playerVolume"}, {Enemy, "enemyVolume"},
    {SFX, "sfxVolume"},       {NPC, "npcVolume"},         {UI, "uiVolume"},
};

// The order must be that of the alternatives in `AudioTag`: a tag with index 3 gives SFX. An added
// alternative without an entry here would get the enum's zero value without an error.
AudioSourceType FamilyOf(AudioTag tag) {
    constexpr std::array<AudioSourceType, std::variant_size_v<AudioTag>> kFamilies = {Ambient, Player, Enemy, SFX,
                                                                                      NPC,     UI,     Story};
    return kFamilies[tag.index()];
}

}  // namespace

// Tries the remembered manager, then one in the scene, and at last makes one from the prefab, so
// callers need not wait for a scene to supply it.
AudioManager& AudioManager::Instance() {
    Ref<AudioManager>& instance = *_instance;
    if (!instance) instance = FindComponent<AudioManager>();
    if (!instance) instance = Instantiate(AudioScriptableObject::Instance().audioManagerPrefab).Get<AudioManager>();
    return *instance;
}

void AudioManager::OnCreate() {
    if (*_instance && *_instance != this) return Owner().Destroy();
    _mixer = &_ambientAudioSource->Output()->OwnMixer();
    if (_outlastsScenes) Owner().KeepAcrossScenes();
}

// Null for an ambient tag keeps the effect methods away from the ambient track, which has methods
// of its own.
const AudioFile* AudioManager::GetEffect(AudioTag tag) const {
    return FamilyOf(tag) == Ambient ? nullptr : _audioDatabase->GetAudioFile(tag);
}

// The enum's value is the index into `_audioSources`, so the two must keep the same order.
SoundSource& AudioManager::GetSource(AudioSourceType audioType) const {
    return audioType == Ambient ? *_ambientAudioSource : *_audioSources.at(static_cast<size_t>(audioType));
}

// The source sits on the same object as its family's shared one and starts disabled while the
// sound is muted. Whoever adds it must end with `RemoveSource`.
SoundSource& AudioManager::AddSource(AudioTag tag) {
    SoundSource& source = GetSource(FamilyOf(tag)).Owner().Add<SoundSource>();
    source.SetEnabled(!_isMuted);
    source.SetOutput(_otherSoundMixer);
    _additionalAudioSources.emplace_back(&source);
    return source;
}

// `SetMuteState` uses each listed source without a check, so the entry has to go together with the
// source.
void AudioManager::RemoveSource(SoundSource& source) {
    std::erase(_additionalAudioSources, &source);
    source.Destroy();
}

void AudioManager::PlaySound(AudioTag tag, int times) {
    const AudioFile* file = _isMuted ? nullptr : GetEffect(tag);
    if (!file) return;
    if (times > 1)
        Start(Repeat(tag, file, times));
    else
        GetSource(FamilyOf(tag)).PlayOnce(*file->_clip, file->Gain());
}

Routine AudioManager::Repeat(AudioTag tag, const AudioFile* file, int times) {
    const Ref<SoundSource> source = &AddSource(tag);
    for (int i = 0; i < times; ++i) {
        source->PlayOnce(*file->_clip, file->Gain());
        // Waiting for the whole clip keeps the plays from overlapping: three plays of a two-second
        // clip take six seconds, and only then is the source removed.
        co_await Seconds(file->_clip->Length());
    }
    RemoveSource(*source);
}

void AudioManager::StopAudioSourceBasedOnAudioTag(AudioTag tag) {
    // This stops the family's shared source, whichever of its tags was playing there. Repeats and
    // loops have their own sources and go on.
    if (GetEffect(tag)) GetSource(FamilyOf(tag)).Stop();
}

bool AudioManager::IsAudioSourcePlaying(AudioSourceType audioType) const {
    return GetSource(audioType).IsPlaying();
}

void AudioManager::StartLoopPlayForClip(AudioTag tag, float volumeModifier) {
    _volumeModifier = volumeModifier;
    const AudioFile* file = GetEffect(tag);
    if (!file) return;
    // The flag must be set before the routine starts, because `Loop` goes on only while it is
    // true.
    _soundEnums[tag] = true;
    Start(Loop(tag, file));
}

void AudioManager::StopLoopPlayForClip(AudioTag tag, float volumeModifier) {
    _volumeModifier = volumeModifier;
    // Only clears the flag. `Loop` first completes any fade-in, then notices the change within one
    // step, fades out and removes its source.
    _soundEnums[tag] = false;
}

Routine AudioManager::Loop(AudioTag tag, const AudioFile* file) {
    const Ref<SoundSource> source = &AddSource(tag);
    source->SetClip(file->_clip);
    source->SetLoop(true);
    source->Play();
    co_await FadeIn(source, file->Gain());
    while (_soundEnums[tag]) co_await Seconds(kFadeStepSeconds);
    co_await FadeOut(source, file->Gain());
    RemoveSource(*source);
}

void AudioManager::PlayAmbientSound(AmbientSounds ambientSound, bool fadeOut, float volumeModifier) {
    _volumeModifier = volumeModifier;
    const AudioFile* file = _audioDatabase->GetAudioFile(ambientSound);
    if (!file) return;
    // An earlier change that is still fading out would bring in its own track over this one.
    _ambientChange.Stop();
    _ambientChange = Start(ChangeAmbient(file, fadeOut));
}

void AudioManager::StopAmbientSound() {
    // The routine goes first, since a change still waiting in a fade would otherwise start its
    // track after the stop.
    _ambientChange.Stop();
    _ambientAudioSource->Stop();
}

Routine AudioManager::ChangeAmbient(const AudioFile* file, bool fadeOut) {
    // The fade starts from the present volume, which is below the track's own if its fade-in was
    // cut short.
    if (fadeOut && _ambientAudioSource->IsPlaying())
        co_await FadeOut(_ambientAudioSource, _ambientAudioSource->Volume());
    _ambientAudioSource->SetClip(file->_clip);
    _ambientAudioSource->Play();
    co_await FadeIn(_ambientAudioSource, file->Gain());
}

// Raises the volume by `_volumeModifier` every tenth of a second: a target of 1 with a modifier of
// 0.25 takes four steps, or 0.4 seconds. The modifier must be above zero for either fade to end,
// and a new value also changes the pace of fades already running.
Routine AudioManager::FadeIn(Ref<SoundSource> source, float target) {
    source->SetVolume(0);
    for (float volume = 0; volume < target;) {
        co_await Seconds(kFadeStepSeconds);
        volume += _volumeModifier;
        source->SetVolume(volume);
    }
}

Routine AudioManager::FadeOut(Ref<SoundSource> source, float from) {
    for (float volume = from; volume > 0;) {
        co_await Seconds(kFadeStepSeconds);
        volume -= _volumeModifier;
        source->SetVolume(volume);
    }
}

// Takes percent. Does nothing while muted or for a type without a mixer parameter, such as Story.
void AudioManager::ModifyVolume(AudioSourceType audioType, float volume) {
    if (_isMuted || !kMixerTypes.contains(audioType)) return;
    // Converts percent to decibels: 100 gives 0, 50 about -6 and 10 gives -20. Zero has no
    // logarithm, so it is set to silence.
    _mixer->SetVolume(kMixerTypes.at(audioType), volume > 0 ? 20 * std::log10(volume / 100) : Mixer::kSilence);
}

// Takes decibels, unlike `ModifyVolume`, and passes them on unconverted to both mixers and the
// preferences.
void AudioManager::ModifyAllVolumes(float targetVolume) {
    _mixer->SetVolume(kMixerTypes.at(Master), targetVolume);
    _externalSoundMixer->OwnMixer().SetVolume("footMaster", targetVolume);
    Preferences::SetFloat("Volume", targetVolume);
}

void AudioManager::SetMuteState(bool isMuted) {
    _isMuted = isMuted;
    _mixer->SetVolume(kMixerTypes.at(Master), isMuted ? Mixer::kSilence : 0);
    _onMuteStateChanged.Raise(isMuted);
    _ambientAudioSource->SetEnabled(!isMuted);
    for (const Ref<SoundSource>& source : _audioSources) source->SetEnabled(!isMuted);
    for (const Ref<SoundSource>& source : _additionalAudioSources) source->SetEnabled(!isMuted);
}

}  // namespace Velmora
