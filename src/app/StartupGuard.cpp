/*
 * Carries an exception past Qt's event loop: notify stores it and asks the loop to end,
 * RethrowPending throws it again, and RunGuarded reports whatever escapes its body.
 */
#include "app/StartupGuard.h"

#include <QMessageBox>
#include <utility>

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    // The first exception wins; later ones are dropped while one is pending.
    if (!pending_) pending_ = std::current_exception();
    exit(0);
    return false;
  }
}

void TApplication::RethrowPending() {
  if (pending_) std::rethrow_exception(std::exchange(pending_, nullptr));
}

int RunGuarded(const std::function<void()>& body, const TErrorBox& showError) {
  try {
    body();
  } catch (const std::exception& error) {
    showError(QString::fromLocal8Bit(error.what()));
  } catch (...) {
    showError(QString());
  }
  return 0;
}

void ShowErrorBox(const QString& message) {
  QMessageBox::critical(nullptr, QStringLiteral("Quorvantis"), message);
}
