// Linked into every test program: whatever starts it, a test runs without a
// display, a sound device or a session bus and never reads or writes the
// user's settings.

#include "NoSessionBus.h"
#include "TemporaryFolder.h"
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

struct CTestEnvironment {
    CTestEnvironment()
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // A bus address that fails at once: without one, the platform theme's
        // menu bar asks for the session bus and may wait for one to be launched.
        setenv("DBUS_SESSION_BUS_ADDRESS", zantrel::test::kNoSessionBus, 1);
        m_home = zantrel::test::MakeTemporaryFolder("zantrel-test-home");
        setenv("HOME", m_home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (m_home / ".config").c_str(), 1);
        setenv("XDG_DATA_HOME", (m_home / ".local/share").c_str(), 1);
    }
    ~CTestEnvironment()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_home, ignored);
    }
    std::filesystem::path m_home;
};

const CTestEnvironment g_testEnvironment;

} // namespace

// Allocations that system libraries keep until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\nleak:libfontconfig.so\n";
}
