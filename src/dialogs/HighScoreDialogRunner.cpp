/*
 * Runs one modal dialog per call and returns its table once exec ends, ignoring whether it was
 * accepted or dismissed.
 */
#include "HighScoreDialogRunner.h"

#include "DialogFrame.h"
#include "HighScoreDialog.h"

namespace zantrel {

CHighScoreTable CHighScoreDialogRunner::Run(const CHighScoreTable& table, int newEntry)
{
    CHighScoreDialog dialog(m_parent);
    dialog.SetTable(table);
    dialog.SetNewEntry(newEntry);
    dialog.SetChallengeDay(m_challengeDay);
    CentreOnOwnerFrame(dialog);
    dialog.exec();
    return dialog.GetTable();
}

} // namespace zantrel
