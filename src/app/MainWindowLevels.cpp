// The level selector kept in step with the level list.

#include "MainWindow.h"
#include "dialogs/ColourCombo.h"

namespace zantrel {

void CMainWindow::FillLevelSelector()
{
    m_levelSelector->clear();
    for (const std::string& name : m_levels.GetNames())
        m_levelSelector->addItem(QString::fromLatin1(name.data(), static_cast<int>(name.size())));
}

void CMainWindow::OnLevelSelected(int item)
{
    GiveFocusToSink();
    if (!m_levels.ChooseLevel(item, m_game.m_level))
        return;
    UpdateCaption(m_game.m_rulesInCaption);
    m_game.NewGame(true);
}

void CMainWindow::DeleteThisLevel()
{
    const int item = m_levelSelector->currentIndex();
    if (!m_levels.DeleteLevel(item, m_game.m_level))
        return;
    m_levelSelector->removeItem(item);
    m_levelSelector->setCurrentIndex(0);
    UpdateCaption(m_game.m_rulesInCaption);
    m_game.NewGame(true);
}

} // namespace zantrel
