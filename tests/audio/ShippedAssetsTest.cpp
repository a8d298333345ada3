/*
 * Holds the shipped songs and sound effects to measurable limits and checks that running the
 * generators again gives the committed files. FilesIn lists a folder in sorted order; songs then
 * go through SummariseMidi, while effects go through ReadWave, whose samples feed the silence,
 * peak, Loudness and correlation checks. ReadWave decodes the bytes on its own, so an error in the
 * writer is not repeated in the reader. The last test is parameterised: it runs a generator into a
 * temporary folder and compares names first, then contents.
 */
#include <cmath>
#include <cstdlib>
#include <set>

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "audio/MidiSummary.h"
#include "engine/Sounds.h"
#include "support/TemporaryFolder.h"

namespace zantrel::test {
namespace {

namespace fs = std::filesystem;

// directory_iterator promises no order, so the paths pass through a set and come back sorted. The
// extension is compared with its dot and case-sensitively: "A.MID" is not found by ".mid".
std::vector<fs::path> FilesIn(const fs::path& folder, const std::string& extension)
{
    std::set<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == extension)
            files.insert(entry.path());
    return {files.begin(), files.end()};
}

TEST(ShippedSongs, AreSixOrMoreStandardMidiFilesOfAFewMinutesWithNotes)
{
    const std::vector<fs::path> songs = FilesIn(SongsFolder(), ".mid");
    EXPECT_GE(songs.size(), 6u);
    for (const fs::path& song : songs) {
        const std::optional<CMidiSummary> summary = SummariseMidi(ReadBytes(song));
        // ASSERT rather than EXPECT, because the lines below dereference the optional.
        ASSERT_TRUE(summary.has_value()) << song;
        EXPECT_EQ(summary->format, 1) << song;
        EXPECT_GE(summary->tracks, 3) << song;
        EXPECT_GT(summary->notes, 300) << song;
        EXPECT_GE(summary->seconds, 120.0) << song;
        EXPECT_LE(summary->seconds, 300.0) << song;
    }
}

// A WAVE file read independently of the generator.
struct CWave {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<double> samples; // -1..1
};

// Walks the chunks after the 12-byte RIFF header, taking "fmt " and "data" and skipping the
// others. Gives nullopt for a wrong header or a chunk that runs past the end. A file without a
// "fmt " chunk still gives a wave, with zeros in its fields, which the caller's checks then
// reject.
std::optional<CWave> ReadWave(const std::vector<std::uint8_t>& b)
{
    auto u32 = [&b](std::size_t at) {
        return static_cast<std::uint32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | b[at + 3] << 24);
    };
    auto u16 = [&b](std::size_t at) { return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8); };
    // The length test must come first: it keeps the reads behind it inside the vector. The RIFF
    // size counts what follows its own 8 bytes, so a file of 1000 bytes must state 992.
    if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE" || u32(4) != b.size() - 8)
        return std::nullopt;
    CWave wave;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string id(b.begin() + static_cast<std::ptrdiff_t>(at),
                             b.begin() + static_cast<std::ptrdiff_t>(at) + 4);
        const std::uint32_t size = u32(at + 4);
        if (at + 8 + size > b.size())
            return std::nullopt;
        if (id == "fmt ") {
            wave.format = u16(at + 8);
            wave.channels = u16(at + 10);
            wave.rate = static_cast<int>(u32(at + 12));
            wave.bits = u16(at + 22);
        } else if (id == "data") {
            // Samples are decoded as 16-bit little-endian whatever the bits field says; the test
            // checks that field itself. An odd last byte is left out. Dividing by 32768 maps
            // -32768 to exactly -1 and 32767 to just under 1.
            for (std::size_t i = at + 8; i + 1 < at + 8 + size; i += 2)
                wave.samples.push_back(static_cast<std::int16_t>(u16(i)) / 32768.0);
        }
        // RIFF chunks start at even offsets: a chunk of 5 bytes moves on by 8 + 5 + 1 = 14, one of
        // 6 bytes also by 14.
        at += 8 + size + (size & 1);
    }
    return wave;
}

// RMS over the 10 ms blocks within 40 dB of the loudest one, in dB.
double Loudness(const std::vector<double>& samples)
{
    std::vector<double> powers;
    // 441 samples are 10 ms at 44100 Hz. A shorter rest at the end is dropped, so fewer than 441
    // samples give no block at all and the result is not a number; the test asserts more than 2205
    // samples before it calls this.
    for (std::size_t start = 0; start + 441 <= samples.size(); start += 441) {
        double sum = 0;
        for (std::size_t i = start; i < start + 441; ++i)
            sum += samples[i] * samples[i];
        powers.push_back(sum / 441);
    }
    double loudest = 0;
    for (double p : powers)
        loudest = std::max(loudest, p);
    double sum = 0;
    int count = 0;
    // These are powers, so 40 dB below the loudest is a factor of 1e-4. Leaving out the quieter
    // blocks keeps a long fade or silence from pulling the mean down.
    for (double p : powers)
        if (p >= loudest * 1e-4) {
            sum += p;
            ++count;
        }
    return 10 * std::log10(sum / count);
}

TEST(ShippedEffects, AreShortCleanWavesOnePerSoundAtOneLoudness)
{
    const std::vector<fs::path> effects = FilesIn(EffectsFolder(), ".wav");
    std::set<std::string> names, stems;
    for (const fs::path& path : effects)
        names.insert(path.filename().string());
    for (const CSound& sound : kSounds)
        stems.insert(std::string(sound.fileStem) + ".wav");
    // Set equality fails both for a sound without a file and for a file without a sound. Sounds
    // that share a stem count once.
    ASSERT_EQ(names, stems);
    std::vector<std::vector<double>> all;
    for (const fs::path& path : effects) {
        const std::optional<CWave> wave = ReadWave(ReadBytes(path));
        ASSERT_TRUE(wave.has_value()) << path;
        EXPECT_EQ(wave->format, 1) << path;
        EXPECT_EQ(wave->channels, 1) << path;
        EXPECT_EQ(wave->rate, 44100) << path;
        EXPECT_EQ(wave->bits, 16) << path;
        // Has to stop the test on failure: front(), back() and Loudness below need samples to work
        // on.
        ASSERT_GT(wave->samples.size(), 441u * 5) << path;
        EXPECT_LT(wave->samples.size(), 44100u) << path << " is a second or longer";
        // No click: silence at both ends, and a first millisecond that rises gently.
        EXPECT_LE(std::abs(wave->samples.front()), 2.0 / 32768) << path;
        EXPECT_LE(std::abs(wave->samples.back()), 2.0 / 32768) << path;
        // 44 samples are about one millisecond at 44100 Hz.
        double peak = 0, firstMillisecond = 0;
        for (std::size_t i = 0; i < wave->samples.size(); ++i) {
            peak = std::max(peak, std::abs(wave->samples[i]));
            if (i < 44)
                firstMillisecond = std::max(firstMillisecond, std::abs(wave->samples[i]));
        }
        EXPECT_LT(peak, 0.9) << path << " clips";
        EXPECT_LT(firstMillisecond, 0.5 * peak) << path;
        EXPECT_NEAR(Loudness(wave->samples), -18.0, 1.0) << path;
        // Index i here must match effects[i] for the messages below. It does, since the checks
        // that could cut an iteration short end the whole test instead.
        all.push_back(wave->samples);
    }
    // Distinct: no two effects are alike sample for sample (correlation at
    // the start below 0.9).
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            const std::size_t n = std::min(all[i].size(), all[j].size());
            double xy = 0, xx = 0, yy = 0;
            for (std::size_t k = 0; k < n; ++k) {
                xy += all[i][k] * all[j][k];
                xx += all[i][k] * all[i][k];
                yy += all[j][k] * all[j][k];
            }
            // The normalised correlation runs from 0 to 1 whatever the two volumes are. The
            // absolute value makes an inverted copy count as alike too.
            EXPECT_LT(std::abs(xy) / std::sqrt(xx * yy), 0.9) << effects[i] << " and " << effects[j];
        }
}

// The committed assets are what the generators make today.
class RegeneratedAssets : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(RegeneratedAssets, AreTheCommittedFilesByteForByte)
{
    const auto [tool, committed] = GetParam();
    const fs::path out = MakeTemporaryFolder("zantrel-assets");
    // The generator gets the output folder as its one argument, quoted for the shell. A non-zero
    // status ends the test before an incomplete folder is compared.
    ASSERT_EQ(std::system((std::string(tool) + " '" + out.string() + "'").c_str()), 0);
    const fs::path folder = fs::path(ZANTREL_SOURCE_DIR) / committed;
    std::vector<std::string> made, kept;
    for (const auto& entry : fs::directory_iterator(out))
        made.push_back(entry.path().filename().string());
    for (const auto& entry : fs::directory_iterator(folder))
        kept.push_back(entry.path().filename().string());
    // Both listings arrive in an unspecified order, so they are sorted before the vectors are
    // compared.
    std::sort(made.begin(), made.end());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(made, kept);
    for (const std::string& name : made)
        EXPECT_TRUE(ReadBytes(out / name) == ReadBytes(folder / name)) << name << " differs: run " << tool;
    // Mismatches above are EXPECTs and do not return, so the folder is removed after them as well.
    fs::remove_all(out);
}

// The suffix comes from the position in Values, so the songs pair has to stay first or the two
// names change places.
INSTANTIATE_TEST_SUITE_P(Generators, RegeneratedAssets,
                         ::testing::Values(std::pair{ZANTREL_MAKE_SONGS_PATH, "data/songs"},
                                           std::pair{ZANTREL_MAKE_EFFECTS_PATH, "resources/sounds"}),
                         [](const auto& info) { return info.index == 0 ? "Songs" : "Effects"; });

} // namespace
} // namespace zantrel::test
