// zantrel-make-effects FOLDER: writes the game's sound effects as WAVE files.

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "EffectSynth.h"
#include "WaveFile.h"

// Returns 2 for a wrong argument count and EXIT_FAILURE when an exception ends the work. Files
// written before the failure stay in the folder.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: zantrel-make-effects FOLDER\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        // Makes missing parent folders too and accepts a folder that already exists.
        std::filesystem::create_directories(folder);
        for (const zantrel::assets::CEffect& effect : zantrel::assets::GameEffects()) {
            const std::vector<std::uint8_t> bytes = zantrel::assets::WriteWaveFile(effect.samples);
            std::ofstream file(folder / effect.fileName, std::ios::binary | std::ios::trunc);
            file.write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
            // A stream that failed to open is also in a failed state here, so one test serves both
            // the opening and the write. The throw reaches the handler below, which also reports
            // filesystem errors.
            if (!file)
                throw std::runtime_error("cannot write " + (folder / effect.fileName).string());
        }
    } catch (const std::exception& error) {
        std::cerr << "zantrel-make-effects: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
