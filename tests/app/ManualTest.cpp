// The manual: opened by the desktop's opener, and a box that names its file
// whenever it cannot be opened, from every way of asking for it.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <functional>

#include "AppTestSupport.h"
#include "app/CommandIds.h"

namespace zantrel::test {
namespace {

// PATH points at an empty temporary folder during each test, so the desktop's real opener can't be
// found. A test either leaves it so or calls InstallOpener() to put a script there. The opener
// runs as a separate process, so results are waited for, not read at once.
class Manual : public CMainWindowTest {
  protected:
    void SetUp() override
    {
        CMainWindowTest::SetUp();
        ASSERT_TRUE(m_programs.isValid());
        m_path = qgetenv("PATH");
        // Only the programs this test puts there.
        qputenv("PATH", m_programs.path().toLocal8Bit());
    }

    // The environment belongs to the whole process, so later tests would run without their
    // programs if PATH were not put back.
    void TearDown() override
    {
        qputenv("PATH", m_path);
        CMainWindowTest::TearDown();
    }

    // Resolved against the current folder at the time of the call, which is also where
    // WriteManual() puts the file.
    static QString ManualPath() { return QDir::current().absoluteFilePath(QStringLiteral("Zantrelg.html")); }

    static void WriteManual()
    {
        QFile manual(ManualPath());
        ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
        manual.write("<html><body>Zantrel</body></html>\n");
    }

    // An opener that writes what it was given beside itself and ends with `exitCode`.
    void InstallOpener(int exitCode) const
    {
        const QString path = m_programs.filePath(QStringLiteral("xdg-open"));
        QFile script(path);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // QString::arg fills only the numbered places, so the shell's %s stays as it is. With
        // exitCode 3 the last line becomes "exit 3". The printf adds no newline, which lets a test
        // compare the record with the path exactly.
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\nexit %2\n")
                         .arg(OpenedRecord())
                         .arg(exitCode)
                         .toLocal8Bit());
        // Closing flushes the text to disk before anything can run the script.
        script.close();
        // Without the execute permission the script could not be started as a program.
        ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // The file exists only once an installed opener has run, so its presence serves as the signal
    // that it was called.
    QString OpenedRecord() const { return m_programs.filePath(QStringLiteral("opened.txt")); }

    static QMessageBox* ShownBox()
    {
        // A closed box may still exist as a widget until it is destroyed, hence the check that it
        // is visible.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
                return box;
        return nullptr;
    }

    // Keeps the event loop running for up to five seconds, since the box may come after the
    // command has returned. The result is null on a timeout, so callers assert it before use.
    static QMessageBox* WaitForBox()
    {
        return QTest::qWaitFor([] { return ShownBox() != nullptr; }, 5000) ? ShownBox() : nullptr;
    }

    QTemporaryDir m_programs;
    QByteArray m_path;
};

TEST_F(Manual, WithNoOpenerF1TheHelpButtonAndTheMenuItemEachShowABoxThatNamesTheManual)
{
    WriteManual();
    CMainWindow& window = OpenWindow();
    window.activateWindow();
    // The F1 press goes to the focus widget, and there is none until a window of the application
    // is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"F1", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1); }},
        {"Help!", [&window] { FindButton(window, QStringLiteral("Help!"))->click(); }},
        {"Manual", [&window] { TriggerCommand(window, kCmdManual); }},
    };
    for (const auto& [name, ask] : ways) {
        SCOPED_TRACE(name);
        ask();
        QMessageBox* box = WaitForBox();
        ASSERT_NE(box, nullptr) << "no box";
        EXPECT_TRUE(box->text().contains(QDir::toNativeSeparators(ManualPath())))
            << box->text().toStdString();
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Zantrel!"));
        EXPECT_EQ(box->parentWidget(), &window);
        EXPECT_FALSE(box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        box->close();
        QApplication::processEvents();
        // Closing the box can leave no window active, so the main window is made active again
        // before the next way is tried.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
}

TEST_F(Manual, AnOpenerThatFindsNoProgramOrAMissingManualShowAMessageNamingTheFile)
{
    struct {
        const char* what;
        bool manual;
        bool opener;
        const char* says;
    } cases[] = {
        {"the opener ends in failure", true, true, "no program"},
        {"no manual", false, true, "not there"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case leaves a manual behind, which the second needs gone.
        QFile::remove(ManualPath());
        if (c.manual)
            WriteManual();
        // Any exit code other than 0 means failure; 3 has no special meaning here.
        if (c.opener)
            InstallOpener(3);
        CMainWindow& window = OpenWindow();
        TriggerCommand(window, kCmdManual);
        QMessageBox* box = WaitForBox();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->text().contains(QDir::toNativeSeparators(ManualPath())))
            << box->text().toStdString();
        EXPECT_TRUE(box->text().contains(QLatin1String(c.says))) << box->text().toStdString();
        box->close();
        // Each case opens its own window, so this one must go first.
        CloseWindow();
    }
}

TEST_F(Manual, AWorkingOpenerIsGivenTheManualsFullPathAndNoBoxShows)
{
    WriteManual();
    InstallOpener(0);
    CMainWindow& window = OpenWindow();
    TriggerCommand(window, kCmdManual);
    ASSERT_TRUE(QTest::qWaitFor([this] { return QFile::exists(OpenedRecord()); }, 5000));
    QFile opened(OpenedRecord());
    // The shell creates the file before printf writes to it, so the file can exist and still be
    // empty for a moment.
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.size() > 0; }, 5000));
    ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLocal8Bit(opened.readAll()), ManualPath());
    QTest::qWait(300); // the opener's end arrives
    EXPECT_EQ(ShownBox(), nullptr);
}

} // namespace
} // namespace zantrel::test
