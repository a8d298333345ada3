/*
 * Gives the main window's menu commands and child windows their numbers, in two unscoped enums
 * whose values pass as plain int. Each value is written out, so adding or removing an entry shifts
 * no other, but the compiler accepts duplicates without complaint.
 */
#pragma once

namespace zantrel {

// Menu command and child window ids of the main window.
enum CommandId : int {
    kCmdExit = 32771,
    kCmdSoundOn = 32773,
    kCmdAddNewLevel = 32774,
    kCmdDeleteThisLevel = 32775,
    kCmdScoreAnimation = 32776,
    kCmdFadingSectors = 32777,
    kCmdRulesInCaption = 32778,
    kCmdAnimateNewPieces = 32779,
    kCmdShowHighScores = 32780,
    kCmdShowCurrentRules = 32781,
    kCmdManual = 32782,
    kCmdAbout = 32784,
    kCmdStartMaximised = 32786,
    kCmdChangeColours = 32789,
    kCmdMusicOn = 32795,
    kCmdSetMusicFolder = 32796,
    kCmdColourSymbols = 32797,
    kCmdShowClears = 32798,
    kCmdWatchHighScores = 32799,
    kCmdTodaysChallenge = 32800,
};

enum ChildId : int {
    kIdNewButton = 950,
    kIdUndoButton = 951,
    kIdHelpButton = 952,
    kIdFocusSink = 953,
    kIdLevelSelector = 954,
    kIdMusicPlayer = 12345,
};

} // namespace zantrel
