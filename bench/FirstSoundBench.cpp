// The first sound of a game, which loads the audio module: the module and the
// libraries it brings, the seven effects handed to it, the device opened, the
// sound started; on SDL's "dummy" driver. A process has one first sound, so
// this measures once: run it a few times and take the middle figure.

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "RunBenchmarks.h"
#include "audio/AudioModuleLoader.h"
#include "audio/ModuleEffectChannel.h"

namespace {

std::vector<std::uint8_t> ReadEffect(const char* name)
{
    std::ifstream file(std::string(ZANTREL_SOURCE_DIR) + "/resources/sounds/" + name + ".wav",
                       std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void FirstSoundLoadsTheModule(benchmark::State& state)
{
    const char* effects[] = {"clear", "drop", "high-score", "no-high-score", "rotate", "take", "undo"};
    zantrel::CModuleEffectChannel channel;
    for (int id = 0; id < 7; ++id)
        channel.Load(id, ReadEffect(effects[id]));
    for (auto _ : state)
        channel.Play(5);
    if (zantrel::CAudioModuleLoader::IfLoaded() == nullptr || !channel.IsPlaying())
        state.SkipWithError("the module did not load");
}

BENCHMARK(FirstSoundLoadsTheModule)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const int status = zantrel::bench::RunRegisteredBenchmarks(argc, argv);
    if (zantrel::IAudioModule* audio = zantrel::CAudioModuleLoader::IfLoaded())
        audio->Close();
    return status;
}
