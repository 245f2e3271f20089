#pragma once

#include <QString>

class QAccessibleInterface;
class QWidget;

// How the game's words reach a screen reader without moving the focus: a
// notification in a status bar of the window, which screen readers speak as
// it is, with no role word after it. On Linux a status bar's notification
// that shows is spoken by Orca (its role name is left out there); on Windows
// a value change that carries words becomes a UI Automation notification
// event. The objects are made on the first announcement, so nothing of them
// exists while no assistive technology is active.
class TAnnouncer final {
 public:
  explicit TAnnouncer(QWidget* window);
  ~TAnnouncer();
  TAnnouncer(const TAnnouncer&) = delete;
  TAnnouncer& operator=(const TAnnouncer&) = delete;

  // Says `words` once, the same words again included; while no assistive
  // technology is active they are only kept.
  void Announce(const QString& words);
  const QString& Words() const { return words_; }
  QWidget* Window() const { return window_; }
  // The notification that carries the words; null before the first one.
  QAccessibleInterface* Notification() const { return notification_; }

 private:
  QWidget* window_;
  QString words_;
  QAccessibleInterface* statusBar_ = nullptr;
  QAccessibleInterface* notification_ = nullptr;
};
