// The version file's rules, the comparison with the running version, and the check end to end
// against a server on the loopback interface that the test starts and stops.
#include "model/e_global.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "platform/shell.h"
#include "session/version_check.h"
#include "support/recorded_messages.h"

#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{

// Answers every connection with one HTTP response carrying `body`.
class VersionServer
{
public:
    explicit VersionServer(QByteArray body, QByteArray status = "200 OK")
    {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        // `body` and `status` are captured by value because the handlers run after the
        // constructor's parameters are gone.
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this, body, status] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, body, status] {
                    // One entry per readyRead; the tests take the list's size as the number of
                    // requests made.
                    m_requests.append(socket->readAll());
                    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: "
                        + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                    // disconnectFromHost() closes only after the pending bytes are written, so the
                    // response still goes out whole.
                    socket->disconnectFromHost();
                });
                // deleteLater() rather than delete, because the socket is still emitting its
                // signal at this point.
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    // The port is known only once listen() has succeeded in the constructor. There is no slash at
    // the end.
    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    const QList<QByteArray>& requests() const { return m_requests; }

private:
    QTcpServer m_server;
    QList<QByteArray> m_requests;
};

// What the user was shown by one check against a server serving `versionFile`.
struct Shown {
    // Zero means that no such message came, so a sum of 0 for both numbers stands for a silent
    // check.
    int questionNr = 0;
    int errorNr = 0;
    QStringList inserts;
    QStringList opened;
};

// Runs the event loop until the answer of the check under way has been handled.
void waitUntilHandled()
{
    // The end of a check is seen only by polling version_check_pending(), every millisecond. With
    // nothing pending, the first tick ends the loop.
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&loop] {
        if (!version_check_pending())
            loop.quit();
    });
    poll.start(1);
    loop.exec();
}

// Points the check at a fresh server, replaces the message windows and the opener with recorders,
// starts `check` and runs the event loop until the answer is handled. `answer` is the button given
// to a question: 1 opens the home page, 3 declines.
Shown runCheck(const QByteArray& versionFile, const std::function<void()>& check, int answer = 1)
{
    VersionServer server(versionFile);
    set_version_addresses(server.address());
    Shown shown;
    ScopedMessageWindows windows;
    windows.onQuestion = [&](const QuestionWindowContent& question) {
        // The inserts are not part of the question's content, so they are read from the shared
        // message record while the question is being shown.
        const TeMessage& m = eMessage();
        shown.questionNr = question.questionNr;
        shown.inserts = QStringList { m.str1, m.str2, m.str3 };
        return answer;
    };
    windows.onError = [&](qint32) {
        const TerrorMsg& error = errorMsg();
        // The body is text 8000 + the message number.
        for (int nr : { 112 }) {
            // Works out the number by building the text again with the same inserts, here text
            // 8112 for message 112. Any other error leaves errorNr at 0 but still fills the
            // inserts.
            if (windows.errorBodies.last()
                == lang_get_text_params(8000 + nr, programSettings().languageIndex, error.text1, error.text2))
                shown.errorNr = nr;
        }
        shown.inserts = QStringList { error.text1, error.text2 };
    };
    // Returning true reports the address as opened without starting a browser. The lambda refers
    // to the local `shown`, so the opener must be reset before this function returns.
    Shell::setOpener([&](const QUrl& url) {
        shown.opened << url.toString();
        return true;
    });
    check();
    // The check only starts the request. The server lives in this thread and cannot answer until
    // waitUntilHandled() runs the event loop.
    EXPECT_TRUE(version_check_pending());
    waitUntilHandled();
    EXPECT_EQ(server.requests().size(), 1);
    Shell::resetOpener();
    // The address is global state; clearing it keeps later tests from asking a server that has
    // gone.
    set_version_addresses(QString());
    return shown;
}

} // namespace

TEST(VersionCheck, VersionFileRules)
{
    struct Case {
        const char* name;
        const char* text;
        bool valid;
        VersionFileValues values;
    };
    // Each of the first six lines gives one number, made of its digits alone: "v2.4" becomes 24
    // and "-3" becomes 3. "2.3.3" on one line becomes 233, which moves 2024 into the second place
    // and leaves 5 as the year, so the file is invalid.
    const Case cases[] = {
        { "plain", "2\n3\n3\n2024\n5\n17", true, { 2, 3, 3, 2024, 5, 17 } },
        { "CR LF and trailing text", "2\r\n3\r\n3\r\n2024\r\n5\r\n17\r\nnews\r\n99", true,
            { 2, 3, 3, 2024, 5, 17 } },
        { "only digits count", "v2.4\n-3\n 1 \n2011\n12\n31", true, { 24, 3, 1, 2011, 12, 31 } },
        { "month 13", "2\n3\n3\n2024\n13\n17", false, { 2, 3, 3, 2024, 13, 17 } },
        { "day 0", "2\n3\n3\n2024\n5\n0", false, { 2, 3, 3, 2024, 5, 0 } },
        { "day 32", "2\n3\n3\n2024\n5\n32", false, { 2, 3, 3, 2024, 5, 32 } },
        { "year 2010", "2\n3\n3\n2010\n5\n17", false, { 2, 3, 3, 2010, 5, 17 } },
        { "empty first line", "\n3\n3\n2024\n5\n17", false, { 0, 3, 3, 2024, 5, 17 } },
        { "missing lines", "2\n3\n3\n2024", false, { 2, 3, 3, 2024, 0, 0 } },
        { "whole version on one line", "2.3.3\n2024\n5\n17", false, { 233, 2024, 5, 17, 0, 0 } },
        { "2147483647 fits", "2147483647\n0\n0\n2024\n5\n17", true, { 2147483647, 0, 0, 2024, 5, 17 } },
        { "2147483648 overflows", "2\n3\n3\n2147483648\n5\n17", false, {} },
        { "long run of digits", "2\n3\n3\n99999999999999999999992024\n5\n17", false, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The nines show that old values are overwritten: with missing lines, month and day must
        // come out as 0, not 9.
        VersionFileValues values { 9, 9, 9, 9, 9, 9 };
        EXPECT_EQ(parse_version_file(QString::fromLatin1(c.text), values), c.valid);
        // The overflow cases carry empty expected values; for them only the returned false is
        // checked.
        if (c.values != VersionFileValues {}) {
            EXPECT_EQ(values, c.values);
        }
    }
}

TEST(VersionCheck, ComparisonWithTheRunningVersion)
{
    // The expectations rest on a running version of 2.3.2. The first differing part decides, so
    // 1.9.9 is older in spite of its larger later parts.
    const struct {
        VersionFileValues v;
        VersionComparison expected;
    } cases[] = {
        { { 2, 3, 3 }, VersionComparison::Newer },
        { { 2, 4, 0 }, VersionComparison::Newer },
        { { 3, 0, 0 }, VersionComparison::Newer },
        { { 2, 3, 2 }, VersionComparison::Same },
        { { 2, 2, 9 }, VersionComparison::Older },
        { { 1, 9, 9 }, VersionComparison::Older },
        { { 2, 3, 1 }, VersionComparison::Older },
    };
    for (const auto& c : cases)
        EXPECT_EQ(compare_with_running_version(c.v), c.expected) << c.v.major << c.v.minor << c.v.build;
}

TEST(VersionCheck, NewerVersionAsksAndYesOpensTheHomePage)
{
    // The pattern for the date: 2024, 5 and 17 give "2024-5-17", without leading zeros.
    text5 = QStringLiteral("##1-##2-##3");
    const Shown shown = runCheck("2\r\n3\r\n3\r\n2024\r\n5\r\n17\r\n", &checkQueltVersion);
    EXPECT_EQ(shown.questionNr, 8);
    EXPECT_EQ(shown.inserts, (QStringList { "2.3.2", "2.3.3", "2024-5-17" }));
    // ASSERT rather than EXPECT, because the next lines index the list.
    ASSERT_EQ(shown.opened.size(), 1);
    EXPECT_TRUE(shown.opened[0].startsWith(QStringLiteral("http://127.0.0.1:")));
    // The page opened must be the home page, not the version file, whose path begins with
    // /Version.
    EXPECT_FALSE(shown.opened[0].contains(QStringLiteral("/Version")));

    const Shown declined = runCheck("2\n3\n3\n2024\n5\n17\n", &checkQueltVersion, 3);
    EXPECT_EQ(declined.questionNr, 8);
    EXPECT_TRUE(declined.opened.isEmpty());
}

TEST(VersionCheck, SameVersionIsAnErrorForTheCommandOnly)
{
    text5 = QStringLiteral("##1-##2-##3");
    const Shown command = runCheck("2\n3\n2\n2024\n5\n17\n", &checkQueltVersion);
    EXPECT_EQ(command.errorNr, 112);
    EXPECT_EQ(command.inserts, (QStringList { "2.3.2", "2024-5-17" }));

    // The same file through the timer's entry point: being up to date is reported only to a user
    // who asked.
    const Shown timer = runCheck("2\n3\n2\n2024\n5\n17\n", &timerVersionCheckTimer);
    EXPECT_EQ(timer.questionNr + timer.errorNr, 0);
}

TEST(VersionCheck, OlderOrInvalidFilesShowNothing)
{
    // In order: an older minor version, an older major version, a newer version with an invalid
    // month, and an empty file. The third shows that an invalid date outweighs a newer number.
    for (const char* file :
        { "2\n2\n9\n2024\n5\n17\n", "1\n9\n9\n2024\n5\n17\n", "2\n3\n3\n2024\n13\n17\n", "" }) {
        SCOPED_TRACE(file);
        for (const auto& check : { &checkQueltVersion, &timerVersionCheckTimer }) {
            const Shown shown = runCheck(file, check);
            EXPECT_EQ(shown.questionNr + shown.errorNr, 0);
        }
    }
}

TEST(VersionCheck, ServerErrorAndNoServerShowNothing)
{
    // The body is a valid file of a newer version, so only the 404 status can make the result a
    // failure.
    VersionServer failing("2\n3\n3\n2024\n5\n17\n", "404 Not Found");
    set_version_addresses(failing.address());
    bool called = false;
    bool validResult = true;
    QEventLoop loop;
    // quit() before exec() has no effect, so the callback has to come from the event loop and not
    // from within read_version_file(). The same holds below, where no address is set.
    read_version_file([&](bool valid, const VersionFileValues&) {
        called = true;
        validResult = valid;
        loop.quit();
    });
    loop.exec();
    EXPECT_TRUE(called);
    EXPECT_FALSE(validResult);
    ASSERT_EQ(failing.requests().size(), 1);
    EXPECT_TRUE(failing.requests()[0].startsWith("GET /Version/Aktuell.txt HTTP/1.1"));

    // Without a server address nothing is requested and the result is a failure.
    set_version_addresses(QString());
    EXPECT_TRUE(versionFileAddress.isEmpty());
    called = false;
    read_version_file([&](bool valid, const VersionFileValues&) {
        called = true;
        validResult = valid;
        loop.quit();
    });
    loop.exec();
    EXPECT_TRUE(called);
    EXPECT_FALSE(validResult);
}

TEST(VersionCheck, WithoutAServerAddressTheCommandsSayThatNoWebSiteIsSet)
{
    set_version_addresses(QString());
    QStringList opened;
    Shell::setOpener([&](const QUrl& url) {
        opened << url.toString();
        return true;
    });
    QList<int> shown; // message numbers
    ScopedMessageWindows windows;
    // Here the handler's own number is recorded, so no text has to be compared.
    windows.onError = [&](qint32 nr) { shown.append(nr); };
    struct Case {
        const char* name;
        void (*command)();
    };
    const Case cases[] = { { "home page", &openWebpage }, { "check for a new version", &checkQueltVersion } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each command, so that each must show message 971 itself, exactly once.
        shown.clear();
        c.command();
        EXPECT_EQ(shown, QList<int> { 971 });
        EXPECT_FALSE(version_check_pending()); // nothing was requested
    }
    EXPECT_TRUE(opened.isEmpty());
    // Message 971 arrives through the error handler but is classed as information.
    EXPECT_TRUE(TerrorMsg::isInformation(971));
    Shell::resetOpener();
}

TEST(VersionCheck, TimerWaitsWhileAMessageWindowIsShown)
{
    ScopedMessageWindows windows;
    windows.showing = true;
    // Called directly, as if the timer had fired. It must leave the timer running for another try
    // and request nothing.
    timerVersionCheckTimer();
    EXPECT_TRUE(timerVersionCheck().isActive());
    EXPECT_FALSE(version_check_pending());
    windows.showing = false;
    // Stopped so that it cannot fire in the event loop of a later test.
    timerVersionCheck().stop();
}

// The start-up check whose answer arrives while another message is on screen asks about the
// newer version once that message has gone, with the answer it has: one request, not two.
TEST(VersionCheck, AnAnswerThatWaitsForAMessageIsNotFetchedAgain)
{
    // Version 2.4.0 is newer than the running 2.3.2, so the answer calls for a question.
    VersionServer server("2\r\n4\r\n0\r\n2025\r\n1\r\n15\r\n");
    set_version_addresses(server.address());
    ScopedMessageWindows windows;

    timerVersionCheckTimer();
    // Set before the event loop runs, so the answer cannot have been handled yet.
    windows.showing = true; // a message comes up before the answer
    // The check stops being pending although its question is held back; the active timer shows
    // that it will be tried again.
    waitUntilHandled();
    EXPECT_TRUE(windows.questions.isEmpty());
    EXPECT_TRUE(timerVersionCheck().isActive());

    windows.showing = false;
    timerVersionCheckTimer(); // the timer fires again
    waitUntilHandled();
    EXPECT_EQ(windows.questions, QList<int> { 8 });
    // Still the one request from the first call: the question was asked from the answer already
    // received.
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_FALSE(timerVersionCheck().isActive());
    set_version_addresses(QString());
}
