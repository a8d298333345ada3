#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <thread>

namespace zantrel::test {

// The ids of this process's threads whose names start with a prefix ("" for
// all), read from /proc like any outside observer would.
inline std::set<int> ThreadsNamed(const std::string& prefix)
{
    std::set<int> ids;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (name.starts_with(prefix))
            ids.insert(std::stoi(task.path().filename().string()));
    }
    return ids;
}

// The threads SDL runs for open audio devices ("SDLAudioP1", ...).
inline std::set<int> SdlAudioThreads()
{
    return ThreadsNamed("SDLAudio");
}

// Waits for something another thread does (SDL's audio playing a sound out,
// a device closing), however slow the machine; false after a minute.
inline bool WaitUntil(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

} // namespace zantrel::test
