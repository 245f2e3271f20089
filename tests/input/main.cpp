#include <QGuiApplication>
#include <gtest/gtest.h>

// The drawing needs a QGuiApplication for fonts; the offscreen platform lets
// the tests run without a display.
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
  QGuiApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
