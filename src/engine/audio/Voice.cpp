#include "engine/audio/Voice.h"

#include <AL/alext.h>

#include "engine/audio/Speaker.h"

namespace Velmora::Engine {
namespace {

// The queue is long enough to play on through a scene load, even one that the button just heard has set off.
constexpr float kPieceSeconds = 0.2f;
constexpr int kQueuedPieces = 12;

}  // namespace

Voice::Voice(const Speaker& speaker, const Path& file, bool loops) : _speaker(speaker), _decoder(file), _loops(loops) {
    _speaker.MakeCurrent();
    alGenSources(1, &_source);
    _isOver = !alIsSource(_source);
    // Left and right go out as they are, with no placing in space to change their level.
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Voice::~Voice() {
    _speaker.MakeCurrent();
    alSourceStop(_source);
    DropPlayedPieces();
    alDeleteSources(1, &_source);
}

void Voice::Update(float gain) {
    if (_isOver) return;
    _speaker.MakeCurrent();
    alSourcef(_source, AL_GAIN, gain);
    // Asked first: had it run dry after the played pieces were dropped, starting it again would repeat the last one.
    const bool isPlaying = Query(AL_SOURCE_STATE) == AL_PLAYING;
    DropPlayedPieces();
    while (Query(AL_BUFFERS_QUEUED) < kQueuedPieces)
        if (!QueuePiece()) break;
    _isOver = Query(AL_BUFFERS_QUEUED) == 0;
    if (!isPlaying && !_isOver) alSourcePlay(_source);
}

int Voice::Query(int property) const {
    ALint value = 0;
    alGetSourcei(_source, property, &value);
    return value;
}

void Voice::DropPlayedPieces() {
    for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
        alDeleteBuffers(1, &buffer);
    }
}

bool Voice::QueuePiece() {
    Pcm pcm = _decoder.Read(kPieceSeconds);
    if (pcm.empty() && _loops) {
        _decoder.Rewind();
        pcm = _decoder.Read(kPieceSeconds);
    }
    if (pcm.empty()) return false;
    alGetError();  // Forgets any earlier failure.
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_STEREO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof pcm[0]),
                 _decoder.SampleRate());
    alSourceQueueBuffers(_source, 1, &buffer);
    return alGetError() == AL_NO_ERROR;
}

}  // namespace Velmora::Engine
