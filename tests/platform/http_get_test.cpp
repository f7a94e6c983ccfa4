// HttpGet against servers on the loopback interface: a body, a server that never answers, an
// oversized body and an address that is not http.
#include "platform/http_get.h"

#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>
#include <optional>

namespace
{

// Accepts connections; answers each with `response` unless it is empty (then stays silent).
class LoopbackServer
{
public:
    // Listening without a port lets the system pick a free one, which url() then reads back from
    // the server.
    explicit LoopbackServer(QByteArray response)
    {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this, response] {
            // One signal can stand for several waiting connections, so the queue is drained until
            // it yields null.
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, response] {
                    socket->readAll();
                    if (!response.isEmpty()) {
                        socket->write(response);
                        // Closes only after the queued response bytes have been written.
                        socket->disconnectFromHost();
                    }
                });
            }
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/f.txt").arg(m_server.serverPort())); }

private:
    QTcpServer m_server;
};

QByteArray okResponse(const QByteArray& body)
{
    return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size())
        + "\r\nConnection: close\r\n\r\n" + body;
}

// Turns the callback into a return value by running a local event loop, which also serves the
// LoopbackServer in this thread. The callback must arrive from within exec(): a quit() before it
// has no effect, and the loop would then wait forever.
std::optional<QString> fetch(const QUrl& url, int timeoutMs = HttpGet::kDefaultTimeoutMs)
{
    std::optional<QString> result;
    QObject context;
    QEventLoop loop;
    HttpGet::get(
        url, &context,
        [&](const QString& body) {
            result = body;
            loop.quit();
        },
        timeoutMs);
    loop.exec();
    return result;
}

} // namespace

TEST(HttpGet, BodyOrEmptyTextOnFailure)
{
    LoopbackServer good(okResponse("2\r\n3\r\n"));
    EXPECT_EQ(fetch(good.url()), QStringLiteral("2\r\n3\r\n"));

    LoopbackServer silent({});
    EXPECT_EQ(fetch(silent.url(), 100), QString());

    // One byte over the limit, in both the Content-Length header and the body.
    LoopbackServer huge(okResponse(QByteArray(HttpGet::kMaxBodyBytes + 1, '7')));
    EXPECT_EQ(fetch(huge.url()), QString());

    // The body "404" arrives complete, yet the error status must keep it from being delivered as
    // text.
    LoopbackServer notFound("HTTP/1.1 404 Not Found\r\nContent-Length: 3\r\nConnection: close\r\n\r\n404");
    EXPECT_EQ(fetch(notFound.url()), QString());

    // Addresses that cannot be fetched must still report through the callback, or fetch() would
    // not return.
    EXPECT_EQ(fetch(QUrl(QStringLiteral("file:///etc/hostname"))), QString());
    EXPECT_EQ(fetch(QUrl()), QString());
}
