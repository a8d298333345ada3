#pragma once

namespace zantrel {

// The four files the game keeps in its folder.
inline constexpr const char* kMusicPrefsFileName = "V3PREFS.SAV";
inline constexpr const char* kPrefsFileName = "prefs.sav";
inline constexpr const char* kLevelFileName = "gsdata.sav";
inline constexpr const char* kGameFileName = "gsd.sav";

} // namespace zantrel
