// zantrel-make-songs FOLDER: writes the game's songs as Standard MIDI Files.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "MidiWriter.h"
#include "Songs.h"

// Builds all songs first, then writes them one by one, replacing files of the same name. The first
// one that fails ends the run, leaving the earlier files in place.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: zantrel-make-songs FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const zantrel::assets::CNamedSong& named : zantrel::assets::GameSongs()) {
        const std::vector<std::uint8_t> bytes = zantrel::assets::WriteMidiFile(named.song);
        // Binary mode keeps bytes equal to a newline from being translated on platforms that do
        // so.
        std::ofstream file(folder / named.fileName, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file) {
            std::cerr << "zantrel-make-songs: cannot write " << (folder / named.fileName) << '\n';
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
