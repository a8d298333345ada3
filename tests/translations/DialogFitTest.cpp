// Every dialog's texts fit their controls in every language: the layouts are
// fixed, so a translation that does not fit is shortened.

#include <QApplication>
#include <QLabel>
#include <QTranslator>
#include <gtest/gtest.h>
#include <string>
#include <vector>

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

class DialogTexts : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override
    {
        if (GetParam() == "en")
            return;
        ASSERT_TRUE(m_translator.load(QStringLiteral(":/translations/zantrel_") + QString::fromStdString(GetParam())));
        QCoreApplication::installTranslator(&m_translator);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&m_translator); }

  private:
    QTranslator m_translator;
};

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

INSTANTIATE_TEST_SUITE_P(Languages, DialogTexts, ::testing::ValuesIn(LanguagesAndEnglish()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace zantrel::test
