#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include "FirstPaintReport.h"

// The yardstick for the game's start: a bare Qt main window of the game's
// size with a menu bar, timed and measured the same way.
int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Empty");
  window.menuBar()->addMenu("Game");
  window.setCentralWidget(new QWidget(&window));
  window.resize(1100, 501 + window.menuBar()->sizeHint().height());
  ReportFirstPaint(window);
  window.show();
  return QApplication::exec();
}
