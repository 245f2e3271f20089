#pragma once

#include <QByteArray>
#include <QNetworkProxy>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <optional>

#include "update/UpdateSettings.h"

class QIODevice;
class QNetworkAccessManager;
class QNetworkReply;

// What one fetch may take: bytes, and time overall and between two pieces of
// data (zero: no stall limit). A fetch whose end must be announced refuses a
// reply that gives neither its length nor chunked framing: its end would be
// wherever the connection closed, so a cut transfer would pass for a whole
// file.
struct TFetchLimits {
  qint64 maxBytes = 0;
  std::chrono::milliseconds total{0};
  std::chrono::milliseconds stall{0};
  bool requireAnnouncedEnd = false;
  // The limit the words name when this fetch is the last part of a longer
  // transfer and `total` only what is left of it (zero: `total`).
  std::chrono::milliseconds namedTotal{0};
};

// One HTTPS GET, asynchronous. The body goes into memory, or into a sink
// device for large files. It ends exactly once with finished(); after that
// Succeeded() and Error() tell how, the error in words for the user.
class TFetch : public QObject {
  Q_OBJECT

 public:
  // proxy: the proxy the request goes through (NoProxy: none), which Qt's
  // errors do not always name.
  TFetch(QNetworkReply* reply, QIODevice* sink, TFetchLimits limits, const QNetworkProxy& proxy,
         QObject* parent);
  ~TFetch() override;

  // Ends the fetch as a failure with the given cause.
  void Abort(const QString& cause);

  bool IsFinished() const { return finished_; }
  bool Succeeded() const { return finished_ && error_.isEmpty(); }
  const QString& Error() const { return error_; }
  const QByteArray& Body() const { return body_; }
  // The HTTP status of the reply; 0 when none arrived.
  int Status() const { return status_; }
  // The server's clock (its Date header, seconds since 1970 UTC), when the
  // reply carried one.
  std::optional<qint64> ServerDate() const { return serverDate_; }
  qint64 Received() const { return received_; }
  // The most bytes the reply ever held unread at once.
  qint64 PeakBuffered() const { return peakBuffered_; }

 signals:
  void progress(qint64 received, qint64 total);
  void finished();

 private:
  void HeadersArrived();
  void ReadAvailable();
  void ReplyFinished();
  QString DescribeReplyFailure() const;
  QString DescribeProxyFailure() const;
  QString ClosedEarly() const;
  bool ThroughProxy() const;
  QString ProxyName() const;

  QPointer<QNetworkReply> reply_;
  QIODevice* sink_;
  TFetchLimits limits_;
  QNetworkProxy proxy_;
  qint64 received_ = 0;
  int status_ = 0;
  qint64 peakBuffered_ = 0;
  QTimer totalTimer_;
  QTimer stallTimer_;
  QByteArray body_;
  QString abortCause_;
  QString error_;
  // Qt's words for the first problem found with the server's certificate;
  // empty while there is none.
  QString certificateProblem_;
  // Words for a certificate outside its validity dates, which may be this
  // computer's clock; empty while there is none.
  QString certificateDateProblem_;
  std::optional<qint64> serverDate_;
  bool headersArrived_ = false;
  bool encrypted_ = false;
  bool finished_ = false;
};

class TUpdateClient : public QObject {
  Q_OBJECT

 public:
  explicit TUpdateClient(TUpdateSettings settings, QObject* parent = nullptr);

  QUrl Address(const QByteArray& path) const;

  // The fetch belongs to owner, which deletes it once it has finished.
  TFetch* Get(const QByteArray& path, QIODevice* sink, TFetchLimits limits, QObject* owner);

  const TUpdateSettings& Settings() const { return settings_; }

 private:
  QNetworkAccessManager& Network();

  TUpdateSettings settings_;
  QNetworkAccessManager* network_ = nullptr;
};

// A size in words: "64 KB", "3 MB".
QString SizeText(qint64 bytes);
// A duration in words: "1 second", "15 seconds", "10 minutes".
QString DurationText(std::chrono::milliseconds duration);
// An HTTP Date header ("Sun, 06 Nov 1994 08:49:37 GMT") in seconds since
// 1970 UTC; nothing when it is not in that form.
std::optional<qint64> HttpDate(const QByteArray& header);
