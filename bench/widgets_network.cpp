#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

// The yardstick for the size of the game's Windows program: the least
// program that shows a main window with a menu and fetches a file over
// HTTPS, linked against the same static Qt. What the game's exe holds beyond
// this is the game itself.
int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.menuBar()->addMenu(QStringLiteral("Game"));
  window.show();
  QNetworkAccessManager network;
  if (argc > 1) {
    QNetworkReply* reply = network.get(QNetworkRequest(QUrl(QString::fromLocal8Bit(argv[1]))));
    QObject::connect(reply, &QNetworkReply::finished, &application, &QApplication::quit);
  }
  return QApplication::exec();
}
