#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Files.h"

struct stb_vorbis;

namespace Velmora::Engine {

/// Stereo sound: left, right, left, right.
using Pcm = std::vector<std::int16_t>;

/// Reads an Ogg Vorbis file a piece at a time.
class Decoder {
public:
    /// Throws an `Error` if the file is missing or is no such sound.
    explicit Decoder(const Path& file);

    int SampleRate() const;
    /// In seconds.
    float Length() const;
    /// The next `seconds`, or what is left of them. A mono file is heard on both sides.
    Pcm Read(float seconds);
    void Rewind();

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> _stream;
};

}  // namespace Velmora::Engine
