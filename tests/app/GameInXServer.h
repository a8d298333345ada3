#pragma once

#include <QImage>
#include <QMargins>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

#include "view/CellGrid.h"

// Readable geometry in failure messages.
inline void PrintTo(const QRect& r, std::ostream* out)
{
    *out << "(" << r.x() << ", " << r.y() << ") " << r.width() << " x " << r.height();
}

inline void PrintTo(const QSize& s, std::ostream* out)
{
    *out << s.width() << " x " << s.height();
}

namespace zantrel::test {

// Where the game's board view sits on the screen, and its geometry.
struct CScreenLayout {
    QPoint viewOrigin;
    CCellGrid board;
    CCellGrid slot0;
};

// The board view lies below the menu bar and the strip; the menu bar's height
// comes from the toolkit, so it is found by matching the board frame that the
// layout predicts for each candidate height against the screen.
std::optional<CScreenLayout> FindBoardLayout(const QImage& screen, QRect client, int boardSize);

QPoint CellCentre(const CCellGrid& grid, int column, int row);

// What the X server knows of a top-level window: its client area on the
// screen and the decoration the window manager announces around it.
struct CXWindow {
    QString id;
    QRect client;
    QMargins extents; // _NET_FRAME_EXTENTS; none without a window manager
    QRect Frame() const { return client.marginsAdded(extents); }
    QPoint FrameCentre() const;
};

// The real game in its own Xvfb server, in a temporary game folder with a
// private HOME. Tests start and stop the game, read windows and the screen
// and click with xdotool.
class GameInXServerTest : public testing::Test {
  protected:
    static constexpr int kScreenWidth = 1024;
    static constexpr int kScreenHeight = 768;

    void SetUp() override;
    void TearDown() override;

    // Writes "PrefFlags" into the game's settings.
    void WritePrefFlags(int flags);
    QString RunTool(const QString& program, const QStringList& arguments) const;

    // Starts the game and waits until its window is shown; returns the window.
    std::optional<CXWindow> StartGame();
    // Starts Openbox on the server; the reason why not when it cannot.
    std::optional<QString> StartOpenbox();
    bool StopGameWithSigterm();
    // The first shown window whose name matches the pattern: now, or once it is mapped.
    std::optional<CXWindow> FindWindow(const QString& namePattern) const;
    std::optional<CXWindow> WaitForWindow(const QString& namePattern) const;
    CXWindow ReadWindow(const QString& id) const;
    // The text of one property of a window, as xprop prints it.
    QString Property(const QString& id, const char* name) const;
    QImage Screenshot() const;
    void Click(QPoint screenPoint) const;
    QByteArray ReadGameFile(const char* name) const;

    QTemporaryDir m_folder;
    QString m_display;
    QProcess m_xvfb;
    QProcess m_game;
    QProcess m_windowManager;
    QProcessEnvironment m_environment;
    std::optional<QString> m_gameSearchPath; // PATH for the game alone, when set
};

} // namespace zantrel::test
