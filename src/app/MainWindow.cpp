#include "MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include "PropertyChangeWatcher.h"
#include "SavingHighScoreDialog.h"
#include "app/MusicPlayerWindow.h"
#include "dialogs/ColourCombo.h"
#include "dialogs/GameOverDialogRunner.h"
#include "dialogs/HighScoreDialogRunner.h"
#include "view/BackgroundPatterns.h"
#include "view/BoardView.h"
#include "view/ScoreDisplay.h"

namespace zantrel {

namespace {

// The selector's field leaves a light grey band of the strip below it.
constexpr int kSelectorFieldHeight = CMainWindow::kStripHeight - 6;

// The client's own style: the application's, except that the main window's
// layout sets the client's geometry at once instead of through an animation of
// no length that it builds and throws away at every resize. The client draws
// nothing with it, and its children keep the application's style.
class CClientStyle : public QProxyStyle {
  public:
    CClientStyle() : QProxyStyle(QApplication::style()->name()) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_Widget_Animation_Duration)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

CMainWindow::CMainWindow(QWidget* parent) : QMainWindow(parent)
{
    ReadStartupFiles();
    setWindowTitle(tr("Zantrel!"));
    m_client = new QWidget(this);
    // Made after the client, so that it goes after it.
    auto* clientStyle = new CClientStyle;
    clientStyle->setParent(this);
    m_client->setStyle(clientStyle);
    m_client->installEventFilter(this);
    setCentralWidget(m_client);
    CreateMenus();
    OnCreate();
    // Where the frame goes once the window manager has framed the window; until
    // then the decoration is unknown and the client takes the frame's size.
    m_frameKeeper.emplace(m_creationFrame);
    setMinimumSize(CNormalFrameKeeper::MinimumClientSize(QMargins()));
    WatchFrameExtents();
    move(m_creationFrame.topLeft());
    resize(m_creationFrame.size());
    StartSavingChanges();
    qApp->installEventFilter(this);
}

CMainWindow::~CMainWindow()
{
    qApp->removeEventFilter(this);
    OnDestroy();
}

void CMainWindow::OnCreate()
{
    m_boardView = new CBoardView(m_client);
    m_boardView->Colours() = m_prefs.colours;
    m_boardView->SetBackgroundPattern(m_prefs.backgroundPattern);
    // Drawn while the rest of the window is built, ready for its first paint.
    PrepareBackgroundPatternTile(m_boardView->BackgroundPattern());
    ReadExtras();
    m_scoreDisplay = new CScoreDisplay(m_client);

    auto makeButton = [this](const QString& text) {
        auto* button = new QPushButton(text, m_client);
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    m_newButton = makeButton(tr("New"));
    m_undoButton = makeButton(tr("Undo"));
    m_helpButton = makeButton(tr("Help!"));
    connect(m_newButton, &QPushButton::clicked, this, &CMainWindow::OnNewButton);
    connect(m_undoButton, &QPushButton::clicked, this, &CMainWindow::OnUndoButton);
    connect(m_helpButton, &QPushButton::clicked, this, &CMainWindow::OnHelp);

    // Takes the keyboard focus away from the visible controls; it has no size
    // and no handler.
    m_focusSink = new QPushButton(m_client);
    m_focusSink->setGeometry(0, 0, 0, 0);
    m_focusSink->setFocusPolicy(Qt::StrongFocus);

    m_levelSelector = new CColourCombo(m_client);
    m_levelSelector->setFocusPolicy(Qt::NoFocus);
    FillLevelSelector();

    m_levelSelector->setCurrentIndex(m_levels.GetCount() > 0 ? m_levels.GetCurrentLevel() : -1);
    connect(m_levelSelector, &QComboBox::activated, this, &CMainWindow::OnLevelSelected);
    SetAccessibleTexts();

    m_highScoreDialog = std::make_unique<CHighScoreDialogRunner>(this);
    m_savingHighScoreDialog = std::make_unique<CSavingHighScoreDialog>(
        *m_highScoreDialog, [this](const CHighScoreTable& table) { OnHighScoreTableChanged(table); });
    if (m_challengeDate)
        m_highScoreDialog->SetChallengeDay(QString::fromStdString(DateText(*m_challengeDate)));
    m_gameOverDialog = std::make_unique<CGameOverDialogRunner>(this);
    m_game.AttachUndoControl(this);
    m_game.AttachDialogs(m_savingHighScoreDialog.get(), m_gameOverDialog.get());
    m_game.AttachSound(&m_soundPlayer);
    // Every game from here on is recorded; a resumed one was begun elsewhere.
    m_recorder.SetScoreHandler([this](const CReplay* replay, int entry, const CHighScoreTable& table) {
        OnScoreEntered(replay, entry, table);
    });
    m_game.AttachRecorder(&m_recorder);

    UpdateCaption(m_game.m_rulesInCaption);
    m_game.AttachViews(m_boardView, m_scoreDisplay);
    m_boardView->SetGame(&m_game);
    m_game.NewGame(!m_resumedSavedGame);

    CreateShortcuts();
    menuBar()->installEventFilter(this);
    // The keys of play go to the board from the start.
    GiveFocusToSink();

    // Keeps the folder read from "V3PREFS.SAV"; the first song comes at the third tick.
    m_musicPlayer = std::make_unique<CMusicPlayerWindow>(this);
    m_musicPlayer->Player().Restore(m_musicPrefs.player.musicOn, m_musicPrefs.player.folder);
    m_musicPlayer->Player().Create("");
}

void CMainWindow::EnableUndo(bool enable)
{
    if (m_undoButton)
        m_undoButton->setEnabled(enable);
}

void CMainWindow::UpdateCaption(bool showRules)
{
    QString caption = tr("Zantrel!");
    if (showRules) {
        const CLevel& level = m_game.m_level;
        caption += tr("   ( %n colours, Make %1 x %2 rectangle )", nullptr, level.m_colourCount)
                       .arg(level.m_rectWidth)
                       .arg(level.m_rectHeight);
    }
    setWindowTitle(caption);
}

void CMainWindow::LayOutChildren()
{
    const int w = m_client->width();
    const int h = m_client->height();
    const int u = (w + 6) / 12;
    auto place = [](QWidget* child, int x, int y, int width, int height) {
        child->setGeometry(x, y, std::max(0, width), std::max(0, height));
        child->raise();
        child->show();
    };
    place(m_boardView, 0, kStripHeight, w, h - kStripHeight);
    place(m_newButton, 0, 0, 2 * u, kStripHeight);
    place(m_undoButton, 2 * u, 0, 2 * u, kStripHeight);
    place(m_helpButton, 4 * u, 0, 2 * u, kStripHeight);
    place(m_levelSelector, 6 * u, 0, 3 * u, kSelectorFieldHeight);
    place(m_scoreDisplay, 9 * u, 0, w - 9 * u, kStripHeight);
    m_client->update();
}

void CMainWindow::PaintSelectorStrip()
{
    QPainter painter(m_client);
    QRect strip = m_levelSelector->geometry();
    strip.setHeight(kStripHeight);
    painter.fillRect(strip, QColor(192, 192, 192));
}

void CMainWindow::GiveFocusToSink()
{
    m_focusSink->setFocus(Qt::OtherFocusReason);
}

bool CMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    NoteInput(*event);
    if (watched == m_client) {
        if (event->type() == QEvent::Resize)
            LayOutChildren();
        else if (event->type() == QEvent::Paint)
            PaintSelectorStrip();
        return false;
    }
    if (event->type() == QEvent::Expose && windowHandle() && watched == windowHandle()) {
        // Shown again after a minimise, or mapped for the first time.
        ObserveFrame();
        return false;
    }
    if (event->type() == QEvent::Hide && IsOwnedDialog(watched)) {
        // Without a window manager nobody hands the keyboard back once a dialog
        // closes; with one, this asks for what it does anyway.
        QTimer::singleShot(0, this, &CMainWindow::TakeBackTheKeyboard);
        return false;
    }
    if (watched == menuBar() && event->type() == QEvent::ContextMenu) {
        // A right click above the client area.
        OnAbout();
        return true;
    }
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* target = qobject_cast<QWidget*>(watched);
        if (target && target->window() == this && PlayKeysReachTheBoard() &&
            OnPlayKey(*static_cast<QKeyEvent*>(event)))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool CMainWindow::IsOwnedDialog(const QObject* object) const
{
    const auto* widget = qobject_cast<const QWidget*>(object);
    return widget && widget != this && widget->isWindow() && widget->windowType() != Qt::Popup &&
           widget->parentWidget() && widget->parentWidget()->window() == this;
}

void CMainWindow::TakeBackTheKeyboard()
{
    if (isVisible() && !isMinimized() && !isActiveWindow() && !QApplication::activeModalWidget() &&
        !QApplication::activePopupWidget())
        activateWindow();
}

void CMainWindow::closeEvent(QCloseEvent* event)
{
    OnDestroy();
    event->accept();
}

void CMainWindow::OnDestroy()
{
    if (m_destroyed)
        return;
    m_destroyed = true;
    // The game files first: a desktop that ends the game at logout may not wait long.
    m_delayedSave.reset();
    WriteFiles();
    WriteSettings(CurrentSettings());
}

} // namespace zantrel
