#pragma once

#include "UpdateSettings.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <chrono>

class QIODevice;
class QNetworkAccessManager;
class QNetworkReply;

enum class TimeLimit { Total, Stall };

// One HTTPS GET, asynchronous. The body goes into memory, or into a sink
// device for large files. It ends exactly once with finished(); after that
// succeeded() and error() tell how, the error in a few words for the user.
class TFetch : public QObject {
  Q_OBJECT

 public:
  TFetch(QNetworkReply* reply, QIODevice* sink, qint64 maxBytes, std::chrono::milliseconds limit,
         TimeLimit limitKind, QObject* parent);
  ~TFetch() override;

  // Ends the fetch as a failure with the given cause.
  void Abort(const QString& cause);

  bool IsFinished() const { return FFinished; }
  bool Succeeded() const { return FFinished && FError.isEmpty(); }
  const QString& Error() const { return FError; }
  const QByteArray& Body() const { return FBody; }

 signals:
  void progress(qint64 received, qint64 total);
  void finished();

 private:
  void ReadAvailable();
  void ReplyFinished();
  QString DescribeReplyFailure() const;

  QPointer<QNetworkReply> FReply;
  QIODevice* FSink;
  qint64 FMaxBytes;
  qint64 FReceived = 0;
  TimeLimit FLimitKind;
  QTimer FTimer;
  QByteArray FBody;
  QString FAbortCause;
  QString FError;
  bool FFinished = false;
};

class TUpdateClient : public QObject {
  Q_OBJECT

 public:
  explicit TUpdateClient(TUpdateSettings settings, QObject* parent = nullptr);

  QUrl Address(const QByteArray& path) const;

  // The fetch belongs to owner, which deletes it once it has finished.
  TFetch* Get(const QByteArray& path, QIODevice* sink, qint64 maxBytes,
              std::chrono::milliseconds limit, TimeLimit limitKind, QObject* owner);

  const TUpdateSettings& Settings() const { return FSettings; }

 private:
  TUpdateSettings FSettings;
  QNetworkAccessManager* FNetwork;
};
