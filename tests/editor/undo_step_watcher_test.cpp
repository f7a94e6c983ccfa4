// The undo write check that the editing layers' test programs install through the undo step
// watcher: a step whose edit changes a row that none of its entries records fails the test that
// made it, naming the family, row and field; a step that records the row, or that creates the
// row, passes, and a discarded step must have changed nothing.
#include "editor/object_serialisers.h"
#include "editor/undo_steps.h"
#include "model/program_settings.h"
#include "model/record_access.h"
#include "model/record_families_objects.h"
#include "model/undo_list.h"
#include "support/copy_tables_fixture.h"

#include <gtest/gtest-spi.h>

namespace
{

constexpr qint32 kPage = 3;
// The line every case edits: store row 1 of pageGrafik.
constexpr int kLine = 1;

class UndoStepWatcherTest : public CopyTablesFixture
{
protected:
    void SetUp() override
    {
        CopyTablesFixture::SetUp();
        doc().pageSetting.ref_nuSida = kPage;
        doc().pageSetting.undoFile = programSettings().undoFileName;
        reset_undoList();
        addRecord(pageGrafik {}, false);
        ASSERT_EQ(addRecord(pageGrafik { true, kPage, 2, 100000, 100000, 600000, 300000, 0, 0, 0, 0 }, false),
            kLine);
    }

    // How a step records the line it moves.
    enum class Recorded { BeforeAndAfter, AfterOnly, Nothing };

    // One step that moves the line 5 mm to the right, then is committed or discarded.
    static void moveLine(Recorded recorded, bool commit = true)
    {
        const QString& target = doc().pageSetting.undoFile;
        doc().pageSetting.loggNr = begin_undoStep();
        if (recorded == Recorded::BeforeAndAfter)
            copy_pageGrafik(target, kLine, 0, 0, undoTyp_changed);
        pageGrafik line = getRecord<pageGrafik>(kLine);
        line.x1 += 50000;
        line.x2 += 50000;
        putRecord(kLine, line);
        if (recorded != Recorded::Nothing)
            copy_pageGrafik(target, kLine, 0, 0, undoTyp_changed + kUndoAfterChange);
        if (commit)
            commit_undoStep();
        else
            discard_undoStep();
    }

    // One step that draws a new line beside the first.
    static void drawLine()
    {
        doc().pageSetting.loggNr = begin_undoStep();
        const int row = addRecord(pageGrafik { true, kPage, 2, 700000, 100000, 900000, 300000, 0, 0, 0, 0 });
        copy_pageGrafik(doc().pageSetting.undoFile, row, 0, 0, undoTyp_created);
        commit_undoStep();
    }
};

} // namespace

TEST_F(UndoStepWatcherTest, AStepThatRecordsOrCreatesWhatItChangesPasses)
{
    moveLine(Recorded::BeforeAndAfter);
    drawLine();
    EXPECT_EQ(getRecord<pageGrafik>(kLine).x1, 150000);
}

// A change without the row's before-image in its step fails the test that made it: no entry at
// all, or only the entry after the change; and a discarded step must have changed nothing.
TEST_F(UndoStepWatcherTest, AChangedRowWithoutItsBeforeImageInTheStepFailsTheTest)
{
    struct Case {
        const char* name;
        Recorded recorded;
        bool commit;
        std::string reported;
    };
    const std::string moved = "pageGrafik row 1 field x1[0/-1] changed from \"100000\" to \"150000\"";
    const Case cases[] = {
        { "nothing recorded", Recorded::Nothing, true, moved },
        { "after only", Recorded::AfterOnly, true, moved },
        { "discarded", Recorded::BeforeAndAfter, false, "(refused or discarded): " + moved },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pageGrafik line = getRecord<pageGrafik>(kLine);
        line.x1 = 100000;
        putRecord(kLine, line);
        EXPECT_NONFATAL_FAILURE(moveLine(c.recorded, c.commit), c.reported);
    }
}
