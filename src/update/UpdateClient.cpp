#include "update/UpdateClient.h"

#include "update/SaveFailure.h"

#include <QFileDevice>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

#include <algorithm>

namespace {

// The desktop's proxy configuration (on Linux also https_proxy and no_proxy),
// looked up for every request so that a change applies at the next check.
class TSystemProxyFactory : public QNetworkProxyFactory {
 public:
  QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
    return systemProxyForQuery(query);
  }
};

}  // namespace

QString SizeText(qint64 bytes) {
  constexpr qint64 kKilo = 1024;
  constexpr qint64 kMega = kKilo * 1024;
  if (bytes >= kMega) {
    return QStringLiteral("%1 MB").arg((bytes + kMega - 1) / kMega);
  }
  if (bytes >= kKilo) {
    return QStringLiteral("%1 KB").arg((bytes + kKilo - 1) / kKilo);
  }
  return QStringLiteral("%1 bytes").arg(bytes);
}

QString DurationText(std::chrono::milliseconds duration) {
  const qint64 seconds = std::max<qint64>(1, (duration.count() + 999) / 1000);
  if (seconds >= 120 && seconds % 60 == 0) {
    return QStringLiteral("%1 minutes").arg(seconds / 60);
  }
  return seconds == 1 ? QStringLiteral("1 second") : QStringLiteral("%1 seconds").arg(seconds);
}

TFetch::TFetch(QNetworkReply* reply, QIODevice* sink, TFetchLimits limits, QObject* parent)
    : QObject(parent), reply_(reply), sink_(sink), limits_(limits) {
  totalTimer_.setSingleShot(true);
  totalTimer_.setInterval(limits_.total);
  connect(&totalTimer_, &QTimer::timeout, this, [this] {
    Abort(QStringLiteral("The update server is too slow: the transfer did not finish within %1.")
              .arg(DurationText(limits_.total)));
  });
  stallTimer_.setSingleShot(true);
  stallTimer_.setInterval(limits_.stall);
  connect(&stallTimer_, &QTimer::timeout, this, [this] {
    Abort(QStringLiteral("The update server is too slow: nothing arrived for %1.")
              .arg(DurationText(limits_.stall)));
  });

  connect(reply, &QNetworkReply::metaDataChanged, this, &TFetch::HeadersArrived);
  connect(reply, &QNetworkReply::readyRead, this, &TFetch::ReadAvailable);
  connect(reply, &QNetworkReply::sslErrors, this, [this] { certificateRefused_ = true; });
  connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
    emit progress(received, total);
  });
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

void TFetch::HeadersArrived() {
  if (!reply_ || !abortCause_.isEmpty()) {
    return;
  }
  // The address is fixed; a server that sends the program elsewhere is not
  // followed, wherever it points.
  const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (status >= 300 && status <= 399) {
    Abort(QStringLiteral("The update server redirected the download to another address, "
                         "which is refused."));
    return;
  }
  const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
  if (length.isValid() && length.toLongLong() > limits_.maxBytes) {
    Abort(QStringLiteral("The file on the update server is too large (more than %1).")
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
    Abort(QStringLiteral("The file on the update server is too large (more than %1).")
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
  if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
    if (status.toInt() >= 300 && status.toInt() <= 399) {
      return QStringLiteral("The update server redirected the download to another address, "
                            "which is refused.");
    }
    return QStringLiteral("The update server answered with error %1.").arg(status.toInt());
  }
  switch (reply_->error()) {
    case QNetworkReply::NoError:
      break;
    case QNetworkReply::ConnectionRefusedError:
      return QStringLiteral("The update server %1 refused the connection.").arg(host);
    case QNetworkReply::HostNotFoundError:
      return QStringLiteral("The update server %1 was not found. Check the network connection.")
          .arg(host);
    case QNetworkReply::SslHandshakeFailedError:
      if (certificateRefused_) {
        return QStringLiteral("The certificate of the update server %1 is not trusted, so no "
                              "secure connection was made.")
            .arg(host);
      }
      return QStringLiteral("No secure connection to the update server %1 could be made.")
          .arg(host);
    case QNetworkReply::RemoteHostClosedError:
      return QStringLiteral("The update server closed the connection before the file was "
                            "complete.");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
      return QStringLiteral("The proxy server could not take the connection to the update "
                            "server (%1).")
          .arg(reply_->errorString());
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
      return QStringLiteral("The network is not available. Check the network connection.");
    default:
      return QStringLiteral("The update server could not be reached (%1).")
          .arg(reply_->errorString());
  }
  // A reply that ends before its announced length is not a whole file.
  const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
  if (length.isValid() && length.toLongLong() != received_) {
    return QStringLiteral("The update server closed the connection before the file was "
                          "complete.");
  }
  return {};
}

TUpdateClient::TUpdateClient(TUpdateSettings settings, QObject* parent)
    : QObject(parent), settings_(std::move(settings)), network_(new QNetworkAccessManager(this)) {
  network_->setProxyFactory(new TSystemProxyFactory);
  network_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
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
  QNetworkRequest request(Address(path));
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                       QNetworkRequest::AlwaysNetwork);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::ManualRedirectPolicy);
#ifdef QUORVANTIS_UPDATE_TEST_TRUST
  if (!settings_.testCertificateAuthorities.isEmpty()) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(settings_.testCertificateAuthorities);
    request.setSslConfiguration(tls);
  }
#endif
  QNetworkReply* reply = network_->get(request);
  reply->setReadBufferSize(settings_.readBufferBytes);
  return new TFetch(reply, sink, limits, owner);
}
