// zantrel-sim: drives the real game engine without windows.
//
//   zantrel-sim [SCENARIO]        run a scenario file (standard input without one)
//   zantrel-sim --autoplay GAMES [--seed S] [--level SET TWO EVIL COLOURS BOARD W H EXTRA]
//               [--max-pieces N] [--check]
//   zantrel-sim --verify FILE     replay a recording; exit 0 when its score is what it
//                                 says, 1 when it is not, 2 when the file is damaged

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "Autoplay.h"
#include "Simulator.h"
#include "files/ReplayFile.h"

namespace {

// Shared by wrong usage, a bad scenario or level, and a recording that is damaged or cannot be
// read.
constexpr int kExitBadInput = 2;
constexpr int kExitScoreDiffers = 1;

// Returns the exit code, so a caller can print the help and leave in one statement.
int Usage()
{
    std::cerr << "usage: zantrel-sim [SCENARIO]\n"
                 "       zantrel-sim --autoplay GAMES [--seed S] [--level SET TWO EVIL COLOURS BOARD W H "
                 "EXTRA] [--max-pieces N] [--check]\n"
                 "       zantrel-sim --verify FILE\n";
    return kExitBadInput;
}

// False for text without digits, out of range, or with something after the number. On failure
// value may still have changed: "12x" stores 12 before the length test refuses it.
bool ParseInt(const std::string& text, long long& value)
{
    try {
        std::size_t used = 0;
        value = std::stoll(text, &used, 10);
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

// An option whose value is missing or malformed matches no branch and ends in Usage, just like an
// unknown option.
int RunAutoplayCommand(const std::vector<std::string>& args)
{
    zantrel::sim::CAutoplayOptions options;
    long long value = 0;
    if (args.size() < 2 || !ParseInt(args[1], value) || value < 1)
        return Usage();
    options.games = static_cast<int>(value);
    for (std::size_t i = 2; i < args.size(); ++i) {
        if (args[i] == "--seed" && i + 1 < args.size() && ParseInt(args[i + 1], value)) {
            options.seed = static_cast<std::uint32_t>(value);
            // Steps over the value; the loop's own increment steps over the option.
            ++i;
        } else if (args[i] == "--max-pieces" && i + 1 < args.size() && ParseInt(args[i + 1], value) &&
                   value > 0) {
            options.maxPieces = static_cast<int>(value);
            ++i;
        } else if (args[i] == "--check") {
            options.checkInvariants = true;
        } else if (args[i] == "--level" && i + 8 < args.size()) {
            // The eight arguments are joined into a scenario line, so "--level 0 10 5 4 12 3 2 0"
            // gets the same parsing and range checks as the "level" command.
            std::string line = "level";
            for (int k = 1; k <= 8; ++k)
                line += " " + args[i + k];
            try {
                // This simulator exists only to parse the line; the level is copied out before it
                // goes away.
                zantrel::sim::CSimulator probe;
                probe.RunLine(line, 1);
                options.level = probe.Game().m_level;
            } catch (const zantrel::sim::CScenarioError& error) {
                std::cerr << "zantrel-sim: --level: " << error.what() << '\n';
                return kExitBadInput;
            }
            i += 8;
        } else {
            return Usage();
        }
    }
    return zantrel::sim::RunAutoplay(options, std::cout, std::cerr) ? EXIT_SUCCESS : EXIT_FAILURE;
}

// Plays the recording headless and prints the score it reaches.
int RunVerifyCommand(const std::string& fileName)
{
    const zantrel::CReplayFile file = zantrel::LoadReplayFile(fileName);
    if (file.condition != zantrel::EFileCondition::Whole) {
        std::cerr << "zantrel-sim: " << fileName << ": "
                  << (file.condition == zantrel::EFileCondition::Damaged
                          ? "damaged recording: " + file.problem
                          : std::string("cannot read it"))
                  << '\n';
        return kExitBadInput;
    }
    // Read only after the condition is known to be Whole; the other conditions have already
    // returned.
    const zantrel::CReplay& replay = *file.replay;
    zantrel::CReplayOutcome outcome;
    const zantrel::EReplayVerdict verdict = zantrel::CheckReplay(replay, outcome);
    // Printed before the verdict is looked at, so the score reached appears on standard output
    // even when the check fails and the reason goes to standard error.
    std::cout << "score " << outcome.score << '\n';
    switch (verdict) {
    case zantrel::EReplayVerdict::True: return EXIT_SUCCESS;
    case zantrel::EReplayVerdict::NotItsDay:
        std::cerr << "zantrel-sim: " << fileName << ": the level or the seed is not that of the challenge of "
                  << zantrel::DateText(*replay.challengeDate) << '\n';
        break;
    case zantrel::EReplayVerdict::InputsAfterEnd:
        std::cerr << "zantrel-sim: " << fileName << ": inputs after the end of the game\n";
        break;
    case zantrel::EReplayVerdict::OtherScore:
        std::cerr << "zantrel-sim: " << fileName << ": the recording says score " << replay.score << '\n';
        break;
    }
    // Every verdict but True ends here, including those that are not about the score.
    return kExitScoreDiffers;
}

} // namespace

// The first argument picks the mode: the two switches count only in that place, and any other
// single argument is taken as a scenario path.
int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "--autoplay")
        return RunAutoplayCommand(args);
    if (!args.empty() && args[0] == "--verify")
        return args.size() == 2 ? RunVerifyCommand(args[1]) : Usage();
    if (args.size() > 1)
        return Usage();

    zantrel::sim::CSimulator simulator;
    try {
        if (args.empty()) {
            simulator.RunScenario(std::cin);
        } else {
            // Binary mode may leave a '\r' at the end of a line; the simulator trims it as a
            // blank.
            std::ifstream file(args[0], std::ios::binary);
            if (!file) {
                std::cerr << "zantrel-sim: cannot read " << args[0] << '\n';
                return kExitBadInput;
            }
            simulator.RunScenario(file);
        }
    } catch (const zantrel::sim::CScenarioError& error) {
        std::cerr << "zantrel-sim: " << error.what() << '\n';
        // Leaves before PrintSummary, so a scenario that stops at a bad line prints no results.
        return kExitBadInput;
    }
    simulator.PrintSummary(std::cout);
    return EXIT_SUCCESS;
}
