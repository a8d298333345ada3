#pragma once

#include <QString>
#include <filesystem>

namespace zantrel {

// Where the files that ship with the game lie: the data folder of the
// installation, found from the program's own folder.
QString ShippedDataFolder();

// The player's own game folder: $XDG_DATA_HOME/zantrel, by default
// ~/.local/share/zantrel.
QString UserGameFolder();

// Makes the game folder if needed, copies into it every shipped file it does
// not have yet (never replacing one that is there) and makes it the working
// directory. Returns an empty string, or what went wrong.
QString EnterGameFolder(const QString& folder, const QString& shippedData);

// The folder the game plays in: the working directory, once entered.
std::filesystem::path GameFolder();

} // namespace zantrel
