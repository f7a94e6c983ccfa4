// The start-up clock's report switch: set to "quit", the first page shown also ends the program,
// so that a start can be profiled or counted from its beginning to its page.
#include "platform/startup_timing.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace
{

// Sets the environment variable for its scope and restores it as it was.
class StartupTimesVariable
{
public:
    explicit StartupTimesVariable(const QByteArray& value)
        : m_had(qEnvironmentVariableIsSet("QUELT_STARTUP_TIMES"))
        , m_old(qgetenv("QUELT_STARTUP_TIMES"))
    {
        qputenv("QUELT_STARTUP_TIMES", value);
    }
    ~StartupTimesVariable()
    {
        if (m_had)
            qputenv("QUELT_STARTUP_TIMES", m_old);
        else
            qunsetenv("QUELT_STARTUP_TIMES");
    }

private:
    bool m_had;
    QByteArray m_old;
};

// Counts the requests to end the application and keeps them from ending the test program.
class QuitCatcher : public QObject
{
public:
    QuitCatcher() { QCoreApplication::instance()->installEventFilter(this); }
    ~QuitCatcher() override { QCoreApplication::instance()->removeEventFilter(this); }
    int quits = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != QCoreApplication::instance() || event->type() != QEvent::Quit)
            return false;
        ++quits;
        return true;
    }
};

TEST(StartupTiming, QuitSwitchEndsTheProgramOnceThePageIsShown)
{
    struct Case {
        const char* name;
        QByteArray value;
        int quits;
    };
    const Case cases[] = {
        { "report only", "1", 0 },
        { "report and quit", "quit", 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StartupTimesVariable variable(c.value);
        QuitCatcher catcher;
        startupTiming().start();
        startupTiming().pageShown();
        EXPECT_FALSE(startupTiming().running());
        QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::Quit);
        EXPECT_EQ(catcher.quits, c.quits);
    }
}

} // namespace
