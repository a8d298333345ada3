/*
 * Runs text scenarios against the game and the music player, with fakes standing in for views,
 * dialogs, sound and MIDI. Each line loses its comment, gives up its first word as the command and
 * passes the rest on as arguments. A line that fails a check throws CScenarioError and ends the
 * scenario, while the effects of earlier lines stay. Words that the game commands do not match go
 * on to the music commands, which share one player that "music" must create first.
 */
#include "Simulator.h"

#include <charconv>
#include <istream>
#include <ostream>
#include <vector>

#include "engine/Random.h"
#include "files/SavedGameFile.h"

namespace zantrel::sim {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Splits off the first blank-separated word; the rest keeps its inner blanks.
std::string_view TakeWord(std::string_view& text)
{
    text = Trim(text);
    std::size_t end = 0;
    while (end < text.size() && !IsBlank(text[end]))
        ++end;
    std::string_view word = text.substr(0, end);
    text = Trim(text.substr(end));
    return word;
}

// Parses every word before comparing the count, so a bad number is reported ahead of a wrong
// count. A count of 0 is how commands without arguments refuse stray text.
std::vector<long long> Numbers(std::string_view args, std::size_t count, int line)
{
    std::vector<long long> values;
    while (!Trim(args).empty()) {
        std::string_view word = TakeWord(args);
        long long value = 0;
        auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The error code catches words without digits and values too large for long long; the end
        // check catches leftovers, as in "12x".
        if (error != std::errc() || end != word.data() + word.size())
            throw CScenarioError(line, "bad number '" + std::string(word) + "'");
        values.push_back(value);
    }
    if (values.size() != count)
        throw CScenarioError(line, "expected " + std::to_string(count) + " number(s), found " +
                                       std::to_string(values.size()));
    return values;
}

// Decimal digits of any length, reduced mod 2^32 (a leading minus wraps around).
std::uint32_t SeedValue(std::string_view args, int line)
{
    std::string_view word = TakeWord(args);
    if (!Trim(args).empty())
        throw CScenarioError(line, "expected 1 number");
    bool negative = !word.empty() && word.front() == '-';
    if (negative || (!word.empty() && word.front() == '+'))
        word.remove_prefix(1);
    if (word.empty())
        throw CScenarioError(line, "bad number");
    std::uint32_t value = 0;
    for (char c : word) {
        if (c < '0' || c > '9')
            throw CScenarioError(line, "bad number '" + std::string(word) + "'");
        // Unsigned arithmetic wraps by definition, so 4294967297 comes out as 1.
        value = value * 10u + static_cast<std::uint32_t>(c - '0');
    }
    // Subtracting from zero wraps too: "-1" gives 4294967295.
    return negative ? 0u - value : value;
}

void RequireRange(long long value, long long low, long long high, const char* what, int line)
{
    if (value < low || value > high)
        throw CScenarioError(line, std::string(what) + " must lie in " + std::to_string(low) + " to " +
                                       std::to_string(high));
}

} // namespace

// The game receives pointers to sibling members. They are declared before m_game, so they are
// destroyed after it and stay valid for its whole life.
CSimulator::CSimulator()
{
    m_game.AttachUndoControl(&m_undo);
    m_game.AttachDialogs(&m_highScores, &m_gameOver);
    m_game.AttachSound(&m_sounds);
    m_game.AttachViews(&m_view, &m_display);
}

void CSimulator::ClickCell(long long x, long long y)
{
    if (m_view.HasCell(x, y))
        m_game.DropHeldPieceAt(static_cast<int>(x), static_cast<int>(y));
}

void CSimulator::ClickSlot(int slot)
{
    if (slot == 0)
        m_game.TakeFromQueue();
}

void CSimulator::RunScenario(std::istream& in)
{
    std::string line;
    int number = 0;
    // Blank and comment lines are counted as well, so the number in an error matches the line in
    // the file.
    while (std::getline(in, line))
        RunLine(line, ++number);
}

void CSimulator::RunLine(std::string_view line, int number)
{
    // Without a '#', find returns npos and the whole line is kept. The cut comes before any
    // parsing, so a name or path cannot contain '#'.
    line = line.substr(0, line.find('#'));
    std::string_view args = Trim(line);
    if (args.empty())
        return;
    // What stays in args keeps its inner blanks, which lets level names, player names and paths
    // contain spaces.
    const std::string command(TakeWord(args));

    if (command == "seed") {
        ProgramRandom().Seed(SeedValue(args, number));
    } else if (command == "level") {
        std::vector<long long> v = Numbers(args, 8, number);
        RequireRange(v[0], 0, 2, "shape set", number);
        RequireRange(v[1], 0, 100, "two-colour percent", number);
        RequireRange(v[2], 0, 20, "'Evil' percent", number);
        RequireRange(v[3], 1, 10, "colour count", number);
        RequireRange(v[4], 8, 24, "board size", number);
        RequireRange(v[5], 1, 24, "rectangle width", number);
        RequireRange(v[6], 1, 24, "rectangle height", number);
        CLevel& level = m_game.m_level;
        // Writing starts only after the range checks, so a refused line leaves the level as it
        // was.
        level.m_shapeSet = static_cast<int>(v[0]);
        level.m_twoColourPercent = static_cast<int>(v[1]);
        level.m_evilPercent = static_cast<int>(v[2]);
        level.m_colourCount = static_cast<int>(v[3]);
        level.m_boardSize = static_cast<int>(v[4]);
        level.m_rectWidth = static_cast<int>(v[5]);
        level.m_rectHeight = static_cast<int>(v[6]);
        // The eighth value has no range: anything but 0 switches this on.
        level.m_extraEvil = v[7] != 0;
    } else if (command == "levelname") {
        m_game.m_level.SetName(args);
    } else if (command == "flags") {
        // Bits outside kKnownPrefFlags are dropped without an error.
        m_game.SetPrefFlags(static_cast<int>(Numbers(args, 1, number)[0] & kKnownPrefFlags));
    } else if (command == "new") {
        // Called only for its check: it throws when anything follows the command.
        Numbers(args, 0, number);
        m_game.NewGame(true);
    } else if (command == "newbutton") {
        Numbers(args, 0, number);
        // The one difference from "new": EnterHighScore runs first, while the old game is still in
        // place.
        m_game.EnterHighScore();
        m_game.NewGame(true);
    } else if (command == "take") {
        Numbers(args, 0, number);
        ClickSlot(0);
    } else if (command == "slot") {
        long long slot = Numbers(args, 1, number)[0];
        // Slots 1 to 3 are valid in a scenario, yet ClickSlot makes no move for them.
        RequireRange(slot, 0, 3, "slot", number);
        ClickSlot(static_cast<int>(slot));
    } else if (command == "drop") {
        std::vector<long long> v = Numbers(args, 2, number);
        // No range check here: a cell off the board is a legal click that ClickCell ignores.
        ClickCell(v[0], v[1]);
    } else if (command == "rotate") {
        Numbers(args, 0, number);
        m_game.TurnHeldPiece();
    } else if (command == "undo") {
        Numbers(args, 0, number);
        m_game.Undo();
    } else if (command == "typename") {
        m_highScores.SetNextName(std::string(args));
    } else if (command == "save") {
        if (args.empty())
            throw CScenarioError(number, "save needs a path");
        if (!StoreSavedGameFile(m_game, std::string(args)))
            throw CScenarioError(number, "cannot write '" + std::string(args) + "'");
    } else if (command == "load") {
        if (args.empty())
            throw CScenarioError(number, "load needs a path");
        // The copy lets a failed load put the level back and start a new game on it, so an
        // unloadable file is an outcome of the scenario and not an error.
        CLevel before = m_game.m_level;
        if (LoadSavedGameFile(m_game, std::string(args))) {
            m_game.NewGame(false);
        } else {
            m_game.m_level = before;
            m_game.NewGame(true);
        }
    } else if (!RunMusicCommand(command, args, number)) {
        // Reached only for a word that RunMusicCommand does not know either; wrong arguments to a
        // music command throw from inside it.
        throw CScenarioError(number, "unknown command '" + command + "'");
    }
}

// Gives access to the player, or throws when no "music" line has run yet, so callers need no null
// check.
CMusicPlayer& CSimulator::MusicPlayer(const std::string& command, int number)
{
    if (!m_musicPlayer)
        throw CScenarioError(number, command + " before music");
    return *m_musicPlayer;
}

// Returns true once a command has been carried out and throws when its arguments or the state do
// not allow it; false means only that the word is unknown.
bool CSimulator::RunMusicCommand(const std::string& command, std::string_view args, int number)
{
    constexpr long long kMaxSongs = 1000;
    constexpr long long kMaxTicks = 1000;
    if (command == "music") {
        long long songs = Numbers(args, 1, number)[0];
        if (m_musicPlayer)
            throw CScenarioError(number, "the music player exists already");
        RequireRange(songs, 0, kMaxSongs, "song count", number);
        // The default folder gets its song count before the player is built and Create runs.
        m_songFolders.SetSongCount(CMusicPlayer::kDefaultFolder, static_cast<int>(songs));
        m_musicPlayer = std::make_unique<CMusicPlayer>(m_midiDevice, m_songFolders, m_musicHost);
        m_musicPlayer->Create("");
    } else if (command == "tick") {
        // A bare "tick" expects no numbers and counts as 1; otherwise exactly one number is
        // expected, so "tick 3 4" still fails.
        std::vector<long long> v = Numbers(args, Trim(args).empty() ? 0 : 1, number);
        const long long ticks = v.empty() ? 1 : v[0];
        RequireRange(ticks, 1, kMaxTicks, "tick count", number);
        CMusicPlayer& player = MusicPlayer(command, number);
        // Ticks arrive only while the player's timer runs, as in the game.
        for (long long k = 0; k < ticks && m_musicHost.m_timerRunning; ++k)
            player.OnTimer(m_musicHost.m_timerId);
    } else if (command == "songend") {
        Numbers(args, 0, number);
        // The returned player is not needed; the call makes "songend" fail before "music".
        MusicPlayer(command, number);
        m_midiDevice.EndSong();
    } else if (command == "songfail") {
        long long song = Numbers(args, 1, number)[0];
        const std::vector<std::string>& songs = MusicPlayer(command, number).Songs();
        // Tested separately because an empty list would make the range below read 0 to -1.
        if (songs.empty())
            throw CScenarioError(number, "the music folder holds no songs");
        RequireRange(song, 0, static_cast<long long>(songs.size()) - 1, "song", number);
        m_midiDevice.MarkFailing(songs[static_cast<std::size_t>(song)]);
    } else if (command == "musicon") {
        long long on = Numbers(args, 1, number)[0];
        RequireRange(on, 0, 1, "music switch", number);
        MusicPlayer(command, number).SetMusicOn(on != 0);
    } else if (command == "musicfolder") {
        long long songs = Numbers(args, 1, number)[0];
        RequireRange(songs, 0, kMaxSongs, "song count", number);
        CMusicPlayer& player = MusicPlayer(command, number);
        // Each pick gets a folder name of its own, "folder-1", then "folder-2", so the song counts
        // of earlier folders are left alone.
        const std::string folder = "folder-" + std::to_string(++m_foldersPicked);
        m_songFolders.SetSongCount(folder, static_cast<int>(songs));
        // The choice is the path of a song inside the folder, not the folder itself, and must be
        // set before ChooseFolder runs. Song 0 is named even when the count is 0.
        m_musicHost.m_nextChoice = folder + "/" + CFakeSongFolders::SongName(0);
        player.ChooseFolder();
    } else {
        return false;
    }
    return true;
}

void CSimulator::PrintSummary(std::ostream& out) const
{
    out << "score " << m_game.GetScore() << '\n';
    out << "mode " << m_game.GetMode() << '\n';
    out << "queue " << m_game.GetQueueLength() << '\n';
    out << "sounds";
    // A sound with id 3 prints as "3", or as "3n" when it was started with noStop.
    for (const CSoundRecorder::Played& sound : m_sounds.m_played)
        out << ' ' << sound.id << (sound.noStop ? "n" : "");
    out << '\n';
    if (m_musicPlayer) {
        out << "music";
        // Songs print by index in the order they were started; an "x" marks a start that does not
        // play, as in "2x".
        for (const CFakeMidiDevice::Start& start : m_midiDevice.m_starts)
            out << ' ' << CFakeSongFolders::SongIndex(start.path) << (start.plays ? "" : "x");
        out << '\n';
    }
}

} // namespace zantrel::sim
