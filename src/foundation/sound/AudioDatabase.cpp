/*
 * Finds the clip and volume for a sound tag. Reading a family fills its table with the tags whose
 * clips exist and notes the other paths as missing, so that `Find` only has to look up.
 * `AudioDatabase` joins the seven families, picks one by the type of the tag and lets `Check`
 * report the noted gaps.
 */
#include "foundation/sound/AudioDatabase.h"

#include "engine/audio/SoundClip.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/data/Content.h"

namespace Velmora {

template <class Tag>
void AudioFamily<Tag>::OnRead(const Json&) {
    for (const Tag tag : EnumValues<Tag>()) {
        const std::string clip = _folder + "/" + EnumName(tag);
        const float volume = _volumes.contains(tag) ? _volumes.at(tag) : _volume;
        if (SoundClip::Exists(clip))
            _files[tag] = {static_cast<int>(tag), EnumName(tag), &Resource<SoundClip>(clip), volume};
        else
            _missing.push_back(clip);
    }
}

template <class Tag>
const AudioFile* AudioFamily<Tag>::Find(Tag tag) const {
    if (_files.contains(tag)) return &_files.at(tag);
    LogWarning("Sound not found or unplayable. Error: {} has no clip", EnumName(tag));
    return nullptr;
}

// The templates' members are defined in this file, so each family needs its instantiation here to
// link.
template class AudioFamily<AmbientSounds>;
template class AudioFamily<PlayerSounds>;
template class AudioFamily<EnemySounds>;
template class AudioFamily<SFXSounds>;
template class AudioFamily<NPCSounds>;
template class AudioFamily<UISounds>;
template class AudioFamily<StoryMissions>;

// Gives references, so no table is copied. `std::get` can choose by type because each tag type
// occurs once. A new family must be added here to be found and checked.
auto AudioDatabase::Families() const {
    return std::tie(_ambientSounds, _playerSounds, _enemySounds, _SFXSounds, _NPCSounds, _UISounds,
                    _storyMissionsSounds);
}

const AudioFile* AudioDatabase::GetAudioFile(AudioTag tag) const {
    return std::visit(
        [this]<class Tag>(Tag value) { return std::get<const AudioFamily<Tag>&>(Families()).Find(value); }, tag);
}

void AudioDatabase::Check() const {
    const auto report = [this](const auto& family) {
        for (const std::string& clip : family.Missing()) LogError("{}: there is no sound \"{}\"", AssetName(), clip);
    };
    std::apply([&](const auto&... families) { (report(families), ...); }, Families());
}

}  // namespace Velmora
