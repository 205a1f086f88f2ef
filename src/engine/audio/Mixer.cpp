/*
 * Looks up named volumes in decibels and turns them into factors along a chain of groups.
 */
#include "engine/audio/Mixer.h"

#include "engine/data/Json.h"

namespace Velmora::Engine {

float Mixer::Volume(const std::string& name) const {
    Require(name);
    return _volumes.at(name);
}

void Mixer::SetVolume(const std::string& name, float decibels) {
    // Without this, the assignment below would quietly add a misspelt name as a new volume.
    Require(name);
    _volumes[name] = decibels;
}

void Mixer::Require(const std::string& name) const {
    if (!_volumes.contains(name)) throw Error("the mixer {} has no volume \"{}\"", AssetName(), name);
}

float MixerGroup::Gain() const {
    const float decibels = _mixer->Volume(_volume);
    // Every 20 dB is a factor of ten: -20 gives 0.1, and under a parent also at -20 the result is
    // 0.01.
    const float gain = decibels > Mixer::kSilence ? std::pow(10.0f, decibels / 20) : 0;
    return _parent ? gain * _parent->Gain() : gain;
}

void MixerGroup::OnRead(const Json& json) const {
    if (!_mixer) json.Fail("a group belongs to a mixer");
    // Called only for its throw, so that a wrong name fails here and not at the first Gain.
    _mixer->Volume(_volume);
}

}  // namespace Velmora::Engine
