// The menu bar, the buttons of the strip and the commands of the main window.

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

#include "CommandIds.h"
#include "GameMenuBar.h"
#include "MainWindow.h"
#include "ManualOpener.h"
#include "OptionCommands.h"
#include "app/MusicPlayerWindow.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/ColoursDialog.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/GameDesignDialog.h"
#include "view/BoardView.h"

namespace zantrel {

namespace {

constexpr const char* kHelpFile = "Zantrelg.html";

// Stand in a popup for the rows of kOptionCommands and of kAidCommands.
constexpr int kOptionItems = -1;
constexpr int kAidItems = -2;

struct CMenuItem {
    int id; // 0: a separator; kOptionItems, kAidItems: the rows of their table
    const char* text;
    int shortcut = 0; // a key combination, shown beside the item
};

struct CMenuPopup {
    const char* title;
    std::initializer_list<CMenuItem> items;
};

const CMenuPopup kMainMenu[] = {
    {"File", {{kCmdExit, "Exit", (Qt::CTRL | Qt::Key_Q).toCombined()}}},
    {"Prefs",
     {{kOptionItems, nullptr},
      {0, nullptr},
      {kCmdChangeColours, "Change Colours..."},
      {kCmdSetMusicFolder, "Set Music Folder"},
      {0, nullptr},
      {kAidItems, nullptr}}},
    {"Level",
     {{kCmdShowHighScores, "Show High Scores"},
      {kCmdShowCurrentRules, "Show Current Rules"},
      {0, nullptr},
      {kCmdAddNewLevel, "Add New Level"},
      {kCmdDeleteThisLevel, "Delete This Level"},
      {0, nullptr},
      {kCmdWatchHighScores, "Watch High Scores..."},
      {kCmdTodaysChallenge, "Today's Challenge"}}},
    {"Help", {{kCmdManual, "Manual", QKeyCombination(Qt::Key_F1).toCombined()}, {kCmdAbout, "About"}}},
};

// The title with its first letter as the mnemonic, unless a translation placed one.
QString MenuTitle(const QString& title)
{
    return title.contains(QLatin1Char('&')) ? title : QLatin1Char('&') + title;
}

} // namespace

void CMainWindow::CreateMenus()
{
    setMenuBar(new CGameMenuBar(this));
    for (const CMenuPopup& popup : kMainMenu) {
        QMenu* menu = menuBar()->addMenu(MenuTitle(tr(popup.title)));
        auto addItem = [this, menu](int id, const char* text, bool checkable, int shortcut = 0) {
            QAction* action = menu->addAction(tr(text));
            action->setData(id);
            action->setCheckable(checkable);
            if (shortcut != 0)
                action->setShortcut(QKeySequence(shortcut));
            connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
        };
        for (const CMenuItem& item : popup.items) {
            if (item.id == 0)
                menu->addSeparator();
            else if (item.id == kOptionItems)
                for (const COptionCommand& option : kOptionCommands)
                    addItem(option.command, option.text, true);
            else if (item.id == kAidItems)
                for (const CAidCommand& aid : kAidCommands)
                    addItem(aid.command, aid.text, true);
            else
                addItem(item.id, item.text, false, item.shortcut);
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

bool CMainWindow::IsOptionOn(const COptionCommand& option) const
{
    return option.gameOption ? zantrel::IsOptionOn(m_game, *option.gameOption) : m_musicOn;
}

void CMainWindow::SetOptionOn(const COptionCommand& option, bool on)
{
    if (option.gameOption) {
        SetOption(m_game, *option.gameOption, on);
    } else {
        m_musicOn = on;
        m_musicPlayer->Player().SetMusicOn(on);
    }
    // The caption shows the rules while their option is on.
    UpdateCaption(m_game.m_rulesInCaption);
}

void CMainWindow::UpdateCommandStates()
{
    for (const COptionCommand& option : kOptionCommands)
        if (QAction* action = CommandAction(option.command))
            action->setChecked(IsOptionOn(option));
    for (const CAidCommand& aid : kAidCommands)
        if (QAction* action = CommandAction(aid.command))
            action->setChecked((m_boardView->*aid.isOn)());
    if (QAction* action = CommandAction(kCmdDeleteThisLevel))
        action->setEnabled(IsDeleteLevelEnabled(m_game.m_level) && !m_challengeDate);
}

void CMainWindow::OnCommand(int commandId)
{
    // An option, the colours, a level, the music: a save is due.
    NoteChange();
    if (const COptionCommand* option = FindOptionCommand(commandId)) {
        SetOptionOn(*option, !IsOptionOn(*option));
    } else if (const CAidCommand* aid = FindAidCommand(commandId)) {
        (m_boardView->*aid->setOn)(!(m_boardView->*aid->isOn)());
    } else {
        switch (commandId) {
        case kCmdExit: close(); break;
        case kCmdChangeColours: ChangeColours(); break;
        case kCmdShowHighScores: ShowHighScores(); break;
        case kCmdShowCurrentRules: ShowCurrentRules(); break;
        case kCmdAddNewLevel: AddNewLevel(); break;
        case kCmdDeleteThisLevel: DeleteThisLevel(); break;
        case kCmdWatchHighScores: WatchHighScores(); break;
        case kCmdTodaysChallenge: PlayTodaysChallenge(); break;
        case kCmdManual: OnHelp(); break;
        case kCmdSetMusicFolder: m_musicPlayer->Player().ChooseFolder(); break;
        case kCmdAbout: OnAbout(); break;
        default: break;
        }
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
    const QString manual = QFileInfo(QDir::current().filePath(kHelpFile)).absoluteFilePath();
    CManualOpener::Open(this, manual, [this](const QString& message) { TellManualFailed(message); });
    GiveFocusToSink();
}

void CMainWindow::TellManualFailed(const QString& message)
{
    // Not blocking: the opener reports from the event loop, and the game waits
    // behind the box as behind any dialog.
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Zantrel!"), message, QMessageBox::Ok, this,
                                kCaptionSystemMenuAndCloseBox);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    KeepShownWhileOpen(*box);
    CentreOnOwnerFrame(*box);
    box->show();
}

void CMainWindow::ChangeColours()
{
    CColoursDialog dialog(this);
    dialog.SetColours(m_boardView->Colours());
    dialog.SetPattern(m_boardView->BackgroundPattern());
    dialog.SetColourSymbols(m_boardView->ColourSymbols());
    CentreOnOwnerFrame(dialog);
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
    CentreOnOwnerFrame(dialog);
    dialog.exec();
}

void CMainWindow::OnAbout()
{
    CAboutDialog about(this);
    CentreOnOwnerFrame(about);
    about.exec();
}

} // namespace zantrel
