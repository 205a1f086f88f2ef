/*
 * Opens one OpenAL output, either a loopback device rendered into a WAV file or the real sound
 * device, and leaves the context null if there is neither. When recording, Update renders as many
 * frames as the clock has moved on; with a device, it only pauses and resumes. The WAV header is
 * written twice, first to take up its space and at the end with the true size.
 */
#include "engine/audio/Speaker.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/audio/Decoder.h"
#include "engine/core/Bytes.h"
#include "engine/core/Log.h"
#include "engine/platform/GameOptions.h"
#include "engine/platform/Hush.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"

namespace Velmora::Engine {
namespace {

constexpr int kRecordingRate = 44100;
// Two channels of 16 bits each.
constexpr std::uint16_t kBytesPerFrame = 4;

}  // namespace

Speaker::Speaker() {
    const GameOptions& options = Global<GameOptions>();
    if (!options.audioFile.empty())
        OpenRecording(options.audioFile);
    else if (options.interactive)
        OpenDevice();
}

Speaker::~Speaker() {
    // The final frame count is known only now.
    if (_recording.is_open()) WriteWavHeader();
    if (!_context) return;
    // A context must not be current when it is destroyed. The device closes afterwards, when its
    // member is destroyed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
}

void Speaker::OpenDevice() {
    // The limiter catches the rare moment when several loud effects fall together.
    constexpr ALCint kSettings[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    const Hush hush;
    _device.reset(alcOpenDevice(nullptr));
    if (_device) _context = alcCreateContext(_device.get(), kSettings);
    // Having no device is not an error: IsOn is then false and the game goes on.
    if (!_context) LogWarning("There is no sound device; the game will be silent");
}

void Speaker::OpenRecording(const Path& file) {
    constexpr ALCint kSettings[] = {
        ALC_FORMAT_CHANNELS_SOFT,
        ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT,
        ALC_SHORT_SOFT,
        ALC_FREQUENCY,
        kRecordingRate,
        0,
    };
    _recording.open(file, std::ios::binary);
    // A loopback device plays nothing by itself; it mixes samples only when asked, which lets
    // Record set the pace.
    _device.reset(alcLoopbackOpenDeviceSOFT(nullptr));
    // A file that did not open also leaves the context null, so one test below covers every
    // failure.
    if (_recording && _device) _context = alcCreateContext(_device.get(), kSettings);
    if (!_context) throw Error("{}: sound cannot be recorded to this file", file.string());
    // Puts the write position just past the header, where the samples begin.
    WriteWavHeader();
}

void Speaker::MakeCurrent() const {
    // The current context is shared by the whole process, so it is checked before each use and
    // switched only if it differs.
    if (alcGetCurrentContext() != _context) alcMakeContextCurrent(_context);
}

void Speaker::Update() {
    if (_recording.is_open()) return Record();
    // Goes on only when the window's state has changed, so pause and resume are each called once
    // per change.
    if (!_context || _isPaused == Screen::IsMinimised()) return;
    _isPaused = !_isPaused;
    (_isPaused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_device.get());
}

void Speaker::Record() {
    // Takes the total due by now less what is done, so rounding errors do not add up. At 1.5 s,
    // 66150 frames are due; if 44100 are recorded, 22050 are rendered.
    const auto frames = static_cast<std::uint32_t>(std::llround(Time::RealNow() * kRecordingRate)) - _framesRecorded;
    if (frames == 0) return;
    Pcm pcm(2 * frames);
    alcRenderSamplesSOFT(_device.get(), pcm.data(), static_cast<ALCsizei>(frames));
    _framesRecorded += frames;
    // A failed write leaves the stream in a failed state, so the error is logged once and not
    // every frame.
    if (_recording && !_recording.write(reinterpret_cast<const char*>(pcm.data()), frames * kBytesPerFrame))
        LogError("{}: the recording could not be written", Global<GameOptions>().audioFile.string());
}

void Speaker::WriteWavHeader() {
    constexpr std::uint16_t kPlainSamples = 1, kChannels = 2, kBits = 16;
    const auto tag = [](const char* text) { return std::array{text[0], text[1], text[2], text[3]}; };
    const std::uint32_t size = _framesRecorded * kBytesPerFrame;
    ByteWriter header;
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8 is 36, plus the
    // samples.
    header(tag("RIFF"), size + 36, tag("WAVE"));
    header(tag("fmt "), 16, kPlainSamples, kChannels, kRecordingRate, kRecordingRate * kBytesPerFrame, kBytesPerFrame,
           kBits);
    header(tag("data"), size);
    // Overwrites the start of the file, leaving the samples after it as they are.
    _recording.seekp(0) << header.Bytes();
}

}  // namespace Velmora::Engine
