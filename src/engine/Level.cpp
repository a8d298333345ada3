/*
 * Keeps a level's rules, name and high scores, and moves them to and from a fixed-size record.
 * Names pass through SetNameField and NameFieldText, which keep the 40-byte fields terminated.
 * InsertScore works on a table copied out by GetHighScores, and SetHighScores puts it back;
 * MergeScoresFrom works on the record's own arrays. Both expect the scores to stand best first,
 * which loading does not check. Loading also leaves the rules unchecked: HasValidRules tests them
 * and Playable clamps them, both from kRuleRanges.
 */
#include "Level.h"

#include <algorithm>
#include <cstring>

#include "Archive.h"
#include "FileTags.h"

namespace zantrel {

namespace {

constexpr std::string_view kNobody = "Nobody";

void WriteNameField(CArchive& archive, const CNameField& field)
{
    // Bytes after the terminating zero are written as zeros.
    CNameField clean{};
    SetNameField(clean, NameFieldText(field));
    archive.WriteBytes({reinterpret_cast<const std::uint8_t*>(clean.data()), clean.size()});
}

void ReadNameField(CArchive& archive, CNameField& field)
{
    archive.ReadBytes({reinterpret_cast<std::uint8_t*>(field.data()), field.size()});
    // A field filled to its 40th byte without a zero loses that byte, so the text always ends
    // inside the field.
    field.back() = '\0';
}

} // namespace

void SetNameField(CNameField& field, std::string_view text)
{
    field.fill('\0');
    // Without a zero in the text, find returns npos, the largest value, and min picks the text's
    // size.
    std::size_t length = std::min(text.size(), text.find('\0'));
    length = std::min<std::size_t>(length, kNameFieldSize - 1);
    std::memcpy(field.data(), text.data(), length);
}

std::string NameFieldText(const CNameField& field)
{
    std::size_t length = 0;
    while (length < kNameFieldSize - 1 && field[length] != '\0')
        ++length;
    return std::string(field.data(), length);
}

// Inserting 40 into 50, 40, 40, 20, 0 finds 20 as the first lower score, at index 3; the table
// becomes 50, 40, 40, 40, 20 and the 0 drops out.
int InsertScore(std::int32_t score, std::array<std::string, kHighScoreCount>& names,
                std::array<std::int32_t, kHighScoreCount>& scores)
{
    for (int i = 0; i < kHighScoreCount; ++i) {
        if (score > scores[i]) {
            // Runs from the bottom up, so each entry is copied down before it is overwritten.
            for (int j = kHighScoreCount - 1; j > i; --j) {
                names[j] = names[j - 1];
                scores[j] = scores[j - 1];
            }
            names[i].clear();
            scores[i] = score;
            return i;
        }
    }
    return -1;
}

CLevel::CLevel()
{
    ResetScores();
    SetName("Default");
}

void CLevel::ResetScores()
{
    for (int i = 0; i < kHighScoreCount; ++i) {
        m_scores[i] = 0;
        SetNameField(m_names[i], kNobody);
    }
}

// Replaces the whole table, unlike MergeScoresFrom, which keeps the better entries of both.
bool CLevel::TakeScoresFrom(const CLevel& other)
{
    if (GetName() != other.GetName())
        return false;
    m_scores = other.m_scores;
    m_names = other.m_names;
    return true;
}

bool CLevel::MergeScoresFrom(const CLevel& other)
{
    if (GetName() != other.GetName())
        return false;
    // Entries of this table that an entry of the other one matched or put in.
    std::array<bool, kHighScoreCount> taken{};
    for (int i = 0; i < kHighScoreCount; ++i) {
        const std::int32_t score = other.m_scores[i];
        const std::string name = NameFieldText(other.m_names[i]);
        bool same = false;
        // Each entry here can be matched once. If the other table holds the same name with 50
        // twice and this one has it once, the first is matched and the second goes in as a new
        // entry.
        for (int j = 0; j < kHighScoreCount && !same; ++j)
            if (!taken[j] && m_scores[j] == score && NameFieldText(m_names[j]) == name)
                same = taken[j] = true;
        if (same)
            continue;
        int at = 0;
        // Equal scores are passed over: in 90, 50, 50, 10, 0 a 50 lands at index 3.
        while (at < kHighScoreCount && score <= m_scores[at])
            ++at;
        if (at == kHighScoreCount)
            continue;
        // The marks move down with their entries; otherwise a later comparison would test the
        // wrong ones.
        for (int j = kHighScoreCount - 1; j > at; --j) {
            m_scores[j] = m_scores[j - 1];
            m_names[j] = m_names[j - 1];
            taken[j] = taken[j - 1];
        }
        m_scores[at] = score;
        m_names[at] = other.m_names[i];
        // Marked so that a later, identical entry of the other table is not taken for this one.
        taken[at] = true;
    }
    return true;
}

CHighScoreTable CLevel::GetHighScores() const
{
    CHighScoreTable table;
    for (int i = 0; i < kHighScoreCount; ++i) {
        table.names[i] = NameFieldText(m_names[i]);
        table.scores[i] = m_scores[i];
    }
    return table;
}

void CLevel::SetHighScores(const CHighScoreTable& table)
{
    for (int i = 0; i < kHighScoreCount; ++i) {
        SetNameField(m_names[i], table.names[i]);
        m_scores[i] = table.scores[i];
    }
}

namespace {

// The range of each rule that the game relies on. A shape set of -1 is what the
// game design dialog saves when no set was picked; it deals from the 'Evil'
// bank only, and a level the player made that way must still read back.
struct CRuleRange {
    // A pointer to member, so that one list of ranges serves both the check and the clamping, on
    // whichever level is given.
    std::int32_t CLevel::*rule;
    std::int32_t low;
    std::int32_t high;
};

constexpr CRuleRange kRuleRanges[] = {
    {&CLevel::m_shapeSet, kNoShapeSet, 2}, {&CLevel::m_twoColourPercent, 0, 100},
    {&CLevel::m_evilPercent, 0, 20},       {&CLevel::m_colourCount, 1, 10},
    {&CLevel::m_boardSize, 8, 24},         {&CLevel::m_rectWidth, 1, 24},
    {&CLevel::m_rectHeight, 1, 24},
};

} // namespace

// Both ends belong to the range: a board size of 8 or 24 passes, 25 fails.
bool CLevel::HasValidRules() const
{
    return std::all_of(std::begin(kRuleRanges), std::end(kRuleRanges), [this](const CRuleRange& range) {
        return this->*range.rule >= range.low && this->*range.rule <= range.high;
    });
}

// An m_evilPercent of 35 becomes 20 and an m_shapeSet of 7 becomes 2; this level itself is not
// changed.
CLevel CLevel::Playable() const
{
    CLevel playable = *this;
    for (const CRuleRange& range : kRuleRanges)
        playable.*range.rule = std::clamp(this->*range.rule, range.low, range.high);
    return playable;
}

// Both branches must keep the same field order. The sizes add up to kRecordSize: tag 4, rules 28,
// flags 2, fill 2, scores 20, m_reserved 4, names 200, level name 40, together 300 bytes.
void CLevel::Serialize(CArchive& archive)
{
    if (archive.IsStoring()) {
        archive.WriteUInt32(kLevelTag);
        for (std::int32_t value : {m_shapeSet, m_twoColourPercent, m_evilPercent, m_colourCount, m_boardSize,
                                   m_rectWidth, m_rectHeight})
            archive.WriteInt32(value);
        archive.WriteByte(m_extraEvil ? 1 : 0);
        archive.WriteByte(m_builtIn ? 1 : 0);
        archive.WriteUInt16(0);
        for (std::int32_t score : m_scores)
            archive.WriteInt32(score);
        archive.WriteInt32(m_reserved);
        for (const CNameField& name : m_names)
            WriteNameField(archive, name);
        WriteNameField(archive, m_name);
        return;
    }
    // Read into a separate level first, so a record that ends early throws and leaves this one
    // untouched.
    CLevel loaded;
    archive.ReadUInt32(); // tag word, not interpreted
    for (std::int32_t* field :
         {&loaded.m_shapeSet, &loaded.m_twoColourPercent, &loaded.m_evilPercent, &loaded.m_colourCount,
          &loaded.m_boardSize, &loaded.m_rectWidth, &loaded.m_rectHeight})
        *field = archive.ReadInt32();
    // Any byte other than zero counts as true, and is written back as 1.
    loaded.m_extraEvil = archive.ReadByte() != 0;
    loaded.m_builtIn = archive.ReadByte() != 0;
    archive.ReadUInt16(); // fill bytes
    for (std::int32_t& score : loaded.m_scores)
        score = archive.ReadInt32();
    loaded.m_reserved = archive.ReadInt32();
    for (CNameField& name : loaded.m_names)
        ReadNameField(archive, name);
    ReadNameField(archive, loaded.m_name);
    *this = loaded;
}

} // namespace zantrel
