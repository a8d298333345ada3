/*
 * Turns written tunes and chord names into timed notes in the parts of a song. The two parsers
 * read text into notes and chords; the pattern methods walk these, keeping a running beat, and
 * place every note through Note, which converts beats to ticks and varies the velocity. Parts are
 * named by the index AddPart returns, so a part has to exist before anything is laid into it. The
 * variation state is shared by all parts, so adding or reordering notes changes the velocities of
 * those placed afterwards.
 */
#include "Arranger.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace zantrel::assets {

namespace {

// Semitones above C. Letters are case-sensitive, and an unknown one throws.
int PitchClass(char letter)
{
    switch (letter) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    default: throw std::invalid_argument(std::string("bad note letter ") + letter);
    }
}

// The words are views into the text, so the text must outlive them. A '|' counts as a blank: bar
// lines can be written for the reader but are not checked against the lengths.
std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = text.find_first_not_of(" \n\t|", pos);
        if (start == std::string_view::npos)
            break;
        const std::size_t end = text.find_first_of(" \n\t|", start);
        words.push_back(text.substr(start, end - start));
        // At the last word end is npos; substr above has already cut the length to what is left,
        // and this ends the loop.
        pos = end == std::string_view::npos ? text.size() : end;
    }
    return words;
}

} // namespace

std::vector<CTuneNote> ParseTune(std::string_view text)
{
    std::vector<CTuneNote> tune;
    for (std::string_view word : Words(text)) {
        const std::size_t colon = word.find(':');
        if (colon == std::string_view::npos)
            throw std::invalid_argument("note without a length: " + std::string(word));
        const double beats = std::stod(std::string(word.substr(colon + 1)));
        std::string_view name = word.substr(0, colon);
        // Tested before PitchClass, which would throw on 'r'.
        if (name == "r") {
            tune.push_back({-1, beats});
            continue;
        }
        int key = PitchClass(name[0]);
        std::size_t at = 1;
        // Accidentals add up and may cross the octave: "Cb4" is one below C4, key 59.
        for (; at < name.size() && (name[at] == '#' || name[at] == 'b'); ++at)
            key += name[at] == '#' ? 1 : -1;
        const int octave = std::stoi(std::string(name.substr(at)));
        // Octave -1 starts at key 0, so C4 is 0 + 12 * 5 = 60 and "Bb3" is 10 + 48 = 58.
        tune.push_back({key + 12 * (octave + 1), beats});
    }
    return tune;
}

std::vector<CChord> ParseChords(std::string_view text)
{
    std::vector<CChord> chords;
    for (std::string_view word : Words(text)) {
        CChord chord{PitchClass(word[0]), {}};
        std::size_t at = 1;
        // A flat adds 11 instead of taking 1 away, which keeps the root within 0 to 11: "Bb" gives
        // (11 + 11) % 12 = 10. One accidental is read; a second falls into the kind and is
        // rejected.
        if (at < word.size() && (word[at] == '#' || word[at] == 'b'))
            chord.root = (chord.root + (word[at++] == '#' ? 1 : 11)) % 12;
        const std::string_view kind = word.substr(at);
        if (kind == "")
            chord.intervals = {0, 4, 7};
        else if (kind == "m")
            chord.intervals = {0, 3, 7};
        else if (kind == "7")
            chord.intervals = {0, 4, 7, 10};
        else if (kind == "m7")
            chord.intervals = {0, 3, 7, 10};
        else if (kind == "maj7")
            chord.intervals = {0, 4, 7, 11};
        else if (kind == "sus4")
            chord.intervals = {0, 5, 7};
        else if (kind == "add9")
            chord.intervals = {0, 4, 7, 14};
        else
            throw std::invalid_argument("bad chord " + std::string(word));
        chords.push_back(chord);
    }
    return chords;
}

// The index stays valid because this class only appends parts.
int CArranger::AddPart(const char* name, int channel, int program, int volume, int pan, int reverb)
{
    CPart part;
    part.name = name;
    part.channel = channel;
    part.program = program;
    part.volume = volume;
    part.pan = pan;
    part.reverb = reverb;
    m_song.parts.push_back(part);
    return static_cast<int>(m_song.parts.size()) - 1;
}

void CArranger::ChangeProgram(int part, double beat, int program)
{
    m_song.parts[static_cast<std::size_t>(part)].programChanges.push_back({Tick(beat), program});
}

std::int64_t CArranger::Tick(double beat) const
{
    return std::llround(beat * kTicksPerQuarter);
}

// Steps a linear congruential generator, whose unsigned overflow wraps by definition, and shifts
// the velocity by -4 to +4. The higher bits are used because the low ones repeat quickly. Nothing
// clamps the sum: since Tune adds up to 6 more, its velocity must be at most 117 to stay within
// MIDI's 127.
int CArranger::Vary(int velocity)
{
    m_variation = m_variation * 1103515245u + 12345u;
    return velocity + static_cast<int>((m_variation >> 16) % 9) - 4;
}

void CArranger::Note(int part, double beat, double beats, int key, int velocity)
{
    const std::int64_t start = Tick(beat);
    // The end is rounded as a position of its own, so a note's end and another's start on the same
    // beat get the same tick. Very short notes are stretched to 10 ticks.
    const std::int64_t length = std::max<std::int64_t>(Tick(beat + beats) - start, 10);
    m_song.parts[static_cast<std::size_t>(part)].notes.push_back({start, length, key, Vary(velocity)});
}

double CArranger::Tune(int part, const std::vector<CTuneNote>& tune, double beat, int transpose, int velocity,
                       double legato)
{
    // Bars are counted from the song's beat 0, not from where the tune starts, so a tune entering
    // in mid-bar still leans on the song's downbeats.
    for (const CTuneNote& note : tune) {
        if (note.key >= 0) {
            // The first beat of a bar leans a little.
            const bool downbeat = std::fmod(beat, BeatsPerBar()) < 0.01;
            Note(part, beat, note.beats * legato, note.key + transpose, velocity + (downbeat ? 6 : 0));
        }
        // Advances by the written length, rests included; legato shortens just the sound. The
        // final beat lets the next tune follow on.
        beat += note.beats;
    }
    return beat;
}

std::vector<int> CArranger::ChordKeys(const CChord& chord, int transpose, int around)
{
    // Every tone of the chord within an octave and a half around the key.
    std::vector<int> keys;
    for (int octave = 0; octave < 11; ++octave)
        for (int interval : chord.intervals) {
            // Adding 120 keeps the remainder positive for downward transpositions. Root 9,
            // transposed by -2, with interval 3 gives 130 % 12 = 10, which is key 58 in octave 4.
            // An added ninth, 14, folds to 2.
            const int key = 12 * octave + (chord.root + transpose + interval % 12 + 120) % 12;
            if (std::abs(key - around) <= 9)
                keys.push_back(key);
        }
    std::sort(keys.begin(), keys.end());
    // unique drops neighbours only, so the sort has to come first. Duplicates arise if a chord
    // holds two intervals an octave apart, such as 2 and 14.
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

void CArranger::Harmony(int part, const std::vector<CTuneNote>& tune, const std::vector<CChord>& chords,
                        double beat, int transpose, int velocity)
{
    for (const CTuneNote& note : tune) {
        // Counts bars from the song's beat 0, so chords[0] belongs to the song's first bar,
        // whereas Pad and Bass start chords[0] at the beat given. Notes beyond the last chord get
        // no harmony.
        const auto bar = static_cast<std::size_t>(beat / BeatsPerBar());
        if (note.key >= 0 && note.beats >= 1.0 && bar < chords.size()) {
            const int melody = note.key + transpose;
            int best = -1;
            // Searching around melody - 7 covers melody - 16 to melody + 2. For melody 67 over C
            // major the candidates at or below 64 are 52, 55, 60 and 64, and 64 is taken.
            for (int key : ChordKeys(chords[bar], transpose, melody - 7))
                if (key <= melody - 3)
                    best = std::max(best, key);
            if (best > 0)
                Note(part, beat, note.beats * 0.9, best, velocity);
        }
        beat += note.beats;
    }
}

void CArranger::Pad(int part, const std::vector<CChord>& chords, double beat, int transpose, int velocity,
                    int around)
{
    for (const CChord& chord : chords) {
        std::vector<int> keys = ChordKeys(chord, transpose, around);
        // Three or four tones nearest the centre.
        std::sort(keys.begin(), keys.end(),
                  [around](int a, int b) { return std::abs(a - around) < std::abs(b - around); });
        // Taking the minimum means resize never pads with key 0. For C major around 60 the
        // candidates 52, 55, 60, 64 and 67 shrink to 60, 64 and 55, one of each tone.
        keys.resize(std::min<std::size_t>(keys.size(), chord.intervals.size()));
        for (int key : keys)
            Note(part, beat, BeatsPerBar() * 0.98, key, velocity);
        beat += BeatsPerBar();
    }
}

void CArranger::Arpeggio(int part, const std::vector<CChord>& chords, double beat, int transpose,
                         int velocity, const std::vector<int>& steps, double stepBeats, int bassKey)
{
    for (const CChord& chord : chords) {
        // The chord's tones upward from the root nearest the bass key.
        const int root = bassKey + ((chord.root + transpose - bassKey) % 12 + 12) % 12;
        std::vector<int> tones;
        for (int octave = 0; octave < 3; ++octave)
            for (int interval : chord.intervals)
                tones.push_back(root + 12 * octave + interval % 12);
        // Steps count upward in pitch, so a folded ninth has to move below the third: add9 becomes
        // 0, 2, 4, 7.
        std::sort(tones.begin(), tones.end());
        double at = beat;
        // The small margin stops rounding in the summed steps from adding a note on the next bar
        // line. stepBeats must be positive, or the loop would not end, and steps must not be
        // empty. The pattern restarts in every bar.
        for (std::size_t i = 0; at < beat + BeatsPerBar() - 0.001; ++i, at += stepBeats) {
            const int step = steps[i % steps.size()];
            // A negative step is a silence. Lasting 1.8 steps, a note rings on into the next one;
            // step numbers past the top tone wrap to the bottom.
            if (step >= 0)
                Note(part, at, stepBeats * 1.8, tones[static_cast<std::size_t>(step) % tones.size()],
                     velocity - (i == 0 ? 0 : 8));
        }
        beat += BeatsPerBar();
    }
}

void CArranger::Bass(int part, const std::vector<CChord>& chords, double beat, int transpose, int velocity,
                     int bassKey)
{
    for (const CChord& chord : chords) {
        // The second remainder repairs a negative first one, so the root lies 0 to 11 above
        // bassKey: for G over 36, -29 % 12 is -5, then 7, giving 43.
        const int root = bassKey + ((chord.root + transpose - bassKey) % 12 + 12) % 12;
        if (BeatsPerBar() % 2 == 0) {
            Note(part, beat, BeatsPerBar() / 2.0 * 0.9, root, velocity);
            // A fifth more than 14 above bassKey drops an octave: over 36, root 47 takes 42
            // instead of 54, while root 43 keeps 50.
            Note(part, beat + BeatsPerBar() / 2.0, BeatsPerBar() / 2.0 * 0.9,
                 root + 7 - (root + 7 > bassKey + 14 ? 12 : 0), velocity - 10);
        } else {
            Note(part, beat, BeatsPerBar() * 0.9, root, velocity);
        }
        beat += BeatsPerBar();
    }
}

void CArranger::Waltz(int part, const std::vector<CChord>& chords, double beat, int transpose, int velocity)
{
    for (const CChord& chord : chords) {
        const int root = 40 + ((chord.root + transpose - 40) % 12 + 12) % 12;
        Note(part, beat, 0.9, root, velocity);
        // The range 56 to 67 spans exactly twelve keys, so every chord tone sounds once, above the
        // bass, which reaches 51 at most.
        for (int k = 1; k < BeatsPerBar(); ++k)
            for (int key : ChordKeys(chord, transpose, 62))
                if (key >= 56 && key <= 67)
                    Note(part, beat + k, 0.6, key, velocity - 18);
        beat += BeatsPerBar();
    }
}

void CArranger::Drums(int part, int bars, double beat, int velocity)
{
    // General MIDI percussion key numbers.
    constexpr int kKick = 36, kSideStick = 37, kClosedHat = 42, kPedalHat = 44;
    for (int bar = 0; bar < bars; ++bar) {
        for (int eighth = 0; eighth < BeatsPerBar() * 2; ++eighth) {
            const double at = beat + eighth * 0.5;
            Note(part, at, 0.25, eighth % 2 == 0 ? kClosedHat : kPedalHat,
                 velocity - (eighth % 2 == 0 ? 10 : 22));
        }
        Note(part, beat, 0.5, kKick, velocity);
        // The extra kick on the half beat and the side stick on two and four fit four beats; other
        // metres keep the single kick on one.
        if (BeatsPerBar() == 4) {
            Note(part, beat + 2.5, 0.5, kKick, velocity - 14);
            Note(part, beat + 1, 0.5, kSideStick, velocity - 12);
            Note(part, beat + 3, 0.5, kSideStick, velocity - 12);
        }
        beat += BeatsPerBar();
    }
}

} // namespace zantrel::assets
