/*
 * Builds six songs as CSong values for WriteMidiFile. Each song function adds its parts through a
 * CArranger, parses strings of notes and chords, and moves a running beat through an intro, the
 * verses or sections and an ending, placing the parts at that beat before stepping it on. The step
 * must match the length of the tune and of its chords, one to a bar, or sections overlap or leave
 * gaps. Ritardando and FinalChord shape the endings, and CTuneMaker composes the one tune that is
 * not written out.
 */
#include "Songs.h"

#include <algorithm>
#include <cstdint>

#include "Arranger.h"

namespace zantrel::assets {

namespace {

// General MIDI programs (numbered from 0).
enum Program : int {
    // The data byte of a program change counts from 0, so an instrument list that starts at 1
    // needs one subtracted: its 74, the flute, is 73 here.
    kPiano = 0,
    kHarpsichord = 6,
    kCelesta = 8,
    kGlockenspiel = 9,
    kMusicBox = 10,
    kVibraphone = 11,
    kMarimba = 12,
    kElectricPiano = 4,
    kNylonGuitar = 24,
    kAcousticBass = 32,
    kFretlessBass = 35,
    kCello = 42,
    kPizzicato = 45,
    kHarp = 46,
    kStrings = 48,
    kSlowStrings = 49,
    kFrenchHorn = 60,
    kOboe = 68,
    kBassoon = 70,
    kClarinet = 71,
    kFlute = 73,
    kRecorder = 74,
    kWarmPad = 89,
};

// Channels also count from 0, so this is the one General MIDI calls channel 10, where a key
// selects a drum and not a pitch.
constexpr int kDrumChannel = 9;

// Repeats a bar list n times.
std::vector<CChord> Times(const std::vector<CChord>& chords, int n)
{
    std::vector<CChord> all;
    for (int i = 0; i < n; ++i)
        all.insert(all.end(), chords.begin(), chords.end());
    return all;
}

// The first list is taken by value and extended, so the caller's lists stay unchanged and calls
// can be nested.
std::vector<CChord> Join(std::vector<CChord> a, const std::vector<CChord>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<CTuneNote> Join(std::vector<CTuneNote> a, const std::vector<CTuneNote>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A slowing down over the last bars: the tempo falls in four steps.
void Ritardando(CSong& song, const CArranger& arranger, double fromBeat, double beats, double from, double to)
{
    // The first step is already slower than from, and the last one reaches to: 76 to 58 over 6
    // beats gives 71.5, 67, 62.5 and 58, placed 1.5 beats apart. The last tempo then stays in
    // force for the closing chord.
    for (int step = 0; step < 4; ++step)
        song.tempos.push_back(
            {arranger.Tick(fromBeat + beats * step / 4.0), from + (to - from) * (step + 1) / 4.0});
}

// The closing chord, held with a fade.
void FinalChord(CArranger& arranger, int part, const CChord& chord, double beat, int transpose, int velocity,
                int bars)
{
    // The chord is struck anew in each bar, at the full velocity first and then at a half, a third
    // and so on: 56 over two bars gives 56 and 28.
    arranger.Pad(part, Times({chord}, 1), beat, transpose, velocity);
    for (int bar = 1; bar < bars; ++bar)
        arranger.Pad(part, Times({chord}, 1), beat + bar * arranger.BeatsPerBar(), transpose,
                     velocity / (bar + 1));
}

// Two bars of intro lead to five verses of 16 bars, 48 beats each. The second voice enters with
// the second verse, and the last two verses lie two semitones higher, a key the ending has to
// share.
CSong AmazingGrace()
{
    CSong song{"Amazing Grace", 3, {{0, 76}}, {}};
    CArranger a(song);
    const int tune = a.AddPart("Tune", 0, kMusicBox, 100, 64, 60);
    const int second = a.AddPart("Second voice", 1, kClarinet, 72, 80, 60);
    const int harp = a.AddPart("Harp", 2, kHarp, 80, 44, 60);
    const int pad = a.AddPart("Strings", 3, kSlowStrings, 62, 70, 80);
    const int bass = a.AddPart("Bass", 4, kAcousticBass, 88, 60, 30);

    // The closing rest is 2 beats long, not 3, so the verse fills 47 of its 48 beats and leaves
    // the last one to the pickup into the next verse.
    const auto verse = ParseTune("G4:2 B4:.5 G4:.5 | B4:2 A4:1 | G4:2 E4:1 | D4:2 D4:1 |"
                                 "G4:2 B4:.5 G4:.5 | B4:2 A4:1 | D5:5 B4:1 |"
                                 "D5:2 B4:.5 G4:.5 | B4:2 A4:1 | G4:2 E4:1 | D4:2 D4:1 |"
                                 "G4:2 B4:.5 G4:.5 | B4:2 A4:1 | G4:3 | r:2");
    const auto pickup = ParseTune("D4:1");
    const auto chords = ParseChords("G G C G G D D D7 G G7 C G G D7 G G");
    const std::vector<int> rolling = {0, 2, 4, 5, 4, 2};

    a.Pad(pad, ParseChords("G G"), 0, 0, 50);
    a.Arpeggio(harp, ParseChords("G D7"), 0, 0, 70, rolling, 0.5);
    double beat = 6;
    a.Tune(tune, pickup, beat - 1, 0, 90);
    const int programs[5] = {kMusicBox, kFlute, kOboe, kCelesta, kStrings};
    const int transposes[5] = {0, 0, 0, 2, 2};
    for (int v = 0; v < 5; ++v) {
        const int t = transposes[v];
        // One beat early, so that the pickup already sounds on the new instrument. It does not
        // matter that the pickup was added in the round before: the MIDI writer sorts by tick and
        // puts program changes ahead of notes.
        a.ChangeProgram(tune, beat - 1, programs[v]);
        a.Tune(tune, verse, beat, t + (v == 3 ? 12 : 0), v == 4 ? 68 : 92);
        // The pickup takes the key of the verse it leads into, so the one closing the third verse
        // is already two semitones up. The last verse has no pickup after it, which also keeps v +
        // 1 inside the array.
        if (v < 4)
            a.Tune(tune, pickup, beat + 47, transposes[v + 1], 88);
        if (v >= 1)
            a.Harmony(second, verse, chords, beat, t, 66);
        a.Arpeggio(harp, chords, beat, t, v == 0 ? 72 : 64, rolling, 0.5);
        if (v >= 1)
            a.Pad(pad, chords, beat, t, v == 4 ? 50 : 48);
        a.Bass(bass, chords, beat, t, 80);
        beat += 48;
    }
    // beat is now the end of the last verse, 6 + 5 * 48 = 246, so the slowing covers its final two
    // bars from beat 240 and the closing chord falls on 246.
    Ritardando(song, a, beat - 6, 6, 76, 58);
    FinalChord(a, pad, ParseChords("G")[0], beat, 2, 56, 2);
    a.Arpeggio(harp, ParseChords("G"), beat, 2, 60, {0, 2, 4, 7, -1, -1}, 0.5);
    a.Bass(bass, ParseChords("G"), beat, 2, 70);
    return song;
}

// The tune and its chords are written in C and moved to the sounding key by transposition alone.
// Each of the five verses is 16 bars of 4 beats, which gives the step of 64.
CSong OdeToJoy()
{
    CSong song{"Ode to Joy", 4, {{0, 104}}, {}};
    CArranger a(song);
    const int tune = a.AddPart("Tune", 0, kPiano, 100, 64, 50);
    const int second = a.AddPart("Second voice", 1, kClarinet, 70, 84, 50);
    const int broken = a.AddPart("Broken chords", 2, kPizzicato, 78, 40, 50);
    const int pad = a.AddPart("Strings", 3, kStrings, 58, 76, 70);
    const int bass = a.AddPart("Bass", 4, kAcousticBass, 90, 60, 30);

    const auto verse =
        ParseTune("E4:1 E4:1 F4:1 G4:1 | G4:1 F4:1 E4:1 D4:1 | C4:1 C4:1 D4:1 E4:1 | E4:1.5 D4:.5 D4:2 |"
                  "E4:1 E4:1 F4:1 G4:1 | G4:1 F4:1 E4:1 D4:1 | C4:1 C4:1 D4:1 E4:1 | D4:1.5 C4:.5 C4:2 |"
                  "D4:1 D4:1 E4:1 C4:1 | D4:1 E4:.5 F4:.5 E4:1 C4:1 | D4:1 E4:.5 F4:.5 E4:1 D4:1 |"
                  "C4:1 D4:1 G3:2 |"
                  "E4:1 E4:1 F4:1 G4:1 | G4:1 F4:1 E4:1 D4:1 | C4:1 C4:1 D4:1 E4:1 | D4:1.5 C4:.5 C4:2");
    const auto chords = ParseChords("C G7 Am G C G7 Am C G7 C G7 G C G7 Am C");
    const std::vector<int> pattern = {0, 4, 2, 4};

    // D major, then G major for the fourth time through, and D again.
    const int keys[5] = {2, 2, 2, 7, 2};
    const int programs[5] = {kPiano, kFlute, kFrenchHorn, kGlockenspiel, kStrings};
    // Added to the key for the tune and second voice only. The glockenspiel verse thus sounds 7 +
    // 12 = 19 semitones above the written notes, while the horn verse stays in the written octave.
    const int octaves[5] = {12, 12, 0, 12, 12};
    a.Pad(pad, ParseChords("C G7"), 0, 2, 46);
    a.Arpeggio(broken, ParseChords("C G7"), 0, 2, 70, pattern, 1);
    double beat = 8;
    for (int v = 0; v < 5; ++v) {
        const int t = keys[v];
        a.ChangeProgram(tune, beat, programs[v]);
        a.Tune(tune, verse, beat, t + octaves[v], v == 3 ? 84 : v == 4 ? 70 : 94);
        if (v >= 1)
            a.Harmony(second, verse, chords, beat, t + octaves[v], 62);
        a.ChangeProgram(broken, beat, v == 3 ? kMarimba : v == 4 ? kHarp : kPizzicato);
        // In both cases the pattern's length times its step is one bar of 4 beats: four notes of
        // 1, or eight of 0.5. A change to one needs a change to the other.
        a.Arpeggio(broken, chords, beat, t, 70, v >= 3 ? std::vector<int>{0, 2, 4, 2, 3, 2, 4, 2} : pattern,
                   v >= 3 ? 0.5 : 1);
        if (v != 0)
            a.Pad(pad, chords, beat, t, 46);
        a.Bass(bass, chords, beat, t, 82);
        beat += 64;
    }
    Ritardando(song, a, beat - 8, 8, 104, 70);
    FinalChord(a, pad, ParseChords("C")[0], beat, 2, 60, 2);
    a.Tune(tune, ParseTune("C5:6"), beat, 2 + 12, 80);
    a.Bass(bass, ParseChords("C"), beat, 2, 70);
    return song;
}

// The form is A A B B A B A after two bars of intro. Both halves are 16 bars of 3 beats with 16
// chords, so one step of 48 serves for all sections.
CSong MinuetInG()
{
    CSong song{"Minuet in G", 3, {{0, 112}}, {}};
    CArranger a(song);
    const int tune = a.AddPart("Tune", 0, kHarpsichord, 96, 64, 40);
    const int left = a.AddPart("Left hand", 1, kHarpsichord, 74, 54, 40);
    const int bass = a.AddPart("Bassoon", 2, kBassoon, 78, 70, 40);
    const int pad = a.AddPart("Strings", 3, kStrings, 52, 80, 70);

    const auto partA = ParseTune(
        "D5:1 G4:.5 A4:.5 B4:.5 C5:.5 | D5:1 G4:1 G4:1 | E5:1 C5:.5 D5:.5 E5:.5 F#5:.5 | G5:1 G4:1 G4:1 |"
        "C5:1 D5:.5 C5:.5 B4:.5 A4:.5 | B4:1 C5:.5 B4:.5 A4:.5 G4:.5 | F#4:1 G4:.5 A4:.5 B4:.5 G4:.5 | A4:3 |"
        "D5:1 G4:.5 A4:.5 B4:.5 C5:.5 | D5:1 G4:1 G4:1 | E5:1 C5:.5 D5:.5 E5:.5 F#5:.5 | G5:1 G4:1 G4:1 |"
        "C5:1 D5:.5 C5:.5 B4:.5 A4:.5 | B4:1 C5:.5 B4:.5 A4:.5 G4:.5 | A4:1 B4:.5 A4:.5 G4:.5 F#4:.5 | G4:3");
    const auto partB = ParseTune(
        "B5:1 G5:.5 A5:.5 B5:.5 G5:.5 | A5:1 D5:.5 E5:.5 F#5:.5 D5:.5 | G5:1 E5:.5 F#5:.5 G5:.5 D5:.5 |"
        "C#5:1 B4:.5 C#5:.5 A4:1 | A4:.5 B4:.5 C#5:.5 D5:.5 E5:.5 F#5:.5 | G5:1 F#5:1 E5:1 | F#5:1 A4:1 "
        "C#5:1 |"
        "D5:3 | D5:1 G4:.5 F#4:.5 G4:1 | E5:1 G4:.5 F#4:.5 G4:1 | D5:1 C5:1 B4:1 | A4:.5 G4:.5 F#4:.5 G4:.5 "
        "A4:1 |"
        "D4:.5 E4:.5 F#4:.5 G4:.5 A4:.5 B4:.5 | C5:1 B4:1 A4:1 | B4:.5 D5:.5 G4:1 F#4:1 | G4:3");
    const auto chordsA = ParseChords("G G C G Am G D D G G C G Am G D G");
    const auto chordsB = ParseChords("G D G A A Em A7 D G C G D7 D Am D7 G");

    a.Waltz(left, ParseChords("G D7"), 0, 0, 70);
    double beat = 6;
    // Holds pointers to the lists above, so a section must not outlive this function's locals.
    struct Section {
        const std::vector<CTuneNote>* tune;
        const std::vector<CChord>* chords;
        int program;
        int octave;
        bool strings;
    };
    const Section form[] = {
        {&partA, &chordsA, kHarpsichord, 0, false}, {&partA, &chordsA, kHarpsichord, 0, true},
        {&partB, &chordsB, kHarpsichord, 0, false}, {&partB, &chordsB, kHarpsichord, 0, true},
        {&partA, &chordsA, kFlute, 0, true},        {&partB, &chordsB, kFlute, 0, true},
        {&partA, &chordsA, kMusicBox, 12, false},
    };
    for (const Section& section : form) {
        a.ChangeProgram(tune, beat, section.program);
        a.Tune(tune, *section.tune, beat, section.octave, 90, 0.85);
        // The accompaniment changes along with the tune: harp under the flute sections,
        // harpsichord again under the others, the music box included.
        a.ChangeProgram(left, beat, section.program == kFlute ? kHarp : kHarpsichord);
        a.Waltz(left, *section.chords, beat, 0, 72);
        a.Bass(bass, *section.chords, beat, 0, 72);
        if (section.strings)
            a.Pad(pad, *section.chords, beat, 0, 44);
        beat += 48;
    }
    Ritardando(song, a, beat - 6, 6, 112, 80);
    FinalChord(a, pad, ParseChords("G")[0], beat, 0, 56, 2);
    a.Bass(bass, ParseChords("G"), beat, 0, 66);
    return song;
}

// The tempo map starts empty because each of the three rounds gets its own tempo, the first at
// tick 0. The rounds are joined by bridges of two bars, 8 beats, for the strings.
CSong FrereJacques()
{
    CSong song{"Frere Jacques", 4, {}, {}};
    CArranger a(song);
    const int voices[4] = {
        a.AddPart("First voice", 0, kMarimba, 96, 40, 50),
        a.AddPart("Second voice", 1, kVibraphone, 88, 88, 60),
        a.AddPart("Third voice", 2, kClarinet, 80, 56, 50),
        a.AddPart("Fourth voice", 3, kBassoon, 82, 72, 50),
    };
    const int bass = a.AddPart("Bass", 4, kPizzicato, 86, 64, 40);
    const int pad = a.AddPart("Strings", 5, kSlowStrings, 50, 64, 80);

    const auto major =
        ParseTune("C4:1 D4:1 E4:1 C4:1 | C4:1 D4:1 E4:1 C4:1 | E4:1 F4:1 G4:2 | E4:1 F4:1 G4:2 |"
                  "G4:.5 A4:.5 G4:.5 F4:.5 E4:1 C4:1 | G4:.5 A4:.5 G4:.5 F4:.5 E4:1 C4:1 |"
                  "C4:1 G3:1 C4:2 | C4:1 G3:1 C4:2");
    const auto minor =
        ParseTune("C4:1 D4:1 Eb4:1 C4:1 | C4:1 D4:1 Eb4:1 C4:1 | Eb4:1 F4:1 G4:2 | Eb4:1 F4:1 G4:2 |"
                  "G4:.5 Ab4:.5 G4:.5 F4:.5 Eb4:1 C4:1 | G4:.5 Ab4:.5 G4:.5 F4:.5 Eb4:1 C4:1 |"
                  "C4:1 G3:1 C4:2 | C4:1 G3:1 C4:2");
    const int octaves[4] = {12, 12, 0, -12};

    // A round: each voice comes in two bars after the one before.
    auto round = [&](const std::vector<CTuneNote>& tune, double beat, int transpose, int times,
                     const char* chord, const int(&programs)[4], int velocity) {
        for (int v = 0; v < 4; ++v) {
            a.ChangeProgram(voices[v], beat, programs[v]);
            // The tune is 8 bars long, so repeats follow one another every 32 beats, while the
            // entries are 8 beats apart. Later voices are a little softer: from 86 they go 86, 82,
            // 78, 74.
            for (int k = 0; k < times; ++k)
                a.Tune(voices[v], tune, beat + 8.0 * v + 32.0 * k, transpose + octaves[v], velocity - 4 * v);
        }
        // The fourth voice starts 6 bars after the first and ends as much later, so the
        // accompaniment needs 6 bars more than the repeats: three times through give 30 bars, or
        // 120 beats. The chord string must hold a single bar, or the accompaniment would run past
        // the beat returned.
        const int bars = 8 * times + 6;
        a.Bass(bass, Times(ParseChords(chord), bars), beat, transpose, 76);
        a.Pad(pad, Times(ParseChords(chord), bars), beat, transpose, 40);
        return beat + 4.0 * bars;
    };

    song.tempos.push_back({0, 100});
    // Written in C, the outer rounds sound in F (5 up) and the middle one in D minor (2 up). Each
    // bridge keeps the transposition of the round it follows.
    double beat = round(major, 0, 5, 3, "C", {kMarimba, kVibraphone, kClarinet, kBassoon}, 86);
    a.Pad(pad, ParseChords("C Csus4"), beat, 5, 46);
    beat += 8;
    // Set after the bridge has been stepped over, so the bridge still runs at the old tempo and
    // the new one starts with the round.
    song.tempos.push_back({a.Tick(beat), 80});
    beat = round(minor, beat, 2, 2, "Cm", {kOboe, kHarp, kStrings, kCello}, 72);
    a.Pad(pad, ParseChords("Cm G7"), beat, 2, 46);
    beat += 8;
    song.tempos.push_back({a.Tick(beat), 100});
    beat = round(major, beat, 5, 2, "C", {kFlute, kGlockenspiel, kFrenchHorn, kPizzicato}, 82);
    Ritardando(song, a, beat - 8, 8, 100, 70);
    FinalChord(a, pad, ParseChords("C")[0], beat, 5, 60, 2);
    a.Tune(voices[0], ParseTune("C4:6"), beat, 5 + 12, 80);
    return song;
}

// Three verses of 32 bars, 96 beats each, grow in scoring: the second voice and the strings join
// in the second, the cello in the third.
CSong Greensleeves()
{
    CSong song{"Greensleeves", 3, {{0, 92}}, {}};
    CArranger a(song);
    const int tune = a.AddPart("Tune", 0, kRecorder, 96, 64, 60);
    const int guitar = a.AddPart("Guitar", 1, kNylonGuitar, 90, 46, 50);
    const int second = a.AddPart("Second voice", 2, kClarinet, 64, 84, 60);
    const int pad = a.AddPart("Strings", 3, kStrings, 54, 76, 80);
    const int bass = a.AddPart("Cello", 4, kCello, 70, 58, 50);

    const auto verse = ParseTune(
        "C5:2 D5:1 | E5:1.5 F5:.5 E5:1 | D5:2 B4:1 | G4:1.5 A4:.5 B4:1 | C5:2 A4:1 | A4:1.5 G#4:.5 A4:1 |"
        "B4:2 G#4:1 | E4:2 A4:1 | C5:2 D5:1 | E5:1.5 F5:.5 E5:1 | D5:2 B4:1 | G4:1.5 A4:.5 B4:1 |"
        "C5:1.5 B4:.5 A4:1 | G#4:1.5 F#4:.5 G#4:1 | A4:3 | r:3 |"
        "G5:3 | G5:1.5 F#5:.5 E5:1 | D5:2 B4:1 | G4:1.5 A4:.5 B4:1 | C5:2 A4:1 | A4:1.5 G#4:.5 A4:1 |"
        "B4:2 G#4:1 | E4:3 | G5:3 | G5:1.5 F#5:.5 E5:1 | D5:2 B4:1 | G4:1.5 A4:.5 B4:1 |"
        "C5:1.5 B4:.5 A4:1 | G#4:1.5 F#4:.5 G#4:1 | A4:3 | r:2");
    const auto pickup = ParseTune("A4:1");
    const auto chords = ParseChords("Am C G Em Am Am E E Am C G Em Am E Am Am "
                                    "C C G Em Am Am E E C C G Em Am E Am Am");
    const std::vector<int> fingers = {0, 2, 4, 5, 4, 2};

    a.Arpeggio(guitar, ParseChords("Am E"), 0, 0, 76, fingers, 0.5, 45);
    double beat = 6;
    a.Tune(tune, pickup, beat - 1, 0, 86);
    const int programs[3] = {kRecorder, kFlute, kOboe};
    for (int v = 0; v < 3; ++v) {
        a.ChangeProgram(tune, beat - 1, programs[v]);
        a.Tune(tune, verse, beat, 0, 92);
        // The verse ends on a rest of 2 beats and so lasts 95, which puts the pickup on the last
        // beat of the bar. No verse follows the third, so it gets none.
        if (v < 2)
            a.Tune(tune, pickup, beat + 95, 0, 86);
        if (v >= 1)
            a.Harmony(second, verse, chords, beat, 0, 60);
        a.ChangeProgram(guitar, beat, v == 2 ? kHarp : kNylonGuitar);
        a.Arpeggio(guitar, chords, beat, 0, 76, fingers, 0.5, 45);
        if (v >= 1)
            a.Pad(pad, chords, beat, 0, 44);
        if (v == 2)
            a.Bass(bass, chords, beat, 0, 66);
        beat += 96;
    }
    Ritardando(song, a, beat - 6, 6, 92, 66);
    // A major closes a song in A minor, so the final chord has C sharp where the verses have C.
    FinalChord(a, pad, ParseChords("A")[0], beat, 0, 54, 2);
    a.Arpeggio(guitar, ParseChords("A"), beat, 0, 66, {0, 2, 4, 5, 7, -1}, 0.5, 45);
    return song;
}

// A tune of our own, made bar by bar: each bar's rhythm comes from a few
// motifs, its strong beats from the chord and the notes between by steps.
class CTuneMaker {
  public:
    // The notes depend on the seed and on all earlier calls, since both m_state and m_degree carry
    // over from phrase to phrase. The same seed and calls give the same tune; adding, dropping or
    // moving a Phrase call can change every phrase made after it.
    explicit CTuneMaker(std::uint32_t seed) : m_state(seed) {}

    // Makes one bar for each chord. The entries of motifs are row numbers of kRhythms, 0 to 6,
    // used in turn and started over when there are more bars than motifs, so the list must not be
    // empty for a phrase of several bars.
    std::vector<CTuneNote> Phrase(const std::vector<CChord>& chords, const std::vector<int>& motifs,
                                  bool cadence)
    {
        // Each row adds up to 4 beats, one bar; a new row must too, or the tune slips against its
        // chords. The last bar ignores motifs: row 6, one long note, with a cadence, otherwise row
        // 5.
        static const std::vector<std::vector<double>> kRhythms = {
            {1, .5, .5, 1, 1}, {.5, .5, 1, 2}, {1.5, .5, 1, 1}, {2, 1, 1}, {1, 1, 1, .5, .5}, {3, 1}, {4},
        };
        std::vector<CTuneNote> tune;
        for (std::size_t bar = 0; bar < chords.size(); ++bar) {
            const bool last = bar + 1 == chords.size();
            const std::vector<double>& rhythm =
                kRhythms[static_cast<std::size_t>(last ? (cadence ? 6 : 5) : motifs[bar % motifs.size()])];
            double at = 0;
            for (std::size_t n = 0; n < rhythm.size(); ++n) {
                // The comparison is exact because all lengths are multiples of 0.5, which a double
                // holds without rounding. In a bar of 1.5, .5, 1, 1 the first and third notes are
                // strong.
                const bool strong = at == 0 || at == 2;
                if (strong) {
                    // A chord tone a little way off, so that the tune moves.
                    static const int kLeaps[6] = {-3, -2, -1, 1, 2, 3};
                    // The current degree is passed as the one to avoid, so that the search does
                    // not land on the same note again.
                    m_degree = NearestChordDegree(chords[bar], m_degree + kLeaps[Draw(6)], m_degree);
                } else {
                    m_degree += Step();
                }
                // A cadence ends on the chord's root. Passing -1 rules nothing out, as candidates
                // start at 2. For a closing F chord the result is F5, the only F within the range.
                if (last && n == 0 && cadence)
                    m_degree = NearestChordDegree(chords[bar], m_degree, -1, true);
                // When no chord tone is found, the search returns its starting degree, which may
                // be out of range. KeyOf uses the degree for an index, so it must not be negative.
                m_degree = std::clamp(m_degree, 2, 11);
                tune.push_back({KeyOf(m_degree), rhythm[n]});
                at += rhythm[n];
            }
        }
        return tune;
    }

  private:
    // F major from F4 upward, by scale degree.
    static int KeyOf(int degree)
    {
        // Semitones above F. Degree 9 is two steps into the second octave: 65 + 4 + 12 = 81, or
        // A5. The range of 2 to 11 used here runs from A4 to C6.
        static const int kScale[7] = {0, 2, 4, 5, 7, 9, 11};
        return 65 + kScale[degree % 7] + 12 * (degree / 7);
    }
    static bool InChord(const CChord& chord, int key, bool rootOnly)
    {
        // Compared modulo 12, so a chord tone counts in any octave.
        for (int interval : chord.intervals)
            if ((chord.root + interval) % 12 == key % 12 && (!rootOnly || interval == 0))
                return true;
        return false;
    }
    // The degree of the chord tone nearest the one given, other than avoid.
    static int NearestChordDegree(const CChord& chord, int degree, int avoid, bool rootOnly = false)
    {
        // Searches outward and tries the lower side first, so it wins a tie: from degree 7 (F5) in
        // a C chord, both E5 and G5 are one step away and E5 is returned.
        for (int distance = 0; distance < 7; ++distance)
            for (int candidate : {degree - distance, degree + distance})
                if (candidate >= 2 && candidate <= 11 && candidate != avoid &&
                    InChord(chord, KeyOf(candidate), rootOnly))
                    return candidate;
        return degree;
    }
    int Step()
    {
        const int size = Draw(10) < 7 ? 1 : 2;
        int direction = Draw(2) == 0 ? -1 : 1;
        // A step that would leave 2 to 11 is turned round. The range is wide enough for the turned
        // step to fit: from 10, two up becomes two down, to 8.
        if (m_degree + direction * size < 2 || m_degree + direction * size > 11)
            direction = -direction;
        return direction * size;
    }
    int Draw(int n)
    {
        // Unsigned arithmetic wraps modulo 2^32, which the generator relies on. The top 8 bits are
        // used because the low bits of such a generator repeat in short cycles; n must therefore
        // be from 1 to 256.
        m_state = m_state * 1664525u + 1013904223u;
        return static_cast<int>((m_state >> 24) % static_cast<std::uint32_t>(n));
    }

    std::uint32_t m_state;
    int m_degree = 7; // F5
};

CSong TileGarden()
{
    CSong song{"Tile Garden", 4, {{0, 92}}, {}};
    CArranger a(song);
    const int lead = a.AddPart("Lead", 0, kElectricPiano, 96, 64, 60);
    const int keys = a.AddPart("Keys", 1, kHarp, 70, 44, 60);
    const int pad = a.AddPart("Pad", 2, kWarmPad, 60, 80, 90);
    const int bass = a.AddPart("Bass", 3, kFretlessBass, 90, 62, 30);
    const int drums = a.AddPart("Drums", kDrumChannel, 0, 70, 64, 40);

    const auto phraseA = ParseChords("Bb C F Dm Bb C F C");
    const auto phraseA2 = ParseChords("Bb C F Dm Gm C F F");
    const auto phraseB = ParseChords("Dm Bb F C Dm Bb Gm C");
    CTuneMaker maker(20261223);
    // All three phrases draw on the same maker, so their order is part of the tune. Only A2 ends
    // with a cadence, and its notes are reused as they are after B.
    const auto tuneA = maker.Phrase(phraseA, {0, 2, 1, 3}, false);
    const auto tuneA2 = maker.Phrase(phraseA2, {0, 2, 4, 3}, true);
    const auto tuneB = maker.Phrase(phraseB, {4, 1, 2, 5}, false);
    // Four phrases of 8 bars make 32 bars, the 128 beats stepped below. The chords and the tune
    // must be joined in the same order, or the harmony no longer fits.
    const auto form = Join(Join(phraseA, phraseA2), Join(phraseB, phraseA2));
    const auto tune = Join(Join(tuneA, tuneA2), Join(tuneB, tuneA2));
    const std::vector<int> ripple = {0, 2, 4, 2, 5, 4, 2, 4};

    const int t = 0; // the chords are written in the song's key
    a.Pad(pad, ParseChords("Bb C F F"), 0, t, 50);
    a.Arpeggio(keys, ParseChords("Bb C F F"), 0, t, 64, ripple, 0.5);
    double beat = 16;
    for (int round = 0; round < 2; ++round) {
        a.ChangeProgram(lead, beat, round == 0 ? kElectricPiano : kVibraphone);
        a.Tune(lead, tune, beat, 0, 90, 0.9);
        a.Arpeggio(keys, form, beat, t, 62, ripple, 0.5);
        a.Pad(pad, form, beat, t, 46);
        a.Bass(bass, form, beat, t, 84);
        // The second time through adds a harmony, on the same part as the arpeggios, and drums for
        // 32 bars, the length of the form.
        if (round == 1) {
            a.Harmony(keys, tune, form, beat, 0, 56);
            a.Drums(drums, 32, beat, 62);
        }
        beat += 128;
        // A bridge of four bars without the lead separates the two rounds; nothing follows the
        // second but the ending.
        if (round == 0) {
            a.Pad(pad, ParseChords("Dm Bb Gm C"), beat, t, 52);
            a.Arpeggio(keys, ParseChords("Dm Bb Gm C"), beat, t, 60, ripple, 0.5);
            a.Bass(bass, ParseChords("Dm Bb Gm C"), beat, t, 78);
            beat += 16;
        }
    }
    a.Pad(pad, ParseChords("Bb C"), beat, t, 50);
    a.Arpeggio(keys, ParseChords("Bb C F"), beat, t, 58, ripple, 0.5);
    // Slows over 12 beats in steps of 3, so the last tempo, 68, starts one beat into the closing
    // chord, which begins at beat + 8.
    Ritardando(song, a, beat, 12, 92, 68);
    FinalChord(a, pad, ParseChords("F")[0], beat + 8, t, 56, 2);
    a.Tune(lead, ParseTune("F5:8"), beat + 8, 0, 76);
    a.Bass(bass, ParseChords("F"), beat + 8, t, 70);
    return song;
}

} // namespace

// Each call builds all the songs again, with equal results, as the composed tune starts from a
// fixed seed.
std::vector<CNamedSong> GameSongs()
{
    return {
        {"amazing-grace.mid", AmazingGrace()}, {"frere-jacques.mid", FrereJacques()},
        {"greensleeves.mid", Greensleeves()},  {"minuet-in-g.mid", MinuetInG()},
        {"ode-to-joy.mid", OdeToJoy()},        {"tile-garden.mid", TileGarden()},
    };
}

} // namespace zantrel::assets
