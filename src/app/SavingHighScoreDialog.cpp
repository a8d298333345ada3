/*
 * Wraps another high-score dialog and compares the table it returns with the one it was given, to
 * decide whether to pass it on.
 */
#include "SavingHighScoreDialog.h"

#include <utility>

namespace zantrel {

CSavingHighScoreDialog::CSavingHighScoreDialog(IHighScoreDialog& dialog,
                                               std::function<void(const CHighScoreTable&)> onTableChanged)
    : m_dialog(dialog), m_onTableChanged(std::move(onTableChanged))
{
}

CHighScoreTable CSavingHighScoreDialog::Run(const CHighScoreTable& table, int newEntry)
{
    const CHighScoreTable left = m_dialog.Run(table, newEntry);
    // A newEntry of 0 or more reports the table even when the dialog returns it unaltered.
    if (newEntry >= 0 || left.names != table.names || left.scores != table.scores)
        m_onTableChanged(left);
    return left;
}

} // namespace zantrel
