#pragma once

#include <cstdint>
#include <vector>

namespace zantrel::assets {

constexpr int kSampleRate = 44100;

// A mono 16-bit PCM WAVE file of samples in -1..1 (clipped).
std::vector<std::uint8_t> WriteWaveFile(const std::vector<float>& samples);

} // namespace zantrel::assets
