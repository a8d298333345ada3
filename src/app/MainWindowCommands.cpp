// The menu bar, the buttons of the strip and the commands of the main window.

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QUrl>

#include "CommandIds.h"
#include "MainWindow.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/ColoursDialog.h"
#include "dialogs/GameDesignDialog.h"
#include "music/MusicPlayerWindow.h"
#include "view/BoardView.h"

namespace zantrel {

namespace {

constexpr const char* kHelpFile = "Zantrelg.html";

struct CMenuItem {
    int id; // 0: a separator
    const char* text;
};

struct CMenuPopup {
    const char* title;
    std::initializer_list<CMenuItem> items;
};

const CMenuPopup kMainMenu[] = {
    {"File", {{kCmdExit, "Exit"}}},
    {"Prefs",
     {{kCmdSoundOn, "Sound On"},
      {kCmdMusicOn, "Music On"},
      {kCmdScoreAnimation, "Score Animation"},
      {kCmdFadingSectors, "Fading Sectors"},
      {kCmdAnimateNewPieces, "Animate New Pieces"},
      {kCmdRulesInCaption, "Rules In Caption"},
      {kCmdStartMaximised, "Start Maximised"},
      {0, nullptr},
      {kCmdChangeColours, "Change Colours..."},
      {kCmdSetMusicFolder, "Set Music Folder"}}},
    {"Level",
     {{kCmdShowHighScores, "Show High Scores"},
      {kCmdShowCurrentRules, "Show Current Rules"},
      {0, nullptr},
      {kCmdAddNewLevel, "Add New Level"},
      {kCmdDeleteThisLevel, "Delete This Level"}}},
    {"Help", {{kCmdManual, "Manual"}, {kCmdAbout, "About"}}},
};

bool IsCheckable(int id)
{
    switch (id) {
    case kCmdSoundOn:
    case kCmdMusicOn:
    case kCmdScoreAnimation:
    case kCmdFadingSectors:
    case kCmdAnimateNewPieces:
    case kCmdRulesInCaption:
    case kCmdStartMaximised: return true;
    default: return false;
    }
}

} // namespace

void CMainWindow::CreateMenus()
{
    for (const CMenuPopup& popup : kMainMenu) {
        QMenu* menu = menuBar()->addMenu(tr(popup.title));
        for (const CMenuItem& item : popup.items) {
            if (item.id == 0) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(tr(item.text));
            action->setData(item.id);
            action->setCheckable(IsCheckable(item.id));
            const int id = item.id;
            connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
        }
        // Check marks and enabling are read from the flags as the popup opens.
        connect(menu, &QMenu::aboutToShow, this, &CMainWindow::UpdateCommandStates);
    }
}

QAction* CMainWindow::CommandAction(int commandId) const
{
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        for (QAction* action : menu->actions())
            if (action->data().toInt() == commandId)
                return action;
    return nullptr;
}

void CMainWindow::UpdateCommandStates()
{
    const std::pair<int, bool> checks[] = {
        {kCmdSoundOn, m_game.m_soundOn},
        {kCmdMusicOn, m_musicOn},
        {kCmdScoreAnimation, m_game.m_scoreAnimation},
        {kCmdFadingSectors, m_game.m_fadingSectors},
        {kCmdAnimateNewPieces, m_game.m_animateNewPieces},
        {kCmdRulesInCaption, m_game.m_rulesInCaption},
        {kCmdStartMaximised, m_game.m_startMaximised},
    };
    for (auto [id, on] : checks)
        if (QAction* action = CommandAction(id))
            action->setChecked(on);
    if (QAction* action = CommandAction(kCmdDeleteThisLevel))
        action->setEnabled(!m_game.m_level.m_builtIn);
}

void CMainWindow::OnCommand(int commandId)
{
    switch (commandId) {
    case kCmdExit: close(); break;
    case kCmdSoundOn: m_game.m_soundOn = !m_game.m_soundOn; break;
    case kCmdMusicOn:
        m_musicOn = !m_musicOn;
        m_musicPlayer->Player().SetMusicOn(m_musicOn);
        break;
    case kCmdScoreAnimation: m_game.SetScoreAnimation(!m_game.m_scoreAnimation); break;
    case kCmdFadingSectors: m_game.SetFadingSectors(!m_game.m_fadingSectors); break;
    case kCmdAnimateNewPieces: m_game.SetAnimateNewPieces(!m_game.m_animateNewPieces); break;
    case kCmdRulesInCaption:
        m_game.m_rulesInCaption = !m_game.m_rulesInCaption;
        UpdateCaption(m_game.m_rulesInCaption);
        break;
    case kCmdStartMaximised: m_game.m_startMaximised = !m_game.m_startMaximised; break;
    case kCmdChangeColours: ChangeColours(); break;
    case kCmdShowHighScores: m_game.ShowHighScores(); break;
    case kCmdShowCurrentRules: ShowCurrentRules(); break;
    case kCmdAddNewLevel: AddNewLevel(); break;
    case kCmdDeleteThisLevel: DeleteThisLevel(); break;
    case kCmdManual: OnHelp(); break;
    case kCmdSetMusicFolder: m_musicPlayer->Player().ChooseFolder(); break;
    case kCmdAbout: OnAbout(); break;
    default: break;
    }
    // Keep the menu's marks true for anyone who looks without opening it.
    UpdateCommandStates();
}

void CMainWindow::OnNewButton()
{
    GiveFocusToSink();
    m_game.EnterHighScore();
    m_game.NewGame(true);
}

void CMainWindow::OnUndoButton()
{
    m_game.Undo();
    GiveFocusToSink();
}

void CMainWindow::OnHelp()
{
    const QFileInfo manual(QDir::current().filePath(kHelpFile));
    if (manual.isFile())
        QDesktopServices::openUrl(QUrl::fromLocalFile(manual.absoluteFilePath()));
    GiveFocusToSink();
}

void CMainWindow::ChangeColours()
{
    CColoursDialog dialog(this);
    dialog.SetColours(m_boardView->Colours());
    dialog.SetPattern(m_boardView->BackgroundPattern());
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_boardView->Colours() = dialog.GetColours();
    m_boardView->SetBackgroundPattern(dialog.GetPattern());
    m_boardView->ApplyColours();
}

void CMainWindow::ShowCurrentRules()
{
    // Whatever the player does in it, the copy is thrown away.
    CGameDesignDialog dialog(this);
    dialog.SetLevel(m_game.m_level);
    dialog.SetViewOnly(true);
    dialog.exec();
}

void CMainWindow::OnAbout()
{
    CAboutDialog about(this);
    about.exec();
}

} // namespace zantrel
