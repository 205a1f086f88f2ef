/*
 * Arranges a score for a band, one track for each player. NotesOf gives a player the melody, a
 * second voice from Harmony or a pattern played out by Accompaniment; Arrange then drops the turns
 * the player sits out, shifts octaves and loosens timing and loudness. Note times are in quarters,
 * so the constants in seconds are divided by secondsPerQuarter. KeysAt looks up roots and chords
 * by time, which needs both lists filled and ordered by start.
 */
#include "bake/sound/Band.h"

#include "engine/core/RandomSource.h"
#include "engine/core/Text.h"
#include "engine/data/Json.h"

namespace Velmora::Bake {
namespace {

// Each chord is voiced within the octave above these keys, so that its notes move as little as they can.
constexpr int kLowestBass = 36, kLowestChordNote = 53;
constexpr float kStrumSeconds = 0.011f, kLatenessSeconds = 0.012f;

int InOctaveAbove(int lowest, int key) {
    // Adding 120, a multiple of 12, keeps the remainder from going negative without changing the
    // note's name. Key 48 above 53 gives 53 + 115 % 12 = 60.
    return lowest + (key + 120 - lowest) % 12;
}

/// The keys struck last at or before `time`, low to high.
std::vector<int> KeysAt(const std::vector<Note>& notes, float time, int lowest) {
    // A time before the first note falls back to that note. The keys gathered below must share
    // exactly the same start to count as one chord.
    float struck = notes.front().start;
    for (const Note& note : notes)
        if (note.start <= time + 0.01f) struck = note.start;
    std::vector<int> keys;
    for (const Note& note : notes)
        if (note.start == struck) keys.push_back(InOctaveAbove(lowest, note.key));
    std::ranges::sort(keys);
    return keys;
}

/// A second voice in notes of the chord, a third to a sixth under the melody. It holds through passing notes.
std::vector<Note> Harmony(const Score& score) {
    std::vector<Note> notes;
    for (Note note : score.melody) {
        const std::vector<int> chord = KeysAt(score.chords, note.start, 0);
        const auto inChord = [&](int key) { return std::ranges::count(chord, key % 12) > 0; };
        const bool sameChord = !notes.empty() && chord == KeysAt(score.chords, notes.back().start, 0);
        // While the chord lasts, a melody note outside it, or one that comes when the held note is
        // still shorter than about a quarter, only stretches the held note to its own end.
        if (sameChord && (!inChord(note.key) || notes.back().length < 0.9f)) {
            notes.back().length = note.start + note.length - notes.back().start;
            continue;
        }
        // Ends within an octave, as the chord has at least one note. Over C major, a melody E (64)
        // starts the search at 61 and settles on 60.
        for (note.key -= 3; !inChord(note.key);) --note.key;
        notes.push_back(note);
    }
    return notes;
}

std::vector<int> KeysOfStep(char step, const Score& score, float time) {
    const int root = KeysAt(score.roots, time, kLowestBass)[0];
    if (step == 'R') return {root};
    if (step == 'O') return {root + 12};
    // Folding keeps the fifth in the bass range: a root of 43 gives 50, which becomes 38.
    if (step == 'F') return {InOctaveAbove(kLowestBass, root + 7)};
    std::vector<int> chord = KeysAt(score.chords, time, kLowestChordNote);
    if (step == 'u') std::ranges::reverse(chord);
    if (step == 'c' || step == 'u') return chord;
    // Digits count up the chord and carry on an octave higher, so over three notes '4' is the
    // lowest plus 12.
    const size_t place = step - '1';
    return {chord[place % chord.size()] + 12 * static_cast<int>(place / chord.size())};
}

int VelocityOfStep(char step) {
    static const std::map<char, int> kVelocities = {{'X', 112}, {'x', 84}, {'o', 56}, {'u', 64}, {'c', 78}};
    return kVelocities.contains(step) ? kVelocities.at(step) : 88;
}

std::vector<Note> Accompaniment(const Score& score, const Player& player) {
    const std::vector<std::string_view> bars = Split(player.plays, '|');
    std::vector<Note> notes;
    for (size_t bar = 0; bar * score.barLength < LengthOf(score); ++bar) {
        const std::string_view steps = bars[bar % bars.size()];
        const float stepLength = score.barLength / steps.size();
        for (size_t i = 0; i < steps.size(); ++i) {
            if (steps[i] == '.' || steps[i] == '-') continue;
            // Counts the step and the dashes after it: "R--." holds for three steps. A hold ends
            // with its bar.
            const size_t held = std::min(steps.find_first_not_of('-', i + 1), steps.size()) - i;
            Note note{bar * score.barLength + i * stepLength, held * stepLength, 0, VelocityOfStep(steps[i])};
            if (player.drum) note.velocity = note.velocity * player.volume / 100;
            for (const int key : player.drum ? std::vector{player.drum} : KeysOfStep(steps[i], score, note.start)) {
                note.key = key;
                notes.push_back(note);
                // Each further key starts a little later and is shortened by as much, so a
                // strummed chord ends together.
                note.start += kStrumSeconds / score.secondsPerQuarter;
                note.length -= kStrumSeconds / score.secondsPerQuarter;
            }
        }
    }
    return notes;
}

std::vector<Note> NotesOf(const Score& score, const Player& player) {
    if (player.plays == "melody") return score.melody;
    return player.plays == "harmony" ? Harmony(score) : Accompaniment(score, player);
}

}  // namespace

void Player::OnRead(const Json& json) {
    // A drum can't follow the tune: for it these two words are tested as patterns and fail.
    const bool followsTune = !drum && (plays == "melody" || plays == "harmony");
    const char* steps = drum ? "Xxo.| " : "ROFcu123456-.| ";
    if (Split(plays, '|').empty() || (!followsTune && plays.find_first_not_of(steps) != std::string::npos))
        json.Fail("plays is \"melody\", \"harmony\" or a pattern of \"{}\"", steps);
    // Arrange takes a remainder by the length of `turns`, so it can't be empty.
    if (turns.empty() || turns.find_first_not_of("x.") != std::string::npos) json.Fail("turns are made of x and .");
}

float LengthOf(const Score& score) {
    // Counts whole bars up to the one in which the last root starts: with bars of 4 and a last
    // root at 13, the length is 16. Melody notes don't extend it.
    return (std::floor(score.roots.back().start / score.barLength) + 1) * score.barLength;
}

Score Repeated(const Score& score, int times) {
    Score longer = score;
    for (int turn = 1; turn < times; ++turn)
        for (const auto part : {&Score::melody, &Score::roots, &Score::chords})
            for (Note note : score.*part) {
                note.start += turn * LengthOf(score);
                (longer.*part).push_back(note);
            }
    return longer;
}

std::vector<Track> Arrange(const Score& score, const std::vector<Player>& band) {
    // One source serves the whole band in order, so changing one player's notes also changes the
    // small variations of those after it.
    RandomSource random;
    const float lateness = kLatenessSeconds / score.secondsPerQuarter;
    std::vector<Track> tracks;
    for (const Player& player : band) {
        // Drummers share one channel, so their volumes are in their strokes.
        Track track{player.instrument, player.drum != 0, player.drum ? 100 : player.volume, player.pan};
        for (Note note : NotesOf(score, player)) {
            // `turns` divides the score evenly: with "x.xx" over 32 quarters, a note at 8 falls in
            // turn 1 and is left out. The 0.01 puts a start just short of a border into the later
            // turn.
            const auto turn = static_cast<size_t>((note.start + 0.01f) / LengthOf(score) * player.turns.size());
            if (player.turns[turn % player.turns.size()] == '.') continue;
            note.key += 12 * player.octave;
            note.velocity += random.Range(-6, 7);
            note.start += lateness * random.Value();
            // Ending early keeps a late note from cutting off the next one on the same key.
            note.length = std::max(note.length - 1.5f * lateness, note.length / 2);
            track.notes.push_back(note);
        }
        tracks.push_back(std::move(track));
    }
    return tracks;
}

}  // namespace Velmora::Bake
