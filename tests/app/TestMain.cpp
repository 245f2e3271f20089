#include <gtest/gtest.h>

#include "app/StartupGuard.h"
#include "support/OffscreenPlatform.h"

// The real application object, so that the window under test and the
// start-up guard run as in the program; offscreen needs no display.
int main(int argc, char** argv) {
  UseOffscreenPlatform();
  ::testing::InitGoogleTest(&argc, argv);
  TApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
