#pragma once

#include <QApplication>
#include <QString>
#include <exception>
#include <functional>

// The application object. An exception that escapes an event handler would
// otherwise unwind through Qt's event dispatch; it ends the event loop here
// and is handed on to the start-up guard.
class TApplication final : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override;
  // Throws the exception that ended the event loop, if one did.
  void RethrowPending();

 private:
  std::exception_ptr pending_;
};

using TErrorBox = std::function<void(const QString& message)>;

// Runs the guarded part of start-up. An exception that escapes it is shown
// with its message (an empty one when it is not a std::exception); the
// program's exit code is 0 either way.
int RunGuarded(const std::function<void()>& body, const TErrorBox& showError);

// The platform's error box.
void ShowErrorBox(const QString& message);
