#include "UpdateTestKit.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace {

class TServerEnvironment : public ::testing::Environment {
 public:
  void TearDown() override { TUpdateTestServer::Shutdown(); }
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
#ifdef _WIN32
  // The offscreen platform reads fonts from a folder, not from the system;
  // on Windows the system's fonts are in its Fonts folder.
  if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR")) {
    qputenv("QT_QPA_FONTDIR", qgetenv("SystemRoot") + "\\Fonts");
  }
#endif
  QApplication app(argc, argv);
  // A successful update closes the main window; the tests go on after it.
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new TServerEnvironment);
  return RUN_ALL_TESTS();
}
