#pragma once

#include <cstdint>
#include <fstream>
#include <memory>

#include "engine/core/Files.h"

#include <AL/alc.h>

namespace Velmora::Engine {

/// Where a game's sound goes: `Global<Speaker>()`. That is the file named in its options, else the sound device if the
/// game is interactive and the machine has one, else nowhere.
class Speaker {
public:
    /// Throws an `Error` if a recording was asked for and cannot be made.
    Speaker();
    ~Speaker();

    /// False if sound goes nowhere, so that there is no need to decode any.
    bool IsOn() const { return _context != nullptr; }
    /// Points OpenAL at this game's output.
    void MakeCurrent() const;
    /// Called every frame. Holds all sound while the window is minimised, and keeps a recording up with the clock.
    void Update();

private:
    void OpenDevice();
    void OpenRecording(const Path& file);
    void Record();
    void WriteWavHeader();

    std::unique_ptr<ALCdevice, ALCboolean (*)(ALCdevice*)> _device{nullptr, alcCloseDevice};
    ALCcontext* _context = nullptr;
    bool _isPaused = false;
    std::ofstream _recording;
    std::uint32_t _framesRecorded = 0;
};

}  // namespace Velmora::Engine
