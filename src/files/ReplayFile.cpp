/*
 * Writes recorded games as lines of text, reads them back with strict checks, and manages the
 * files that hold them. FormatReplay and ParseReplay are mirror images: header, score, player, an
 * optional challenge date, the level, the seed, then one line per input. A file's name is derived
 * from the level's lines and a table entry, so the names still in use can be worked out from the
 * levels alone. ClaimedReplayNames collects those names, and PruneReplays removes recordings
 * outside that set.
 */
#include "ReplayFile.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <limits>
#include <system_error>

#include "FileIo.h"

namespace zantrel {

namespace {

constexpr std::string_view kFirstLine = "zantrel-replay 1";
constexpr std::string_view kFileExtension = ".txt";
constexpr int kLevelHashDigits = 8;

struct CMoveWord {
    EReplayMove move;
    std::string_view word;
};
// Read in both directions: MoveWord finds the word for a move, ReadInput the move for a word. A
// word must not contain a space, because ReadInput cuts the line there.
constexpr CMoveWord kMoveWords[] = {
    {EReplayMove::Take, "take"},    {EReplayMove::Turn, "turn"}, {EReplayMove::Drop, "drop"},
    {EReplayMove::PutBack, "back"}, {EReplayMove::Undo, "undo"}, {EReplayMove::NewGame, "new"},
};

// Names are bytes; a control byte or a backslash is written as \xHH so that a
// name is always one line.
std::string EscapeName(const std::string& name)
{
    std::string text;
    for (const char c : name) {
        // Plain char may be signed; without the cast a byte such as 0xE9 could compare as
        // negative, hence below 0x20, and be escaped.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || c == '\\') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            text += escaped;
        } else {
            text += c;
        }
    }
    return text;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Undoes EscapeName: "a\x5cb" becomes a, backslash, b. A raw control byte, an unfinished escape or
// a name that does not fit the name field gives nothing. Hex digits of either case are taken.
std::optional<std::string> UnescapeName(std::string_view text)
{
    std::string name;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F)
            return std::nullopt;
        if (text[i] != '\\') {
            name += text[i];
            continue;
        }
        // Counts from the backslash itself, so the reads up to i + 3 stay inside the text.
        if (text.size() - i < 4 || text[i + 1] != 'x')
            return std::nullopt;
        const int high = HexDigit(text[i + 2]);
        const int low = HexDigit(text[i + 3]);
        if (high < 0 || low < 0)
            return std::nullopt;
        name += static_cast<char>(high * 16 + low);
        // Skips the x and the first digit, and the loop's own step passes the second: i must end
        // on the last character of the escape.
        i += 3;
    }
    // Measured after decoding, so an escape counts as one byte. A NUL can only have come from
    // \x00, as raw ones were refused above.
    if (name.size() >= kNameFieldSize || name.find('\0') != std::string::npos)
        return std::nullopt;
    return name;
}

// The lines that give the level: its rules and its name.
std::string LevelLines(const CLevel& level)
{
    std::string text;
    text += "level " + EscapeName(level.GetName()) + "\n";
    text += "shape-set " + std::to_string(level.m_shapeSet) + "\n";
    text += "two-colour-percent " + std::to_string(level.m_twoColourPercent) + "\n";
    text += "evil-percent " + std::to_string(level.m_evilPercent) + "\n";
    text += "colours " + std::to_string(level.m_colourCount) + "\n";
    text += "board-size " + std::to_string(level.m_boardSize) + "\n";
    text +=
        "rectangle " + std::to_string(level.m_rectWidth) + " " + std::to_string(level.m_rectHeight) + "\n";
    text += std::string("extra-evil ") + (level.m_extraEvil ? "1" : "0") + "\n";
    return text;
}

std::string_view MoveWord(EReplayMove move)
{
    for (const CMoveWord& word : kMoveWords)
        if (word.move == move)
            return word.word;
    return {};
}

// Reads the text line by line; each Expect… gives false with a problem.
class CReplayReader {
  public:
    // Keeps only a view, so the text must outlive the reader. Copying a reader copies its
    // position, which ParseReplay uses to look ahead.
    explicit CReplayReader(std::string_view text) : m_text(text) {}

    bool AtEnd() const { return m_pos >= m_text.size(); }

    // Gives the line without its line end, "\r\n" included. A last line with no newline is
    // refused, since a number in it could have been cut from 1500 to 15 and still look valid.
    bool NextLine(std::string_view& line)
    {
        if (AtEnd())
            return Fail("the recording ends early");
        ++m_lineNumber;
        const std::size_t end = m_text.find('\n', m_pos);
        if (end == std::string_view::npos)
            return Fail("the line does not end: the recording is cut short");
        line = m_text.substr(m_pos, end - m_pos);
        m_pos = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        return true;
    }

    // A line "KEY VALUE…": the words after the key.
    bool KeyLine(std::string_view key, std::string_view& rest)
    {
        std::string_view line;
        if (!NextLine(line))
            return false;
        // The key has to be followed by a space or the end of the line; otherwise "score" would
        // also accept "scores 5".
        if (line.substr(0, key.size()) != key || (line.size() > key.size() && line[key.size()] != ' '))
            return Fail(std::string(1, '"').append(key).append("\" expected"));
        rest = line.size() > key.size() ? line.substr(key.size() + 1) : std::string_view{};
        return true;
    }

    // Takes the first word off words and leaves the others there, so calls can be chained: "5 7"
    // gives 5 and leaves "7". The value may already be overwritten when the result is false.
    template <typename T> bool Number(std::string_view& words, T low, T high, T& value)
    {
        const std::size_t end = words.find(' ');
        const std::string_view word = words.substr(0, end);
        words = end == std::string_view::npos ? std::string_view{} : words.substr(end + 1);
        // Decimal only, without leading zeros; a minus sign only where the range goes below 0.
        const std::string_view digits = low < 0 && word.starts_with('-') ? word.substr(1) : word;
        // Lets "0" and "10" through but not "07", an empty word or a plus sign.
        if (digits.empty() || (digits.size() > 1 && digits[0] == '0') ||
            !std::isdigit(static_cast<unsigned char>(digits[0])))
            return Fail("a number expected");
        // Stopping before the end of the word means trailing characters, as in "12x". Numbers too
        // large for T come back as an error, the others are held against low and high.
        const auto [end_, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc{} || end_ != word.data() + word.size() || value < low || value > high)
            return Fail("a number out of range");
        return true;
    }

    template <typename T> bool NumberLine(std::string_view key, T low, T high, T& value)
    {
        std::string_view rest;
        return KeyLine(key, rest) && Number(rest, low, high, value) && NoMore(rest);
    }

    bool NoMore(std::string_view rest) { return rest.empty() || Fail("more on the line than expected"); }

    bool Fail(const std::string& problem)
    {
        // The first problem is kept, as it lies closest to the cause; later ones do not replace
        // it. False is returned so that callers can write it straight into a condition.
        if (m_problem.empty())
            m_problem = "line " + std::to_string(m_lineNumber) + ": " + problem;
        return false;
    }
    const std::string& Problem() const { return m_problem; }

  private:
    std::string_view m_text;
    std::size_t m_pos = 0;
    int m_lineNumber = 0;
    std::string m_problem;
};

// Expects the lines in the order LevelLines writes them. Each number is checked against its own
// range, and HasValidRules then judges the rules together. On false the level may be partly
// filled; ParseReplay drops it with the rest of its local recording.
bool ReadLevel(CReplayReader& reader, CLevel& level)
{
    std::string_view rest;
    if (!reader.KeyLine("level", rest))
        return false;
    const std::optional<std::string> name = UnescapeName(rest);
    if (!name)
        return reader.Fail("a level name of at most 39 bytes expected");
    level.SetName(*name);
    std::int32_t extraEvil = 0;
    if (!reader.NumberLine("shape-set", -1, 2, level.m_shapeSet) ||
        !reader.NumberLine("two-colour-percent", 0, 100, level.m_twoColourPercent) ||
        !reader.NumberLine("evil-percent", 0, 20, level.m_evilPercent) ||
        !reader.NumberLine("colours", 1, 10, level.m_colourCount) ||
        !reader.NumberLine("board-size", 8, 24, level.m_boardSize) || !reader.KeyLine("rectangle", rest) ||
        !reader.Number(rest, 1, 24, level.m_rectWidth) || !reader.Number(rest, 1, 24, level.m_rectHeight) ||
        !reader.NoMore(rest) || !reader.NumberLine("extra-evil", 0, 1, extraEvil))
        return false;
    level.m_extraEvil = extraEvil == 1;
    // The recording's text carries no high-score table.
    level.ResetScores();
    return level.HasValidRules() || reader.Fail("rules the game cannot play");
}

// Reads one line such as "1500 drop 3 4": the time 1500, the word, then column 3 and row 4. Times
// may repeat but not go back, because earliest is the time of the input before. The level must
// have been read already, since its board size bounds the squares.
bool ReadInput(CReplayReader& reader, const CLevel& level, std::int64_t earliest, CReplayInput& input)
{
    std::string_view line;
    if (!reader.NextLine(line))
        return false;
    if (!reader.Number(line, earliest, std::numeric_limits<std::int64_t>::max(), input.time))
        return false;
    const std::size_t end = line.find(' ');
    const std::string_view word = line.substr(0, end);
    line = end == std::string_view::npos ? std::string_view{} : line.substr(end + 1);
    for (const CMoveWord& known : kMoveWords) {
        if (known.word != word)
            continue;
        input.move = known.move;
        // Only a drop names a square. With a board size of 8, columns and rows run from 0 to 7;
        // for another move, numbers after the word end in NoMore's failure.
        if (known.move == EReplayMove::Drop &&
            (!reader.Number(line, 0, level.m_boardSize - 1, input.column) ||
             !reader.Number(line, 0, level.m_boardSize - 1, input.row)))
            return false;
        return reader.NoMore(line);
    }
    return reader.Fail("an input expected");
}

} // namespace

std::string FormatReplay(const CReplay& replay)
{
    std::string text(kFirstLine);
    text += "\nscore " + std::to_string(replay.score) + "\n";
    text += "player " + EscapeName(replay.player) + "\n";
    // Left out altogether without a date, which ParseReplay allows for this line.
    if (replay.challengeDate)
        text += "challenge " + DateText(*replay.challengeDate) + "\n";
    text += LevelLines(replay.level);
    text += "seed " + std::to_string(replay.seed) + "\n";
    for (const CReplayInput& input : replay.inputs) {
        // Appended piece by piece: GCC 12 warns falsely of "literal" + std::string.
        text.append(std::to_string(input.time)).append(1, ' ').append(MoveWord(input.move));
        if (input.move == EReplayMove::Drop)
            text.append(1, ' ')
                .append(std::to_string(input.column))
                .append(1, ' ')
                .append(std::to_string(input.row));
        text += '\n';
    }
    return text;
}

std::optional<CReplay> ParseReplay(std::string_view text, std::string* problem)
{
    CReplayReader reader(text);
    CReplay replay;
    // Captures reader by reference, so it reports the problem of whatever state was last assigned
    // to it.
    auto failed = [&]() -> std::optional<CReplay> {
        if (problem)
            *problem = reader.Problem();
        return std::nullopt;
    };
    std::string_view line;
    if (!reader.NextLine(line))
        return failed();
    if (line != kFirstLine) {
        reader.Fail("not a recording of this version (\"zantrel-replay 1\" expected)");
        return failed();
    }
    std::string_view rest;
    if (!reader.NumberLine("score", 0, std::numeric_limits<std::int32_t>::max(), replay.score) ||
        !reader.KeyLine("player", rest))
        return failed();
    const std::optional<std::string> player = UnescapeName(rest);
    if (!player) {
        reader.Fail("a name of at most 39 bytes expected");
        return failed();
    }
    replay.player = *player;
    // The challenge line is the one line that may be left out.
    CReplayReader ahead = reader;
    // Tried on a copy: if the line has another key, the copy and its problem are dropped, and
    // reader still stands before that line for ReadLevel.
    if (ahead.KeyLine("challenge", rest)) {
        replay.challengeDate = ParseDateText(std::string(rest));
        if (!replay.challengeDate) {
            ahead.Fail("a date YYYY-MM-DD expected");
            // The problem was noted in the copy, and failed() looks only at reader.
            reader = ahead;
            return failed();
        }
        reader = ahead;
    }
    if (!ReadLevel(reader, replay.level) ||
        !reader.NumberLine("seed", std::uint32_t{0}, std::numeric_limits<std::uint32_t>::max(), replay.seed))
        return failed();
    // The first input may come at time 0, and each one read raises the bound for the next. A
    // recording without inputs is accepted.
    std::int64_t earliest = 0;
    while (!reader.AtEnd()) {
        CReplayInput input;
        if (!ReadInput(reader, replay.level, earliest, input))
            return failed();
        earliest = input.time;
        replay.inputs.push_back(input);
    }
    return replay;
}

CReplayFile LoadReplayFile(const std::filesystem::path& file)
{
    CReplayFile result;
    CFileContents contents = ReadFileContents(file, {.maxBytes = kMaxReplayFileSize});
    if (contents.state != EFileState::Read) {
        result.condition =
            contents.state == EFileState::Absent ? EFileCondition::Absent : EFileCondition::Unreadable;
        return result;
    }
    // Decided before parsing, so that the reader is not given part of a text and does not report a
    // misleading line.
    if (contents.longer) {
        result.condition = EFileCondition::Damaged;
        result.problem = "larger than any recording";
        return result;
    }
    const std::string_view text(reinterpret_cast<const char*>(contents.bytes.data()), contents.bytes.size());
    result.replay = ParseReplay(text, &result.problem);
    result.condition = result.replay ? EFileCondition::Whole : EFileCondition::Damaged;
    return result;
}

bool StoreReplayFile(const std::filesystem::path& file, const CReplay& replay)
{
    std::error_code error;
    // The error is not examined, as the result is that of the write below. A path without a folder
    // part ends up here too.
    std::filesystem::create_directories(file.parent_path(), error);
    const std::string text = FormatReplay(replay);
    return WriteFileReplacing(file, std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::string ReplayFileName(const CLevel& level, const CHighScoreTable& table, int entry)
{
    if (entry < 0 || entry >= kHighScoreCount || table.scores[entry] <= 0)
        return {};
    // FNV-1a over the lines the recording gives the level in.
    std::uint32_t hash = 2166136261u;
    for (const char c : LevelLines(level)) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    // Counts earlier entries with the same score. With scores 900, 500, 500, entry 1 gets place 1
    // and entry 2 gets place 2, so their names differ although hash and score agree.
    int place = 1;
    for (int i = 0; i < entry; ++i)
        place += table.scores[i] == table.scores[entry] ? 1 : 0;
    char name[64];
    std::snprintf(name, sizeof name, "%08x-%d-%d", hash, table.scores[entry], place);
    return name + std::string(kFileExtension);
}

// Decides what PruneReplays may remove, so it must accept the names ReplayFileName builds and as
// little else as possible. Capital hex digits are refused because %08x writes small ones.
// "in-progress.txt" fails at its first letter and is thereby kept.
bool IsReplayFileName(const std::string& name)
{
    // 8 hex digits, "-", a score, "-", a place, ".txt".
    if (name.size() <= kLevelHashDigits + kFileExtension.size() || !name.ends_with(kFileExtension))
        return false;
    for (int i = 0; i < kLevelHashDigits; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(name[i])) ||
            std::isupper(static_cast<unsigned char>(name[i])))
            return false;
    // For "1a2b3c4d-1234-1.txt" this leaves "-1234-1". The size test above makes sure that the
    // hash and the extension do not overlap.
    const std::string_view rest = std::string_view(name).substr(
        kLevelHashDigits, name.size() - kLevelHashDigits - kFileExtension.size());
    int numbers = 0;
    std::size_t i = 0;
    while (i < rest.size()) {
        // Each round takes one dash and the digits after it; a dash at the end or two in a row
        // fail.
        if (rest[i] != '-' || i + 1 >= rest.size())
            return false;
        ++i;
        const std::size_t start = i;
        while (i < rest.size() && std::isdigit(static_cast<unsigned char>(rest[i])))
            ++i;
        if (i == start)
            return false;
        ++numbers;
    }
    return numbers == 2;
}

// Covers only the levels passed in. The recordings of a level left out count as unclaimed and go
// when PruneReplays is given this set.
std::set<std::string> ClaimedReplayNames(const std::vector<CLevel>& levels)
{
    std::set<std::string> claimed;
    for (const CLevel& level : levels) {
        const CHighScoreTable table = level.GetHighScores();
        for (int entry = 0; entry < kHighScoreCount; ++entry)
            if (std::string name = ReplayFileName(level, table, entry); !name.empty())
                claimed.insert(std::move(name));
    }
    return claimed;
}

void PruneReplays(const std::filesystem::path& gameFolder, const std::set<std::string>& claimed)
{
    std::error_code error;
    const std::filesystem::path folder = gameFolder / kReplayFolderName;
    // Gathered first and removed after the loop, since it is unspecified whether an iterator
    // notices changes made to the folder while it runs. A folder that cannot be opened gives an
    // empty loop.
    std::vector<std::filesystem::path> unclaimed;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        std::error_code typeError;
        // symlink_status does not follow links, so a link or a folder that bears a recording's
        // name stays.
        if (IsReplayFileName(name) && !claimed.contains(name) &&
            entry.symlink_status(typeError).type() == std::filesystem::file_type::regular)
            unclaimed.push_back(entry.path());
    }
    // A file that cannot be removed stays, and the loop goes on with the next.
    for (const std::filesystem::path& file : unclaimed)
        std::filesystem::remove(file, error);
}

} // namespace zantrel
