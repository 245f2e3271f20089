#include "app/BoardImage.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <optional>

#include "view/Trunc.h"

namespace {

// Positions come as fractions of a pixel at some ratios; like every
// conversion in the game they are truncated toward zero.
QPoint Truncated(const QPointF& p) { return {TruncToInt(p.x()), TruncToInt(p.y())}; }

// The keys a board answers. Space is not among them: it turns the ship in the
// hand through the window, whatever holds the focus.
std::optional<TBoardKey> BoardKeyOf(const QKeyEvent& event) {
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
    return std::nullopt;
  }
  switch (event.key()) {
    case Qt::Key_Left:
      return TBoardKey::Left;
    case Qt::Key_Right:
      return TBoardKey::Right;
    case Qt::Key_Up:
      return TBoardKey::Up;
    case Qt::Key_Down:
      return TBoardKey::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return TBoardKey::Enter;
    case Qt::Key_Escape:
      return TBoardKey::Escape;
    case Qt::Key_N:
      return TBoardKey::NextShip;
    case Qt::Key_F:
      return TBoardKey::Fleets;
    case Qt::Key_R:
      return TBoardKey::Repeat;
    default:
      return std::nullopt;
  }
}

}  // namespace

TBoardImage::TBoardImage(QWidget* parent) : QWidget(parent), canvas_(&bitmap_) {
  // Moves without a button matter too: they aim in the battle.
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The main window hands the focus to the boards on Tab itself: a board that
  // took focus by policy would also get it whenever the window is activated,
  // and a mouse player's keys would then reach it. A click never moves it.
  setFocusPolicy(Qt::NoFocus);
}

void TBoardImage::SetBitmapSide(int side) {
  bitmap_ = MakeBoardImage(side);
  canvas_.SetImage(&bitmap_);
  frame_ = IdentityFrame();
  update();
}

void TBoardImage::SetBitmap(int side, const TDeviceFrame& frame) {
  if (frame.IsIdentity()) {
    SetBitmapSide(side);
    return;
  }
  bitmap_ = MakeBoardImage(frame);
  canvas_.SetImage(&bitmap_);
  canvas_.SetDeviceFrame(frame.Local(), side, side);
  frame_ = frame;
  update();
}

// The bitmap is tagged with its ratio, so Qt puts its pixels one for one on
// the device pixels of this widget.
void TBoardImage::paintEvent(QPaintEvent*) {
  if (devicePixelRatioF() != bitmap_.devicePixelRatio()) emit DevicePixelRatioChanged();
  QPainter painter(this);
  painter.drawImage(0, 0, bitmap_);
}

void TBoardImage::mousePressEvent(QMouseEvent* event) {
  const QPoint p = Truncated(event->position());
  if (event->button() == Qt::LeftButton) leftPressedHere_ = true;
  emit MouseDown(p.x(), p.y());
}

void TBoardImage::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = Truncated(event->position());
  emit MouseMove(event->buttons().testFlag(Qt::LeftButton), p.x(), p.y());
}

void TBoardImage::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = Truncated(event->position());
  if (event->button() == Qt::LeftButton && leftPressedHere_) {
    leftPressedHere_ = false;
    if (rect().contains(p)) emit Click();
  }
  emit MouseUp(p.x(), p.y());
}

void TBoardImage::keyPressEvent(QKeyEvent* event) {
  const std::optional<TBoardKey> key = BoardKeyOf(*event);
  if (!key) {
    event->ignore();
    return;
  }
  emit KeyPress(*key, event->isAutoRepeat());
}

void TBoardImage::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  emit FocusIn(event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason);
}

void TBoardImage::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  emit FocusOut();
}
