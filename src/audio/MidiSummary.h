#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zantrel {

// What the game needs to know of a Standard MIDI File before it plays it.
struct CMidiSummary {
    int headerLength = 0;
    int format = 0;
    int tracks = 0;
    bool framesTiming = false; // ticks of SMPTE frames instead of quarter notes
    int notes = 0;             // note-on events with a velocity above zero
    double seconds = 0.0;      // when the last event of any track happens, by the file's tempo map
};

// Reads a whole Standard MIDI File ("MThd" first, then its chunks); nothing when
// the bytes are not one or a track is damaged.
std::optional<CMidiSummary> SummariseMidi(std::span<const std::uint8_t> bytes);

// FluidSynth's player reads at most 127 tracks (it takes the count's low byte
// as signed), only the six-byte header and only quarter-note timing; any other
// song it plays as silence, so the game does not hand it one.
inline constexpr int kMaxSynthesizerTracks = 127;
bool SynthesizerCanPlay(const CMidiSummary& summary);

// The largest song file the game reads.
inline constexpr std::size_t kMaxSongFileBytes = 16 * 1024 * 1024;

// A song file's bytes; nothing when it cannot be read, is empty or is larger
// than the limit.
std::optional<std::vector<std::uint8_t>> ReadSongFile(const std::string& path, std::size_t limit);

} // namespace zantrel
