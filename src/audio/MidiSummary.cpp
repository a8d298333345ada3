/*
 * Reads a Standard MIDI File from memory and works out its track count, note count and playing
 * time without playing it. SummariseMidi checks the header, then hands the bytes of one track
 * after another to ScanTrack. Each track gets its own end tick and note count, but all share one
 * map of tempo changes, so the time can be worked out only after the last track is read.
 * ReadSongFile supplies bytes from disk, and SynthesizerCanPlay judges a finished summary.
 */
#include "MidiSummary.h"

#include <algorithm>
#include <fstream>
#include <map>

namespace zantrel {

namespace {

constexpr std::uint32_t kDefaultMicrosPerQuarter = 500000; // 120 beats a minute

// A cursor over the bytes that fails instead of reading past the end.
class CReader {
  public:
    // Keeps a view, not a copy: the bytes must outlive the reader.
    explicit CReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    bool AtEnd() const { return m_pos >= m_bytes.size(); }
    std::size_t Left() const { return m_bytes.size() - m_pos; }
    bool Byte(std::uint8_t& value)
    {
        if (AtEnd())
            return false;
        value = m_bytes[m_pos++];
        return true;
    }
    bool Big(int size, std::uint32_t& value)
    {
        // Most significant byte first: 01 E0 gives 1 * 256 + 224 = 480. More than four bytes would
        // push the first ones out of the 32 bits.
        value = 0;
        for (int i = 0; i < size; ++i) {
            std::uint8_t b = 0;
            if (!Byte(b))
                return false;
            value = value << 8 | b;
        }
        return true;
    }
    // A variable-length quantity: at most four bytes of seven bits.
    bool Variable(std::uint32_t& value)
    {
        // The high bit of a byte says that another follows: 81 48 gives 1 * 128 + 72 = 200. A
        // fourth byte that still has it set is a failure.
        value = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t b = 0;
            if (!Byte(b))
                return false;
            value = value << 7 | (b & 0x7F);
            if ((b & 0x80) == 0)
                return true;
        }
        return false;
    }
    bool Skip(std::size_t count)
    {
        if (count > Left())
            return false;
        m_pos += count;
        return true;
    }
    std::span<const std::uint8_t> Take(std::size_t count)
    {
        // Makes no check of its own, so callers compare the count with Left() first; subspan past
        // the end is undefined.
        std::span<const std::uint8_t> part = m_bytes.subspan(m_pos, count);
        m_pos += count;
        return part;
    }
    bool Tag(const char (&tag)[5])
    {
        // The array's fifth character is the terminating zero and is not compared. The position
        // moves only on a match, so after a mismatch the caller can still read the same four
        // bytes.
        if (Left() < 4 || !std::equal(tag, tag + 4, m_bytes.begin() + static_cast<std::ptrdiff_t>(m_pos)))
            return false;
        m_pos += 4;
        return true;
    }

  private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_pos = 0;
};

struct CTrackScan {
    std::uint64_t endTick = 0;
    int notes = 0;
};

// Walks one track's events, noting tempo changes by tick.
bool ScanTrack(std::span<const std::uint8_t> data, CTrackScan& scan,
               std::map<std::uint64_t, std::uint32_t>& tempos)
{
    CReader in(data);
    std::uint64_t tick = 0;
    // Zero means that no status is in force; a real one has its high bit set.
    std::uint8_t running = 0;
    while (!in.AtEnd()) {
        std::uint32_t delta = 0;
        std::uint8_t status = 0;
        if (!in.Variable(delta) || !in.Byte(status))
            return false;
        // Deltas count from the event before, so the sum is the time since the track's start.
        tick += delta;
        if (status == 0xFF) {
            std::uint8_t type = 0;
            std::uint32_t length = 0;
            if (!in.Byte(type) || !in.Variable(length) || length > in.Left())
                return false;
            std::span<const std::uint8_t> body = in.Take(length);
            // Microseconds a quarter note, high byte first: 07 A1 20 is 500000. A second change at
            // the same tick replaces the first, even one from another track.
            if (type == 0x51 && length == 3)
                tempos[tick] = static_cast<std::uint32_t>(body[0] << 16 | body[1] << 8 | body[2]);
            scan.endTick = tick;
            // Bytes after the end-of-track event are ignored. A track that simply runs out after a
            // whole event is accepted too.
            if (type == 0x2F)
                return true;
            continue;
        }
        if (status == 0xF0 || status == 0xF7) {
            std::uint32_t length = 0;
            if (!in.Variable(length) || !in.Skip(length))
                return false;
            // A data byte straight after a system exclusive event has no status to lean on and
            // fails the track.
            running = 0;
            scan.endTick = tick;
            continue;
        }
        // Running status: a byte below 0x80 where a status is expected is already the first data
        // byte of another event with the last status.
        std::uint8_t first = status;
        if (status < 0x80) {
            if (running == 0)
                return false;
            status = running;
        } else {
            running = status;
            if (!in.Byte(first))
                return false;
        }
        // The low four bits are the channel, which does not matter here. Program change (0xC0) and
        // channel pressure (0xD0) carry one data byte, so second stays zero for them.
        const std::uint8_t kind = status & 0xF0;
        std::uint8_t second = 0;
        if (kind != 0xC0 && kind != 0xD0 && !in.Byte(second))
            return false;
        if ((first | second) & 0x80)
            return false;
        // A note-on with velocity zero is a note-off by convention.
        if (kind == 0x90 && second > 0)
            ++scan.notes;
        scan.endTick = tick;
    }
    return true;
}

} // namespace

std::optional<CMidiSummary> SummariseMidi(std::span<const std::uint8_t> bytes)
{
    CReader in(bytes);
    std::uint32_t headerLength = 0, format = 0, tracks = 0, division = 0;
    // The order matters: the length is known to be at least 6 before 6 is taken from it, and a
    // longer header has its extra bytes skipped. A zero division is refused because the time is
    // divided by it below.
    if (!in.Tag("MThd") || !in.Big(4, headerLength) || headerLength < 6 || !in.Big(2, format) ||
        !in.Big(2, tracks) || !in.Big(2, division) || !in.Skip(headerLength - 6) || format > 2 ||
        division == 0)
        return std::nullopt;

    CMidiSummary summary;
    summary.headerLength = static_cast<int>(headerLength);
    summary.format = static_cast<int>(format);
    summary.framesTiming = (division & 0x8000) != 0;
    std::map<std::uint64_t, std::uint32_t> tempos;
    std::uint64_t endTick = 0;
    // Bytes after the last promised track are never looked at.
    while (!in.AtEnd() && summary.tracks < static_cast<int>(tracks)) {
        const bool isTrack = in.Tag("MTrk");
        std::uint32_t length = 0;
        // Tag did not move on a mismatch, so the unknown chunk's name is stepped over here; its
        // length then follows as a track's does.
        if (!isTrack && !in.Skip(4))
            return std::nullopt;
        if (!in.Big(4, length) || length > in.Left())
            return std::nullopt;
        std::span<const std::uint8_t> data = in.Take(length);
        if (!isTrack)
            continue; // a chunk of a kind we do not know
        CTrackScan scan;
        if (!ScanTrack(data, scan, tempos))
            return std::nullopt;
        // Tracks sound together, so the song lasts as long as the longest one, not as their sum.
        endTick = std::max(endTick, scan.endTick);
        summary.notes += scan.notes;
        ++summary.tracks;
    }
    if (summary.tracks != static_cast<int>(tracks))
        return std::nullopt;

    if (summary.framesTiming) {
        // Frames a second and ticks a frame; -29 stands for 29.97.
        const int frames = -static_cast<std::int8_t>(division >> 8);
        const double fps = frames == 29 ? 29.97 : frames;
        const int ticksPerFrame = static_cast<int>(division & 0xFF);
        if (fps <= 0 || ticksPerFrame == 0)
            return std::nullopt;
        // Tempo changes play no part here. Division E7 28 is 25 frames of 40 ticks, so 5000 ticks
        // last 5 seconds.
        summary.seconds = static_cast<double>(endTick) / (fps * ticksPerFrame);
        return summary;
    }
    double seconds = 0.0;
    std::uint64_t tick = 0;
    std::uint32_t micros = kDefaultMicrosPerQuarter;
    // The map is ordered by tick, and each stretch is counted at the tempo before the change. With
    // division 480, a change to 250000 at tick 960 and the end at 1920, that is 1.0 + 0.5 = 1.5
    // seconds.
    for (auto [at, tempo] : tempos) {
        // A change at or after the last event cannot alter the length, nor can those behind it.
        if (at >= endTick)
            break;
        seconds += static_cast<double>(at - tick) * micros / 1e6 / division;
        tick = at;
        micros = tempo;
    }
    seconds += static_cast<double>(endTick - tick) * micros / 1e6 / division;
    summary.seconds = seconds;
    return summary;
}

bool SynthesizerCanPlay(const CMidiSummary& summary)
{
    return summary.tracks <= kMaxSynthesizerTracks && summary.headerLength == 6 && !summary.framesTiming;
}

std::optional<std::vector<std::uint8_t>> ReadSongFile(const std::string& path, std::size_t limit)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    // tellg answers -1 on failure, which the sign test catches before the cast would make it huge.
    if (size <= 0 || static_cast<std::uintmax_t>(size) > limit)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), size))
        return std::nullopt;
    return bytes;
}

} // namespace zantrel
