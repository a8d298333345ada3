// How long the window's thread waits when a song is opened and started, and
// when an effect starts, on an open device and on a closed one; on SDL's
// "dummy" driver, with the game's soundfont.

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "RunBenchmarks.h"
#include "audio/AudioSystem.h"
#include "audio/EffectChannel.h"
#include "audio/MidiDevice.h"

namespace {

const std::string kSong = std::string(ZANTREL_SOURCE_DIR) + "/data/songs/ode-to-joy.mid";

// What the window would wait for if the synthesizer loaded the song on its
// thread: opening, loading the soundfont and the song, starting it.
void SongLoadedOnTheCallingThread(benchmark::State& state)
{
    zantrel::CMidiDevice device;
    for (auto _ : state) {
        device.Open(kSong);
        device.WaitUntilLoaded();
        device.Play();
        state.PauseTiming();
        device.Close();
        state.ResumeTiming();
    }
}

// What the window waits for as the game does it: reading and checking the
// file and handing the loading to the worker; then, once the worker is done,
// taking the song back and starting it.
void SongOpenedByTheWindow(benchmark::State& state)
{
    zantrel::CMidiDevice device;
    for (auto _ : state) {
        device.Open(kSong);
        device.Play();
        state.PauseTiming();
        device.WaitUntilLoaded();
        device.Close();
        state.ResumeTiming();
    }
}

// The window's part when the worker is done: taking the song and starting it.
void SongHandedBackAndStarted(benchmark::State& state)
{
    zantrel::CMidiDevice device;
    for (auto _ : state) {
        state.PauseTiming();
        device.Open(kSong);
        device.Play();
        std::this_thread::sleep_for(std::chrono::milliseconds(400)); // the worker finishes meanwhile
        state.ResumeTiming();
        device.FinishLoading();
        state.PauseTiming();
        if (device.IsLoading() || !device.IsAudible())
            state.SkipWithError("the song was not loaded in time");
        device.Close();
        state.ResumeTiming();
    }
}

std::vector<std::uint8_t> ReadEffect()
{
    std::ifstream file(std::string(ZANTREL_SOURCE_DIR) + "/resources/sounds/clear.wav", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void EffectStarted(benchmark::State& state)
{
    const std::vector<std::uint8_t> wave = ReadEffect();
    zantrel::CEffectChannel channel;
    channel.Load(191, wave);
    for (auto _ : state)
        channel.Play(191);
}

// A click's sound after a silence has closed the device: the opening is the
// window's to wait for, the close in the background is not.
void EffectStartedOnAClosedDevice(benchmark::State& state)
{
    const std::vector<std::uint8_t> wave = ReadEffect();
    zantrel::CEffectChannel channel;
    channel.Load(191, wave);
    for (auto _ : state) {
        state.PauseTiming();
        zantrel::CAudioSystem::CloseInBackground();
        std::this_thread::sleep_for(std::chrono::milliseconds(100)); // the close ends meanwhile
        state.ResumeTiming();
        channel.Play(191);
    }
}

BENCHMARK(SongLoadedOnTheCallingThread)->Unit(benchmark::kMillisecond)->UseRealTime();
// Its clock stops while the worker loads (100 ms each), which Google Benchmark
// would make up for with hundreds of iterations: a fixed count keeps a run short.
BENCHMARK(SongOpenedByTheWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);
BENCHMARK(SongHandedBackAndStarted)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(EffectStarted)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(EffectStartedOnAClosedDevice)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!zantrel::CAudioSystem::Open())
        return 1;
    const int status = zantrel::bench::RunRegisteredBenchmarks(argc, argv);
    zantrel::CAudioSystem::Close();
    return status;
}
