/*
 * Reads the text table of levels into CLevel objects and writes a level back out as shell
 * assignments. ParseLevelTable goes through the lines and hands those with content to
 * ParseLevelLine, which splits them at the bars and lets a CLineParser check and convert the
 * columns. Any bad column throws with the line number, so a caller gets either the complete list
 * or an exception. Uniqueness of names is the one check that spans lines, and it is made in
 * ParseLevelTable.
 */
#include "LevelTable.h"

#include <array>
#include <charconv>
#include <istream>
#include <set>
#include <string_view>

namespace zantrel::levels {

namespace {

constexpr std::size_t kColumnCount = 8;
// A name's position is the number stored in m_shapeSet, for reading and for writing, so reordering
// the names changes what existing numbers mean.
constexpr std::array<std::string_view, 3> kShapeSetNames = {"Small", "Medium", "Large"};

std::string_view Trim(std::string_view text)
{
    // The carriage return is among the blanks so that a table with Windows line ends reads the
    // same; getline() removes only the newline.
    const std::string_view blanks = " \t\r";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string_view> SplitColumns(std::string_view line)
{
    // Gives one column more than there are bars, so a bar at the end of a line adds an empty
    // column and upsets the count. The views point into the line's text and must not outlive it.
    std::vector<std::string_view> columns;
    std::size_t start = 0;
    while (true) {
        std::size_t bar = line.find('|', start);
        // For the last column bar is npos, and substr() cuts the oversized length down to the rest
        // of the line.
        columns.push_back(Trim(line.substr(start, bar - start)));
        if (bar == std::string_view::npos)
            return columns;
        start = bar + 1;
    }
}

// Holds the line number so that the checks for single columns can report where they failed without
// having it passed to them.
class CLineParser {
  public:
    explicit CLineParser(int line) : m_line(line) {}

    // Being noreturn lets ShapeSet and YesNo end in a call to Fail without a return value.
    [[noreturn]] void Fail(const std::string& what) const { throw CLevelTableError(m_line, what); }

    std::int32_t Number(std::string_view text, std::string_view column, int low, int high) const
    {
        std::int32_t value = 0;
        // from_chars() takes a leading minus but no plus sign or blanks, and stops at the first
        // character that does not belong. Comparing end with the end of the text is what rejects
        // "12a". A number too large for 32 bits sets error and is reported as not a number, while
        // -1 parses and then fails the range check.
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size() || text.empty())
            Fail(std::string(column) + " is not a number: '" + std::string(text) + "'");
        if (value < low || value > high)
            Fail(std::string(column) + " " + std::to_string(value) + " is outside " + std::to_string(low) +
                 " to " + std::to_string(high));
        return value;
    }

    std::int32_t ShapeSet(std::string_view text) const
    {
        for (std::size_t i = 0; i < kShapeSetNames.size(); ++i) {
            if (text == kShapeSetNames[i])
                return static_cast<std::int32_t>(i);
        }
        Fail("shapes must be Small, Medium or Large: '" + std::string(text) + "'");
    }

    bool YesNo(std::string_view text) const
    {
        if (text == "yes")
            return true;
        if (text == "no")
            return false;
        Fail("extra evil must be yes or no: '" + std::string(text) + "'");
    }

    // "W x H"
    void Target(std::string_view text, CLevel& level) const
    {
        // Splits at the first x and trims both sides, so "2x3" and "2 x 3" are the same. "2 x 3 x
        // 4" fails, because "3 x 4" is not a number.
        std::size_t cross = text.find('x');
        if (cross == std::string_view::npos)
            Fail("target must be 'width x height': '" + std::string(text) + "'");
        level.m_rectWidth = Number(Trim(text.substr(0, cross)), "target width", 1, 24);
        level.m_rectHeight = Number(Trim(text.substr(cross + 1)), "target height", 1, 24);
    }

    std::string Name(std::string_view text) const
    {
        if (text.empty())
            Fail("the name is empty");
        if (text.size() >= kNameFieldSize)
            Fail("the name is longer than 39 characters");
        for (char c : text) {
            // Where char is signed, bytes above 127 are negative and caught by the first
            // comparison; where it is unsigned, the second one catches them.
            if (c < ' ' || c > '~')
                Fail("the name holds a character that is not printable ASCII");
        }
        return std::string(text);
    }

  private:
    int m_line;
};

CLevel ParseLevelLine(std::string_view line, int lineNumber)
{
    CLineParser parser(lineNumber);
    std::vector<std::string_view> columns = SplitColumns(line);
    if (columns.size() != kColumnCount)
        parser.Fail("expected " + std::to_string(kColumnCount) + " columns, found " +
                    std::to_string(columns.size()));
    // Columns are converted from left to right and the first bad one throws, so a line with
    // several mistakes reports only the leftmost.
    CLevel level;
    level.SetName(parser.Name(columns[0]));
    level.m_shapeSet = parser.ShapeSet(columns[1]);
    level.m_twoColourPercent = parser.Number(columns[2], "two-colour %", 0, 100);
    level.m_evilPercent = parser.Number(columns[3], "evil %", 0, 20);
    level.m_colourCount = parser.Number(columns[4], "colours", 1, 10);
    level.m_boardSize = parser.Number(columns[5], "board", 8, 24);
    parser.Target(columns[6], level);
    level.m_extraEvil = parser.YesNo(columns[7]);
    level.m_builtIn = true;
    return level;
}

} // namespace

std::vector<CLevel> ParseLevelTable(std::istream& in)
{
    std::vector<CLevel> levels;
    std::set<std::string> names;
    std::string line;
    // Skipped lines are counted as well, so the number in an error matches the one an editor
    // shows.
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
        std::string_view content = Trim(line);
        if (content.empty() || content.front() == '#')
            continue;
        CLevel level = ParseLevelLine(content, lineNumber);
        // The comparison is exact, so names that differ only in case count as different.
        if (!names.insert(level.GetName()).second)
            throw CLevelTableError(lineNumber, "the name '" + level.GetName() + "' is already used");
        levels.push_back(level);
    }
    return levels;
}

namespace {

// Single quotes around the text, each quote inside written as '\''.
std::string ShellQuoted(std::string_view text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

} // namespace

std::string ShellAssignments(const CLevel& level)
{
    // A shape set outside the known names is written as its number instead of indexing past the
    // array.
    const std::string shapes =
        level.m_shapeSet >= 0 && level.m_shapeSet < static_cast<int>(kShapeSetNames.size())
            ? std::string(kShapeSetNames[static_cast<std::size_t>(level.m_shapeSet)])
            : std::to_string(level.m_shapeSet);
    const std::string target = std::to_string(level.m_rectWidth) + " x " + std::to_string(level.m_rectHeight);
    std::string simLevel;
    // The numbers follow the order of the table's columns, with the target as width and height,
    // and the extra evil flag goes last as 1 or 0.
    for (std::int32_t value : {level.m_shapeSet, level.m_twoColourPercent, level.m_evilPercent,
                               level.m_colourCount, level.m_boardSize, level.m_rectWidth, level.m_rectHeight})
        simLevel += std::to_string(value) + " ";
    simLevel += level.m_extraEvil ? "1" : "0";
    // Name, target and level can hold blanks and are quoted to stay one shell word each; the other
    // values are a single word or number.
    return "name=" + ShellQuoted(level.GetName()) + " shapes=" + shapes +
           " two=" + std::to_string(level.m_twoColourPercent) +
           " evil=" + std::to_string(level.m_evilPercent) +
           " colours=" + std::to_string(level.m_colourCount) + " board=" + std::to_string(level.m_boardSize) +
           " target=" + ShellQuoted(target) + " extra=" + (level.m_extraEvil ? "yes" : "no") +
           " level=" + ShellQuoted(simLevel);
}

} // namespace zantrel::levels
