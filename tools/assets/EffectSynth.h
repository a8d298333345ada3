#pragma once

#include <string>
#include <vector>

#include "engine/Sounds.h"

namespace zantrel::assets {

struct CEffect {
    int soundId;
    std::string fileName;
    std::vector<float> samples; // mono, at kSampleRate
};

// The loudness every effect is levelled to: the RMS of its 10 ms blocks that are
// no more than 40 dB below its loudest block, in dB of full scale.
constexpr double kEffectLoudnessDb = -18.0;
double GatedLoudnessDb(const std::vector<float>& samples);

// The sound effects of kSounds, in its order: synthesized, levelled and faded at
// both ends, each named after its row's file stem.
std::vector<CEffect> GameEffects();

} // namespace zantrel::assets
