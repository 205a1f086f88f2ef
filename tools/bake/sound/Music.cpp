#include "bake/sound/Music.h"

#include "bake/sound/Studio.h"

namespace Velmora::Bake {
namespace {

/// Has abc2midi strike the chord twelve times a bar, which shows where it changes in any usual metre, and gives the
/// melody its accents. The lines go under the key, which ends a tune's header.
std::string WithChordsSpeltOut(std::string abc, const std::string& source) {
    const size_t key = abc.find("\nK:");
    const size_t body = key == std::string::npos ? key : abc.find('\n', key + 1);
    if (body == std::string::npos) throw Error("{}: a tune needs a K: line and notes below it", source);
    return abc.insert(body + 1, "%%MIDI gchord bbbbbbbbbbbb\n%%MIDI beat 100 92 80 1\n");
}

/// Two takes, each leaning to one side, surround the listener.
void AddAmbience(Channels& music, Effect ambience, const Json& kit) {
    const size_t length = music[0].size();
    ambience.loop = static_cast<float>(length) / kSampleRate;
    for (size_t side = 0; side < 2; ++side) {
        const Samples take = RenderEffect(ambience, kit, length + side);
        MixInto(music[side], take, 0, 0.9f);
        MixInto(music[1 - side], take, 0, 0.35f);
    }
    for (Samples& channel : music) FoldIntoLoop(channel, length);
}

}  // namespace

Score ReadTune(const std::string& abc, const std::string& source) {
    const Score written = ReadAbc(WithChordsSpeltOut(abc, source), source);
    if (written.roots.empty() || written.chords.empty()) throw Error("{}: a tune needs chord symbols", source);
    return written;
}

Channels RenderMusic(const std::string& abc, const std::string& source, const Arrangement& piece, const Json& kit) {
    const Score score = Repeated(ReadTune(abc, source), piece.times);
    Channels music = Perform(Arrange(score, piece.band), score.secondsPerQuarter);
    for (Samples& channel : music) FoldIntoLoop(channel, SampleCount(LengthOf(score) * score.secondsPerQuarter));
    Normalise(music, piece.loudness, 3);
    if (piece.over) AddAmbience(music, *piece.over, kit);
    return music;
}

}  // namespace Velmora::Bake
