// The progress service without the ui: command locking over nested jobs, the delayed show,
// and the bars stepped while no window is installed.
#include "model/progress_service.h"
#include "platform/huge_pages.h"
#include "support/counting_command_lock.h"
#include "support/resident_memory.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace
{

class ProgressServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousLock = installCommandLock(&m_lock);
        p().setClock([this] { return m_now; });
    }
    void TearDown() override
    {
        while (p().utskriftTyp != 0 || p().disable_done)
            p().taBortForm();
        p().setClock(nullptr);
        installCommandLock(m_previousLock);
    }
    static TutskriftProgress& p() { return utskriftProgress(); }
    CountingCommandLock m_lock;
    CommandLock* m_previousLock = nullptr;
    qint64 m_now = 1000;
};

TEST_F(ProgressServiceTest, NestedJobsGiveTheCommandsBackWhenTheOutermostEnds)
{
    p().utskriftTyp = 21;
    p().visaForm();
    p().utskriftTyp = 20;
    p().visaForm();
    p().utskriftTyp = 20;
    p().visaFormDirekt(); // the same job shown at once is not another job
    p().taBortForm();
    EXPECT_EQ(m_lock.enabled, 0);
    p().taBortForm();
    EXPECT_EQ(m_lock.disabled, 1);
    EXPECT_EQ(m_lock.enabled, 1);
}

// Jobs running one inside the other hold the commands until the outermost one ends, whatever
// their kinds, and a job shown again after a nested one ended is still the same job.
TEST_F(ProgressServiceTest, NestedJobsAreCountedNotGuessedFromTheirKind)
{
    enum Step { Show, ShowAtOnce, End };
    struct Action {
        Step step;
        qint32 kind; // set before a show; ignored by End
    };
    struct Case {
        const char* name;
        std::vector<Action> actions; // ends with the outermost job's end
    };
    const Case cases[] = {
        { "two nested jobs of one kind", { { Show, 20 }, { Show, 20 }, { End, 0 }, { End, 0 } } },
        { "outer job shown again with its kind after a nested one",
            { { Show, 21 }, { Show, 4 }, { End, 0 }, { Show, 21 }, { End, 0 } } },
        { "outer job shown again at once without setting its kind",
            { { Show, 21 }, { Show, 4 }, { End, 0 }, { ShowAtOnce, 0 }, { End, 0 } } },
        { "two nested jobs in turn, then the outer shown again",
            { { Show, 21 }, { Show, 4 }, { End, 0 }, { Show, 5 }, { End, 0 }, { Show, 21 }, { End, 0 } } },
        { "a job of the outer kind nested twice",
            { { Show, 17 }, { ShowAtOnce, 17 }, { Show, 17 }, { End, 0 }, { End, 0 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_lock = {};
        for (size_t i = 0; i < c.actions.size(); ++i) {
            const Action& a = c.actions[i];
            if (a.step == End) {
                p().taBortForm();
            } else {
                p().utskriftTyp = a.kind;
                a.step == Show ? p().visaForm() : p().visaFormDirekt();
            }
            const bool last = i + 1 == c.actions.size();
            EXPECT_EQ(m_lock.enabled, last ? 1 : 0) << "after step " << i;
            EXPECT_EQ(p().disable_done, !last) << "after step " << i;
        }
        EXPECT_EQ(m_lock.disabled, 1);
    }
}

TEST_F(ProgressServiceTest, WithoutAWindowShowsNothingButKeepsTheJob)
{
    ASSERT_FALSE(p().isInstalled());
    p().utskriftTyp = 21;
    p().visaForm();
    EXPECT_EQ(p().timerInterval(), 50);
    p().showProgressTimer();
    EXPECT_FALSE(p().isVisible());
    p().pausForm();
    p().reShowForm();
    EXPECT_FALSE(p().isVisible());

    p().setMaximum(ProgressBar::progress1, 2);
    p().progress1_stepIt(1);
    p().progress1_stepIt(2);
    EXPECT_EQ(p().value(ProgressBar::progress1), 3);
    EXPECT_EQ(p().maximum(ProgressBar::progress1), 3);
    p().prep1_new_stepIt(-40);
    EXPECT_EQ(p().value(ProgressBar::prep1), 40);
    p().avbrytClick();
    EXPECT_TRUE(p().isCancelled());
    p().taBortForm();
    EXPECT_EQ(p().utskriftTyp, 0);
    EXPECT_EQ(m_lock.enabled, 1);

    p().utskriftTyp = 4;
    p().visaFormDirekt();
    EXPECT_FALSE(p().isCancelled());
    EXPECT_EQ(p().value(ProgressBar::progress1), 0); // a job starts its bars at 0
}

// Runs a job of `jobMs` by the clock that fills 48 MiB of small blocks and frees them, ends it
// and lets the event loop run; returns how many MiB of resident memory that end gave back.
long givenBackAfterJob(qint64 jobMs)
{
    qint64 now = 0;
    TutskriftProgress& p = utskriftProgress();
    p.setClock([&now] { return now; });
    p.utskriftTyp = 11;
    p.visaForm();
    std::vector<char*> blocks;
    for (int i = 0; i < 768; ++i) {
        blocks.push_back(static_cast<char*>(std::malloc(64 * 1024)));
        std::memset(blocks.back(), 1, 64 * 1024);
    }
    for (char* block : blocks)
        std::free(block);
    now += jobMs;
    const double before = residentKilobytes();
    p.taBortForm();
    QCoreApplication::processEvents();
    p.setClock(nullptr);
    return long((before - residentKilobytes()) / 1024);
}

// In a heap set up as the program's start sets it, which keeps freed memory: a short job keeps
// what it freed for the next one, a long one gives it back at its end.
void longJobsGiveBackTheirMemory()
{
    reserveHugePageHeap(std::size_t(64) << 20);
    const long shortJob = givenBackAfterJob(100);
    const long longJob = givenBackAfterJob(2000);
    std::fprintf(stderr, "short %ld long %ld\n", shortJob, longJob);
    std::fprintf(stderr, "short kept %d long given back %d\n", shortJob < 8, longJob > 40);
    std::exit(0);
}

} // namespace

TEST(ProgressServiceMemory, ALongJobGivesTheMemoryItFreedBack)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(longJobsGiveBackTheirMemory(), ::testing::ExitedWithCode(0), "short kept 1 long given back 1");
}
