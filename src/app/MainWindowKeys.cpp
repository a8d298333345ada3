// The keyboard: playing without a mouse, the desktop's usual shortcuts, and the
// names a screen reader gives the window's parts.

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

#include "MainWindow.h"
#include "dialogs/ColourCombo.h"
#include "view/BoardView.h"
#include "view/ScoreDisplay.h"

namespace zantrel {

namespace {

// Keys of the number pad count as the same keys.
bool Plain(const QKeyEvent& key)
{
    return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

void CMainWindow::CreateShortcuts()
{
    // Exit (Ctrl+Q) and Manual (F1) carry theirs in the menu.
    auto shortcut = [this](QKeyCombination keys, void (CMainWindow::*handler)()) {
        auto* made = new QShortcut(QKeySequence(keys), this);
        made->setAutoRepeat(false);
        connect(made, &QShortcut::activated, this, handler);
    };
    shortcut(Qt::CTRL | Qt::Key_N, &CMainWindow::OnNewButton);
    shortcut(Qt::CTRL | Qt::Key_Z, &CMainWindow::OnUndoButton);
    // F10 opens the first menu, as on the GNOME desktop; the menu bar's own keys go on from there.
    shortcut(QKeyCombination(Qt::Key_F10), &CMainWindow::OpenFirstMenu);
}

void CMainWindow::OpenFirstMenu()
{
    if (!menuBar()->actions().isEmpty())
        menuBar()->setActiveAction(menuBar()->actions().constFirst());
}

bool CMainWindow::PlayKeysReachTheBoard() const
{
    // An open menu hands its arrow keys to the menu bar, which lies in this
    // window; a menu bar under the keyboard holds the focus itself.
    return focusWidget() == m_focusSink && !QApplication::activePopupWidget() &&
           !QApplication::activeModalWidget();
}

bool CMainWindow::OnPlayKey(const QKeyEvent& key)
{
    const bool pressed = key.type() == QEvent::KeyPress;
    if (key.key() == Qt::Key_Space) {
        // The space bar turns the held piece when released, and never presses a button.
        if (!pressed && !key.isAutoRepeat())
            m_boardView->OnTurnKey();
        return true;
    }
    if (!Plain(key))
        return false;
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (pressed && !key.isAutoRepeat())
            m_boardView->OnEnterKey();
        return true;
    case Qt::Key_Escape:
        // Puts the held piece back as Undo does; without one it does nothing.
        if (pressed && !key.isAutoRepeat() && m_game.GetMode() == kModeHolding) {
            m_game.PutBackHeldPiece();
            GiveFocusToSink();
        }
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (pressed) {
            const int dx = key.key() == Qt::Key_Left ? -1 : key.key() == Qt::Key_Right ? 1 : 0;
            const int dy = key.key() == Qt::Key_Up ? -1 : key.key() == Qt::Key_Down ? 1 : 0;
            m_boardView->OnArrowKey(dx, dy);
        }
        return true;
    default: return false;
    }
}

void CMainWindow::SetAccessibleTexts()
{
    m_boardView->setAccessibleName(tr("Board"));
    m_boardView->setAccessibleDescription(
        tr("The board, and beside it the queue of the next four pieces. Enter takes the next piece "
           "or drops the held one, the arrow keys move it a cell, Space turns it, Escape puts it back."));
    // The keyboard's focus rests on the sink, so a screen reader announces it as the board.
    m_focusSink->setAccessibleName(m_boardView->accessibleName());
    m_focusSink->setAccessibleDescription(m_boardView->accessibleDescription());
    m_scoreDisplay->setAccessibleName(tr("Score"));
    m_scoreDisplay->setAccessibleDescription(tr("The score of the game in progress"));
    m_newButton->setAccessibleName(tr("New"));
    m_newButton->setAccessibleDescription(tr("Ends this game, offers its score to the high scores and "
                                             "starts a new one (Ctrl+N)"));
    m_undoButton->setAccessibleName(tr("Undo"));
    m_undoButton->setAccessibleDescription(tr("Takes back the last piece taken or dropped (Ctrl+Z)"));
    m_helpButton->setAccessibleName(tr("Help!"));
    m_helpButton->setAccessibleDescription(tr("Opens the manual (F1)"));
    m_levelSelector->setAccessibleName(tr("Level"));
    m_levelSelector->setAccessibleDescription(tr("The level being played; choosing another starts it"));
}

} // namespace zantrel
