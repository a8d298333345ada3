#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zantrel {

class CArchive;

inline constexpr int kHighScoreCount = 5;
// The shape set of a level designed without one picked.
inline constexpr int kNoShapeSet = -1;
inline constexpr int kNameFieldSize = 40; // zero-terminated, at most 39 bytes

// A name as stored in a record: a fixed 40-byte field.
using CNameField = std::array<char, kNameFieldSize>;

// Sets a field from bytes, cut to 39 and zero-filled behind.
void SetNameField(CNameField& field, std::string_view text);
// The bytes up to the terminating zero (at most 39).
std::string NameFieldText(const CNameField& field);

struct CHighScoreTable {
    std::array<std::string, kHighScoreCount> names;
    std::array<std::int32_t, kHighScoreCount> scores{};
};

// Inserts a score below every entry it does not strictly beat. Returns the index
// of the new entry, whose name becomes empty, or -1 when the table is unchanged.
int InsertScore(std::int32_t score, std::array<std::string, kHighScoreCount>& names,
                std::array<std::int32_t, kHighScoreCount>& scores);

// A named rule set with its own five-place high-score table; 300 bytes on disk.
class CLevel {
  public:
    static constexpr int kRecordSize = 300;

    CLevel();

    void ResetScores();
    bool TakeScoresFrom(const CLevel& other);
    // When the names match, the other record's entries go into this table by
    // the insertion rule, best first, each below the equal scores already
    // there; an entry both tables hold (score and name alike) counts once.
    // No better score of either table is lost. False, changing nothing, when
    // the names differ.
    bool MergeScoresFrom(const CLevel& other);

    CHighScoreTable GetHighScores() const;
    void SetHighScores(const CHighScoreTable& table);

    std::string GetName() const { return NameFieldText(m_name); }
    void SetName(std::string_view name) { SetNameField(m_name, name); }

    // Whether every rule lies in the range the game relies on.
    bool HasValidRules() const;
    // A copy to play: each rule outside its range is set to the nearest end of
    // it; everything else, the name and the high scores included, as it is.
    CLevel Playable() const;

    // The 300-byte record. Loading ignores the tag word and takes the rules as
    // they stand, in range or not, so that a level is written back as it was
    // read; only a record that ends early fails (CArchiveError).
    void Serialize(CArchive& archive);

    std::int32_t m_shapeSet = 0;
    std::int32_t m_twoColourPercent = 50;
    std::int32_t m_evilPercent = 0;
    std::int32_t m_colourCount = 5;
    std::int32_t m_boardSize = 16;
    std::int32_t m_rectWidth = 4;
    std::int32_t m_rectHeight = 3;
    bool m_extraEvil = false;
    bool m_builtIn = false;
    std::array<std::int32_t, kHighScoreCount> m_scores{};
    std::int32_t m_reserved = 1;
    std::array<CNameField, kHighScoreCount> m_names{};
    CNameField m_name{};
};

} // namespace zantrel
