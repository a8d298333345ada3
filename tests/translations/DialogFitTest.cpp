// Every dialog's texts fit their controls in every language: the layouts are
// fixed, so a translation that does not fit is shortened.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTranslator>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "dialog-shots/DialogGallery.h"

namespace zantrel::test {
namespace {

std::vector<std::string> LanguagesAndEnglish()
{
    std::vector<std::string> languages;
    for (const QString& language : QString::fromLatin1(ZANTREL_LANGUAGES " en").split(QLatin1Char(' ')))
        languages.push_back(language.toStdString());
    return languages;
}

// The language of the test, installed for its length.
// Room a button's frame keeps beside its word, on either side.
constexpr int kStripButtonMargin = 6;

class CLanguageInstalled {
  public:
    explicit CLanguageInstalled(const std::string& language)
    {
        if (language == "en")
            return;
        EXPECT_TRUE(
            m_translator.load(QStringLiteral(":/translations/zantrel_") + QString::fromStdString(language)));
        QCoreApplication::installTranslator(&m_translator);
    }
    ~CLanguageInstalled() { QCoreApplication::removeTranslator(&m_translator); }

  private:
    QTranslator m_translator;
};

class DialogTexts : public ::testing::TestWithParam<std::string> {
  protected:
    CLanguageInstalled m_language{GetParam()};
};

class StripTexts : public CMainWindowTest, public ::testing::WithParamInterface<std::string> {
  protected:
    CLanguageInstalled m_language{GetParam()};
};

// The strip's buttons share the width of the window: at its smallest their
// words must still fit.
TEST_P(StripTexts, FitTheButtonsOfTheSmallestWindow)
{
    CMainWindow& window = OpenWindow();
    window.resize(window.minimumSize());
    QApplication::processEvents();
    int buttons = 0;
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (!button->text().isEmpty()) {
            ++buttons;
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()),
                      button->width() - 2 * kStripButtonMargin)
                << GetParam() << ": " << button->text().toStdString();
        }
    EXPECT_EQ(buttons, 3);
}

TEST_P(DialogTexts, FitTheirControls)
{
    const std::vector<CGalleryDialog> dialogs = ShowGalleryDialogs();
    ASSERT_FALSE(dialogs.empty());
    for (const CGalleryDialog& shown : dialogs)
        EXPECT_EQ(TextsThatDoNotFit(*shown.dialog), QStringList()) << shown.name.toStdString();
}

// The check itself sees a text that runs out of its control.
TEST(DialogTextCheck, FindsATextTooLongForItsLabel)
{
    std::vector<CGalleryDialog> dialogs = ShowGalleryDialogs();
    QLabel* label = dialogs.front().dialog->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    label->setText(label->text().repeated(6));
    EXPECT_EQ(TextsThatDoNotFit(*dialogs.front().dialog).size(), 1);
}

// Alt and a letter open one menu each, in every language.
TEST_P(StripTexts, MenuTitlesHaveMnemonicsOfTheirOwn)
{
    QSet<QChar> letters;
    const QList<QAction*> titles = OpenWindow().menuBar()->actions();
    for (QAction* title : titles) {
        const QString text = title->text();
        const qsizetype mark = text.indexOf(QLatin1Char('&'));
        ASSERT_TRUE(mark >= 0 && mark + 1 < text.size()) << GetParam() << ": " << text.toStdString();
        letters.insert(text[mark + 1].toLower());
    }
    EXPECT_EQ(letters.size(), titles.size()) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Languages, StripTexts, ::testing::ValuesIn(LanguagesAndEnglish()),
                         [](const auto& info) { return info.param; });
INSTANTIATE_TEST_SUITE_P(Languages, DialogTexts, ::testing::ValuesIn(LanguagesAndEnglish()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace zantrel::test
