// The menus by keyboard: F10 and the titles' mnemonics open them, the menu
// bar's own keys move between them, and the keys of play wait meanwhile.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QtTest/QTest>

#include "AppTestSupport.h"
#include "app/CommandIds.h"
#include "app/GameMenuBar.h"
#include "dialogs/ModalDriver.h"
#include "view/BoardView.h"

namespace zantrel::test {
namespace {

class MenuKeys : public CMainWindowTest {
  protected:
    // A window at play with a piece held, so that a stray arrow key would move it.
    CMainWindow& OpenHolding()
    {
        CMainWindow& window = OpenWindow();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        Press(Qt::Key_Return);
        EXPECT_EQ(window.Game().GetMode(), kModeHolding);
        return window;
    }

    // A key as the keyboard gives it: to the open popup, else to the focus.
    static void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // As Qt delivers them: an open popup's keys go to its focus child, if any.
        QWidget* target = QApplication::activePopupWidget();
        if (target && target->focusWidget())
            target = target->focusWidget();
        if (!target)
            target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    }

    QMenu* OpenMenu() const { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
    QMenu* Popup(const char* title) { return FindPopup(Window(), QString::fromLatin1(title)); }

    void CloseMenus()
    {
        for (int i = 0; i < 3 && QApplication::activePopupWidget(); ++i)
            Press(Qt::Key_Escape);
        // The menu bar may keep the keyboard once its menu is closed.
        if (QApplication::focusWidget() == Window().menuBar())
            Press(Qt::Key_Escape);
    }
};

TEST_F(MenuKeys, F10OpensTheFirstMenuAndRightAndLeftMoveBetweenMenusWhileThePieceStays)
{
    CMainWindow& window = OpenHolding();
    const QPoint held = Internals(Controls(window).BoardView()).Pointer();
    Press(Qt::Key_F10);
    EXPECT_EQ(OpenMenu(), Popup("File"));
    Press(Qt::Key_Right);
    EXPECT_EQ(OpenMenu(), Popup("Prefs"));
    Press(Qt::Key_Right);
    EXPECT_EQ(OpenMenu(), Popup("Level"));
    Press(Qt::Key_Left);
    Press(Qt::Key_Left);
    EXPECT_EQ(OpenMenu(), Popup("File"));
    Press(Qt::Key_Left); // round to the last
    EXPECT_EQ(OpenMenu(), Popup("Help"));
    Press(Qt::Key_Up);
    Press(Qt::Key_Down);
    EXPECT_EQ(Internals(Controls(window).BoardView()).Pointer(), held)
        << "no key of the menus reached the held piece";
    EXPECT_EQ(window.Game().GetMode(), kModeHolding);

    CloseMenus();
    ASSERT_EQ(OpenMenu(), nullptr);
    Press(Qt::Key_Left);
    EXPECT_NE(Internals(Controls(window).BoardView()).Pointer(), held)
        << "with the menus closed the arrows move the piece again";
}

struct CMnemonicCase {
    Qt::Key key;
    const char* title;
};

class MenuMnemonic : public MenuKeys, public testing::WithParamInterface<CMnemonicCase> {};

TEST_P(MenuMnemonic, AltAndTheTitlesFirstLetterOpensItsMenu)
{
    CMainWindow& window = OpenHolding();
    const QPoint held = Internals(Controls(window).BoardView()).Pointer();
    Press(GetParam().key, Qt::AltModifier);
    EXPECT_EQ(OpenMenu(), Popup(GetParam().title));
    Press(Qt::Key_Right);
    EXPECT_NE(OpenMenu(), Popup(GetParam().title)) << "Right goes on to the next menu";
    EXPECT_EQ(Internals(Controls(window).BoardView()).Pointer(), held);
    CloseMenus();
}

INSTANTIATE_TEST_SUITE_P(Titles, MenuMnemonic,
                         testing::Values(CMnemonicCase{Qt::Key_F, "File"}, CMnemonicCase{Qt::Key_P, "Prefs"},
                                         CMnemonicCase{Qt::Key_L, "Level"},
                                         CMnemonicCase{Qt::Key_H, "Help"}));

TEST_F(MenuKeys, TheItemsThatCarryAShortcutShowIt)
{
    CMainWindow& window = OpenWindow();
    EXPECT_EQ(Controls(window).CommandAction(kCmdExit)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(Controls(window).CommandAction(kCmdManual)->shortcut(), QKeySequence(Qt::Key_F1));
    for (int id : {kCmdChangeColours, kCmdShowHighScores, kCmdAddNewLevel, kCmdAbout})
        EXPECT_TRUE(Controls(window).CommandAction(id)->shortcut().isEmpty()) << id;
}

// The mnemonics change nothing that shows: the bar is drawn as one with the
// plain titles.
TEST_F(MenuKeys, TheMenuBarLooksAsItWouldWithoutMnemonics)
{
    CMainWindow& window = OpenWindow();
    QMainWindow plain;
    for (const char* title : {"File", "Prefs", "Level", "Help"})
        plain.menuBar()->addMenu(QString::fromLatin1(title));
    plain.setCentralWidget(new QWidget);
    plain.resize(window.size());
    plain.show();
    QApplication::processEvents();
    ASSERT_EQ(plain.menuBar()->size(), window.menuBar()->size());
    EXPECT_TRUE(window.menuBar()->grab().toImage() == plain.menuBar()->grab().toImage());
}

TEST_F(MenuKeys, TheLevelSelectorsOpenListTakesItsOwnKeys)
{
    WriteLevelFile({ClassicLevel(), TinyLevel()});
    CMainWindow& window = OpenHolding();
    const QPoint held = Internals(Controls(window).BoardView()).Pointer();
    QComboBox& selector = Controls(window).LevelSelector();
    ASSERT_EQ(selector.currentIndex(), 0);
    selector.showPopup();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the list is open";
    Press(Qt::Key_Down);
    EXPECT_EQ(Internals(Controls(window).BoardView()).Pointer(), held)
        << "Down moved in the list, not the piece";
    Press(Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Return closed the list";
    EXPECT_EQ(selector.currentIndex(), 1) << "and chose the next level";
    EXPECT_EQ(window.Game().m_level.GetName(), TinyLevel().GetName());
}

TEST(GameMenuBar, DrawsTheTitlesWithoutTheirMnemonicMarks)
{
    EXPECT_EQ(CGameMenuBar::WithoutMnemonic(QStringLiteral("&File")), QStringLiteral("File"));
    // The style draws the title with mnemonics: "&&" must reach it as it is, to show one "&".
    EXPECT_EQ(CGameMenuBar::WithoutMnemonic(QStringLiteral("Salt && &Pepper")),
              QStringLiteral("Salt && Pepper"));
    EXPECT_EQ(CGameMenuBar::WithoutMnemonic(QStringLiteral("End&")), QStringLiteral("End&"));
    EXPECT_EQ(CGameMenuBar::WithoutMnemonic(QString()), QString());

    // Drawn, a title with a literal "&" looks as it would with no mnemonic.
    CGameMenuBar ours;
    ours.addMenu(QStringLiteral("Salt && &Pepper"));
    QMenuBar plain;
    plain.addMenu(QStringLiteral("Salt && Pepper"));
    for (QMenuBar* bar : {static_cast<QMenuBar*>(&ours), &plain}) {
        bar->resize(300, bar->sizeHint().height());
        bar->show();
    }
    QApplication::processEvents();
    EXPECT_TRUE(ours.grab().toImage() == plain.grab().toImage());
}

TEST_F(MenuKeys, ThePlayKeysWaitWhileTheMenuBarOrADialogHasTheKeyboard)
{
    CMainWindow& window = OpenHolding();
    const QPoint held = Internals(Controls(window).BoardView()).Pointer();
    // The menu bar under the keyboard, its menus closed.
    Press(Qt::Key_F10);
    Press(Qt::Key_Escape);
    if (QApplication::focusWidget() == window.menuBar()) {
        Press(Qt::Key_Left);
        EXPECT_EQ(Internals(Controls(window).BoardView()).Pointer(), held);
    }
    CloseMenus();

    // An arrow key that reaches the window while the About box is open.
    const bool closed = DriveModal([&] { Controls(window).CommandAction(kCmdAbout)->trigger(); },
                                   [&](QWidget& about) {
                                       QTest::keyClick(&Controls(window).Client(), Qt::Key_Left);
                                       QTest::keyClick(&Controls(window).Client(), Qt::Key_Return);
                                       static_cast<QDialog&>(about).reject();
                                   });
    EXPECT_TRUE(closed);
    EXPECT_EQ(Internals(Controls(window).BoardView()).Pointer(), held);
    EXPECT_EQ(window.Game().GetMode(), kModeHolding) << "Return did not drop the piece behind the box";
}

} // namespace
} // namespace zantrel::test
