#pragma once

#include <QDialog>
#include <QFont>

class QKeyEvent;
class QPushButton;

// Common behaviour of the game's small secondary windows: a fixed dialog
// border with only a close button, a fixed client size, the dialog font,
// centring on the main window at the first showing only, and no reaction
// to Escape (none of these dialogs has a cancel button).
class TDialogFrame : public QDialog {
  Q_OBJECT

 public:
  TDialogFrame(QWidget* mainWindow, int clientWidth, int clientHeight, const QString& title);

  // Makes the dialog visible and brings it to the front without modality.
  void ShowFront();

  void setVisible(bool visible) override;

 protected:
  // Enter presses the button while it has the focus; a default button is
  // pressed by Enter wherever the focus is.
  QPushButton* AddButton(const QString& text, const QRect& geometry, bool isDefault = false);

  void keyPressEvent(QKeyEvent* event) override;

 private:
  void PlaceOnMainWindow();

  bool placed_ = false;
};

// Fonts are given as character heights in pixels.
QFont DialogFont(int pixelHeight, bool bold = false);
