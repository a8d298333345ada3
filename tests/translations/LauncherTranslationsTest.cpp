// The launcher entry and the metainfo speak the game's languages too.

#include <QFile>
#include <QMap>
#include <QXmlStreamReader>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zantrel::test {
namespace {

const QString kDesktopFolder = QStringLiteral(ZANTREL_SOURCE_DIR "/data/desktop/");

// One test parameter for each space-separated code; English is not added here, since it is what
// the translations are compared with.
std::vector<std::string> Languages()
{
    std::vector<std::string> languages;
    for (const QString& language : QString::fromLatin1(ZANTREL_LANGUAGES).split(QLatin1Char(' ')))
        languages.push_back(language.toStdString());
    return languages;
}

// A file that cannot be opened records a failure but does not stop the test; the result is then a
// single empty line, in which no key is found.
QStringList ReadLines(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

class LauncherEntry : public ::testing::TestWithParam<std::string> {};

TEST_P(LauncherEntry, TranslatesEveryTextKey)
{
    const QStringList lines = ReadLines(kDesktopFolder + QStringLiteral("com.corvana.zantrel.desktop"));
    for (const char* key : {"Name", "GenericName", "Comment", "Keywords"}) {
        const QString english = QString::fromLatin1(key) + QLatin1Char('=');
        // For Name and de this is "Name[de]=". The English prefix "Name=" cannot match that line,
        // because the bracket comes before the equals sign.
        const QString translated =
            QStringLiteral("%1[%2]=").arg(QString::fromLatin1(key), QString::fromStdString(GetParam()));
        ASSERT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& l) {
            return l.startsWith(english);
        })) << key;
        const auto line = std::find_if(lines.begin(), lines.end(),
                                       [&](const QString& l) { return l.startsWith(translated); });
        ASSERT_NE(line, lines.end()) << translated.toStdString();
        // The line must go on after the equals sign: a key with nothing behind it is no
        // translation.
        EXPECT_GT(line->size(), translated.size()) << translated.toStdString();
    }
}

// How many summaries, paragraphs and list items of the component's own (its
// releases aside) there are in each language; "" is English.
QMap<QString, int> MetainfoTexts(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QMap<QString, int> count;
    // Above zero while the reader is inside a releases element, whose paragraphs and list items
    // must not be counted.
    int releasesDepth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("releases"))
            ++releasesDepth;
        else if (xml.isEndElement() && xml.name() == QLatin1String("releases"))
            --releasesDepth;
        else if (xml.isStartElement() && releasesDepth == 0 &&
                 (xml.name() == QLatin1String("summary") || xml.name() == QLatin1String("p") ||
                  xml.name() == QLatin1String("li"))) {
            // Read before the text, because readElementText moves the reader on to the end tag,
            // where the attributes are gone. It also raises an error on a child element, so markup
            // inside a paragraph ends the loop and fails the check below.
            const QString language = xml.attributes().value(QLatin1String("xml:lang")).toString();
            if (!xml.readElementText().trimmed().isEmpty())
                ++count[language];
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return count;
}

TEST_P(LauncherEntry, MetainfoTranslatesTheSummaryAndTheDescription)
{
    const QMap<QString, int> texts =
        MetainfoTexts(kDesktopFolder + QStringLiteral("com.corvana.zantrel.metainfo.xml.in"));
    // Needs more than one English text, so that two counts of zero cannot pass as equal.
    ASSERT_GT(texts.value(QString()), 1);
    EXPECT_EQ(texts.value(QString::fromStdString(GetParam())), texts.value(QString())) << GetParam();
}

// The language code becomes part of the test's name, where only letters, digits and underscores
// are allowed: pt_BR works, pt-BR would not.
INSTANTIATE_TEST_SUITE_P(Languages, LauncherEntry, ::testing::ValuesIn(Languages()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace zantrel::test
