/*
 * Packs float samples into the bytes of a WAVE file held in memory: a header of 44 bytes, then two
 * bytes per sample. The sizes in the header come from the sample count, so they are known before
 * any sample is written.
 */
#include "WaveFile.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace zantrel::assets {

namespace {

void PutLittle(std::vector<std::uint8_t>& out, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutTag(std::vector<std::uint8_t>& out, std::string_view tag)
{
    for (const char letter : tag)
        out.push_back(static_cast<std::uint8_t>(letter));
}

} // namespace

std::vector<std::uint8_t> WriteWaveFile(const std::vector<float>& samples)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> file;
    PutTag(file, "RIFF");
    // Counts all that follows this field: 36 more header bytes and the data.
    PutLittle(file, 36 + dataBytes, 4);
    PutTag(file, "WAVE");
    PutTag(file, "fmt ");
    PutLittle(file, 16, 4);
    PutLittle(file, 1, 2); // PCM
    PutLittle(file, 1, 2); // mono
    PutLittle(file, kSampleRate, 4);
    PutLittle(file, kSampleRate * 2, 4);
    PutLittle(file, 2, 2);
    PutLittle(file, 16, 2);
    PutTag(file, "data");
    PutLittle(file, dataBytes, 4);
    for (float sample : samples) {
        // Scaling by 32767 keeps both ends in range: 1 gives 32767 and -1 gives -32767.
        const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
        PutLittle(file, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)), 2);
    }
    return file;
}

} // namespace zantrel::assets
