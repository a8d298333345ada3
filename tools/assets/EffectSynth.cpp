/*
 * Computes the game's sound effects as samples. A recipe per sound mixes decaying tones and
 * filtered noise into a CEffectBuffer, and Finish then levels the mix, fades its ends and returns
 * it. All Add calls have to come before Finish, because the gain is measured on the whole mix.
 * GameEffects runs the recipes over the sound table and pairs the results with file names. The
 * noise starts from a fixed seed, so it does not differ between runs.
 */
#include "EffectSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

#include "WaveFile.h"

namespace zantrel::assets {

namespace {

// One sine wave of a tone. Ratios need not be whole numbers; fractional ones give the struck sound
// of kWood and kGlass.
struct CPartial {
    double ratio;     // of the fundamental
    double amplitude; // of the fundamental's
    double faster;    // how many times faster it decays
};

// The recipes fill this by position, so the field order matters. The values from, glide, attack
// and decay are divisors and must not be zero; a steady note sets from equal to to and gives any
// positive glide.
struct CTone {
    double start;    // seconds into the effect
    double duration; // until its end fade
    double from;     // Hz at the start, gliding to
    double to;       // Hz, over
    double glide;    // seconds
    std::vector<CPartial> partials;
    double attack; // seconds
    double decay;  // time constant, seconds
    double amplitude = 1.0;
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0; // relative
};

struct CNoise {
    double start;
    double duration;
    double lowpassHz;
    double highpassHz;
    double decay;
    double amplitude;
};

// A rise from 0 to 1 shaped like half a cosine wave, so it starts and ends flat.
double Ramp(double x)
{
    // The clamp lets callers pass time that runs on: once an attack is over, the ramp simply stays
    // at 1.
    x = std::clamp(x, 0.0, 1.0);
    return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

class CEffectBuffer {
  public:
    explicit CEffectBuffer(double seconds) : m_samples(static_cast<std::size_t>(seconds * kSampleRate)) {}

    // Adds onto what is already there, so sounds may overlap. Whatever would run past the buffer's
    // end is dropped.
    void Add(const CTone& tone)
    {
        constexpr double kEndFade = 0.006;
        const auto first = static_cast<std::size_t>(tone.start * kSampleRate);
        const auto count = static_cast<std::size_t>(tone.duration * kSampleRate);
        // A running phase per partial keeps the wave unbroken while the frequency glides or
        // wavers.
        std::vector<double> phases(tone.partials.size(), 0.0);
        for (std::size_t i = 0; i < count && first + i < m_samples.size(); ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            const double along = std::min(t / tone.glide, 1.0);
            // Glides by equal ratios, which the ear hears as an even slide: from 740 to 370 Hz
            // over 0.2 seconds, the halfway point is about 523 Hz, not 555.
            double frequency = tone.from * std::pow(tone.to / tone.from, along);
            // The vibrato grows in over the first 0.15 seconds, so a note starts on its true
            // pitch.
            if (tone.vibratoHz > 0)
                frequency *= 1.0 + tone.vibratoDepth * std::sin(2 * std::numbers::pi * tone.vibratoHz * t) *
                                       Ramp(t / 0.15);
            // The end fade lies inside the duration, bringing the tone to zero without a click
            // however little it has decayed.
            const double envelope = Ramp(t / tone.attack) * Ramp((tone.duration - t) / kEndFade);
            double value = 0;
            for (std::size_t p = 0; p < tone.partials.size(); ++p) {
                const CPartial& partial = tone.partials[p];
                phases[p] += 2 * std::numbers::pi * frequency * partial.ratio / kSampleRate;
                value += partial.amplitude * std::exp(-t * partial.faster / tone.decay) * std::sin(phases[p]);
            }
            m_samples[first + i] += tone.amplitude * envelope * value;
        }
    }

    void Add(const CNoise& noise)
    {
        const auto first = static_cast<std::size_t>(noise.start * kSampleRate);
        const auto count = static_cast<std::size_t>(noise.duration * kSampleRate);
        // Coefficients of one-pole filters: the share of the remaining distance that the filter
        // covers per sample. A higher cutoff brings it closer to 1.
        const double low = 1.0 - std::exp(-2 * std::numbers::pi * noise.lowpassHz / kSampleRate);
        const double high = 1.0 - std::exp(-2 * std::numbers::pi * noise.highpassHz / kSampleRate);
        double lowState = 0, highState = 0;
        for (std::size_t i = 0; i < count && first + i < m_samples.size(); ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            // The state belongs to the buffer, so a second noise in one effect continues the
            // sequence, while every new effect starts it afresh.
            m_noise = m_noise * 1664525u + 1013904223u;
            // The upper 24 bits, scaled to the range from -1 up to just below 1.
            const double white = static_cast<double>(m_noise >> 8) / (1u << 24) * 2.0 - 1.0;
            lowState += low * (white - lowState);
            // Follows the lowpassed signal more slowly; subtracting it below takes out the low
            // frequencies and leaves a band between the two cutoffs.
            highState += high * (lowState - highState);
            const double band = lowState - highState;
            const double envelope =
                Ramp(t / 0.001) * std::exp(-t / noise.decay) * Ramp((noise.duration - t) / 0.004);
            m_samples[first + i] += noise.amplitude * envelope * band;
        }
    }

    // Levels the effect to the common loudness and fades both ends to silence.
    std::vector<float> Finish() const
    {
        std::vector<float> out(m_samples.begin(), m_samples.end());
        // Decibels become an amplitude factor, hence the 20: a mix 6 dB too quiet is multiplied by
        // about 2. The loudness is measured before the end fades are applied.
        const double gain = std::pow(10.0, (kEffectLoudnessDb - GatedLoudnessDb(out)) / 20.0);
        const std::size_t fadeIn = kSampleRate / 1000, fadeOut = kSampleRate / 100;
        for (std::size_t i = 0; i < out.size(); ++i) {
            double value = m_samples[i] * gain;
            if (i < fadeIn)
                value *= Ramp(static_cast<double>(i) / fadeIn);
            // Written as a sum because size minus fadeOut would wrap around for an effect shorter
            // than the fade. The last sample comes out as exactly zero.
            if (i + fadeOut >= out.size())
                value *= Ramp(static_cast<double>(out.size() - 1 - i) / fadeOut);
            out[i] = static_cast<float>(value);
        }
        // Compares magnitudes, so negative peaks count too. There must be at least one sample to
        // dereference.
        const float peak = std::abs(*std::max_element(
            out.begin(), out.end(), [](float a, float b) { return std::abs(a) < std::abs(b); }));
        // Levelling fixes the average, so a spiky effect can still peak too high. Scaling all of a
        // recipe's amplitudes alike does not help, as the gain cancels it; the peak has to shrink
        // relative to the rest.
        if (peak > 0.89f)
            throw std::runtime_error("an effect clips when levelled");
        return out;
    }

  private:
    std::vector<double> m_samples;
    std::uint32_t m_noise = 0x2545F491u;
};

// Ratio, amplitude and decay speed for each partial. Higher partials fade faster, so a tone grows
// duller as it rings.
const std::vector<CPartial> kSoftBell = {{1, 1, 1}, {2, 0.25, 1.5}, {3, 0.08, 2}};
const std::vector<CPartial> kWood = {{1, 1, 1}, {2.31, 0.3, 1.6}, {3.93, 0.12, 2.4}};
const std::vector<CPartial> kGlass = {{1, 1, 1}, {2.756, 0.35, 1.8}, {5.404, 0.12, 3}};
const std::vector<CPartial> kBrass = {
    {1, 1, 1}, {2, 0.5, 1.2}, {3, 0.3, 1.4}, {4, 0.15, 1.6}, {5, 0.08, 1.8}};
const std::vector<CPartial> kReed = {{1, 1, 1}, {3, 0.35, 1.2}, {5, 0.15, 1.5}, {7, 0.05, 2}};

// A piece is taken: a quick rising blip.
std::vector<float> Take()
{
    CEffectBuffer effect(0.15);
    effect.Add(CTone{0, 0.14, 587.3, 880, 0.05, kSoftBell, 0.004, 0.05});
    effect.Add(CNoise{0, 0.012, 9000, 3000, 0.004, 0.15});
    return effect.Finish();
}

// A piece is put down: a short knock on wood.
std::vector<float> Drop()
{
    CEffectBuffer effect(0.2);
    effect.Add(CTone{0, 0.19, 210, 120, 0.06, kWood, 0.002, 0.045});
    effect.Add(CNoise{0, 0.03, 2200, 300, 0.01, 0.5});
    return effect.Finish();
}

// Regions cleared: four glassy notes running up a major chord.
std::vector<float> Clear()
{
    CEffectBuffer effect(0.8);
    const double notes[4] = {1046.5, 1318.5, 1568.0, 2093.0};
    // The notes start 0.07 seconds apart but all end at 0.79, ringing together as a chord. Later
    // ones are softer, from 1.0 down to 0.64, and the glide of 1 has no effect between equal
    // frequencies.
    for (int n = 0; n < 4; ++n)
        effect.Add(
            CTone{0.07 * n, 0.79 - 0.07 * n, notes[n], notes[n], 1, kGlass, 0.002, 0.22, 1.0 - 0.12 * n});
    return effect.Finish();
}

// The held piece turns: a small dry click.
std::vector<float> Rotate()
{
    CEffectBuffer effect(0.08);
    effect.Add(CTone{0, 0.075, 1400, 1250, 0.03, {{1, 1, 1}, {1.5, 0.3, 1.5}}, 0.002, 0.018});
    effect.Add(CNoise{0, 0.02, 8000, 2500, 0.005, 0.25});
    return effect.Finish();
}

// Undo: a falling whoop.
std::vector<float> Undo()
{
    CEffectBuffer effect(0.27);
    // Falls an octave in 0.2 seconds, then holds the lower pitch for the last 0.06.
    effect.Add(CTone{0, 0.26, 740, 370, 0.2, {{1, 1, 1}, {3, 0.12, 1.5}}, 0.006, 0.12});
    return effect.Finish();
}

// A new high score: a little fanfare up to the octave.
std::vector<float> HighScore()
{
    CEffectBuffer effect(0.95);
    const double notes[3] = {523.25, 659.25, 783.99};
    // A note lasts 0.16 seconds and the next starts after 0.11, so they overlap slightly. The long
    // last note follows at 0.33.
    for (int n = 0; n < 3; ++n)
        effect.Add(CTone{0.11 * n, 0.16, notes[n], notes[n], 1, kBrass, 0.01, 0.12});
    effect.Add(CTone{0.33, 0.61, 1046.5, 1046.5, 1, kBrass, 0.012, 0.35, 1.0, 5.0, 0.005});
    return effect.Finish();
}

// No high score: two falling notes, the second sagging.
std::vector<float> NoHighScore()
{
    CEffectBuffer effect(0.8);
    effect.Add(CTone{0, 0.28, 392.0, 392.0, 1, kReed, 0.02, 0.25});
    // Starts just after the first note has ended at 0.28 and sinks by a semitone.
    effect.Add(CTone{0.3, 0.49, 329.63, 311.13, 0.4, kReed, 0.02, 0.3, 1.0, 4.5, 0.006});
    return effect.Finish();
}

// Each sound's recipe. No default: the compiler names a sound left without one.
std::vector<float> Synthesize(SoundId sound)
{
    switch (sound) {
    case kSoundHighScore: return HighScore();
    case kSoundTake: return Take();
    case kSoundDrop: return Drop();
    case kSoundNoHighScore: return NoHighScore();
    case kSoundUndo: return Undo();
    case kSoundRotate: return Rotate();
    case kSoundClear: return Clear();
    }
    // Reached only by a value that matches none of the cases.
    throw std::invalid_argument("no recipe for sound " + std::to_string(sound));
}

} // namespace

// Average power of the 10 ms blocks within 40 dB of the loudest, so silence and faint tails do not
// make a short sound seem quieter. One block of power 0.01 among nine silent ones gives -20 dB,
// where a plain average would give -30. A remainder shorter than a block is ignored.
double GatedLoudnessDb(const std::vector<float>& samples)
{
    constexpr std::size_t kBlock = kSampleRate / 100;
    std::vector<double> powers;
    for (std::size_t start = 0; start + kBlock <= samples.size(); start += kBlock) {
        double sum = 0;
        for (std::size_t i = start; i < start + kBlock; ++i)
            sum += static_cast<double>(samples[i]) * samples[i];
        powers.push_back(sum / kBlock);
    }
    if (powers.empty())
        return -200.0;
    const double gate = *std::max_element(powers.begin(), powers.end()) * 1e-4; // 40 dB
    double sum = 0;
    int count = 0;
    for (double power : powers)
        if (power >= gate) {
            sum += power;
            ++count;
        }
    // The loudest block passes its own gate, so count is at least 1. Pure silence has a sum of 0
    // and gets the floor value instead of the logarithm of zero.
    return sum > 0 ? 10.0 * std::log10(sum / count) : -200.0;
}

std::vector<CEffect> GameEffects()
{
    std::vector<CEffect> effects;
    // Results keep the order of kSounds. An exception from one recipe ends the whole run, so no
    // partial list is returned.
    for (const CSound& sound : kSounds)
        effects.push_back({sound.id, std::string(sound.fileStem) + ".wav", Synthesize(sound.id)});
    return effects;
}

} // namespace zantrel::assets
