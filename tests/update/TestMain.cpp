#include <gtest/gtest.h>

#include <QApplication>

#include "UpdateTestKit.h"
#include "support/OffscreenPlatform.h"

namespace {

class TServerEnvironment : public ::testing::Environment {
 public:
  void TearDown() override { TUpdateTestServer::Shutdown(); }
};

}  // namespace

int main(int argc, char** argv) {
  UseOffscreenPlatform();
  QApplication app(argc, argv);
  // A successful update closes the main window; the tests go on after it.
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new TServerEnvironment);
  return RUN_ALL_TESTS();
}
