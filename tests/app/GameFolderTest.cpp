// Entering a game folder: made when missing, filled with the shipped files it
// lacks, never a file of the player's replaced, and a clear answer when it
// cannot be used.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/GameFolder.h"

namespace zantrel::test {
namespace {

// Shipped data and the player's folder lie side by side in one temporary folder. SetUp fills only
// "shipped"; "player" does not exist until a test writes into it or EnterGameFolder makes it.
class GameFolderTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_temp.isValid());
        // The current folder belongs to the whole process and EnterGameFolder changes it. TearDown
        // puts it back before m_temp is deleted, so later tests do not run inside a removed
        // folder.
        m_previous = QDir::currentPath();
        Write(Shipped(QStringLiteral("gsdata.sav")), "shipped levels");
        Write(Shipped(QStringLiteral("Zantrelg.html")), "shipped manual");
        Write(Shipped(QStringLiteral("manual/move.png")), "picture");
        Write(Shipped(QStringLiteral("songs/one.mid")), "MThd song");
    }
    void TearDown() override { QDir::setCurrent(m_previous); }

    QString Shipped(const QString& name) const { return m_temp.filePath(QStringLiteral("shipped/") + name); }
    QString Player(const QString& name) const { return m_temp.filePath(QStringLiteral("player/") + name); }
    QString ShippedFolder() const { return m_temp.filePath(QStringLiteral("shipped")); }
    QString PlayerFolder() const { return m_temp.filePath(QStringLiteral("player")); }

    static void Write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        // The marker keeps a file that cannot be opened apart from an empty one, so a failed
        // comparison shows which it was.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    QTemporaryDir m_temp;
    QString m_previous;
};

TEST_F(GameFolderTest, ANewFolderIsMadeFilledAndEntered)
{
    // None of the three levels exists yet, so the missing parents have to be made too.
    const QString folder = m_temp.filePath(QStringLiteral("player/deep/down"));
    EXPECT_EQ(EnterGameFolder(folder, ShippedFolder()), QString());
    // The current path comes back with links resolved, so the expected one is resolved as well;
    // the temporary folder may itself lie behind a link.
    EXPECT_EQ(QDir::currentPath(), QDir(folder).canonicalPath());
    // The relative names find the copies only because the folder has been entered.
    EXPECT_EQ(Read(QStringLiteral("gsdata.sav")), "shipped levels");
    EXPECT_EQ(Read(QStringLiteral("Zantrelg.html")), "shipped manual");
    EXPECT_EQ(Read(QStringLiteral("manual/move.png")), "picture");
    EXPECT_EQ(Read(QStringLiteral("songs/one.mid")), "MThd song");
    // The copies are the player's to change.
    EXPECT_TRUE(QFileInfo(QStringLiteral("gsdata.sav")).permissions() & QFile::WriteOwner);
}

TEST_F(GameFolderTest, APlayersFilesAreNeverReplaced)
{
    Write(Player(QStringLiteral("gsdata.sav")), "my levels");
    Write(Player(QStringLiteral("songs/one.mid")), "my song");
    // The link leads nowhere, and an existence test that follows links would call the file
    // missing. It is still the player's entry and must stay; its relative target is read from the
    // folder the link lies in.
    ASSERT_TRUE(QFile::link(QStringLiteral("nowhere"), Player(QStringLiteral("Zantrelg.html"))));
    EXPECT_EQ(EnterGameFolder(PlayerFolder(), ShippedFolder()), QString());
    EXPECT_EQ(Read(Player(QStringLiteral("gsdata.sav"))), "my levels");
    EXPECT_EQ(Read(Player(QStringLiteral("songs/one.mid"))), "my song");
    EXPECT_EQ(QFileInfo(Player(QStringLiteral("Zantrelg.html"))).symLinkTarget(),
              m_temp.filePath(QStringLiteral("player/nowhere")));
    // What was missing still comes.
    EXPECT_EQ(Read(Player(QStringLiteral("manual/move.png"))), "picture");
}

TEST_F(GameFolderTest, WithoutShippedDataTheFolderIsStillMadeAndEntered)
{
    // Missing shipped data is no problem to report: the empty answer means success.
    EXPECT_EQ(EnterGameFolder(PlayerFolder(), m_temp.filePath(QStringLiteral("not-installed"))), QString());
    EXPECT_EQ(QDir::currentPath(), QDir(PlayerFolder()).canonicalPath());
    EXPECT_TRUE(QDir(PlayerFolder()).isEmpty());
}

TEST_F(GameFolderTest, AFolderThatCannotBeMadeIsReportedAndNothingIsWritten)
{
    Write(m_temp.filePath(QStringLiteral("a-file")), "x");
    // The first path is a file itself, the second lies below one, so neither can become a folder.
    const QString cases[] = {m_temp.filePath(QStringLiteral("a-file")),
                             m_temp.filePath(QStringLiteral("a-file/below"))};
    for (const QString& folder : cases) {
        SCOPED_TRACE(folder.toStdString());
        const QString problem = EnterGameFolder(folder, ShippedFolder());
        EXPECT_TRUE(problem.contains(folder)) << problem.toStdString();
        // After a failure the process must still be where it was, or files named relatively would
        // land in a folder it only half entered.
        EXPECT_EQ(QDir::currentPath(), m_previous);
    }
    EXPECT_EQ(QDir(m_temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("a-file"), QStringLiteral("shipped")}));
}

} // namespace
} // namespace zantrel::test
