#include <gtest/gtest.h>

#include "support/OffscreenPlatform.h"

// The application object a suite's code needs, chosen where the suite is
// declared (quorvantis_qt_test_suite's APPLICATION): drawing needs a
// QGuiApplication for fonts, dialogs a QApplication, and the window under
// test runs in the program's own TApplication, so that the start-up guard
// runs as in the program.
#if defined(QUORVANTIS_TEST_APPLICATION_GAME)
#include "app/StartupGuard.h"
using TTestApplication = TApplication;
#elif defined(QUORVANTIS_TEST_APPLICATION_WIDGETS)
#include <QApplication>
using TTestApplication = QApplication;
#else
#include <QGuiApplication>
using TTestApplication = QGuiApplication;
#endif

// The offscreen platform lets the tests run without a display.
int main(int argc, char** argv) {
  UseOffscreenPlatform();
  ::testing::InitGoogleTest(&argc, argv);
  TTestApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
