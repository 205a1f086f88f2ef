/*
 * Steps one clip through normalised time and writes its tracks to the object; `OnRead` binds the
 * whole list in advance, so `Play` and `PlayClip` merely choose a clip and reset the time.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/data/Json.h"
#include "engine/platform/Time.h"
#include "engine/scene/LiveSet.h"

namespace Velmora::Engine {

void ClipPlayer::OnRead(const Json& json) {
    if (_clips.empty()) json.Fail("\"clips\" needs a clip");
    for (const MotionClip* clip : _clips) {
        if (!clip || clip->body) json.Fail("a clip player plays clips of tracks; key poses need an Animator");
        _properties.Bind(Owner(), *clip);
    }
}

void ClipPlayer::OnEnable() {
    LiveSet<ClipPlayer>::Join(this);
    if (_playOnEnable) Play();
}

void ClipPlayer::OnDisable() {
    LiveSet<ClipPlayer>::Leave(this);
}

void ClipPlayer::Play() {
    _playing = _clips.at(0);
    _time = _offset;
}

void ClipPlayer::PlayClip(const std::string& name) {
    _playing = &Named(name);
    _time = _offset;
}

const MotionClip& ClipPlayer::Named(std::string_view name) const {
    // The slash makes the last part match whole: "Open" finds "Door/Open" but not "Door/Reopen".
    for (const MotionClip* clip : _clips)
        if (clip->name.ends_with(fmt::format("/{}", name))) return *clip;
    throw Error("{} has no clip \"{}\"", Owner().FullName(), name);
}

void ClipPlayer::Animate() {
    if (!_playing) return;
    _time += (_unscaledTime ? Time::RealDelta() : Time::Delta()) * _speed / _playing->length;
    // Mixing comes before the wrap and the stop, so a clip is still mixed on the frame it ends.
    // `Stop` leaves the mixed values for `Write`.
    _properties.Mix(Owner(), *_playing, _time, 1);
    if (_playing->loops)
        _time = glm::fract(_time);
    else if (_time >= 1)
        Stop();
    _properties.Write();
}

}  // namespace Velmora::Engine
