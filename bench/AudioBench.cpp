// How long the window's thread waits when a song is opened and started, and
// when an effect starts, on an open device and on a closed one; what a song
// costs while it plays, how soon an effect is mixed beside it, and the memory
// over a hundred song starts; on SDL's "dummy" driver, with the game's
// soundfont.

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <unistd.h>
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

// The resident memory of the process, in MB.
double ResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / 1024;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

// Context switches of every thread of the process so far: each is a wake-up.
long ContextSwitches()
{
    long switches = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream status(task.path() / "status");
        std::string key;
        while (status >> key) {
            long count = 0;
            if (key == "voluntary_ctxt_switches:" || key == "nonvoluntary_ctxt_switches:") {
                status >> count;
                switches += count;
            }
            status.ignore(1 << 16, '\n');
        }
    }
    return switches;
}

double ProcessCpuSeconds()
{
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    return static_cast<double>(cpu.tv_sec) + static_cast<double>(cpu.tv_nsec) / 1e9;
}

// A song of one note held for two seconds.
std::string WriteTwoSecondSong()
{
    const std::uint8_t song[] = {'M',  'T', 'h', 'd',  0,    0,    0,  6, 0,  0,    0,    1, 0x01,
                                 0xE0, 'M', 'T', 'r',  'k',  0,    0,  0, 16, 0,    0xC0, 0, 0,
                                 0x90, 60,  110, 0x8F, 0x00, 0x80, 60, 0, 0,  0xFF, 0x2F, 0};
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("zantrel-two-seconds-" + std::to_string(getpid()) + ".mid"))
                                 .string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(song), sizeof song);
    return path;
}

// A hundred starts of a two-second song, as the music player makes them with
// a one-song folder: opened, loaded by the worker, started, heard a little
// and closed. The resident memory after 5 starts and after 100 should differ
// by under 8 MB.
void SongStartsLeaveMemoryFlat(benchmark::State& state)
{
    const std::string song = WriteTwoSecondSong();
    zantrel::CMidiDevice device;
    double afterFive = 0;
    double afterHundred = 0;
    for (auto _ : state) {
        for (int start = 1; start <= 100; ++start) {
            device.Open(song);
            device.WaitUntilLoaded();
            device.Play();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            device.Close();
            if (start == 5)
                afterFive = ResidentMegabytes();
        }
        afterHundred = ResidentMegabytes();
    }
    std::filesystem::remove(song);
    state.counters["MB_after_5"] = afterFive;
    state.counters["MB_after_100"] = afterHundred;
    state.counters["MB_growth"] = afterHundred - afterFive;
    if (afterHundred - afterFive > 8)
        state.SkipWithError("the memory grew by more than 8 MB");
}

// Ten seconds of a shipped song: the process's CPU and its wake-ups (context
// switches of all its threads) a second.
void SongPlaying(benchmark::State& state)
{
    zantrel::CMidiDevice device;
    device.Open(kSong);
    device.WaitUntilLoaded();
    device.Play();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    constexpr double kSeconds = 10;
    double cpu = 0;
    long switches = 0;
    for (auto _ : state) {
        const double cpuBefore = ProcessCpuSeconds();
        const long switchesBefore = ContextSwitches();
        std::this_thread::sleep_for(std::chrono::duration<double>(kSeconds));
        cpu = ProcessCpuSeconds() - cpuBefore;
        switches = ContextSwitches() - switchesBefore;
    }
    if (!device.IsAudible() || !device.IsPlaying())
        state.SkipWithError("the song did not play");
    device.Close();
    state.counters["cpu_percent"] = cpu / kSeconds * 100;
    state.counters["wakeups_per_s"] = static_cast<double>(switches) / kSeconds;
}

// From an effect's start, while a song plays, to the end of the mixing of the
// buffer that holds its first samples.
void EffectMixedWhileASongPlays(benchmark::State& state)
{
    zantrel::CMidiDevice device;
    device.Open(kSong);
    device.WaitUntilLoaded();
    device.Play();
    const std::vector<std::uint8_t> wave = ReadEffect();
    zantrel::CEffectChannel channel;
    channel.Load(191, wave);
    double longest = 0;
    int round = 0;
    for (auto _ : state) {
        // Clicks fall anywhere in a buffer.
        std::this_thread::sleep_for(std::chrono::milliseconds(50 + 7 * (round++ % 7)));
        const auto start = std::chrono::steady_clock::now();
        channel.Play(191);
        const std::uint64_t mixed = zantrel::CAudioSystem::FramesMixed();
        while (zantrel::CAudioSystem::FramesMixed() == mixed)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        const std::chrono::duration<double> wait = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(wait.count());
        longest = std::max(longest, wait.count());
    }
    device.Close();
    state.counters["longest_ms"] = longest * 1000;
}

BENCHMARK(SongLoadedOnTheCallingThread)->Unit(benchmark::kMillisecond)->UseRealTime();
// Its clock stops while the worker loads (100 ms each), which Google Benchmark
// would make up for with hundreds of iterations: a fixed count keeps a run short.
BENCHMARK(SongOpenedByTheWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);
BENCHMARK(SongHandedBackAndStarted)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(EffectStarted)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(EffectStartedOnAClosedDevice)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(20);
BENCHMARK(SongStartsLeaveMemoryFlat)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
BENCHMARK(SongPlaying)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
BENCHMARK(EffectMixedWhileASongPlays)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(60);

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
