#pragma once

#include <string>
#include <vector>

#include "MidiWriter.h"

namespace zantrel::assets {

struct CNamedSong {
    std::string fileName;
    CSong song;
};

// The game's songs: arrangements of tunes old enough to belong to everyone,
// written out note by note, and one tune of our own.
std::vector<CNamedSong> GameSongs();

} // namespace zantrel::assets
