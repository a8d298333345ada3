// zantrel-render-song SONG.mid OUT.wav: plays a song through the game's
// synthesizer and soundfont into a WAVE file, faster than real time, so that
// it can be listened to anywhere.

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "audio/AudioSystem.h"
#include "audio/MidiDevice.h"

namespace {

void PutLittle(std::ofstream& out, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        out.put(static_cast<char>(value >> (8 * i)));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: zantrel-render-song SONG.mid OUT.wav\n";
        return 2;
    }
    const std::filesystem::path raw = std::filesystem::path(argv[2]).concat(".raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    if (!zantrel::CAudioSystem::Open()) {
        std::cerr << "zantrel-render-song: no audio\n";
        return EXIT_FAILURE;
    }
    {
        zantrel::CMidiDevice device;
        if (!device.Open(argv[1])) {
            std::cerr << "zantrel-render-song: " << argv[1] << " is not a song\n";
            return EXIT_FAILURE;
        }
        device.WaitUntilLoaded();
        device.Play();
        if (!device.IsAudible()) {
            std::cerr << "zantrel-render-song: no soundfont at " << zantrel::CMidiDevice::kSoundFont << '\n';
            return EXIT_FAILURE;
        }
        // The synthesizer runs ahead of the clock here: wait for it, not for the song's time.
        while (zantrel::CAudioSystem::IsMusicPlaying())
            SDL_Delay(10);
    }
    zantrel::CAudioSystem::Close();

    std::ifstream in(raw, std::ios::binary);
    std::vector<char> samples{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::filesystem::remove(raw);
    // The device ran ahead while the song loaded: drop the silence before it.
    const auto first = std::find_if(samples.begin(), samples.end(), [](char c) { return c != 0; });
    samples.erase(samples.begin(), samples.begin() + (first - samples.begin()) / 4 * 4);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    const auto bytes = static_cast<std::uint32_t>(samples.size());
    out.write("RIFF", 4);
    PutLittle(out, 36 + bytes, 4);
    out.write("WAVEfmt ", 8);
    PutLittle(out, 16, 4);
    PutLittle(out, 1, 2);
    PutLittle(out, zantrel::CAudioSystem::kChannels, 2);
    PutLittle(out, zantrel::CAudioSystem::kFrequency, 4);
    PutLittle(out, zantrel::CAudioSystem::kFrequency * zantrel::CAudioSystem::kChannels * 2, 4);
    PutLittle(out, zantrel::CAudioSystem::kChannels * 2, 2);
    PutLittle(out, 16, 2);
    out.write("data", 4);
    PutLittle(out, bytes, 4);
    out.write(samples.data(), static_cast<std::streamsize>(samples.size()));
    return out ? EXIT_SUCCESS : EXIT_FAILURE;
}
