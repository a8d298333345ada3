#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "DailyChallenge.h"
#include "Level.h"
#include "ReplayMove.h"

namespace zantrel {

class CGame;
class CRandom;

struct CReplayInput {
    std::int64_t time = 0; // milliseconds since the game began
    EReplayMove move = EReplayMove::Take;
    int column = 0; // of a drop
    int row = 0;
    bool operator==(const CReplayInput&) const = default;
};

// Whether two levels deal and score alike: the same name and every rule.
bool SameRules(const CLevel& a, const CLevel& b);

// One game as it was played: its level, the random state it was dealt from,
// and every input that took effect. Its final score and the name entered
// with it come from the high-score table it went into.
struct CReplay {
    CLevel level; // the rules and the name; the table is not part of it
    std::uint32_t seed = 0;
    std::vector<CReplayInput> inputs;
    std::int32_t score = 0;
    std::string player;
    std::optional<CDate> challengeDate; // a day's challenge
    bool operator==(const CReplay& other) const;
};

// What playing a recording's inputs gives.
struct CReplayOutcome {
    std::int32_t score = 0;
    bool ended = false;          // by a game over or by New
    bool inputsAfterEnd = false; // inputs that no game was left to take
};

// Whether a challenge recording holds the level and the seed its date gives.
bool IsTrueToItsDate(const CReplay& replay);

// Plays the recording on a game of its own, with nothing attached: the score
// it reaches. A game over or New ends it; inputs left after that are noted.
CReplayOutcome PlayReplay(const CReplay& replay);

// The recording's level with an empty table into the game, the generator
// seeded with its seed, and a new game dealt: the state its first input met.
void StartReplayGame(CGame& game, CRandom& random, const CReplay& replay);
// Plays one input on the game; true for New, which ends the game (and is not
// played: the game is left as it was).
bool ApplyReplayInput(CGame& game, const CReplayInput& input);

// A game saved while it was recorded, read back: the random state to go on
// dealing from when the recording's inputs give exactly that game (rules,
// board, queue and score), or nothing. The saved game keeps a held piece at
// the head of its queue, so a recording that ends holding one gets a put back
// (putBack is then true) for the game to go on from the same place.
std::optional<std::uint32_t> ResumedRandomState(const CReplay& recording, const CGame& saved, bool& putBack);

// What playing a recording shows of it: true to itself, or the first thing
// found wrong (a challenge's rules or seed not those of its date, inputs
// after the end, another score than it says).
enum class EReplayVerdict { True, NotItsDay, InputsAfterEnd, OtherScore };
EReplayVerdict CheckReplay(const CReplay& replay, CReplayOutcome& outcome);
// Whether the recording's inputs, played, give its score (and a challenge's
// rules and seed are those of its date).
bool VerifyReplay(const CReplay& replay);

} // namespace zantrel
