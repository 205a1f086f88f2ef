#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Namespace.h"

namespace Velmora::Bake {

/// Times are in quarter notes.
struct Note {
    float start = 0;
    float length = 0;
    int key = 60;
    int velocity = 90;
};

/// What one musician plays.
struct Track {
    /// A General MIDI program, counted from 0.
    int instrument = 0;
    bool isDrums = false;
    int volume = 100;
    /// From -1, left, to 1.
    float pan = 0;
    std::vector<Note> notes;
};

/// A tune as written, with its repeats played out.
struct Score {
    std::vector<Note> melody;
    /// The root and the notes of each chord symbol, struck again and again for as long as it holds.
    std::vector<Note> roots, chords;
    float secondsPerQuarter = 0.5f;
    float barLength = 4;
};

/// Reads a file made by abc2midi, which gives melody, roots and chords a channel each.
Score ParseMidi(std::string_view bytes);
/// A file that goes on for `tail` quarter notes after the last note, so that it can ring out.
std::string WriteMidi(const std::vector<Track>& tracks, float secondsPerQuarter, float tail);

}  // namespace Velmora::Bake
