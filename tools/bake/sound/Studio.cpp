/*
 * Makes sound by handing notation, tracks, text and finished samples to command-line programs.
 * `Convert` is the path they share: it writes the input to a temporary folder, runs one program
 * there and reads back what that wrote. Programs that produce sound to work on are told to write
 * headerless 32-bit floats, which `FromRawFloats` deals out into channels.
 */
#include "bake/sound/Studio.h"

#include <cstring>

#include "bake/Baker.h"
#include "engine/core/Error.h"
#include "engine/core/Text.h"

namespace Velmora::Bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr float kRingOutSeconds = 3;

/// Runs a command line. "IN" stands for a file that holds `input` and "OUT" for one whose bytes are returned.
std::string Convert(std::string_view input, const std::string& command, std::string* printed = nullptr) {
    const TemporaryFolder folder;
    WriteFile(folder.Location() / "IN", input);
    std::vector<std::string> arguments;
    // The command is split before the paths go in, so a folder with a space in its path stays one
    // argument. The words of a command themselves cannot hold spaces.
    for (const std::string_view word : Split(command, ' '))
        arguments.push_back(word == "IN" || word == "OUT" ? (folder.Location() / word).string() : std::string(word));
    const std::string transcript = RunProgram(arguments);
    if (printed) *printed = transcript;
    // A program that leaves no OUT file gives an empty text here, which `ReadAbc` takes for a
    // failure.
    return TryReadFile(folder.Location() / "OUT").value_or("");
}

Channels FromRawFloats(const std::string& bytes, size_t channelCount) {
    // The floats lie interleaved: 24 bytes in two channels are six floats, three for each channel,
    // and float 3 becomes sample 1 of channel 1. Bytes beyond the last whole frame are dropped.
    Channels channels(channelCount, Samples(bytes.size() / sizeof(float) / channelCount));
    for (size_t i = 0; i < channels[0].size() * channelCount; ++i)
        std::memcpy(&channels[i % channelCount][i / channelCount], &bytes[i * sizeof(float)], sizeof(float));
    return channels;
}

}  // namespace

Score ReadAbc(const std::string& abc, const std::string& source) {
    std::string printed;
    const std::string midi = Convert(abc, "abc2midi IN -o OUT", &printed);
    // Complaints are found in the printed text, so a mere warning stops the tune even when a MIDI
    // file was written.
    if (midi.empty() || printed.find("Error") != std::string::npos || printed.find("Warning") != std::string::npos)
        throw Error("{}: {}", source, Trim(printed));
    return ParseMidi(midi);
}

Channels Perform(const std::vector<Track>& tracks, float secondsPerQuarter) {
    // Loading only the instruments in use saves unpacking the whole sound font for every tune.
    const std::string command = fmt::format(
        "fluidsynth -niq -g 0.5 -r {} -o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 -o "
        "synth.chorus.active=0 "
        "-o synth.reverb.room-size=0.6 -o synth.reverb.damp=0.4 -o synth.reverb.width=0.9 -o synth.reverb.level=0.6 "
        "-T raw -O float -F OUT {} IN",
        kSampleRate, kSoundFont);
    // The ring-out is passed in quarters, so that it lasts equally long at any tempo: at 0.5
    // seconds per quarter, 3 seconds are 6 quarters.
    return FromRawFloats(Convert(WriteMidi(tracks, secondsPerQuarter, kRingOutSeconds / secondsPerQuarter), command),
                         2);
}

Samples Speak(const std::string& text) {
    const std::string speech = Convert(text, "flite -voice awb --setf duration_stretch=1.12 -f IN -o OUT");
    // The gain comes first to leave headroom for the boosts after it, and the padding comes before
    // the reverb to give its tail half a second to fade in.
    const std::string warm = fmt::format(
        "sox -R -t wav IN -t f32 OUT gain -8 rate {} pitch -130 highpass 70 bass +4 180 equalizer 2800 1q +2 "
        "compand 0.01,0.2 -60,-60,-30,-22,0,-9 -2 -30 0.01 pad 0.1 0.5 reverb 18 60 40",
        kSampleRate);
    return FromRawFloats(Convert(speech, warm), 1)[0];
}

void WriteOgg(const Path& file, const Channels& channels) {
    std::vector<std::int16_t> frames;
    // Expects at least one channel, all equally long, with samples from -1 to 1: 0.5 becomes
    // 16383.
    for (size_t i = 0; i < channels[0].size(); ++i)
        for (const Samples& channel : channels) frames.push_back(static_cast<std::int16_t>(channel[i] * 32767));
    const std::string_view bytes(reinterpret_cast<const char*>(frames.data()), frames.size() * sizeof frames[0]);
    // Raw input has no header, so the channel count and rate must be given. The fixed serial
    // number keeps the stream's own from varying between runs.
    WriteFile(file, Convert(bytes,
                            fmt::format("oggenc -Q -q 4 -s 1 -r -C {} -R {} -o OUT IN", channels.size(), kSampleRate)));
}

}  // namespace Velmora::Bake
