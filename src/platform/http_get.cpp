// HttpGet: one QNetworkAccessManager per request, owned by the request object, which lives
// until the reply finished or the time limit aborted it.
#include "platform/http_get.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

HttpGet::HttpGet(QObject* context, Done done)
    : QObject(context)
    , m_done(std::move(done))
{
}

void HttpGet::finish(const QString& body)
{
    if (m_finished)
        return;
    m_finished = true;
    // Run the callback after this object is gone from its reply's signal handling, and never
    // when the context went away in the meantime.
    deleteLater();
    if (m_done)
        m_done(body);
}

void HttpGet::get(const QUrl& url, QObject* context, Done done, int timeoutMs)
{
    auto* request = new HttpGet(context, std::move(done));
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        QTimer::singleShot(0, request, [request] { request->finish(QString()); });
        return;
    }

    auto* manager = new QNetworkAccessManager(request);
    QNetworkRequest httpRequest(url);
    httpRequest.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Quelt"));
    // Always a fresh copy: a cached version file would hide a new release.
    httpRequest.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    httpRequest.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = manager->get(httpRequest);

    QPointer<QNetworkReply> guardedReply(reply);
    QTimer::singleShot(timeoutMs, request, [guardedReply] {
        if (guardedReply)
            guardedReply->abort();
    });
    QObject::connect(
        reply, &QNetworkReply::downloadProgress, request, [reply](qint64 received, qint64 total) {
            if (received > kMaxBodyBytes || total > kMaxBodyBytes)
                reply->abort();
        });
    QObject::connect(reply, &QNetworkReply::finished, request, [request, reply] {
        QString body;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() == QNetworkReply::NoError && status >= 200 && status < 300) {
            const QByteArray bytes = reply->read(kMaxBodyBytes + 1);
            if (bytes.size() <= kMaxBodyBytes)
                body = QString::fromUtf8(bytes);
        }
        reply->deleteLater();
        request->finish(body);
    });
}
