// The real game in a real X server: "Add New Level" from the menu, a spinner
// and the name changed with the mouse and the keyboard, Okay; then the new
// level is in the selector and its board is drawn.

#include <QColorSpace>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QThread>
#include <gtest/gtest.h>

#include "GameInXServer.h"
#include "dialogs/ColourCombo.h"
#include "dialogs/GameDesignDialog.h"
#include "dialogs/GameDesignDialogControls.h"
#include "dialogs/LedSpinner.h"
#include "dialogs/PictureButton.h"
#include "engine/Archive.h"
#include "files/LevelFile.h"
#include "files/LevelList.h"
#include "view/BoardView.h"
#include "view/BoardViewInternals.h"
#include "view/LedDigitStrip.h"

namespace zantrel::test {
namespace {

constexpr int kStripHeight = 30;
constexpr int kSelectorHeight = kStripHeight - 6;

// The board's frame and the pattern just outside it, as a board view of this
// size predicts them, found on the screen below the menu bar and the strip.
// Returns the board view's origin on the screen.
std::optional<QPoint> FindBoard(const QImage& screen, QRect window, int boardSize)
{
    for (int menuBar = 0; menuBar < 80; ++menuBar) {
        CBoardView reference;
        reference.resize(window.width(), window.height() - menuBar - kStripHeight);
        reference.show();
        reference.SetBoardSize(boardSize, boardSize, 4);
        const QImage& predicted = Internals(reference).BackImage();
        const CRect board = Internals(reference).BoardGrid().Area();
        const QPoint origin(window.left(), window.top() + menuBar + kStripHeight);
        bool matches = !predicted.isNull();
        for (int dy = -14; matches && dy < 0; ++dy)
            for (int dx = -14; matches && dx < 0; ++dx) {
                const QPoint p(board.left + dx, board.top + dy);
                matches = predicted.rect().contains(p) && screen.rect().contains(origin + p) &&
                          (predicted.pixel(p) & 0xFFFFFF) == (screen.pixel(origin + p) & 0xFFFFFF);
            }
        if (matches)
            return origin;
    }
    return std::nullopt;
}

QPoint Centre(const QRect& r)
{
    return r.center();
}

// The digit cells of a spinner on the screen read as text: ' ' for an unlit
// cell, '?' for one that is no glyph of the green strip.
std::string SpinnerDigits(const QImage& screen, QPoint spinnerOrigin, const CLedSpinner& reference)
{
    static const QImage strip = MakeLedDigitStrip(kGreenLedColours);
    const CRect first = reference.FirstCell();
    std::string text;
    for (int i = 0; i < reference.DigitCount(); ++i) {
        const QImage cell =
            screen.copy(QRect(spinnerOrigin + QPoint(first.left + i * first.Width(), first.top),
                              QSize(first.Width(), first.Height())));
        char shown = '?';
        for (char c : std::string("0123456789 ")) {
            const QPoint source = c == ' ' ? QPoint(0, kLedCellHeight) : QPoint((c - '0') * kLedCellWidth, 0);
            if (cell == strip.copy(QRect(source, QSize(kLedCellWidth, kLedCellHeight))))
                shown = c;
        }
        text += shown;
    }
    return text;
}

// The bounding box of the selector's navy letters in a picture of it.
QRect TextBox(const QImage& picture)
{
    QRect box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            if (qBlue(p) > qRed(p) + 60 && qRed(p) < 140)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

// Whether the letters of text, drawn as the level selector draws its field,
// appear within a few pixels of where they belong in the field on the screen.
bool ShowsText(const QImage& screen, const QRect& field, const QString& text)
{
    CColourCombo selector;
    selector.addItem(text);
    selector.resize(field.size());
    selector.show();
    const QImage picture = selector.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect box = TextBox(picture);
    if (box.isEmpty())
        return false;
    const QImage letters = picture.copy(box);
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
            if (screen.copy(box.translated(field.topLeft() + QPoint(dx, dy))) == letters)
                return true;
    return false;
}

class DesignEndToEndTest : public GameInXServerTest {
  protected:
    void SetUp() override
    {
        GameInXServerTest::SetUp();
        WritePrefFlags(31); // every option but Start Maximised
        CLevelList levels;
        CLevel classic;
        classic.SetName("Classic");
        classic.m_builtIn = true;
        levels.Append(classic);
        ASSERT_TRUE(StoreLevelFile(m_folder.path().toStdString(), levels));
    }

    // The screen's pixels without the colour space the picture file names, so
    // that they compare equal to pictures drawn here.
    QImage Screen() const
    {
        QImage screen = Screenshot();
        screen.setColorSpace(QColorSpace());
        return screen;
    }

    void Key(const QString& keys) const
    {
        RunTool(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
        QThread::msleep(200);
    }
};

TEST_F(DesignEndToEndTest, AddNewLevelFromTheMenuPlaysTheDesignedLevel)
{
    const int oldSize = CLevel().m_boardSize;
    std::optional<CXWindow> game = StartGame();
    ASSERT_TRUE(game) << "the game window did not appear";
    const QRect window = game->client;
    std::optional<QPoint> view = FindBoard(Screen(), window, oldSize);
    ASSERT_TRUE(view) << "no board of size " << oldSize;
    const int menuBarHeight = view->y() - kStripHeight - window.top();

    // "Level" in a menu bar like the game's, then its third item.
    QMainWindow referenceWindow;
    QAction* level = nullptr;
    for (const char* title : {"File", "Prefs", "Level", "Help"}) {
        QAction* action = referenceWindow.menuBar()->addMenu(QString::fromLatin1(title))->menuAction();
        if (QLatin1String(title) == QLatin1String("Level"))
            level = action;
    }
    referenceWindow.resize(window.size());
    referenceWindow.show();
    ASSERT_EQ(referenceWindow.menuBar()->height(), menuBarHeight) << "the reference menu bar is the game's";
    Click(window.topLeft() + Centre(referenceWindow.menuBar()->actionGeometry(level)));
    Key(QStringLiteral("Down"));
    Key(QStringLiteral("Down"));
    Key(QStringLiteral("Down")); // past the separator
    Key(QStringLiteral("Return"));

    std::optional<CXWindow> dialog = WaitForWindow(QStringLiteral("^Zantrel! Game Design Dialog$"));
    ASSERT_TRUE(dialog) << "Add New Level opened no design dialog";
    QThread::msleep(800);
    CGameDesignDialog reference;
    reference.show();
    ASSERT_EQ(dialog->client.size(), reference.size());
    const QPoint origin = dialog->client.topLeft();
    CLedSpinner& boardSize = Controls(reference).Spinner(CGameDesignDialog::kBoardSizeId);
    const QPoint spinner = origin + boardSize.pos();
    EXPECT_EQ(SpinnerDigits(Screen(), spinner, boardSize), "16");

    for (int click = 0; click < 4; ++click)
        Click(spinner + Centre(boardSize.UpButton().geometry()));
    EXPECT_EQ(SpinnerDigits(Screen(), spinner, boardSize), "20");
    Click(origin + Centre(Controls(reference).NameBox().geometry()));
    Key(QStringLiteral("ctrl+a"));
    RunTool(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("Mine")});
    Click(origin + Centre(Controls(reference).OkayButton().geometry()));
    QThread::msleep(1000);

    const QImage screen = Screen();
    EXPECT_TRUE(FindBoard(screen, window, 20)) << "the new level's 20 x 20 board is drawn";
    // The selector shows the new name: its letters as a selector draws them
    // stand in the selector's field (the field's frame may differ by a pixel
    // between display servers, so only the letters are matched).
    const int u = (window.width() + 6) / 12;
    const QRect field(window.left() + 6 * u, window.top() + menuBarHeight, 3 * u, kSelectorHeight);
    EXPECT_TRUE(ShowsText(screen, field, QStringLiteral("Mine"))) << "the selector shows \"Mine\"";
    EXPECT_FALSE(ShowsText(screen, field, QStringLiteral("Classic")));

    ASSERT_TRUE(StopGameWithSigterm());
    CLevelList saved;
    ASSERT_EQ(LoadLevelFile(m_folder.path().toStdString(), saved), EFileCondition::Whole);
    ASSERT_EQ(saved.GetCount(), 2);
    EXPECT_EQ(saved.GetAt(1).GetName(), "Mine");
    EXPECT_EQ(saved.GetAt(1).m_boardSize, 20);
    EXPECT_FALSE(saved.GetAt(1).m_builtIn);
}

} // namespace
} // namespace zantrel::test
