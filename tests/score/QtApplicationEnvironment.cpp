#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Widgets need an application object; one lives for the whole test program.
class CQtApplicationEnvironment : public testing::Environment {
  public:
    void SetUp() override { m_application = std::make_unique<QApplication>(m_argc, m_argv); }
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
