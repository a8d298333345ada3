/*
 * Checks the MIDI reader on songs built in memory, without a device or a synthesizer. Small
 * helpers assemble header, tracks and events into files, and two tables run them through
 * SummariseMidi: one compares length and note count or expects a refusal, the other asks
 * SynthesizerCanPlay about files that are whole. The last test covers ReadSongFile and its size
 * limit on disk. The helpers write correct length fields, so a case is broken only where its own
 * bytes make it so.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "audio/MidiSummary.h"
#include "support/TemporaryFolder.h"

namespace zantrel::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds the 14-byte header. Format and track count get one byte each, so they must stay below
// 256; ManyTracks below writes larger counts. The division is split high byte first: 480 becomes
// 0x01 0xE0.
Bytes Header(int format, int tracks, int division)
{
    return {'M',
            'T',
            'h',
            'd',
            0,
            0,
            0,
            6,
            0,
            static_cast<std::uint8_t>(format),
            0,
            static_cast<std::uint8_t>(tracks),
            static_cast<std::uint8_t>(division >> 8),
            static_cast<std::uint8_t>(division)};
}

// Puts the chunk's name and length before the events. The length is taken from the events and has
// two bytes here, enough for 65535.
Bytes Track(const Bytes& events)
{
    Bytes chunk = {'M',
                   'T',
                   'r',
                   'k',
                   0,
                   0,
                   static_cast<std::uint8_t>(events.size() >> 8),
                   static_cast<std::uint8_t>(events.size())};
    // Room first: GCC 12 at -O3 warns of a bounds fault in the growing insert that cannot happen.
    chunk.reserve(chunk.size() + events.size());
    chunk.insert(chunk.end(), events.begin(), events.end());
    return chunk;
}

// Strings the parts together in the order given, so the header has to come first.
Bytes Join(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

const Bytes kEnd = {0, 0xFF, 0x2F, 0};
// One quarter at 480 ticks: delta 0x83 0x60.
const Bytes kQuarterNote = {0, 0x90, 60, 100, 0x83, 0x60, 0x80, 60, 0};

// One file and what the reader should make of it. With valid false, seconds and notes are not
// looked at and stand at 0.
struct SummaryCase {
    const char* name;
    Bytes file;
    bool valid;
    double seconds;
    int notes;
};

// Keeps GoogleTest from printing the file's bytes when a case fails.
void PrintTo(const SummaryCase& c, std::ostream* os)
{
    *os << c.name;
}

class MidiSummary : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(MidiSummary, ReadsTheLengthFromTheTempoMapOrRefusesTheFile)
{
    const SummaryCase& c = GetParam();
    const std::optional<CMidiSummary> summary = SummariseMidi(c.file);
    // Has to be an ASSERT: going on after a mismatch would read an empty optional below.
    ASSERT_EQ(summary.has_value(), c.valid);
    if (!c.valid)
        return;
    // Seconds are added up from ticks and tempo in floating point, hence the tolerance; notes are
    // counted exactly.
    EXPECT_NEAR(summary->seconds, c.seconds, 1e-6);
    EXPECT_EQ(summary->notes, c.notes);
}

// Takes the first part by value and appends to that copy, so the shared constants stay as they
// are.
Bytes Concat(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// In the tempo change case the second track's 0x87 0x40 is 7 * 128 + 64 = 960 ticks: 480 at half a
// second a quarter and 480 at a full one, 1.5 s. In the frames case 0x87 0x68 is 1000 ticks, one
// second at 25 * 40. Among the refused files, the overlong track claims 256 bytes and brings
// three, and the endless number runs past the four bytes that MIDI allows.
INSTANTIATE_TEST_SUITE_P(
    Cases, MidiSummary,
    ::testing::Values(
        // 120 beats a minute until told otherwise: a quarter is half a second.
        SummaryCase{"DefaultTempo", Join({Header(0, 1, 480), Track(Concat(kQuarterNote, kEnd))}), true, 0.5,
                    1},
        // 60 beats a minute (1 000 000 us a quarter).
        SummaryCase{"SetTempo",
                    Join({Header(0, 1, 480),
                          Track(Concat(Concat({0, 0xFF, 0x51, 3, 0x0F, 0x42, 0x40}, kQuarterNote), kEnd))}),
                    true, 1.0, 1},
        // The tempo map in the first track applies to the second; the change
        // comes after one quarter at 120: 0.5 s + 1 s.
        SummaryCase{
            "TempoChangeAcrossTracks",
            Join({Header(1, 2, 480), Track({0x83, 0x60, 0xFF, 0x51, 3, 0x0F, 0x42, 0x40, 0, 0xFF, 0x2F, 0}),
                  Track({0, 0x90, 60, 100, 0x87, 0x40, 0x80, 60, 0, 0, 0xFF, 0x2F, 0})}),
            true, 1.5, 1},
        // Running status, and a note-on with velocity 0 is a note-off.
        SummaryCase{"RunningStatus",
                    Join({Header(0, 1, 480), Track({0, 0x90, 60, 100, 0x83, 0x60, 60, 0, 0, 64, 90, 0x83,
                                                    0x60, 64, 0, 0, 0xFF, 0x2F, 0})}),
                    true, 1.0, 2},
        // 25 frames of 40 ticks: 1000 ticks a second.
        SummaryCase{"FramesAndTicks",
                    Join({Header(0, 1, 0xE728),
                          Track({0, 0x90, 60, 100, 0x87, 0x68, 0x80, 60, 0, 0, 0xFF, 0x2F, 0})}),
                    true, 1.0, 1},
        SummaryCase{"UnknownChunkSkipped",
                    Join({Header(0, 1, 480),
                          {'X', 'Y', 'Z', 'W', 0, 0, 0, 2, 1, 2},
                          Track(Concat(kQuarterNote, kEnd))}),
                    true, 0.5, 1},
        SummaryCase{"ProgramChangeHasOneDataByte",
                    Join({Header(0, 1, 480), Track(Concat(Concat({0, 0xC0, 5}, kQuarterNote), kEnd))}), true,
                    0.5, 1},
        SummaryCase{"ChannelPressureHasOneDataByte",
                    Join({Header(0, 1, 480), Track(Concat(Concat({0, 0xD0, 40}, kQuarterNote), kEnd))}), true,
                    0.5, 1},
        // Format 2: independent patterns, one after another; still a song.
        SummaryCase{"FormatTwo", Join({Header(2, 1, 480), Track(Concat(kQuarterNote, kEnd))}), true, 0.5, 1},
        SummaryCase{"FormatThree", Join({Header(3, 1, 480), Track(Concat(kQuarterNote, kEnd))}), false, 0, 0},
        SummaryCase{"NotAMidiFile", {'R', 'I', 'F', 'F', 0, 0, 0, 0}, false, 0, 0},
        SummaryCase{"Empty", {}, false, 0, 0},
        SummaryCase{"HeaderOnlyButATrackPromised", Header(0, 1, 480), false, 0, 0},
        SummaryCase{"TrackLongerThanTheFile",
                    Join({Header(0, 1, 480), {'M', 'T', 'r', 'k', 0, 0, 1, 0, 0, 0x90, 60}}), false, 0, 0},
        SummaryCase{"DataByteWithoutStatus", Join({Header(0, 1, 480), Track({0, 60, 100, 0, 0xFF, 0x2F, 0})}),
                    false, 0, 0},
        SummaryCase{"EndlessLengthNumber",
                    Join({Header(0, 1, 480), Track({0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x90, 60, 1})}), false, 0,
                    0},
        SummaryCase{"ZeroDivision", Join({Header(0, 1, 0), Track(Concat(kQuarterNote, kEnd))}), false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A song of n tracks, the first with a quarter note, the others empty.
Bytes ManyTracks(int tracks, int headerLength = 6, int division = 480)
{
    // Unlike Header, this writes both bytes of the track count, so 300 is stored as 1 and 44. The
    // length field takes headerLength as given.
    Bytes file = {'M',
                  'T',
                  'h',
                  'd',
                  0,
                  0,
                  0,
                  static_cast<std::uint8_t>(headerLength),
                  0,
                  1,
                  static_cast<std::uint8_t>(tracks >> 8),
                  static_cast<std::uint8_t>(tracks),
                  static_cast<std::uint8_t>(division >> 8),
                  static_cast<std::uint8_t>(division)};
    // Pads the header with zeros to the length it claims: 8 adds two bytes, 6 adds none. A
    // headerLength below 6 would cut into the fields just written.
    file.resize(file.size() + static_cast<std::size_t>(headerLength - 6));
    for (int track = 0; track < tracks; ++track) {
        // The note is in the first track alone, so length and note count are the same for every
        // number of tracks.
        const Bytes chunk = Track(track == 0 ? Concat(kQuarterNote, kEnd) : kEnd);
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}

// A file the reader accepts, and whether the synthesizer may be given it.
struct PlayableCase {
    const char* name;
    Bytes file;
    bool playable;
};

void PrintTo(const PlayableCase& c, std::ostream* os)
{
    *os << c.name;
}

class MidiPlayable : public ::testing::TestWithParam<PlayableCase> {};

TEST_P(MidiPlayable, OnlyWhatTheSynthesizerReadsIsHandedToIt)
{
    const PlayableCase& c = GetParam();
    const std::optional<CMidiSummary> summary = SummariseMidi(c.file);
    // Keeps the two questions apart: a file must be readable first, and only then is it judged
    // playable. It also guards the dereference below.
    ASSERT_TRUE(summary.has_value()) << "a whole file";
    EXPECT_EQ(SynthesizerCanPlay(*summary), c.playable);
}

// The limit is tested from both sides, 127 and 128. A count cut to one byte would turn 300 into 44
// and pass. The longer header and the frame-based division are valid MIDI, yet must be kept from
// the synthesizer.
INSTANTIATE_TEST_SUITE_P(Cases, MidiPlayable,
                         ::testing::Values(PlayableCase{"OneTrack", ManyTracks(1), true},
                                           PlayableCase{"TracksUpToTheLimit", ManyTracks(127), true},
                                           PlayableCase{"OneTrackTooMany", ManyTracks(128), false},
                                           PlayableCase{"TracksOverAByte", ManyTracks(300), false},
                                           PlayableCase{"LongerHeader", ManyTracks(1, 8), false},
                                           PlayableCase{"FramesAndTicks", ManyTracks(1, 6, 0xE728), false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SongFile, IsReadUpToItsLimitAndRefusedPastIt)
{
    const std::filesystem::path folder = MakeTemporaryFolder("zantrel-song-file");
    const std::string path = (folder / "song.mid").string();
    constexpr std::size_t kLimit = 4096;
    // The sizes sit on both sides of the limit, and the limit itself is still allowed.
    for (const std::size_t size : {std::size_t{1}, kLimit - 1, kLimit, kLimit + 1}) {
        {
            // The inner scope closes the stream, so the bytes are on disk before they are read
            // back. Truncating drops the previous round's content.
            std::ofstream file(path, std::ios::binary | std::ios::trunc);
            file << std::string(size, 'x');
        }
        const std::optional<std::vector<std::uint8_t>> bytes = ReadSongFile(path, kLimit);
        if (size <= kLimit) {
            ASSERT_TRUE(bytes.has_value()) << size;
            EXPECT_EQ(bytes->size(), size);
        } else {
            // A file one byte too long is refused as a whole, not cut to 4096 bytes.
            EXPECT_FALSE(bytes.has_value()) << size;
        }
    }
    // A missing file gives the same empty result as one that is too long.
    EXPECT_FALSE(ReadSongFile((folder / "absent.mid").string(), kLimit).has_value());
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace zantrel::test
