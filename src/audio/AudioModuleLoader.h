#pragma once

#include <filesystem>
#include <functional>

#include "AudioModule.h"

namespace zantrel {

// Loads the audio module at its first use, from where it is installed beside
// the game (or, in a build tree, from where it was built). A module that is
// missing or does not fit leaves the game silent: nothing is reported, and it
// is not looked for again. Everything here belongs to the window's thread.
class CAudioModuleLoader {
  public:
    // The module, loaded now unless it is; null when it cannot be.
    static IAudioModule* Get();
    // The module if it has been loaded; never loads it.
    static IAudioModule* IfLoaded();
    // Whether the audio device is open; false while the module is not loaded.
    static bool IsDeviceOpen();
    // The use watcher of the module's device, handed over when it loads.
    static void SetUseWatcher(std::function<void()> watcher);

    // Where the module is looked for: installed, else in the build tree.
    static std::filesystem::path DefaultPath();
    // Loads from this file instead (before the first Get).
    static void LoadFrom(std::filesystem::path path);
};

} // namespace zantrel
