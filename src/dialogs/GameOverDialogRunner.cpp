#include "GameOverDialogRunner.h"

#include "GameOverDialog.h"

namespace zantrel {

void CGameOverDialogRunner::Run()
{
    CGameOverDialog dialog(m_parent);
    dialog.exec();
}

} // namespace zantrel
