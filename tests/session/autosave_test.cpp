// The autosave and automatic-archive cycles, driven by a clock the test moves.
#include "model/editor_state.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "session/autosave.h"
#include "session/project_session.h"
#include "support/project_session_fixture.h"
#include "support/recording_session_services.h"

#include <QFile>
#include <QStringList>
#include <QtGlobal>
#include <gtest/gtest.h>
#include <stdexcept>

namespace
{

constexpr qint64 kMinute = 60000;

// The program as the cycle sees it, set by each test; the jobs are counted.
class FakeEnvironment final : public AutosaveEnvironment
{
public:
    bool toolActive() const override { return tool; }
    bool mainWindowActive() const override { return mainActive; }
    bool projectOpen() const override { return open; }
    bool saveEnabled() const override { return modified; }
    qint32 archiveMinutes() const override { return archiveEvery; }
    qint32 saveMinutes() const override { return saveEvery; }
    void autoSave() override
    {
        busyDuringJob = busyDuringJob && doc().saveInProgress;
        if (saveThrows)
            throw std::runtime_error("disk full");
        ++saves;
    }
    void autoArchive() override
    {
        busyDuringJob = busyDuringJob && doc().saveInProgress;
        if (archiveThrows)
            throw std::runtime_error("disk full");
        ++archives;
    }

    bool tool = false, mainActive = true, open = true, modified = true;
    bool archiveThrows = false, saveThrows = false, busyDuringJob = true;
    qint32 archiveEvery = 0, saveEvery = 3;
    int saves = 0, archives = 0;
};

class Autosave : public ::testing::Test
{
protected:
    void SetUp() override { doc().saveInProgress = false; }
    void TearDown() override { doc().saveInProgress = false; }

    // Moves the clock to `at` and lets the due timers run.
    void at(qint64 ms)
    {
        now = ms;
        timers.advance();
    }

    qint64 now = 0;
    FakeEnvironment env;
    SaveTimers timers { [this] { return now; }, env };
};

// The warnings the program logs while the scope lasts; the earlier handler is put back.
class LoggedWarnings
{
public:
    LoggedWarnings()
    {
        s_lines.clear();
        m_before = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg)
                s_lines << text;
        });
    }
    ~LoggedWarnings() { qInstallMessageHandler(m_before); }
    LoggedWarnings(const LoggedWarnings&) = delete;
    LoggedWarnings& operator=(const LoggedWarnings&) = delete;
    QStringList lines() const { return s_lines; }

private:
    static inline QStringList s_lines;
    QtMessageHandler m_before = nullptr;
};

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST_F(Autosave, SavesOnlyWhenEveryConditionHolds)
{
    struct Case {
        const char* name;
        bool tool, main, busy, modified;
        int saves;
    };
    const Case cases[] = {
        { "all conditions hold", false, true, false, true, 1 },
        { "a tool is active", true, true, false, true, 0 },
        { "another window is active", false, false, false, true, 0 },
        { "a save is running", false, true, true, true, 0 },
        { "nothing to save", false, true, false, false, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        env.saves = 0;
        env.tool = c.tool;
        env.mainActive = c.main;
        env.modified = c.modified;
        timers.arm();
        at(now + 3 * kMinute); // the interval ends: polling starts
        EXPECT_EQ(env.saves, 0);
        doc().saveInProgress = c.busy;
        at(now + 5000);
        EXPECT_EQ(env.saves, c.saves);
        // A job that ran (or found nothing to save) starts the next interval; a job that
        // waits keeps polling.
        const bool ran = !c.tool && c.main && !c.busy;
        EXPECT_EQ(timers.saveTimer.enabled, ran);
        EXPECT_EQ(timers.saveTimerExecute.enabled, !ran);
        doc().saveInProgress = false;
    }
    EXPECT_TRUE(env.busyDuringJob); // saveInProgress is set while the job runs
}

TEST_F(Autosave, WaitsForTheToolToEndThenStartsTheNextInterval)
{
    timers.arm();
    at(3 * kMinute);
    env.tool = true;
    for (qint64 t = 3 * kMinute + 5000; t <= 3 * kMinute + 20000; t += 5000)
        at(t);
    EXPECT_EQ(env.saves, 0);
    EXPECT_EQ(timers.saveCounter, 4); // it polled every 5 s
    env.tool = false;
    at(3 * kMinute + 25000);
    EXPECT_EQ(env.saves, 1);
    EXPECT_FALSE(doc().saveInProgress);
    at(6 * kMinute + 24999);
    EXPECT_EQ(timers.saveTimerExecute.enabled, false);
    at(6 * kMinute + 25000);
    at(6 * kMinute + 30000);
    EXPECT_EQ(env.saves, 2); // the next interval counts from the save
}

TEST_F(Autosave, ArchivesByItsOwnIntervalWithoutAutosave)
{
    env.saveEvery = 0;
    env.archiveEvery = 10;
    timers.arm();
    EXPECT_FALSE(timers.saveTimer.enabled);
    for (int minute = 10; minute <= 30; minute += 10) {
        at(now + 10 * kMinute);
        at(now + 5000);
    }
    EXPECT_EQ(env.archives, 3);
    EXPECT_EQ(env.saves, 0);
}

TEST_F(Autosave, ClosingEndsBothCycles)
{
    env.archiveEvery = 10;
    timers.arm();
    timers.stopArchiveTimer(); // the document is closed ...
    env.open = false;
    at(3 * kMinute); // ... the autosave interval runs on
    at(3 * kMinute + 5000); // and its tick finds no project
    EXPECT_EQ(env.saves, 0);
    for (const CycleTimer* t :
        { &timers.arkiveraTimer, &timers.arkiveraTimerExecute, &timers.saveTimer, &timers.saveTimerExecute })
        EXPECT_FALSE(t->enabled);
    timers.arm(); // no project: both stay off
    EXPECT_FALSE(timers.saveTimer.enabled || timers.arkiveraTimer.enabled);
}

TEST_F(Autosave, AFailingArchiveStopsOnlyTheArchiveCycle)
{
    env.archiveEvery = 1;
    env.saveEvery = 1;
    env.archiveThrows = true;
    timers.arm();
    at(kMinute);
    at(kMinute + 5000);
    EXPECT_FALSE(doc().saveInProgress);
    EXPECT_FALSE(timers.arkiveraTimer.enabled || timers.arkiveraTimerExecute.enabled);
    EXPECT_EQ(env.saves, 1);
    at(2 * kMinute + 5000);
    at(2 * kMinute + 10000);
    EXPECT_EQ(env.saves, 2);
    EXPECT_EQ(env.archives, 0);
}

// A job that fails interrupts no one: no window, the autosave cycle goes on, and the log gets
// one line that names the job and why it failed.
TEST_F(Autosave, AFailingJobLeavesALineInTheLog)
{
    struct Case {
        const char* name;
        bool saveThrows, archiveThrows;
        QStringList logged;
    };
    const Case cases[] = {
        { "autosave", true, false, { "The autosave failed: disk full" } },
        { "automatic archive", false, true, { "The automatic archive failed: disk full" } },
        { "both jobs succeed", false, false, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 start = now;
        env.archiveEvery = 1;
        env.saveEvery = 1;
        env.saveThrows = c.saveThrows;
        env.archiveThrows = c.archiveThrows;
        timers.arm();
        LoggedWarnings log;
        at(start + kMinute);
        at(start + kMinute + 5000);
        EXPECT_EQ(log.lines(), c.logged);
        EXPECT_FALSE(doc().saveInProgress);
        // The next autosave interval is counted all the same.
        EXPECT_TRUE(timers.saveTimer.enabled);
    }
}

TEST(ProgramAutosave, SavesTheModifiedProjectIntoItsFileWhileTheMainWindowIsActive)
{
    struct Case {
        const char* name;
        bool mainActive;
        bool saved;
    };
    const Case cases[] = {
        { "main window active", true, true },
        { "another window active", false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectSessionFixture f;
        RecordingSessionServices services;
        services.mainActive = c.mainActive;
        editorState().toolMode = 0;
        const QString name = QString::fromLatin1(c.name).remove(QLatin1Char(' '));
        const QString folder = f.createProject(name);
        ASSERT_FALSE(folder.isEmpty());
        ASSERT_TRUE(open_projekt(folder, name, false));
        doc().projectSetting.save_option_minutes = 2;
        pageSummary page = get_pageSummary(1);
        page.beskrivning1[0] = QStringLiteral("Autosaved");
        put_pageSummary(1, page, true);
        ASSERT_TRUE(doc().modified);
        const QString file = folder + name + QStringLiteral(".qlp");
        const QByteArray before = readFile(file);

        qint64 now = 0;
        SaveTimers timers([&now] { return now; }, programAutosaveEnvironment());
        timers.arm();
        now = 2 * kMinute; // the interval ends: polling starts
        timers.advance();
        now += kSaveTimerExecuteInterval;
        timers.advance();
        EXPECT_EQ(readFile(file) != before, c.saved);
        EXPECT_EQ(doc().modified, !c.saved);

        // What the file holds once opened again.
        close_document();
        ASSERT_TRUE(open_projekt(folder, name, false));
        EXPECT_EQ(get_pageSummary(1).beskrivning1[0], c.saved ? QStringLiteral("Autosaved") : QString());
    }
}
