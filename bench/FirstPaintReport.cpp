/*
 * Watches a window through an event filter and, at its first paint event, queues a printout of the
 * process's resident memory that also ends the event loop.
 */
#include "FirstPaintReport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QWidget>
#include <cstdio>

namespace {

// The kernel's line reads like "VmRSS:   51200 kB": dropping the six-character label and the
// padding leaves 51200 as the first word. Returns -1 when the file or the line is absent.
long ResidentKilobytes() {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
  }
  return -1;
}

class TFirstPaintFilter final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      // Set before queuing, so further paints cannot queue a second report.
      seen_ = true;
      // Queued, so the report follows the end of this paint and its flush
      // to the screen.
      QMetaObject::invokeMethod(
          this,
          [] {
            std::printf("%ld\n", ResidentKilobytes());
            std::fflush(stdout);
            QCoreApplication::exit(0);
          },
          Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

}  // namespace

void ReportFirstPaint(QWidget& window) {
  // The window is the filter's parent and deletes it.
  window.installEventFilter(new TFirstPaintFilter(&window));
}
