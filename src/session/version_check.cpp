// The version check: the version file's rules, the comparison with the running version, and
// the timer and command that ask the user about a newer version.
#include "session/version_check.h"

#include "model/error_service.h"
#include "model/number_helpers.h"
#include "model/question_service.h"
#include "model/time_stamps.h"
#include "platform/http_get.h"
#include "platform/shell.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <array>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>

// Fetches six numbers from a text file on the web server, compares the version among them with the
// running one and puts the outcome to the user. The timer's handler and the check command both go
// through read_version_file, which parses the body and passes the result to a callback. The timer
// path speaks up for a newer version only, the command for an equal one too. set_version_addresses
// must run first, because with an empty file address every fetch reports failure. The timer, the
// count of open fetches and the held answer share one state object.
QString versionServerAddress;
QString versionFileAddress;
QString homePageAddress;

namespace
{

constexpr int kVersionCheckDelayMs = 2000;
constexpr int kNewerVersionQuestion = 8;
constexpr int kSameVersionError = 112;
constexpr int kNoWebSiteAddress = 971;

// The QPointer turns null when the application object deletes the timer, so timerVersionCheck
// never returns a dangling one.
struct VersionCheckState {
    QPointer<QTimer> timer;
    int pendingFetches = 0;
    // A newer version the start-up check was told of while another message was on screen: it is
    // asked about once that message has gone, without a second request.
    std::optional<VersionFileValues> heldAnswer;
};

VersionCheckState& state()
{
    static VersionCheckState s;
    return s;
}

bool messageWindowShowing()
{
    return eMessage().isShowing() || errorMsg().isShowing();
}

// The decimal digits of one line as a number; 0 without digits, nullopt beyond 32 bits.
std::optional<qint32> lineDigitsValue(QStringView line)
{
    // The check after each digit keeps the value within 32 bits, so the next step times ten plus
    // nine cannot overflow 64 bits.
    qint64 value = 0;
    for (QChar c : line) {
        // Other characters are skipped and do not end the number: "1.25" gives 125, and a carriage
        // return before the line feed has no effect.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            continue;
        value = value * 10 + (c.unicode() - '0');
        if (value > std::numeric_limits<qint32>::max())
            return std::nullopt;
    }
    return qint32(value);
}

QString versionTextOf(const VersionFileValues& v)
{
    return version_text(v.major, v.minor, v.build);
}

QString releaseDateOf(const VersionFileValues& v)
{
    return format_date_text(v.year, v.month, v.day);
}

// Question 8: the running version, the announced one and its release date; yes opens the
// home page.
void askAboutNewerVersion(const VersionFileValues& announced)
{
    TeMessage& question = eMessage();
    question.str1 = version_text(kQueltVersionMajor, kQueltVersionMinor, kQueltVersionBuild);
    question.str2 = versionTextOf(announced);
    question.str3 = releaseDateOf(announced);
    question.questionNr = kNewerVersionQuestion;
    // Cleared before showing, so that a yes left over from an earlier question cannot open the
    // home page.
    question.svar = 0;
    question.visashowmodal();
    if (question.svar == 1)
        openWebpage();
}

void openAddress(const QString& address)
{
    if (!address.isEmpty())
        Shell::openLink(address);
}

} // namespace

void set_version_addresses(const QString& server)
{
    versionServerAddress = server;
    // With the trailing slashes gone, the join below puts exactly one slash before the path. A
    // server of slashes only ends up empty and makes no requests.
    while (versionServerAddress.endsWith(QLatin1Char('/')))
        versionServerAddress.chop(1);
    homePageAddress = versionServerAddress;
    versionFileAddress = versionServerAddress.isEmpty()
        ? QString()
        : versionServerAddress + QStringLiteral("/Version/Aktuell.txt");
}

bool parse_version_file(const QString& text, VersionFileValues& values)
{
    // Values of lines that are missing stay 0. After a false return the fields may be partly
    // filled, so callers must go by the result.
    values = {};
    std::array<qint32*, 6> outputs
        = { &values.major, &values.minor, &values.build, &values.year, &values.month, &values.day };
    qsizetype start = 0;
    for (qint32* output : outputs) {
        // After a last line without a line feed, start is one past the size. For "3\n1" (size 3)
        // start goes 0, 2, 4 and the loop ends there.
        if (start > text.size())
            break;
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        const std::optional<qint32> value = lineDigitsValue(QStringView(text).mid(start, end - start));
        if (!value)
            return false;
        *output = *value;
        start = end + 1;
    }
    // A missing build line passes as build 0, while a missing major or date line fails the ranges.
    return values.major > 0 && values.year > 2010 && values.month >= 1 && values.month <= 12
        && values.day >= 1 && values.day <= 31;
}

VersionComparison compare_with_running_version(const VersionFileValues& announced)
{
    const auto announcedVersion = std::tie(announced.major, announced.minor, announced.build);
    // Tuples compare from the left, so 2.0.0 is newer than 1.9.9 and the build decides only when
    // major and minor are equal.
    const auto running = std::make_tuple(kQueltVersionMajor, kQueltVersionMinor, kQueltVersionBuild);
    if (announcedVersion > running)
        return VersionComparison::Newer;
    return announcedVersion == running ? VersionComparison::Same : VersionComparison::Older;
}

void read_version_file(std::function<void(bool, const VersionFileValues&)> done)
{
    ++state().pendingFetches;
    // The count drops only after the callback has returned, so version_check_pending stays true
    // while a question opened by it is on screen.
    const auto finish = [done](bool valid, const VersionFileValues& values) {
        done(valid, values);
        --state().pendingFetches;
    };
    if (versionFileAddress.isEmpty()) {
        // The zero timer delivers the failure from the event loop, so the callback does not run
        // inside this call.
        QTimer::singleShot(0, QCoreApplication::instance(), [finish] { finish(false, {}); });
        return;
    }
    HttpGet::get(QUrl(versionFileAddress), QCoreApplication::instance(), [finish](const QString& body) {
        VersionFileValues values;
        const bool valid = !body.isEmpty() && parse_version_file(body, values);
        finish(valid, values);
    });
}

bool version_check_pending()
{
    return state().pendingFetches > 0;
}

QTimer& timerVersionCheck()
{
    if (!state().timer) {
        // Owned by the application object, so it goes with it.
        state().timer = new QTimer(QCoreApplication::instance());
        state().timer->setInterval(kVersionCheckDelayMs);
        state().timer->setSingleShot(true);
        QObject::connect(state().timer, &QTimer::timeout, state().timer, &timerVersionCheckTimer);
    }
    return *state().timer;
}

void arm_version_check_timer()
{
    timerVersionCheck().start();
}

void timerVersionCheckTimer()
{
    // Drops a shot still waiting when the handler is called directly, so the check does not run
    // twice.
    timerVersionCheck().stop();
    // Looks again every 2000 ms until the message has gone.
    if (messageWindowShowing()) {
        arm_version_check_timer();
        return;
    }
    // The held answer is taken out before the question opens, so a timer event during the question
    // cannot ask about it again.
    if (const std::optional<VersionFileValues> held = std::exchange(state().heldAnswer, std::nullopt)) {
        askAboutNewerVersion(*held);
        return;
    }
    read_version_file([](bool valid, const VersionFileValues& announced) {
        if (!valid || compare_with_running_version(announced) != VersionComparison::Newer)
            return;
        // The answer came while another message is on screen: it is kept and asked about once
        // that message has gone.
        if (messageWindowShowing()) {
            // Stored before the timer is armed; the next shot finds it and skips the request.
            state().heldAnswer = announced;
            arm_version_check_timer();
            return;
        }
        askAboutNewerVersion(announced);
    });
}

void checkQueltVersion()
{
    if (versionFileAddress.isEmpty()) {
        errorMsg().visa(kNoWebSiteAddress);
        return;
    }
    // A failed fetch or an older announced version ends without any window; only the missing
    // address above is told to the user.
    read_version_file([](bool valid, const VersionFileValues& announced) {
        if (!valid)
            return;
        switch (compare_with_running_version(announced)) {
        case VersionComparison::Newer:
            askAboutNewerVersion(announced);
            break;
        case VersionComparison::Same:
            errorMsg().text1 = versionTextOf(announced);
            errorMsg().text2 = releaseDateOf(announced);
            errorMsg().visa(kSameVersionError);
            break;
        case VersionComparison::Older:
            break;
        }
    });
}

void openWebpage()
{
    if (homePageAddress.isEmpty()) {
        errorMsg().visa(kNoWebSiteAddress);
        return;
    }
    openAddress(homePageAddress);
}
