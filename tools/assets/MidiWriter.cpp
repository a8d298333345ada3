/*
 * Turns a song whose notes carry absolute ticks into the bytes of a MIDI file. WriteMidiFile
 * gathers each track's messages as CEvents in whatever order is handy; Chunk then sorts them,
 * replaces absolute ticks by the gaps between events and puts the track's tag and length in front.
 * Notes and tempo changes therefore need not be added in time order, but no tick may be negative.
 */
#include "MidiWriter.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace zantrel::assets {

namespace {

struct CEvent {
    std::int64_t tick;
    // Offs go before ons so that a key struck again at the moment it ends is not silenced by its
    // earlier note.
    int order; // at one tick: controllers first, then note offs, then note ons
    std::vector<std::uint8_t> bytes;
};

void PutVariable(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    // At seven bits to a byte, 32 bits need at most five. The groups are found lowest first and
    // written in reverse, with the top bit set on all but the last: 480 becomes 0x83 0x60.
    std::uint8_t bytes[5];
    int count = 0;
    do {
        bytes[count++] = static_cast<std::uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (count > 1)
        out.push_back(static_cast<std::uint8_t>(bytes[--count] | 0x80));
    out.push_back(bytes[0]);
}

void PutBig(std::vector<std::uint8_t>& out, std::uint32_t value, int size)
{
    for (int i = size - 1; i >= 0; --i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::vector<std::uint8_t> Meta(int type, const std::vector<std::uint8_t>& data)
{
    std::vector<std::uint8_t> bytes = {0xFF, static_cast<std::uint8_t>(type)};
    PutVariable(bytes, static_cast<std::uint32_t>(data.size()));
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

std::vector<std::uint8_t> Text(const std::string& text)
{
    return {text.begin(), text.end()};
}

std::vector<std::uint8_t> Chunk(std::vector<CEvent> events)
{
    // The sort is stable, so events alike in tick and order stay as they were added: a program
    // change at tick 0 still follows the part's first program and wins.
    std::stable_sort(events.begin(), events.end(), [](const CEvent& a, const CEvent& b) {
        return std::tie(a.tick, a.order) < std::tie(b.tick, b.order);
    });
    std::vector<std::uint8_t> body;
    std::int64_t now = 0;
    for (const CEvent& event : events) {
        PutVariable(body, static_cast<std::uint32_t>(event.tick - now));
        body.insert(body.end(), event.bytes.begin(), event.bytes.end());
        now = event.tick;
    }
    // The closing end-of-track event needs a gap of its own, here none.
    PutVariable(body, 0);
    const std::vector<std::uint8_t> end = Meta(0x2F, {});
    body.insert(body.end(), end.begin(), end.end());

    std::vector<std::uint8_t> chunk = {'M', 'T', 'r', 'k'};
    PutBig(chunk, static_cast<std::uint32_t>(body.size()), 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

std::uint8_t Byte(int value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0, 127));
}

} // namespace

std::vector<std::uint8_t> WriteMidiFile(const CSong& song)
{
    std::vector<std::uint8_t> file = {'M', 'T', 'h', 'd'};
    PutBig(file, 6, 4);
    PutBig(file, 1, 2);
    // One more than the parts, for the conductor track.
    PutBig(file, static_cast<std::uint32_t>(song.parts.size() + 1), 2);
    PutBig(file, kTicksPerQuarter, 2);

    std::vector<CEvent> conductor;
    conductor.push_back({0, 0, Meta(0x03, Text(song.title))});
    conductor.push_back({0, 0, Meta(0x58, {static_cast<std::uint8_t>(song.beatsPerBar), 2, 24, 8})});
    for (const CTempoChange& tempo : song.tempos) {
        // Microseconds per quarter, stored in three bytes: 100 beats a minute give 600000, written
        // 09 27 C0.
        const auto micros = static_cast<std::uint32_t>(std::lround(60e6 / tempo.beatsPerMinute));
        conductor.push_back(
            {tempo.tick, 0,
             Meta(0x51, {static_cast<std::uint8_t>(micros >> 16), static_cast<std::uint8_t>(micros >> 8),
                         static_cast<std::uint8_t>(micros)})});
    }
    std::vector<std::uint8_t> track = Chunk(conductor);
    file.insert(file.end(), track.begin(), track.end());

    for (const CPart& part : song.parts) {
        const auto channel = static_cast<std::uint8_t>(part.channel);
        std::vector<CEvent> events;
        events.push_back({0, 0, Meta(0x03, Text(part.name))});
        events.push_back({0, 0, {static_cast<std::uint8_t>(0xC0 | channel), Byte(part.program)}});
        events.push_back({0, 0, {static_cast<std::uint8_t>(0xB0 | channel), 7, Byte(part.volume)}});
        events.push_back({0, 0, {static_cast<std::uint8_t>(0xB0 | channel), 10, Byte(part.pan)}});
        events.push_back({0, 0, {static_cast<std::uint8_t>(0xB0 | channel), 91, Byte(part.reverb)}});
        for (const CPart::CProgramChange& change : part.programChanges)
            events.push_back(
                {change.tick, 0, {static_cast<std::uint8_t>(0xC0 | channel), Byte(change.program)}});
        for (const CPart::CNote& note : part.notes) {
            // A note on with velocity 0 would mean note off, hence the minimum of 1. The length
            // must be above 0, because at an equal tick the off would sort before its own on.
            events.push_back({note.tick,
                              2,
                              {static_cast<std::uint8_t>(0x90 | channel), Byte(note.key),
                               Byte(std::max(1, note.velocity))}});
            events.push_back({note.tick + note.length,
                              1,
                              {static_cast<std::uint8_t>(0x80 | channel), Byte(note.key), 64}});
        }
        track = Chunk(events);
        file.insert(file.end(), track.begin(), track.end());
    }
    return file;
}

} // namespace zantrel::assets
