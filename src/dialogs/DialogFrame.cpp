#include "dialogs/DialogFrame.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace {

constexpr int kDefaultFontHeight = 11;

}  // namespace

QFont DialogFont(int pixelHeight, bool bold) {
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  return font;
}

TDialogFrame::TDialogFrame(QWidget* mainWindow, int clientWidth, int clientHeight,
                           const QString& title)
    : QDialog(mainWindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                              Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setWindowTitle(title);
  setFixedSize(clientWidth, clientHeight);
  setFont(DialogFont(kDefaultFontHeight));
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  setModal(false);
  setSizeGripEnabled(false);
}

QPushButton* TDialogFrame::AddButton(const QString& text, const QRect& geometry, bool isDefault) {
  auto* button = new QPushButton(text, this);
  button->setGeometry(geometry);
  button->setAutoDefault(true);
  button->setDefault(isDefault);
  return button;
}

void TDialogFrame::ShowFront() {
  show();
  raise();
  activateWindow();
}

void TDialogFrame::setVisible(bool visible) {
  if (visible && !placed_) {
    PlaceOnMainWindow();
  }
  QDialog::setVisible(visible);
}

void TDialogFrame::PlaceOnMainWindow() {
  placed_ = true;
  QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
  if (!main) {
    return;
  }
  const QRect mainFrame = main->frameGeometry();
  // The dialog has not been shown yet, so its frame is estimated from the
  // main window's decoration, which the window system draws alike...
  QSize decoration = mainFrame.size() - main->geometry().size();
#ifdef Q_OS_WIN
  // ...except on Windows, where a fixed dialog's frame is thinner than the
  // resizable main window's (a border of 3 pixels against 4 and a caption
  // one pixel lower): borrowing the main window's decoration put the dialog
  // one pixel up and left of centre. Windows knows a window's frame as soon
  // as the window exists. Qt's frames there leave out the resize borders
  // Windows 10 draws invisible, alike for both windows, so the sum below
  // centres the frames Windows reports as well.
  create();
  const QMargins own = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  if (!own.isNull()) {
    decoration = QSize(own.left() + own.right(), own.top() + own.bottom());
  }
#endif
  const QSize frame = size() + decoration;
  int left = mainFrame.left() + (mainFrame.width() - frame.width()) / 2;
  int top = mainFrame.top() + (mainFrame.height() - frame.height()) / 2;
  if (const QScreen* screen = main->screen()) {
    const QRect desktop = screen->availableGeometry();
    left = std::max(left, desktop.left());
    top = std::max(top, desktop.top());
  }
  // An explicit move also tells QDialog not to centre the window again on
  // later showings, so it reappears wherever the user left it. A top-level
  // window is moved by its frame, as the sum above places it.
  move(left, top);
}

void TDialogFrame::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Cancel)) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}
