// The first sound of a game, which loads the audio module: the module and the
// libraries it brings, every effect of kSounds handed to it, the device opened, the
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
#include "engine/Sounds.h"

namespace {

std::vector<std::uint8_t> ReadEffect(const char* name)
{
    std::ifstream file(std::string(ZANTREL_SOURCE_DIR) + "/resources/sounds/" + name + ".wav",
                       std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void FirstSoundLoadsTheModule(benchmark::State& state)
{
    zantrel::CModuleEffectChannel channel;
    for (const zantrel::CSound& sound : zantrel::kSounds)
        channel.Load(sound.id, ReadEffect(sound.fileStem));
    for (auto _ : state)
        channel.Play(zantrel::kSoundTake);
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
