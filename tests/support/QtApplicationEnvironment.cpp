// Linked into the test programs that use widgets: one application object
// lives for the whole program, named like the game's so that settings land
// where the game puts them (under the test's private HOME).

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

class CQtApplicationEnvironment : public testing::Environment {
  public:
    void SetUp() override
    {
        m_application = std::make_unique<QApplication>(m_argc, m_argv);
        QApplication::setOrganizationName(QStringLiteral("Corvana Zantrel"));
        QApplication::setApplicationName(QStringLiteral("zantrel"));
    }
    void TearDown() override { m_application.reset(); }

  private:
    int m_argc = 1;
    char m_name[16] = "zantrel-tests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_application;
};

[[maybe_unused]] testing::Environment* const g_qtEnvironment =
    testing::AddGlobalTestEnvironment(new CQtApplicationEnvironment);

} // namespace
