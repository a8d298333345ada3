// zantrel-levels: writes the built-in levels file from its table, or lists the
// table's levels for scripts.
//
//   zantrel-levels TABLE OUTPUT      e.g. zantrel-levels data/levels.txt data/gsdata.sav
//   zantrel-levels --list TABLE      one line of shell assignments per level

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string_view>

#include "LevelTable.h"
#include "engine/Archive.h"
#include "files/FileIo.h"
#include "files/LevelFile.h"
#include "files/LevelList.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: zantrel-levels TABLE OUTPUT\n"
                     "       zantrel-levels --list TABLE\n";
        return 2;
    }
    const bool list = std::string_view(argv[1]) == "--list";
    const char* tablePath = list ? argv[2] : argv[1];
    std::ifstream table(tablePath);
    if (!table) {
        std::cerr << "zantrel-levels: cannot read " << tablePath << '\n';
        return EXIT_FAILURE;
    }
    zantrel::CLevelList levels;
    try {
        for (const zantrel::CLevel& level : zantrel::levels::ParseLevelTable(table))
            levels.Append(level);
    } catch (const zantrel::levels::CLevelTableError& error) {
        std::cerr << "zantrel-levels: " << tablePath << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    if (list) {
        for (const zantrel::CLevel& level : levels)
            std::cout << zantrel::levels::ShellAssignments(level) << '\n';
        return EXIT_SUCCESS;
    }
    zantrel::CArchive archive;
    zantrel::StoreLevels(archive, levels);
    if (!zantrel::WriteFileReplacing(argv[2], archive.Buffer())) {
        std::cerr << "zantrel-levels: cannot write " << argv[2] << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
