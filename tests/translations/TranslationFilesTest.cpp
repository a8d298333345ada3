// The shipped translations against the sources: lupdate, run into a copy of
// each .ts file, must find nothing new or gone, and every entry must be
// finished, with the same arguments as its English text.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace zantrel::test {
namespace {

const QString kSourceDir = QStringLiteral(ZANTREL_SOURCE_DIR);

std::vector<std::string> Languages()
{
    std::vector<std::string> languages;
    for (const QString& language : QString::fromLatin1(ZANTREL_LANGUAGES).split(QLatin1Char(' ')))
        languages.push_back(language.toStdString());
    return languages;
}

// One message element of a .ts file, with the context it stands in.
struct CEntry {
    QString context;
    QString source;
    QString comment;
    QString type; // "unfinished", "vanished", "obsolete" or empty
    bool numerus = false;
    QStringList translations; // one, or one per plural form
};

// Reads the messages in file order. Failures are recorded with EXPECT, since the ASSERT macros
// cannot be used in a function that returns a value; the caller gets whatever was read up to an
// error.
std::vector<CEntry> ReadEntries(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<CEntry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            // A context's name comes before its messages, so it holds for each message until the
            // next name is read.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            CEntry entry;
            entry.context = context;
            entry.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            // Visits the direct children of the message and stops at its end tag. Each branch must
            // read its element to the end: if one did not, the child's own end tag would end this
            // loop early and the rest of the message would be lost.
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    entry.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("extracomment")) {
                    entry.comment = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    entry.type = xml.attributes().value(QLatin1String("type")).toString();
                    if (entry.numerus) {
                        // A counted message keeps its plural forms in child elements, one text
                        // each, in the order of the language's forms.
                        while (xml.readNextStartElement())
                            entry.translations << xml.readElementText();
                    } else {
                        entry.translations << xml.readElementText();
                    }
                } else {
                    xml.skipCurrentElement();
                }
            }
            entries.push_back(entry);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return entries;
}

// The arguments a text takes: %1 to %99, and %n for a counted one.
QSet<QString> Arguments(const QString& text)
{
    // An L for localized numbers is matched but not captured, so %L1 and %1 count as the same
    // argument. The result is a set: "%n of %1" gives n and 1, whatever their order and however
    // often they occur.
    static const QRegularExpression argument(QStringLiteral("%L?([0-9]{1,2}|n)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : argument.globalMatch(text))
        found.insert(match.captured(1));
    return found;
}

std::string Describe(const CEntry& entry)
{
    return (entry.context + QStringLiteral(": \"") + entry.source + QLatin1Char('"')).toStdString();
}

class TranslationFile : public ::testing::TestWithParam<std::string> {
  protected:
    QString Shipped() const
    {
        return kSourceDir +
               QStringLiteral("/translations/zantrel_%1.ts").arg(QString::fromStdString(GetParam()));
    }

    // The shipped file brought up to the sources in a temporary copy.
    QString UpdatedCopy()
    {
        // Works on a copy because lupdate rewrites the file it is given, and the source tree must
        // stay as it is. The folder belongs to the fixture, so the returned path is good until the
        // test ends.
        EXPECT_TRUE(m_folder.isValid());
        const QString copy = m_folder.filePath(QFileInfo(Shipped()).fileName());
        EXPECT_TRUE(QFile::copy(Shipped(), copy));
        // Split at every space, so no single option may contain one.
        QStringList arguments = QString::fromLatin1(ZANTREL_LUPDATE_OPTIONS).split(QLatin1Char(' '));
        arguments << QStringLiteral("-extensions") << QStringLiteral("cpp,h");
        for (const QString& folder : QString::fromLatin1(ZANTREL_TRANSLATED_FOLDERS).split(QLatin1Char(' ')))
            arguments << kSourceDir + QLatin1Char('/') + folder;
        // Comes last, since lupdate takes the names after -ts as translation files and not as
        // sources.
        arguments << QStringLiteral("-ts") << copy;
        QProcess lupdate;
        lupdate.start(QStringLiteral(ZANTREL_LUPDATE), arguments);
        // Waits a minute at most; a program that could not be started fails here too.
        EXPECT_TRUE(lupdate.waitForFinished(60000));
        EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
        return copy;
    }

  private:
    QTemporaryDir m_folder;
};

TEST_P(TranslationFile, HoldsEveryTextOfTheSourcesFinished)
{
    const std::vector<CEntry> shipped = ReadEntries(Shipped());
    const std::vector<CEntry> updated = ReadEntries(UpdatedCopy());
    // With no entries the loop below would check nothing and pass.
    ASSERT_FALSE(updated.empty());
    for (const CEntry& entry : updated) {
        // A text new to the sources comes back from lupdate as unfinished, and one that is gone
        // may be marked vanished or obsolete, so any type at all is a failure. Entries dropped
        // without a mark show only in the comparison of sizes at the end.
        EXPECT_TRUE(entry.type.isEmpty())
            << GetParam() << " " << entry.type.toStdString() << ": " << Describe(entry);
        for (const QString& text : entry.translations)
            EXPECT_FALSE(text.isEmpty()) << GetParam() << " empty: " << Describe(entry);
    }
    // Nothing in the shipped file that the sources no longer have.
    EXPECT_EQ(shipped.size(), updated.size()) << GetParam();
}

TEST_P(TranslationFile, TakesTheArgumentsOfItsEnglishText)
{
    for (const CEntry& entry : ReadEntries(Shipped()))
        for (const QString& text : entry.translations) {
            QSet<QString> expected = Arguments(entry.source);
            // A singular form may say "one" instead of the count.
            QSet<QString> found = Arguments(text);
            // Compares addresses, not texts, because two plural forms may read the same; text must
            // therefore stay a reference. Dropping n on both sides lets the first form have the
            // count or leave it out: for "%n of %1" both "one of %1" and "%n of %1" leave just 1.
            // Later forms must keep %n.
            if (entry.numerus && &text == &entry.translations.front()) {
                expected.remove(QStringLiteral("n"));
                found.remove(QStringLiteral("n"));
            }
            EXPECT_EQ(found, expected)
                << GetParam() << ": " << Describe(entry) << " as \"" << text.toStdString() << '"';
        }
}

TEST_P(TranslationFile, KeepsLatin1WhereAFileHoldsTheText)
{
    // Counts the marked entries, so that the test fails rather than passes idly if no comment
    // mentions Latin-1 any more.
    int seen = 0;
    for (const CEntry& entry : ReadEntries(Shipped()))
        if (entry.comment.contains(QStringLiteral("Latin-1"))) {
            ++seen;
            // toLatin1 cannot keep a character outside Latin-1, so the text changes on the way
            // there and back: "ü" survives, the euro sign does not.
            for (const QString& text : entry.translations)
                EXPECT_EQ(QString::fromLatin1(text.toLatin1()), text)
                    << GetParam() << ": " << Describe(entry);
        }
    EXPECT_GT(seen, 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFile, ::testing::ValuesIn(Languages()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace zantrel::test
