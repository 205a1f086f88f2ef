/*
 * Keeps a list of playbacks, each with an end on the real-time clock and, if the speaker is on, a
 * voice that makes it heard. Playing adds entries, Feed passes on the current volume and removes
 * finished ones, and disabling clears them all. IsPlaying asks the clock alone, so it answers the
 * same without a device.
 */
#include "engine/audio/SoundSource.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/Speaker.h"
#include "engine/audio/Voice.h"
#include "engine/platform/Time.h"
#include "engine/scene/LiveSet.h"

namespace Velmora::Engine {

// Defined here, with the destructor, because Voice is an incomplete type in the header and the
// playbacks own voices.
SoundSource::SoundSource() = default;
SoundSource::~SoundSource() = default;

void SoundSource::OnEnable() {
    LiveSet<SoundSource>::Join(this);
    if (_playWhenEnabled) Play();
}

void SoundSource::OnDisable() {
    LiveSet<SoundSource>::Leave(this);
    Stop();
}

void SoundSource::Play() {
    // Stops only the source's own clip; sounds from PlayOnce play on. This happens even if no clip
    // is set now.
    std::erase_if(_playbacks, [](const Playback& playback) { return playback.isOwnClip; });
    if (_clip) Begin(*_clip, 1, true);
}

void SoundSource::PlayOnce(const SoundClip& clip, float volume) {
    Begin(clip, volume, false);
}

void SoundSource::Begin(const SoundClip& clip, float volume, bool isOwnClip) {
    // A request to a disabled or inactive source is dropped, not kept for later.
    if (!IsEnabled() || !Owner().IsActiveInScene()) return;
    const bool loops = isOwnClip && _loop;
    // A loop has no end time, so it stays until Play, Stop or disabling removes it.
    const double endsAt = loops ? std::numeric_limits<double>::infinity() : Time::RealNow() + clip.Length();
    const Speaker& speaker = Global<Speaker>();
    _playbacks.push_back(
        {endsAt, volume, isOwnClip, speaker.IsOn() ? std::make_unique<Voice>(speaker, clip.File(), loops) : nullptr});
}

void SoundSource::Stop() {
    _playbacks.clear();
}

bool SoundSource::IsPlaying() const {
    return std::ranges::any_of(_playbacks, [](const Playback& playback) { return playback.endsAt > Time::RealNow(); });
}

void SoundSource::Feed() {
    // Gain is worked out anew in each call, so volume changes reach sounds already playing: 0.5 x
    // 0.8 x a group gain of 0.1 gives 0.04.
    for (const Playback& playback : _playbacks)
        if (playback.voice) playback.voice->Update(playback.volume * _volume * (_output ? _output->Gain() : 1));
    // A device runs a little behind the clock, and is left to finish.
    std::erase_if(_playbacks, [](const Playback& playback) {
        return playback.endsAt <= Time::RealNow() && (!playback.voice || playback.voice->IsOver());
    });
}

}  // namespace Velmora::Engine
