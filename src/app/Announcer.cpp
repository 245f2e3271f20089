#include "app/Announcer.h"

#include <QAccessible>
#include <QWidget>

namespace {

// The status bar and its notification have no widget: they are drawn
// nowhere, and the window does not list the bar among its children, so that
// a screen reader's object navigation never meets the last words twice.
class TStatusPartAccessible : public QAccessibleInterface {
 public:
  explicit TStatusPartAccessible(const TAnnouncer* announcer) : announcer_(announcer) {}

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return announcer_->Window()->windowHandle(); }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  QAccessible::State state() const override { return {}; }

 protected:
  const TAnnouncer* announcer_;
};

class TNotificationAccessible final : public TStatusPartAccessible {
 public:
  TNotificationAccessible(const TAnnouncer* announcer, QAccessibleInterface* bar)
      : TStatusPartAccessible(announcer), bar_(bar) {}

  QAccessible::Role role() const override { return QAccessible::Notification; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? announcer_->Words() : QString();
  }
  QAccessibleInterface* parent() const override { return bar_; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

 private:
  QAccessibleInterface* bar_;
};

class TStatusBarAccessible final : public TStatusPartAccessible {
 public:
  using TStatusPartAccessible::TStatusPartAccessible;

  QAccessible::Role role() const override { return QAccessible::StatusBar; }
  QString text(QAccessible::Text) const override { return {}; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(announcer_->Window());
  }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? announcer_->Notification() : nullptr;
  }
  int childCount() const override { return 1; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child == announcer_->Notification() ? 0 : -1;
  }
};

}  // namespace

TAnnouncer::TAnnouncer(QWidget* window) : window_(window) {}

TAnnouncer::~TAnnouncer() {
  for (QAccessibleInterface* iface : {notification_, statusBar_}) {
    if (iface) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
  }
}

void TAnnouncer::Announce(const QString& words) {
  words_ = words;
  if (!QAccessible::isActive()) return;
  if (!notification_) {
    statusBar_ = new TStatusBarAccessible(this);
    QAccessible::registerAccessibleInterface(statusBar_);
    notification_ = new TNotificationAccessible(this, statusBar_);
    QAccessible::registerAccessibleInterface(notification_);
  }
#ifdef Q_OS_WIN
  // Qt's UI Automation bridge raises a notification event for a value change
  // that carries a string.
  QAccessibleValueChangeEvent event(notification_, words);
#else
  // Orca speaks a notification that shows, whatever has the focus; its
  // AT-SPI bridge has no announcement signal.
  QAccessibleEvent event(notification_, QAccessible::ObjectShow);
#endif
  QAccessible::updateAccessibility(&event);
}
