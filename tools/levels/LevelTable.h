#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Level.h"

namespace zantrel::levels {

// A table line that does not make a level.
class CLevelTableError : public std::runtime_error {
  public:
    CLevelTableError(int line, const std::string& what)
        : std::runtime_error("line " + std::to_string(line) + ": " + what)
    {
    }
};

// The built-in levels table: one level a line,
//   name | shapes | two-colour % | evil % | colours | board | target | extra evil
// e.g. "First Steps | Small | 0 | 0 | 3 | 10 | 2 x 2 | no". Shapes are Small,
// Medium or Large; extra evil is yes or no. Blank lines and lines starting with
// '#' are skipped. Every level comes out built-in with a fresh high-score table.
// Throws CLevelTableError at the first bad line: a missing or extra column, a
// value out of its range, a name that is empty, longer than 39 characters, not
// printable ASCII or already used.
std::vector<CLevel> ParseLevelTable(std::istream& in);

// One level as a line of shell assignments in the table's words, and `level`
// as the simulator's --level arguments:
//   name='First Steps' shapes=Small two=0 evil=0 colours=3 board=10 target='2 x 2' extra=no level='0 0 0 3 10
//   2 2 0'
std::string ShellAssignments(const CLevel& level);

} // namespace zantrel::levels
