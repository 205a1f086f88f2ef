/*
 * Turns MIDI bytes into a Score, and tracks back into MIDI bytes. Parser moves one offset through
 * the chunks, restarts the clock at each track and sorts notes into melody, roots and chords by
 * channel. Writing gathers the events of all tracks in a multimap keyed by tick, which merges them
 * into one stream and keeps the order of insertion within a tick.
 */
#include "bake/sound/Midi.h"

#include <utility>

#include "engine/core/Error.h"

namespace Velmora::Bake {
namespace {

constexpr int kTicksPerQuarter = 480;
constexpr int kDrumChannel = 9, kChannelCount = 16;
constexpr int kNoteOff = 0x80, kNoteOn = 0x90, kControl = 0xB0, kProgram = 0xC0, kMeta = 0xFF;
constexpr int kTempo = 0x51, kMetre = 0x58, kEndOfTrack = 0x2F;
constexpr int kVolume = 7, kPan = 10, kReverb = 91;

class Parser {
public:
    explicit Parser(std::string_view bytes) : _bytes(bytes) {}

    Score Parse() {
        // Skips the chunk name, its length, the format and the track count, 4 + 4 + 2 + 2 bytes,
        // to reach the ticks per quarter.
        _at = 12;
        _ticksPerQuarter = Number(2);
        while (_at < _bytes.size()) {
            _at += 4;
            const size_t length = Number(4);
            _time = 0;
            for (const size_t end = _at + length; _at < end;) Event();
        }
        return _score;
    }

private:
    int Number(int size) {
        int value = 0;
        while (size-- > 0) value = value << 8 | static_cast<unsigned char>(_bytes.at(_at++));
        return value;
    }

    // Seven bits a byte, with the top bit set while more follow: 0x83 0x60 is 3 * 128 + 96 = 480.
    int VariableNumber() {
        for (int value = 0;;) {
            const int byte = Number(1);
            value = value << 7 | (byte & 0x7F);
            if (byte < 0x80) return value;
        }
    }

    // Reads a status byte for each event, so the input may not use running status. Only a program
    // change is taken to have one data byte instead of two.
    void Event() {
        _time += VariableNumber();
        const int status = Number(1);
        if (status == kMeta) return MetaEvent();
        const int kind = status & 0xF0, channel = status & 0x0F;
        const int key = Number(1);
        const int velocity = kind == kProgram ? 0 : Number(1);
        if (kind != kNoteOn && kind != kNoteOff) return;

        std::vector<Note>& notes = channel == 0 ? _score.melody : (channel == 1 ? _score.roots : _score.chords);
        // abc2midi starts each note a tick late, and ends it on time.
        const float time = std::round(_time * 48.0f / _ticksPerQuarter) / 48;
        // Length 0 marks a note that is still sounding, until a note-off with its key fills it in.
        if (kind == kNoteOn) return notes.push_back({time, 0, key, velocity});
        for (Note& note : notes)
            if (note.key == key && note.length == 0) note.length = time - note.start;
    }

    void MetaEvent() {
        const int type = Number(1);
        const size_t length = VariableNumber();
        // Worked out before the contents are read, so that unread bytes and other types are
        // skipped.
        const size_t end = _at + length;
        if (type == kTempo) _score.secondsPerQuarter = Number(3) / 1e6f;
        if (type == kMetre) {
            const int beats = Number(1);
            // The lower number is stored as a power of two: 6/8 comes as 6 and 3, which gives 4 *
            // 6 / 8 = 3 quarters.
            _score.barLength = 4.0f * beats / (1 << Number(1));
        }
        _at = end;
    }

    std::string_view _bytes;
    size_t _at = 0;
    int _ticksPerQuarter = 0;
    int _time = 0;
    Score _score;
};

std::string Bytes(std::initializer_list<int> values) {
    return {values.begin(), values.end()};
}

std::string BigEndian(size_t value, int size) {
    std::string bytes;
    while (size-- > 0) bytes += static_cast<char>(value >> 8 * size);
    return bytes;
}

// Built from the last byte backwards, as the reader expects the highest bits first.
std::string VariableNumber(int value) {
    std::string bytes = Bytes({value & 0x7F});
    while ((value >>= 7) > 0) bytes.insert(0, Bytes({0x80 | (value & 0x7F)}));
    return bytes;
}

// Times before the start are moved to 0, because the gaps between events can't be negative.
int Ticks(float quarters) {
    return std::max(0, static_cast<int>(std::lround(quarters * kTicksPerQuarter)));
}

void AddEvents(std::multimap<int, std::string>& events, const Track& track, int channel) {
    events.emplace(0, Bytes({kProgram | channel, track.instrument}));
    events.emplace(0, Bytes({kControl | channel, kVolume, track.volume}));
    events.emplace(0, Bytes({kControl | channel, kPan, 64 + static_cast<int>(63 * track.pan)}));
    events.emplace(0, Bytes({kControl | channel, kReverb, 55}));
    for (const Note& note : track.notes) {
        // At least 1, since a note-on with velocity 0 means a note-off.
        events.emplace(Ticks(note.start), Bytes({kNoteOn | channel, note.key, std::clamp(note.velocity, 1, 127)}));
        // When a key is struck again just as it ends, the note-off goes first, provided the notes
        // are listed in order of time.
        events.emplace(Ticks(note.start + note.length), Bytes({kNoteOff | channel, note.key, 0}));
    }
}

}  // namespace

Score ParseMidi(std::string_view bytes) {
    return Parser(bytes).Parse();
}

std::string WriteMidi(const std::vector<Track>& tracks, float secondsPerQuarter, float tail) {
    std::multimap<int, std::string> events;
    events.emplace(0, Bytes({kMeta, kTempo, 3}) + BigEndian(std::lround(secondsPerQuarter * 1e6), 3));
    int nextChannel = 0;
    for (const Track& track : tracks) {
        // Drum tracks share channel 9 and use up no number, so fifteen other tracks fit.
        if (nextChannel == kDrumChannel) ++nextChannel;
        if (nextChannel == kChannelCount) throw Error("the band has more players than MIDI has channels");
        AddEvents(events, track, track.isDrums ? kDrumChannel : nextChannel++);
    }
    // The tempo event guarantees that there is a last event to count from.
    events.emplace(events.rbegin()->first + Ticks(tail), Bytes({kMeta, kEndOfTrack, 0}));

    std::string body;
    int now = 0;
    // Events are stored with the gap since the one before: ticks 0, 480 and 480 become 0, 480 and
    // 0.
    for (const auto& [tick, event] : events) body += VariableNumber(tick - std::exchange(now, tick)) + event;
    return "MThd" + BigEndian(6, 4) + BigEndian(0, 2) + BigEndian(1, 2) + BigEndian(kTicksPerQuarter, 2) + "MTrk" +
           BigEndian(body.size(), 4) + body;
}

}  // namespace Velmora::Bake
