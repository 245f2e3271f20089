#include "UpdateClient.h"

#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

TFetch::TFetch(QNetworkReply* reply, QIODevice* sink, qint64 maxBytes,
               std::chrono::milliseconds limit, TimeLimit limitKind, QObject* parent)
    : QObject(parent), FReply(reply), FSink(sink), FMaxBytes(maxBytes), FLimitKind(limitKind) {
  FTimer.setSingleShot(true);
  FTimer.setInterval(limit);
  connect(&FTimer, &QTimer::timeout, this,
          [this] { Abort(QStringLiteral("The update server did not answer in time.")); });
  connect(reply, &QNetworkReply::readyRead, this, &TFetch::ReadAvailable);
  connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
    if (FLimitKind == TimeLimit::Stall) {
      FTimer.start();
    }
    emit progress(received, total);
  });
  connect(reply, &QNetworkReply::finished, this, &TFetch::ReplyFinished);
  FTimer.start();
}

TFetch::~TFetch() {
  if (FReply) {
    FReply->disconnect(this);
    FReply->abort();
    FReply->deleteLater();
  }
}

void TFetch::Abort(const QString& cause) {
  if (FFinished || !FReply) {
    return;
  }
  FAbortCause = cause;
  // Emits the reply's finished signal, which ends this fetch.
  FReply->abort();
}

void TFetch::ReadAvailable() {
  if (!FReply || !FAbortCause.isEmpty()) {
    return;
  }
  const QByteArray data = FReply->readAll();
  FReceived += data.size();
  if (FReceived > FMaxBytes) {
    Abort(QStringLiteral("The file on the update server is too large."));
    return;
  }
  if (!FSink) {
    FBody += data;
  } else if (FSink->write(data) != data.size()) {
    Abort(QStringLiteral("The download could not be saved: %1").arg(FSink->errorString()));
  }
}

void TFetch::ReplyFinished() {
  if (FFinished) {
    return;
  }
  ReadAvailable();
  FTimer.stop();
  if (!FAbortCause.isEmpty()) {
    FError = FAbortCause;
  } else {
    FError = DescribeReplyFailure();
  }
  FFinished = true;
  FReply->deleteLater();
  FReply = nullptr;
  emit finished();
}

QString TFetch::DescribeReplyFailure() const {
  const QVariant status = FReply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
    return QStringLiteral("The update server answered with error %1.").arg(status.toInt());
  }
  switch (FReply->error()) {
    case QNetworkReply::NoError:
      break;
    case QNetworkReply::ConnectionRefusedError:
      return QStringLiteral("The update server refused the connection.");
    case QNetworkReply::HostNotFoundError:
      return QStringLiteral("The update server was not found.");
    case QNetworkReply::SslHandshakeFailedError:
      return QStringLiteral("The secure connection to the update server failed.");
    case QNetworkReply::RemoteHostClosedError:
      return QStringLiteral("The update server closed the connection.");
    default:
      return QStringLiteral("The update server could not be reached (%1).")
          .arg(FReply->errorString());
  }
  // A reply that ends before its announced length is not a whole file.
  const QVariant length = FReply->header(QNetworkRequest::ContentLengthHeader);
  if (length.isValid() && length.toLongLong() != FReceived) {
    return QStringLiteral("The download was cut short.");
  }
  return {};
}

TUpdateClient::TUpdateClient(TUpdateSettings settings, QObject* parent)
    : QObject(parent), FSettings(std::move(settings)), FNetwork(new QNetworkAccessManager(this)) {}

QUrl TUpdateClient::Address(const QByteArray& path) const {
  QUrl url;
  url.setScheme(QStringLiteral("https"));
  url.setHost(FSettings.host);
  url.setPort(FSettings.port);
  url.setPath(QString::fromLatin1(path));
  return url;
}

TFetch* TUpdateClient::Get(const QByteArray& path, QIODevice* sink, qint64 maxBytes,
                           std::chrono::milliseconds limit, TimeLimit limitKind,
                           QObject* owner) {
  QNetworkRequest request(Address(path));
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                       QNetworkRequest::AlwaysNetwork);
  if (!FSettings.certificateAuthorities.isEmpty()) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(FSettings.certificateAuthorities);
    request.setSslConfiguration(tls);
  }
  return new TFetch(FNetwork->get(request), sink, maxBytes, limit, limitKind, owner);
}
