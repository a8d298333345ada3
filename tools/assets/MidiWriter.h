#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zantrel::assets {

constexpr int kTicksPerQuarter = 480;

// One part of a song on one MIDI channel, with its General MIDI instrument.
struct CPart {
    std::string name;
    int channel = 0; // 9 is the drum channel
    int program = 0;
    int volume = 100;
    int pan = 64;
    int reverb = 40;
    struct CNote {
        std::int64_t tick;
        std::int64_t length;
        int key;
        int velocity;
    };
    struct CProgramChange {
        std::int64_t tick;
        int program;
    };
    std::vector<CNote> notes;
    std::vector<CProgramChange> programChanges; // after the first program
};

struct CTempoChange {
    std::int64_t tick;
    double beatsPerMinute;
};

struct CSong {
    std::string title;
    int beatsPerBar = 4; // quarters
    std::vector<CTempoChange> tempos;
    std::vector<CPart> parts;
};

// A Standard MIDI File of format 1: a first track with the title, the metre and
// the tempo map, then one track per part.
std::vector<std::uint8_t> WriteMidiFile(const CSong& song);

} // namespace zantrel::assets
