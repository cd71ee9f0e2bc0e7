// The Qt application of the screen tests, on the display the test runs on (Xvfb with a window
// manager), so that windows are shown, framed and raised as a user sees them.
#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ScreenApplication : public ::testing::Environment {
public:
  void SetUp() override { m_app = std::make_unique<QApplication>(m_argc, m_argv); }
  void TearDown() override { m_app.reset(); }

private:
  int m_argc = 1;
  char m_name[16] = "screen-tests";
  char* m_argv[2] = {m_name, nullptr};
  std::unique_ptr<QApplication> m_app;
};

const ::testing::Environment* const kApplication = ::testing::AddGlobalTestEnvironment(new ScreenApplication);

} // namespace
