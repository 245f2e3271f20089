#pragma once

#include <QByteArray>
#include <QtGlobal>

// Tests and benchmarks draw without a display: the offscreen platform, unless
// the environment names another. Call before the application object exists.
inline void UseOffscreenPlatform() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef _WIN32
  // The offscreen platform reads fonts from a folder, not from the system;
  // on Windows the system's fonts are in its Fonts folder.
  if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR")) {
    qputenv("QT_QPA_FONTDIR", qgetenv("SystemRoot") + "\\Fonts");
  }
#endif
}
