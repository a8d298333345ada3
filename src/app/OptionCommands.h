#pragma once

#include <array>

#include "CommandIds.h"
#include "engine/GameOptions.h"
#include "view/BoardView.h"

namespace zantrel {

// A checkable item of the "Prefs" menu. The menu's option items, their check
// marks and their toggles are all read from kOptionCommands.
struct COptionCommand {
    CommandId command;
    const char* text;
    // The game's option (its flag, its "PrefFlags" bit, its setter); null for
    // the window's music switch, which "V3PREFS.SAV" keeps.
    const CGameOption* gameOption;
};

// In menu order.
inline constexpr auto kOptionCommands = std::to_array<COptionCommand>({
    {kCmdSoundOn, "Sound On", &kSoundOption},
    {kCmdMusicOn, "Music On", nullptr},
    {kCmdScoreAnimation, "Score Animation", &kScoreAnimationOption},
    {kCmdFadingSectors, "Fading Sectors", &kFadingSectorsOption},
    {kCmdAnimateNewPieces, "Animate New Pieces", &kAnimateNewPiecesOption},
    {kCmdRulesInCaption, "Rules In Caption", &kRulesInCaptionOption},
    {kCmdStartMaximised, "Start Maximised", &kStartMaximisedOption},
});

// The settings group of the aids. It is written only while an aid is on: with
// every aid off the settings are what they always were.
inline constexpr const char* kAidSettingsGroup = "Extras";

// A checkable item of the aids after a separator at the end of "Prefs": off
// by default, kept by the board view, saved under its key in kAidSettingsGroup.
struct CAidCommand {
    CommandId command;
    const char* text;
    const char* settingsKey;
    bool (CBoardView::*isOn)() const;
    void (CBoardView::*setOn)(bool);
};

// In menu order.
inline constexpr auto kAidCommands = std::to_array<CAidCommand>({
    {kCmdColourSymbols, "Colour Symbols", "ColourSymbols", &CBoardView::ColourSymbols,
     &CBoardView::SetColourSymbols},
    {kCmdShowClears, "Show Clears", "ShowClears", &CBoardView::ShowClears, &CBoardView::SetShowClears},
});

// The row of a command; null when the command is no option.
constexpr const COptionCommand* FindOptionCommand(int command)
{
    for (const COptionCommand& option : kOptionCommands)
        if (option.command == command)
            return &option;
    return nullptr;
}

// The row of a command; null when the command is no aid.
constexpr const CAidCommand* FindAidCommand(int command)
{
    for (const CAidCommand& aid : kAidCommands)
        if (aid.command == command)
            return &aid;
    return nullptr;
}

} // namespace zantrel
