// The level selector kept in step with the level list.

#include <QMessageBox>

#include "MainWindow.h"
#include "dialogs/ColourCombo.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/GameDesignDialog.h"

namespace zantrel {

namespace {

// Level names are single-byte text.
QString SelectorText(const std::string& name)
{
    return QString::fromLatin1(name.data(), static_cast<int>(name.size()));
}

} // namespace

void CMainWindow::FillLevelSelector()
{
    m_levelSelector->clear();
    for (const std::string& name : m_levels.GetNames())
        m_levelSelector->addItem(SelectorText(name));
}

void CMainWindow::OnLevelSelected(int item)
{
    GiveFocusToSink();
    LeaveChallenge();
    NoteChange();
    if (!m_levels.ChooseLevel(item, m_game.m_level))
        return;
    UpdateCaption(m_game.m_rulesInCaption);
    m_game.NewGame(true);
}

void CMainWindow::AddNewLevel()
{
    if (m_levels.IsFull()) {
        QMessageBox box(QMessageBox::Information, tr("Zantrel!"),
                        tr("The level list holds %n levels, as many as it can. Delete a level before "
                           "you add another.",
                           nullptr, kMaxLevelCount),
                        QMessageBox::Ok, this, kCaptionSystemMenuAndCloseBox);
        KeepShownWhileOpen(box);
        CentreOnOwnerFrame(box);
        box.exec();
        return;
    }
    CGameDesignDialog dialog(this);
    //: A level's name in the levels file, which holds Latin-1 letters only.
    dialog.SetLevel(DraftNewLevel(m_game.m_level, tr("New Level").toLatin1().toStdString()));
    CentreOnOwnerFrame(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    LeaveChallenge();
    const int position = m_levels.AddLevel(dialog.GetLevel(), m_game.m_level);
    m_levelSelector->addItem(SelectorText(m_game.m_level.GetName()));
    m_levelSelector->setCurrentIndex(position);
    UpdateCaption(m_game.m_rulesInCaption);
    m_game.NewGame(true);
    SaveLevelFile();
}

void CMainWindow::DeleteThisLevel()
{
    // The challenge's level is in no list: the one selected is not being played.
    if (m_challengeDate)
        return;
    const int item = m_levelSelector->currentIndex();
    if (!m_levels.DeleteLevel(item, m_game.m_level))
        return;
    m_levelSelector->removeItem(item);
    m_levelSelector->setCurrentIndex(0);
    UpdateCaption(m_game.m_rulesInCaption);
    m_game.NewGame(true);
    // The level's recordings go with its table.
    PruneReplayFiles();
    SaveLevelFile();
}

} // namespace zantrel
