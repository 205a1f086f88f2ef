#pragma once

#include "bake/sound/Midi.h"
#include "engine/data/Fields.h"

namespace Velmora::Bake {

/// One musician of a band. docs/sound.md explains the patterns.
struct Player {
    /// "melody", "harmony" or a pattern of steps.
    std::string plays;
    int instrument = 0;
    /// A General MIDI percussion key, for a drummer.
    int drum = 0;
    int octave = 0;
    int volume = 100;
    float pan = 0;
    /// Divides the whole piece into equal turns: "x" plays and "." sits out.
    std::string turns = "x";

    VELMORA_FIELDS(plays, instrument, drum, octave, volume, pan, turns)
    void OnRead(const Json& json);
};

/// In quarter notes, up to the end of the last bar.
float LengthOf(const Score& score);
/// The score played `times` over.
Score Repeated(const Score& score, int times);
/// Works out each player's notes from the melody and its chords, with a human unevenness.
std::vector<Track> Arrange(const Score& score, const std::vector<Player>& band);

}  // namespace Velmora::Bake
