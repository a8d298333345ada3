#pragma once

#include <array>

#include "CommandIds.h"
#include "engine/GameOptions.h"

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
inline constexpr std::array<COptionCommand, 7> kOptionCommands = {{
    {kCmdSoundOn, "Sound On", &kSoundOption},
    {kCmdMusicOn, "Music On", nullptr},
    {kCmdScoreAnimation, "Score Animation", &kScoreAnimationOption},
    {kCmdFadingSectors, "Fading Sectors", &kFadingSectorsOption},
    {kCmdAnimateNewPieces, "Animate New Pieces", &kAnimateNewPiecesOption},
    {kCmdRulesInCaption, "Rules In Caption", &kRulesInCaptionOption},
    {kCmdStartMaximised, "Start Maximised", &kStartMaximisedOption},
}};

// The row of a command; null when the command is no option.
constexpr const COptionCommand* FindOptionCommand(int command)
{
    for (const COptionCommand& option : kOptionCommands)
        if (option.command == command)
            return &option;
    return nullptr;
}

} // namespace zantrel
