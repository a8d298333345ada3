/*
 * Finds and loads the audio module once and keeps the result in file-wide state. Get makes the
 * single attempt, with the path from LoadFrom or else DefaultPath, and passes the stored use
 * watcher to the module. IfLoaded and IsDeviceOpen only look at the result, so asking them never
 * triggers a load.
 */
#include "AudioModuleLoader.h"

#include <QCoreApplication>
#include <QLibrary>
#include <optional>

namespace zantrel {

namespace {

std::optional<std::filesystem::path> g_path;
bool g_tried = false;
IAudioModule* g_module = nullptr;
std::function<void()> g_useWatcher;

} // namespace

std::filesystem::path CAudioModuleLoader::DefaultPath()
{
    // Qt can tell the program's directory only once an application object exists; before that, the
    // build tree's path is the answer.
    if (QCoreApplication::instance() != nullptr) {
        const std::filesystem::path installed =
            std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) /
            ZANTREL_AUDIO_MODULE_FROM_BINARY;
        std::error_code error;
        if (std::filesystem::is_regular_file(installed, error))
            return installed.lexically_normal();
    }
    return ZANTREL_AUDIO_MODULE_IN_BUILD;
}

void CAudioModuleLoader::LoadFrom(std::filesystem::path path)
{
    g_path = std::move(path);
}

IAudioModule* CAudioModuleLoader::Get()
{
    if (g_tried)
        return g_module;
    // Set before the attempt, so that a failure counts as well: later calls return null without
    // searching again.
    g_tried = true;
    const std::filesystem::path path = g_path.value_or(DefaultPath());
    // Stays loaded until the program ends: what it made lives as long.
    QLibrary library(QString::fromStdString(path.string()));
    if (auto entry = reinterpret_cast<AudioModuleEntry>(library.resolve(kAudioModuleEntry)))
        g_module = entry(kAudioModuleVersion);
    if (g_module != nullptr)
        g_module->SetUseWatcher(g_useWatcher);
    return g_module;
}

IAudioModule* CAudioModuleLoader::IfLoaded()
{
    return g_module;
}

bool CAudioModuleLoader::IsDeviceOpen()
{
    return g_module != nullptr && g_module->IsOpen();
}

void CAudioModuleLoader::SetUseWatcher(std::function<void()> watcher)
{
    g_useWatcher = std::move(watcher);
    if (g_module != nullptr)
        g_module->SetUseWatcher(g_useWatcher);
}

} // namespace zantrel
