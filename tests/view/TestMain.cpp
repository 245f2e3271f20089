#include <gtest/gtest.h>

#include <QGuiApplication>

#include "support/OffscreenPlatform.h"

// The drawing needs a QGuiApplication for fonts; the offscreen platform lets
// the tests run without a display.
int main(int argc, char** argv) {
  UseOffscreenPlatform();
  ::testing::InitGoogleTest(&argc, argv);
  QGuiApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
