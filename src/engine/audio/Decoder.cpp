/*
 * Wraps stb_vorbis as a stream that is opened once, read forward in pieces and rewound on request.
 * An empty piece marks the end.
 */
#include "engine/audio/Decoder.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "engine/core/Error.h"

namespace Velmora::Engine {

Decoder::Decoder(const Path& file)
    : _stream(stb_vorbis_open_filename(file.c_str(), nullptr, nullptr), stb_vorbis_close) {
    // The stream is null on failure, and unique_ptr does not call its deleter for null.
    if (!_stream) throw Error("{}: this cannot be read as a sound", file.string());
}

int Decoder::SampleRate() const {
    return static_cast<int>(stb_vorbis_get_info(_stream.get()).sample_rate);
}

float Decoder::Length() const {
    return stb_vorbis_stream_length_in_seconds(_stream.get());
}

Pcm Decoder::Read(float seconds) {
    // Two values per frame: one second at 44100 Hz asks for 88200. A time too short for one frame
    // would give an empty piece, which looks like the end.
    Pcm pcm(2 * static_cast<size_t>(seconds * SampleRate()));
    // The call returns frames per channel, so it is doubled to cut the buffer to what was read.
    pcm.resize(2 *
               stb_vorbis_get_samples_short_interleaved(_stream.get(), 2, pcm.data(), static_cast<int>(pcm.size())));
    return pcm;
}

void Decoder::Rewind() {
    stb_vorbis_seek_start(_stream.get());
}

}  // namespace Velmora::Engine
