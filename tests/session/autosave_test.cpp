// The autosave and automatic-archive cycles, driven by a clock the test moves.
#include "model/project_document.h"
#include "session/autosave.h"
#include "session/project_session.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace
{

constexpr qint64 kMinute = 60000;

class Autosave : public ::testing::Test
{
protected:
    AutosaveEnvironment makeEnvironment()
    {
        AutosaveEnvironment env;
        env.toolActive = [this] { return toolActive; };
        env.mainWindowActive = [this] { return mainActive; };
        env.projectOpen = [this] { return projectOpen; };
        env.saveEnabled = [this] { return modified; };
        env.archiveMinutes = [this] { return archiveMinutes; };
        env.saveMinutes = [this] { return saveMinutes; };
        env.autoSave = [this] {
            busyDuringJob = busyDuringJob && doc().saveInProgress;
            ++saves;
        };
        env.autoArchive = [this] {
            busyDuringJob = busyDuringJob && doc().saveInProgress;
            if (archiveThrows)
                throw std::runtime_error("disk full");
            ++archives;
        };
        return env;
    }
    void SetUp() override { doc().saveInProgress = false; }
    void TearDown() override { doc().saveInProgress = false; }

    // Moves the clock to `at` and lets the due timers run.
    void at(qint64 ms)
    {
        now = ms;
        timers.advance();
    }

    qint64 now = 0;
    bool toolActive = false, mainActive = true, projectOpen = true, modified = true;
    bool archiveThrows = false, busyDuringJob = true;
    qint32 archiveMinutes = 0, saveMinutes = 3;
    int saves = 0, archives = 0;
    SaveTimers timers { [this] { return now; }, makeEnvironment() };
};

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
        saves = 0;
        toolActive = c.tool;
        mainActive = c.main;
        modified = c.modified;
        timers.arm();
        at(now + 3 * kMinute); // the interval ends: polling starts
        EXPECT_EQ(saves, 0);
        doc().saveInProgress = c.busy;
        at(now + 5000);
        EXPECT_EQ(saves, c.saves);
        // A job that ran (or found nothing to save) starts the next interval; a job that
        // waits keeps polling.
        const bool ran = !c.tool && c.main && !c.busy;
        EXPECT_EQ(timers.saveTimer.enabled, ran);
        EXPECT_EQ(timers.saveTimerExecute.enabled, !ran);
        doc().saveInProgress = false;
    }
    EXPECT_TRUE(busyDuringJob); // saveInProgress is set while the job runs
}

TEST_F(Autosave, WaitsForTheToolToEndThenStartsTheNextInterval)
{
    timers.arm();
    at(3 * kMinute);
    toolActive = true;
    for (qint64 t = 3 * kMinute + 5000; t <= 3 * kMinute + 20000; t += 5000)
        at(t);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(timers.saveCounter, 4); // it polled every 5 s
    toolActive = false;
    at(3 * kMinute + 25000);
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(doc().saveInProgress);
    at(6 * kMinute + 24999);
    EXPECT_EQ(timers.saveTimerExecute.enabled, false);
    at(6 * kMinute + 25000);
    at(6 * kMinute + 30000);
    EXPECT_EQ(saves, 2); // the next interval counts from the save
}

TEST_F(Autosave, ArchivesByItsOwnIntervalWithoutAutosave)
{
    saveMinutes = 0;
    archiveMinutes = 10;
    timers.arm();
    EXPECT_FALSE(timers.saveTimer.enabled);
    for (int minute = 10; minute <= 30; minute += 10) {
        at(now + 10 * kMinute);
        at(now + 5000);
    }
    EXPECT_EQ(archives, 3);
    EXPECT_EQ(saves, 0);
}

TEST_F(Autosave, ClosingEndsBothCycles)
{
    archiveMinutes = 10;
    timers.arm();
    timers.stopArchiveTimer(); // the document is closed ...
    projectOpen = false;
    at(3 * kMinute); // ... the autosave interval runs on
    at(3 * kMinute + 5000); // and its tick finds no project
    EXPECT_EQ(saves, 0);
    for (const CycleTimer* t :
        { &timers.arkiveraTimer, &timers.arkiveraTimerExecute, &timers.saveTimer, &timers.saveTimerExecute })
        EXPECT_FALSE(t->enabled);
    timers.arm(); // no project: both stay off
    EXPECT_FALSE(timers.saveTimer.enabled || timers.arkiveraTimer.enabled);
}

TEST_F(Autosave, AFailingArchiveStopsOnlyTheArchiveCycle)
{
    archiveMinutes = 1;
    saveMinutes = 1;
    archiveThrows = true;
    timers.arm();
    at(kMinute);
    at(kMinute + 5000);
    EXPECT_FALSE(doc().saveInProgress);
    EXPECT_FALSE(timers.arkiveraTimer.enabled || timers.arkiveraTimerExecute.enabled);
    EXPECT_EQ(saves, 1);
    at(2 * kMinute + 5000);
    at(2 * kMinute + 10000);
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(archives, 0);
}
