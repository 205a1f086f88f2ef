#pragma once

#include <map>

#include "engine/data/Asset.h"
#include "foundation/sound/AudioTags.h"

namespace Velmora::Engine {
class SoundClip;
}

namespace Velmora {

struct AudioFile {
    int _enumID = 0;
    std::string _audioName = "Undefined";
    const SoundClip* _clip = nullptr;
    float _volume = 100;  // percent

    float Gain() const { return _volume / 100; }
};

/// The sounds of one family: each tag has the clip of its own name in one folder of baked sounds, if that is there.
template <class Tag>
class AudioFamily {
public:
    const AudioFile* Find(Tag tag) const;
    /// The clips that the folder lacks.
    const std::vector<std::string>& Missing() const { return _missing; }

    VELMORA_FIELDS(_folder, _volume, _volumes)
    void OnRead(const Json&);

private:
    std::string _folder;
    float _volume = 100;
    /// The tags whose volume is not the family's.
    std::map<Tag, float> _volumes;
    std::map<Tag, AudioFile> _files;
    std::vector<std::string> _missing;
};

/// The clip and the volume of every tag.
class AudioDatabase final : public Asset {
public:
    /// Logs a warning and gives null for a tag with no clip.
    const AudioFile* GetAudioFile(AudioTag tag) const;
    /// Logs an error for each tag with no clip.
    void Check() const;

    VELMORA_FIELDS(_ambientSounds, _playerSounds, _enemySounds, _SFXSounds, _NPCSounds, _UISounds, _storyMissionsSounds)

private:
    auto Families() const;

    AudioFamily<AmbientSounds> _ambientSounds;
    AudioFamily<PlayerSounds> _playerSounds;
    AudioFamily<EnemySounds> _enemySounds;
    AudioFamily<SFXSounds> _SFXSounds;
    AudioFamily<NPCSounds> _NPCSounds;
    AudioFamily<UISounds> _UISounds;
    AudioFamily<StoryMissions> _storyMissionsSounds;
};

}  // namespace Velmora
