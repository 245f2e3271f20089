#include "update/UpdateClient.h"

#include <QDateTime>
#include <QFileDevice>
#include <QIODevice>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <algorithm>

#include "update/SaveFailure.h"

namespace {

// The desktop's proxy configuration (on Linux also https_proxy and no_proxy),
// looked up for every request so that a change applies at the next check.
class TSystemProxyFactory : public QNetworkProxyFactory {
 public:
  QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
    return systemProxyForQuery(query);
  }
};

QString RedirectRefused() {
  return TFetch::tr(
      "The update server redirected the download to another address, which is refused.");
}

// Why a reply with this status carries no file; empty for 200. The address
// is fixed, so a server that sends the program elsewhere is not followed,
// wherever it points; a request that asked for the whole file takes no
// other success either.
QString StatusRefusal(int status) {
  switch (status) {
    case 200:
      return {};
    case 301:
    case 302:
    case 303:
    case 307:
    case 308:
      return RedirectRefused();
    case 304:
      //: 304 is the HTTP status, which stays as it is.
      return TFetch::tr(
          "The update server answered that the file had not changed, although it was asked "
          "for the whole file, so the file was not sent (status 304).");
    case 206:
      //: 206 is the HTTP status, which stays as it is.
      return TFetch::tr(
          "The update server sent only a part of the file, although it was asked for the "
          "whole file (status 206).");
    case 401:
    case 403:
      //: %1 is the HTTP status number, such as 403.
      return TFetch::tr("The update server does not allow the file to be fetched (error %1).")
          .arg(status);
    case 404:
    case 410:
      //: %1 is the HTTP status number, such as 404.
      return TFetch::tr("The file is not on the update server (error %1).").arg(status);
    case 429:
    case 503:
      //: %1 is the HTTP status number, such as 503.
      return TFetch::tr("The update server is busy. Try again later (error %1).").arg(status);
    default:
      break;
  }
  if (status >= 200 && status <= 399) {
    //: %1 is the HTTP status number, such as 204.
    return TFetch::tr("The update server answered without sending the file (status %1).")
        .arg(status);
  }
  if (status >= 500) {
    //: %1 is the HTTP status number, such as 500.
    return TFetch::tr(
               "The update server has a problem and could not send the file. Try again later "
               "(error %1).")
        .arg(status);
  }
  //: %1 is the HTTP status number, such as 400.
  return TFetch::tr("The update server refused to send the file (error %1).").arg(status);
}

QString UtcDateText(const QDateTime& time) {
  return time.toUTC().toString(QStringLiteral("yyyy-MM-dd"));
}

// A certificate outside its validity is the one sign of a wrong clock that
// a failed handshake leaves: nothing the server sent can be trusted then,
// its Date header included.
QString CertificateDateProblem(const QString& host, QSslError::SslError error,
                               const QSslCertificate& certificate) {
  const QDateTime now = QDateTime::currentDateTimeUtc();
  if (error == QSslError::CertificateNotYetValid && certificate.effectiveDate() > now) {
    //: %1 is the update server's name; %2 and %3 are dates such as "2026-01-15".
    return TFetch::tr(
               "The certificate of the update server %1 is valid only from %2, but this "
               "computer's clock says it is %3, so no secure connection was made. This "
               "computer's clock is probably behind: set its date and time right and check "
               "again.")
        .arg(host, UtcDateText(certificate.effectiveDate()), UtcDateText(now));
  }
  if (error == QSslError::CertificateExpired && certificate.expiryDate() < now) {
    //: %1 is the update server's name; %2 and %3 are dates such as "2026-01-15".
    return TFetch::tr(
               "The certificate of the update server %1 expired on %2, and this computer's "
               "clock says it is %3, so no secure connection was made. If this computer's "
               "clock is ahead, set its date and time right and check again; otherwise the "
               "server's certificate has run out.")
        .arg(host, UtcDateText(certificate.expiryDate()), UtcDateText(now));
  }
  return {};
}

}  // namespace

QString SizeText(qint64 bytes) {
  constexpr qint64 kKilo = 1024;
  constexpr qint64 kMega = kKilo * 1024;
  if (bytes >= kMega) {
    //: A size in megabytes, such as "4 MB".
    return TFetch::tr("%1 MB").arg((bytes + kMega - 1) / kMega);
  }
  if (bytes >= kKilo) {
    //: A size in kilobytes, such as "64 KB".
    return TFetch::tr("%1 KB").arg((bytes + kKilo - 1) / kKilo);
  }
  //: A size below a kilobyte.
  return TFetch::tr("%n bytes", nullptr, static_cast<int>(bytes));
}

QString DurationText(std::chrono::milliseconds duration) {
  const qint64 seconds = std::max<qint64>(1, (duration.count() + 999) / 1000);
  if (seconds >= 120 && seconds % 60 == 0) {
    //: A duration of two minutes or more, inserted into "did not finish within %1".
    return TFetch::tr("%n minutes", nullptr, static_cast<int>(seconds / 60));
  }
  // The one is its own text so that English reads right with no catalog
  // loaded; a language whose plural forms group 1 with other numbers gives
  // both texts the same words.
  //: A duration, inserted into "did not finish within %1" and "nothing arrived for %1".
  return seconds == 1 ? TFetch::tr("1 second")
                      //: A duration, inserted into "did not finish within %1" and "nothing
                      //: arrived for %1".
                      : TFetch::tr("%n seconds", nullptr, static_cast<int>(seconds));
}

TFetch::TFetch(QNetworkReply* reply, QIODevice* sink, TFetchLimits limits,
               const QNetworkProxy& proxy, QObject* parent)
    : QObject(parent), reply_(reply), sink_(sink), limits_(limits), proxy_(proxy) {
  // A coarse timer may fire up to 5% early: a 15-second limit at 14.3 s.
  totalTimer_.setTimerType(Qt::PreciseTimer);
  stallTimer_.setTimerType(Qt::PreciseTimer);
  totalTimer_.setSingleShot(true);
  totalTimer_.setInterval(limits_.total);
  connect(&totalTimer_, &QTimer::timeout, this, [this] {
    //: %1 is a duration, such as "15 seconds" or "10 minutes".
    Abort(tr("The update server is too slow: the transfer did not finish within %1.")
              .arg(DurationText(limits_.namedTotal.count() > 0 ? limits_.namedTotal
                                                               : limits_.total)));
  });
  stallTimer_.setSingleShot(true);
  stallTimer_.setInterval(limits_.stall);
  connect(&stallTimer_, &QTimer::timeout, this, [this] {
    //: %1 is a duration, such as "30 seconds".
    Abort(tr("The update server is too slow: nothing arrived for %1.")
              .arg(DurationText(limits_.stall)));
  });

  connect(reply, &QNetworkReply::metaDataChanged, this, &TFetch::HeadersArrived);
  connect(reply, &QNetworkReply::readyRead, this, &TFetch::ReadAvailable);
  connect(reply, &QNetworkReply::sslErrors, this, [this](const QList<QSslError>& errors) {
    if (certificateProblem_.isEmpty() && !errors.isEmpty()) {
      certificateProblem_ = errors.first().errorString();
      for (const QSslError& error : errors) {
        if (certificateDateProblem_.isEmpty()) {
          certificateDateProblem_ =
              CertificateDateProblem(reply_->url().host(), error.error(), error.certificate());
        }
      }
    }
  });
  connect(reply, &QNetworkReply::encrypted, this, [this] { encrypted_ = true; });
  connect(reply, &QNetworkReply::downloadProgress, this,
          [this](qint64 received, qint64 total) { emit progress(received, total); });
  connect(reply, &QNetworkReply::finished, this, &TFetch::ReplyFinished);
  totalTimer_.start();
  if (limits_.stall.count() > 0) {
    stallTimer_.start();
  }
}

TFetch::~TFetch() {
  if (reply_) {
    reply_->disconnect(this);
    reply_->abort();
    reply_->deleteLater();
  }
}

void TFetch::Abort(const QString& cause) {
  if (finished_ || !reply_ || !abortCause_.isEmpty()) {
    return;
  }
  abortCause_ = cause;
  // Emits the reply's finished signal, which ends this fetch.
  reply_->abort();
}

std::optional<qint64> HttpDate(const QByteArray& header) {
  // Day and time are read apart and joined as UTC: read as a local time, a
  // moment inside a daylight-saving change of this computer's zone would be
  // moved or lost.
  const QString text = QString::fromLatin1(header);
  if (text.size() != 29 || text.at(16) != QLatin1Char(' ') ||
      !text.endsWith(QLatin1String(" GMT"))) {
    return std::nullopt;
  }
  const QDate day = QLocale::c().toDate(text.left(16), QStringLiteral("ddd, dd MMM yyyy"));
  const QTime time = QLocale::c().toTime(text.mid(17, 8), QStringLiteral("HH:mm:ss"));
  if (!day.isValid() || !time.isValid()) {
    return std::nullopt;
  }
  return QDateTime(day, time, Qt::UTC).toSecsSinceEpoch();
}

void TFetch::HeadersArrived() {
  if (!reply_ || !abortCause_.isEmpty()) {
    return;
  }
  headersArrived_ = true;
  // Every reply comes over a verified TLS connection, so its Date is the
  // server's own clock.
  if (const std::optional<qint64> date = HttpDate(reply_->rawHeader("Date"))) {
    serverDate_ = *date;
  }
  const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (status >= 200 && status <= 399 && status != 200) {
    Abort(StatusRefusal(status));
    return;
  }
  if (status != 200) {
    // An error status: the reply ends with it, and its words come from
    // there.
    return;
  }
  // The request asks for the file as it is; a compressed body would have to
  // be unpacked, and a small one can unpack to gigabytes.
  const QByteArray encoding = reply_->rawHeader("Content-Encoding").trimmed().toLower();
  if (!encoding.isEmpty() && encoding != "identity") {
    Abort(
        tr("The update server sent the file compressed although it was asked for the file as it "
           "is. A compressed file is refused."));
    return;
  }
  const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
  if (limits_.requireAnnouncedEnd && !length.isValid() &&
      !reply_->rawHeader("Transfer-Encoding").toLower().contains("chunked") &&
      !reply_->attribute(QNetworkRequest::Http2WasUsedAttribute).toBool()) {
    Abort(
        tr("The update server sent the file without announcing its length, so a transfer cut "
           "short could not be told from a whole file. It is refused."));
    return;
  }
  if (length.isValid() && length.toLongLong() > limits_.maxBytes) {
    //: %1 is a size, such as "4 MB".
    Abort(tr("The file on the update server is too large (more than %1).")
              .arg(SizeText(limits_.maxBytes)));
  }
}

void TFetch::ReadAvailable() {
  if (!reply_ || !abortCause_.isEmpty()) {
    return;
  }
  peakBuffered_ = std::max(peakBuffered_, reply_->bytesAvailable());
  const QByteArray data = reply_->readAll();
  if (data.isEmpty()) {
    return;
  }
  if (limits_.stall.count() > 0) {
    stallTimer_.start();
  }
  received_ += data.size();
  if (received_ > limits_.maxBytes) {
    //: %1 is a size, such as "4 MB".
    Abort(tr("The file on the update server is too large (more than %1).")
              .arg(SizeText(limits_.maxBytes)));
    return;
  }
  if (!sink_) {
    body_ += data;
    return;
  }
  // A file buffers what it is given; flushing now makes a full disk show at
  // the piece that did not fit rather than at the end.
  auto* file = qobject_cast<QFileDevice*>(sink_);
  if (sink_->write(data) != data.size() || (file && !file->flush())) {
    const int systemError = LastSystemError();
    Abort(DescribeSaveFailure(systemError, sink_->errorString()));
  }
}

void TFetch::ReplyFinished() {
  if (finished_) {
    return;
  }
  ReadAvailable();
  status_ = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  totalTimer_.stop();
  stallTimer_.stop();
  error_ = abortCause_.isEmpty() ? DescribeReplyFailure() : abortCause_;
  finished_ = true;
  reply_->deleteLater();
  reply_ = nullptr;
  emit finished();
}

QString TFetch::DescribeReplyFailure() const {
  const QString host = reply_->url().host();
  const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (status.isValid() && status.toInt() != 200) {
    return StatusRefusal(status.toInt());
  }
  const QString proxyFailure = DescribeProxyFailure();
  if (!proxyFailure.isEmpty()) {
    return proxyFailure;
  }
  switch (reply_->error()) {
    case QNetworkReply::NoError:
      break;
    case QNetworkReply::ConnectionRefusedError:
      //: %1 is the update server's name.
      return tr("The update server %1 refused the connection.").arg(host);
    case QNetworkReply::HostNotFoundError:
      //: %1 is the update server's name.
      return tr("The update server %1 was not found. Check the network connection.").arg(host);
    case QNetworkReply::SslHandshakeFailedError:
      if (!certificateDateProblem_.isEmpty()) {
        return certificateDateProblem_;
      }
      if (!certificateProblem_.isEmpty()) {
        //: %1 is the update server's name; %2 the system's words for the problem.
        return tr("The certificate of the update server %1 is not trusted (%2), so no secure "
                  "connection was made.")
            .arg(host, certificateProblem_);
      }
      //: %1 is the update server's name.
      return tr("No secure connection to the update server %1 could be made.").arg(host);
    case QNetworkReply::RemoteHostClosedError:
      return ClosedEarly();
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
      //: %1 is the system's words for the problem.
      return tr("The proxy server could not take the connection to the update server (%1).")
          .arg(reply_->errorString());
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
      return tr("The network is not available. Check the network connection.");
    default:
      //: %1 is the system's words for the problem.
      return tr("The update server could not be reached (%1).").arg(reply_->errorString());
  }
  // A reply that ends before its announced length is not a whole file.
  const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
  if (length.isValid() && length.toLongLong() != received_) {
    return ClosedEarly();
  }
  return {};
}

QString TFetch::ClosedEarly() const {
  // Through a proxy, the one connection this computer holds is the proxy's:
  // whichever end broke the transfer, the proxy is what closed on us.
  if (ThroughProxy()) {
    //: %1 is the proxy server's name and port, such as "proxy.example:3128"; %2 the update
    //: server's name.
    return tr("The proxy server %1 closed the connection before the file from the update "
              "server %2 was complete.")
        .arg(ProxyName(), reply_->url().host());
  }
  return tr("The update server closed the connection before the file was complete.");
}

bool TFetch::ThroughProxy() const {
  return proxy_.type() != QNetworkProxy::NoProxy && proxy_.type() != QNetworkProxy::DefaultProxy;
}

QString TFetch::ProxyName() const {
  return QStringLiteral("%1:%2").arg(proxy_.hostName()).arg(proxy_.port());
}

QString TFetch::DescribeProxyFailure() const {
  // Once the secure connection to the update server stands, the proxy did
  // its part: what fails after that is the server's.
  if (encrypted_ || headersArrived_ || !ThroughProxy()) {
    return {};
  }
  const QString proxy = ProxyName();
  const QString host = reply_->url().host();
  switch (reply_->error()) {
    case QNetworkReply::ProxyAuthenticationRequiredError:
      //: %1 is the proxy server's name and port; %2 the program's name; %3 the update server's
      //: name.
      return tr("The proxy server %1 asks for a user name and password, which %2 cannot give, "
                "so the update server %3 was not reached.")
          .arg(proxy, QStringLiteral("Quorvantis"), host);
    // Over HTTPS, Qt reports a proxy that is down, or that refuses the
    // tunnel, as the connection being refused or as an unknown error.
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::UnknownProxyError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
      //: %1 is the proxy server's name and port; %2 the update server's name.
      return tr("The proxy server %1 did not open a connection to the update server %2: the "
                "proxy is down or refused it.")
          .arg(proxy, host);
    default:
      return {};
  }
}

TUpdateClient::TUpdateClient(TUpdateSettings settings, QObject* parent)
    : QObject(parent), settings_(std::move(settings)) {}

QNetworkAccessManager& TUpdateClient::Network() {
  // Made at the first fetch: the client exists from the program's start, and
  // a manager loads Qt's network plugins and registers its types, which no
  // game that never checks for updates needs.
  if (!network_) {
    network_ = new QNetworkAccessManager(this);
    network_->setProxyFactory(new TSystemProxyFactory);
    network_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
  }
  return *network_;
}

QUrl TUpdateClient::Address(const QByteArray& path) const {
  QUrl url;
  url.setScheme(QStringLiteral("https"));
  url.setHost(settings_.host);
  url.setPort(settings_.port);
  url.setPath(QString::fromLatin1(path));
  return url;
}

TFetch* TUpdateClient::Get(const QByteArray& path, QIODevice* sink, TFetchLimits limits,
                           QObject* owner) {
  const QUrl address = Address(path);
  QNetworkRequest request(address);
  // The file as it is: nothing to unpack, and a length that is the file's.
  request.setRawHeader("Accept-Encoding", "identity");
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::ManualRedirectPolicy);
#ifdef QUORVANTIS_UPDATE_TEST_TRUST
  if (!settings_.testCertificateAuthorities.isEmpty()) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(settings_.testCertificateAuthorities);
    request.setSslConfiguration(tls);
  }
#endif
  // The proxy the manager will choose: the same factory, asked the same
  // question.
  QNetworkAccessManager& network = Network();
  const QNetworkProxy proxy = network.proxyFactory()
                                  ->queryProxy(QNetworkProxyQuery(address))
                                  .value(0, QNetworkProxy(QNetworkProxy::NoProxy));
  QNetworkReply* reply = network.get(request);
  reply->setReadBufferSize(settings_.readBufferBytes);
  return new TFetch(reply, sink, limits, proxy, owner);
}
