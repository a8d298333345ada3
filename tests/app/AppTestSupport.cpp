/*
 * Gives each window test a throwaway working folder and settings path, and drives the window as a
 * player would. The current folder belongs to the whole process, so the fixture switches it before
 * a window exists and restores it after the window is gone; WriteLevelFile depends on that switch
 * too. The free functions find widgets through Controls and Internals, then send events, trigger
 * actions or emit signals by hand. Files and settings that a window should find when it starts
 * must be written before OpenWindow.
 */
#include "AppTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <fstream>

#include "engine/Archive.h"
#include "files/LevelFile.h"
#include "files/LevelList.h"
#include "view/BoardView.h"

namespace zantrel::test {

namespace {

QPoint Centre(const CRect& r)
{
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Sends a release with no press before it, so the view has to act on the release alone. sendEvent
// delivers it directly, and the click is handled before this returns.
void ReleaseLeftButton(CBoardView& view, QPoint point)
{
    QMouseEvent release(QEvent::MouseButtonRelease, point, view.mapToGlobal(point), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &release);
}

} // namespace

void CMainWindowTest::SetUp()
{
    ASSERT_TRUE(m_folder.isValid());
    ASSERT_TRUE(m_settingsFolder.isValid());
    // Read before the switch below, since TearDown goes back to it.
    m_previousFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_folder.path()));
    // A settings file of this test's own, even when tests run side by side.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsFolder.path());
    // Built only after setPath, which has no effect on QSettings objects that already exist.
    QSettings settings;
    settings.clear();
    settings.sync();
}

void CMainWindowTest::TearDown()
{
    // The window saves into the working folder as it goes, so it goes first.
    m_window.reset();
    // Leaves the temporary folder before m_folder's destructor removes it.
    QDir::setCurrent(m_previousFolder);
}

CMainWindow& CMainWindowTest::OpenWindow()
{
    if (m_window)
        CloseWindow();
    m_window = std::make_unique<CMainWindow>();
    m_window->show();
    // Delivers the pending show and layout events, so that click points computed from the grids
    // match the final geometry.
    QApplication::processEvents();
    return *m_window;
}

void CMainWindowTest::CloseWindow()
{
    // Needs an open window. Destroying it alone would send no close event, so close comes first.
    m_window->close();
    m_window.reset();
}

std::filesystem::path CMainWindowTest::Folder() const
{
    return m_folder.path().toStdString();
}

void CMainWindowTest::WriteFile(const char* name, const std::vector<std::uint8_t>& bytes) const
{
    std::ofstream out(Folder() / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << name;
}

std::vector<std::uint8_t> CMainWindowTest::ReadFile(const char* name) const
{
    // A file that cannot be opened gives an empty vector, just as an empty file does; Entries
    // tells the two apart.
    std::ifstream in(Folder() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void CMainWindowTest::SetSetting(const char* key, const QVariant& value)
{
    QSettings settings;
    settings.setValue(key, value);
    settings.sync();
}

QVariant CMainWindowTest::Setting(const char* key)
{
    return QSettings().value(key);
}

CLevel ClassicLevel()
{
    return MakeLevel(
        {.name = "Classic", .colours = 5, .board = 16, .rectWidth = 4, .rectHeight = 3, .builtIn = true});
}

CLevel TinyLevel()
{
    return MakeLevel(
        {.name = "Tiny", .colours = 3, .board = 10, .rectWidth = 2, .rectHeight = 2, .builtIn = true});
}

std::vector<std::uint8_t> RecordBytes(const CLevel& level)
{
    CArchive archive;
    // Serializes a copy, so the caller's level stays untouched.
    CLevel copy = level;
    copy.Serialize(archive);
    return archive.Buffer();
}

void WriteLevelFile(const std::vector<CLevel>& levels)
{
    CLevelList list;
    for (const CLevel& level : levels)
        list.Append(level);
    ASSERT_TRUE(StoreLevelFile(QDir::currentPath().toStdString(), list));
}

CPiece SingleCell(int colour)
{
    CPiece piece;
    piece.AddCell({0, 0, colour});
    return piece;
}

void TakePiece(CMainWindow& window)
{
    CBoardView& view = Controls(window).BoardView();
    ReleaseLeftButton(view, Centre(Internals(view).SlotGrids().at(0).Area()));
}

void DropOnCell(CMainWindow& window, int column, int row)
{
    CBoardView& view = Controls(window).BoardView();
    ReleaseLeftButton(view, Centre(Internals(view).BoardGrid().Cell(column, row)));
}

void TriggerCommand(CMainWindow& window, int commandId)
{
    QAction* action = Controls(window).CommandAction(commandId);
    // A failed assertion leaves only this helper, and the calling test runs on. A disabled action
    // ignores trigger without any failure here.
    ASSERT_NE(action, nullptr) << commandId;
    action->trigger();
}

// The first match wins: "&Game" would be found as "Game". A matching entry without a submenu also
// gives null.
QMenu* FindPopup(CMainWindow& window, const QString& title)
{
    // The titles carry their mnemonics.
    for (QAction* action : window.menuBar()->actions())
        if (QString(action->text()).remove(QLatin1Char('&')) == title)
            return action->menu();
    return nullptr;
}

void OpenPopup(CMainWindow& window, const QString& title)
{
    QMenu* popup = FindPopup(window, title);
    ASSERT_NE(popup, nullptr) << title.toStdString();
    // Emits the signal without showing the menu, so no popup grabs the input.
    emit popup->aboutToShow();
}

QPushButton* FindButton(CMainWindow& window, const QString& text)
{
    // Searches all descendants, not just direct children, and compares the text exactly, mnemonics
    // included, unlike FindPopup.
    for (QPushButton* button : Controls(window).Client().findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

std::vector<std::string> SelectorItems(CMainWindow& window)
{
    std::vector<std::string> items;
    QComboBox& selector = Controls(window).LevelSelector();
    for (int i = 0; i < selector.count(); ++i)
        items.push_back(selector.itemText(i).toStdString());
    return items;
}

void ChooseLevel(CMainWindow& window, int item)
{
    QComboBox& selector = Controls(window).LevelSelector();
    selector.setCurrentIndex(item);
    // setCurrentIndex does not emit activated, which Qt keeps for the user's choices. It is
    // emitted second, so that handlers already see the new index.
    emit selector.activated(item);
}

// Lists one level only, subfolders included; the set makes the result independent of directory
// order.
std::set<std::string> Entries(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

} // namespace zantrel::test
