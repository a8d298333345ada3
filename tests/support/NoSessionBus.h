#pragma once

namespace zantrel::test {

// The session bus address every test, and every game a test starts, runs
// with: one that cannot be parsed, so that a D-Bus client gives up at once
// instead of waiting for a bus to be launched.
inline constexpr const char* kNoSessionBus = "disabled:";

} // namespace zantrel::test
