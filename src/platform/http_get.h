// One HTTP GET of a small text file, asynchronous and time-limited: the user interface never
// waits on the network. Any failure (no network, refused or unreachable host, an HTTP error
// status, the time limit, an empty body) gives empty text; nothing is shown.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;

class HttpGet : public QObject
{
public:
    using Done = std::function<void(const QString& body)>;

    static constexpr int kDefaultTimeoutMs = 10000;
    // Bodies larger than this are a failure: the file asked for is a few lines.
    static constexpr qint64 kMaxBodyBytes = 64 * 1024;

    // Starts the request and returns at once. `done` runs once on this thread with the body
    // (UTF-8) or empty text, unless `context` is destroyed first. A URL that is empty or not
    // http/https completes with empty text without any request.
    static void get(const QUrl& url, QObject* context, Done done, int timeoutMs = kDefaultTimeoutMs);

private:
    HttpGet(QObject* context, Done done);
    void finish(const QString& body);

    Done m_done;
    bool m_finished = false;
};
