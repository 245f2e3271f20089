#include <gtest/gtest.h>

#include "app/StartupGuard.h"

// The real application object, so that the window under test and the
// start-up guard run as in the program; offscreen needs no display.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef _WIN32
  // The offscreen platform reads fonts from a folder, not from the system;
  // on Windows the system's fonts are in its Fonts folder.
  if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR")) {
    qputenv("QT_QPA_FONTDIR", qgetenv("SystemRoot") + "\\Fonts");
  }
#endif
  ::testing::InitGoogleTest(&argc, argv);
  TApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
