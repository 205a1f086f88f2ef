#pragma once

#include <map>

#include "engine/data/Asset.h"

namespace Velmora::Engine {

/// A set of named volumes, in decibels.
class Mixer final : public Asset {
public:
    /// At or below this, nothing is heard at all.
    static constexpr float kSilence = -80;

    /// Both throw an `Error` for a name that the mixer does not have.
    float Volume(const std::string& name) const;
    void SetVolume(const std::string& name, float decibels);

    VELMORA_FIELDS(_volumes)

private:
    void Require(const std::string& name) const;

    std::map<std::string, float> _volumes;
};

/// Sounds that are turned up and down together, by one of a mixer's volumes and by the group that they lead into.
class MixerGroup final : public Asset {
public:
    Mixer& OwnMixer() const { return *_mixer; }
    /// What its sounds are multiplied by.
    float Gain() const;

    VELMORA_FIELDS(_mixer, _volume, _parent)
    void OnRead(const Json& json) const;

private:
    Mixer* _mixer = nullptr;
    std::string _volume;
    MixerGroup* _parent = nullptr;
};

}  // namespace Velmora::Engine
