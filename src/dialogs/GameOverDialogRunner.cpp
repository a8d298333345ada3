/*
 * Builds a new box for each run and blocks in exec() until it closes.
 */
#include "GameOverDialogRunner.h"

#include "DialogFrame.h"
#include "GameOverDialog.h"

namespace zantrel {

void CGameOverDialogRunner::Run()
{
    CGameOverDialog dialog(m_parent);
    CentreOnOwnerFrame(dialog);
    dialog.exec();
}

} // namespace zantrel
