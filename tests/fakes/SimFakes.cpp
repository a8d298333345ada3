/*
 * Counts each showing of the table and writes the prepared name into the new row, using it once.
 */
#include "SimFakes.h"

namespace zantrel::fakes {

CHighScoreTable CFakeHighScoreDialog::Run(const CHighScoreTable& table, int newEntry)
{
    ++m_shownCount;
    CHighScoreTable result = table;
    if (newEntry >= 0 && newEntry < kHighScoreCount) {
        result.names[newEntry] = m_nextName;
        m_nextName.clear();
    }
    return result;
}

} // namespace zantrel::fakes
