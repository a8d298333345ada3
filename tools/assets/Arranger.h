#pragma once

#include <string_view>
#include <vector>

#include "MidiWriter.h"

namespace zantrel::assets {

// A note of a written-out tune: a key (-1 for a rest) and a length in quarters.
struct CTuneNote {
    int key;
    double beats;
};

// "D4:1 G4:2 B4:.5 r:1": note names with their octave (middle C is C4) and
// lengths in quarters; '#' and 'b' raise and lower.
std::vector<CTuneNote> ParseTune(std::string_view text);

// A chord by name: "G", "Em", "D7", "Bb", "F#m", "Gmaj7", "Asus4".
struct CChord {
    int root; // 0 = C
    std::vector<int> intervals;
};
// One chord per bar, separated by blanks.
std::vector<CChord> ParseChords(std::string_view text);

// Lays tunes, chords and accompaniment patterns out as notes of a song, beat by
// beat. Velocities vary a little, the same way every run.
class CArranger {
  public:
    explicit CArranger(CSong& song) : m_song(song) {}

    int AddPart(const char* name, int channel, int program, int volume, int pan, int reverb = 50);
    void ChangeProgram(int part, double beat, int program);

    // The tune from the beat given; returns the beat after its last note.
    double Tune(int part, const std::vector<CTuneNote>& tune, double beat, int transpose, int velocity,
                double legato = 0.92);
    // Under every tune note of a beat or longer, the nearest tone of the bar's
    // chord at least a minor third below it.
    void Harmony(int part, const std::vector<CTuneNote>& tune, const std::vector<CChord>& chords, double beat,
                 int transpose, int velocity);
    // The chord held through each bar, in close position around a key.
    void Pad(int part, const std::vector<CChord>& chords, double beat, int transpose, int velocity,
             int around = 60);
    // A broken chord: steps are indices into the chord's tones from a bass
    // octave up (0 = the root), one per step of the given length.
    void Arpeggio(int part, const std::vector<CChord>& chords, double beat, int transpose, int velocity,
                  const std::vector<int>& steps, double stepBeats, int bassKey = 48);
    // Root on the bar's first beat and the fifth halfway, or a waltz root.
    void Bass(int part, const std::vector<CChord>& chords, double beat, int transpose, int velocity,
              int bassKey = 36);
    // Waltz accompaniment: bass on one, the chord on two and three.
    void Waltz(int part, const std::vector<CChord>& chords, double beat, int transpose, int velocity);
    // A quiet kit: kick, side stick and hats over so many bars.
    void Drums(int part, int bars, double beat, int velocity);

    int BeatsPerBar() const { return m_song.beatsPerBar; }
    std::int64_t Tick(double beat) const;

  private:
    void Note(int part, double beat, double beats, int key, int velocity);
    int Vary(int velocity);
    static std::vector<int> ChordKeys(const CChord& chord, int transpose, int around);

    CSong& m_song;
    std::uint32_t m_variation = 12345;
};

} // namespace zantrel::assets
