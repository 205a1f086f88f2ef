/*
 * Maps sound names to baked files and reads a file only when its length is first wanted.
 */
#include "engine/audio/SoundClip.h"

#include "engine/audio/Decoder.h"
#include "engine/core/Error.h"
#include "engine/data/Content.h"

namespace Velmora::Engine {
namespace {

Path FileOf(const std::string& name) {
    return Content::Baked("sound/" + name + ".ogg");
}

}  // namespace

std::unique_ptr<SoundClip> SoundClip::Load(const std::string& name) {
    // Checks that the file is there, not that it can be decoded; a bad one throws later, in
    // Length.
    if (!Exists(name)) throw Error("there is no sound \"{}\"", name);
    return std::make_unique<SoundClip>(FileOf(name));
}

bool SoundClip::Exists(const std::string& name) {
    return std::filesystem::exists(FileOf(name));
}

float SoundClip::Length() const {
    // Opens the file once and keeps the answer. A length of 0 is kept too, since the test is for a
    // stored value.
    if (!_length) _length = Decoder(_file).Length();
    return *_length;
}

}  // namespace Velmora::Engine
