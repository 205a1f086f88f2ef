#pragma once

#include "bake/sound/Midi.h"
#include "bake/sound/Signal.h"
#include "engine/core/Files.h"

// The outside programs that sound is made with.
namespace Velmora::Bake {

/// Throws an `Error` that names `source` for anything abc2midi complains of, such as a bar of the wrong length.
Score ReadAbc(const std::string& abc, const std::string& source);
/// The tracks played on sampled instruments in a room, in stereo, until the room has fallen silent.
Channels Perform(const std::vector<Track>& tracks, float secondsPerQuarter);
/// The narrator reading a text.
Samples Speak(const std::string& text);
void WriteOgg(const Path& file, const Channels& channels);

}  // namespace Velmora::Bake
