// zantrel-levels: writes the built-in levels file from its table.
//
//   zantrel-levels TABLE OUTPUT      e.g. zantrel-levels data/levels.txt data/gsdata.sav

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "LevelTable.h"
#include "engine/Archive.h"
#include "engine/FileIo.h"
#include "files/LevelFile.h"
#include "files/LevelList.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: zantrel-levels TABLE OUTPUT\n";
        return 2;
    }
    std::ifstream table(argv[1]);
    if (!table) {
        std::cerr << "zantrel-levels: cannot read " << argv[1] << '\n';
        return EXIT_FAILURE;
    }
    zantrel::CLevelList levels;
    try {
        for (const zantrel::CLevel& level : zantrel::levels::ParseLevelTable(table))
            levels.Append(level);
    } catch (const zantrel::levels::CLevelTableError& error) {
        std::cerr << "zantrel-levels: " << argv[1] << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    zantrel::CArchive archive;
    zantrel::ExchangeLevels(archive, levels);
    if (!zantrel::WriteFileReplacing(argv[2], archive.Buffer())) {
        std::cerr << "zantrel-levels: cannot write " << argv[2] << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
