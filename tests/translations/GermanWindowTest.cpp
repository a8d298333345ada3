// The game under a German locale: the translation the player's languages ask
// for is loaded, with Qt's own, and the window, its dialogs' texts and --help
// speak German; the languages' choice falls back to English.

#include <QApplication>
#include <QLocale>
#include <QMenuBar>
#include <cstdlib>

#include "AppTestSupport.h"
#include "app/CommandLine.h"
#include "app/Translations.h"

namespace zantrel::test {
namespace {

// Before the application object reads the system's locale.
const bool g_german = [] {
    setenv("LANGUAGE", "de_DE:de", 1);
    setenv("LANG", "de_DE.UTF-8", 1);
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    return true;
}();

class GermanWindow : public CMainWindowTest {
  protected:
    static void SetUpTestSuite() { ASSERT_TRUE(InstallPlayersTranslations(*QCoreApplication::instance())); }
};

TEST_F(GermanWindow, ShowsTranslatedMenuTitles)
{
    QStringList titles;
    for (QAction* action : OpenWindow().menuBar()->actions())
        titles << action->text();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("&Datei"), QStringLiteral("&Optionen"),
                                   QStringLiteral("&Level"), QStringLiteral("&Hilfe")}));
}

TEST_F(GermanWindow, HelpTextIsGermanWithQtsOwnFrame)
{
    const CCommandLine help = ParseCommandLine({QStringLiteral("zantrel"), QStringLiteral("--help")});
    EXPECT_TRUE(help.output.contains(QStringLiteral("Zeigt diese Hilfe und endet.")))
        << help.output.toStdString();
    // "Usage:" and "Options:" come from Qt's own translations.
    EXPECT_TRUE(help.output.startsWith(QStringLiteral("Aufruf:"))) << help.output.toStdString();
}

TEST_F(GermanWindow, WritesNumbersAsGermanDoes)
{
    EXPECT_EQ(QLocale().toString(1980), QStringLiteral("1.980"));
}

struct CChoiceCase {
    QStringList uiLanguages;
    QString chosen;
};

TEST(LanguageChoice, TakesThePlayersFirstLanguageThatIsTranslated)
{
    const CChoiceCase cases[] = {
        {{QStringLiteral("de-DE"), QStringLiteral("de")}, QStringLiteral("de")},
        {{QStringLiteral("de-AT")}, QStringLiteral("de")},
        {{QStringLiteral("sv-SE"), QStringLiteral("fr-FR")}, QStringLiteral("fr")},
        {{QStringLiteral("pt-BR")}, QStringLiteral("pt_BR")},
        {{QStringLiteral("pt-PT")}, QString()},
        {{QStringLiteral("en-GB"), QStringLiteral("de")}, QString()},
        {{QStringLiteral("sv-SE")}, QString()},
        {{}, QString()},
    };
    for (const CChoiceCase& c : cases)
        EXPECT_EQ(ChooseLanguage(c.uiLanguages), c.chosen)
            << c.uiLanguages.join(QLatin1Char(',')).toStdString();
}

TEST(LanguageChoice, EveryShippedLanguageIsBuiltIn)
{
    EXPECT_EQ(TranslatedLanguages(), QString::fromLatin1(ZANTREL_LANGUAGES).split(QLatin1Char(' ')));
}

} // namespace
} // namespace zantrel::test
