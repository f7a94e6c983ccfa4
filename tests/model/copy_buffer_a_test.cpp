// The copy-record tables: records written in place or appended and read back by index, the
// copy-target test, the clearing of targets, the library object in buffer A and the per-page
// undo files.
#include "model/copy_buffer_a.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "model/symbib_state.h"
#include "support/copy_tables_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Tests the three in-memory tables of copy records, buffer A, buffer B and the undo list, which
// share one protocol for get and put. Around them it tests how a target name picks a table, how
// clearing depends on the current target, what the first record of buffer A reports, and how
// per-page undo files are deleted. The tables, the current target, the library path and the
// project settings are global, so tests reset or set what they depend on before they check it.
class CopyRecordTablesTest : public CopyTablesFixture
{
protected:
    void TearDown() override
    {
        // A library path left set would put later tests in library mode, where buffer A reports
        // other record types.
        openSymbibPath.clear();
        CopyTablesFixture::TearDown();
    }
};
;

copyRecord_Memory recordOfTyp(qint32 typ, qint32 x1 = 0)
{
    // Sets just the type and x1, the two values that get_copyBufferA_libObject is tested on.
    copyRecord_Memory r;
    r.typ = typ;
    r.x1 = x1;
    return r;
}

} // namespace

TEST(CopyBufferA, RecordsAreWrittenAppendedAndReadByIndex)
{
    // This test runs without the fixture, so it empties the current target itself, here and again
    // at the end.
    ASSERT_TRUE(clear_copyTarget());
    copyRecord_Memory r;
    r.typ = 192;
    // Index -1 appends; any other index has to name an existing record. With one record stored,
    // index 1 therefore fails instead of adding a second.
    EXPECT_TRUE(put_copyRecord_A(-1, r));
    r.typ = 193;
    EXPECT_FALSE(put_copyRecord_A(1, r)) << "one past the end adds nothing";
    EXPECT_TRUE(put_copyRecord_A(-1, r));
    EXPECT_FALSE(put_copyRecord_A(5, r));
    EXPECT_FALSE(put_copyRecord_A(-2, r));
    r.typ = 190;
    // Overwrites in place: record 1 keeps its 193 and the count stays at two.
    EXPECT_TRUE(put_copyRecord_A(0, r));
    copyRecord_Memory back;
    ASSERT_TRUE(get_copyRecord_A(0, back));
    EXPECT_EQ(back.typ, 190);
    ASSERT_TRUE(get_copyRecord_A(1, back));
    EXPECT_EQ(back.typ, 193);
    EXPECT_FALSE(get_copyRecord_A(2, back));
    EXPECT_FALSE(get_copyRecord_A(-1, back));
    clear_copyTarget();
    EXPECT_FALSE(get_copyRecord_A(0, back));
}

// The three tables behave alike and apart: a write to one is seen by none of the others, every
// field (aktiv both ways) comes back, and a failed get leaves the output record as it was.
TEST_F(CopyRecordTablesTest, EachTableKeepsItsOwnRecordsFieldByField)
{
    using Get = bool (*)(int, copyRecord_Memory&);
    using Put = bool (*)(int, const copyRecord_Memory&);
    struct Case {
        const char* name;
        Get get;
        Put put;
        // A pointer to member selects the table in the shared struct, so one loop body can test
        // all three.
        std::vector<copyRecord_Memory> CopyRecordTables::*table;
    };
    const Case cases[] = {
        { "buffer A", get_copyRecord_A, put_copyRecord_A, &CopyRecordTables::bufferA },
        { "buffer B", get_copyRecord_B, put_copyRecord_B, &CopyRecordTables::bufferB },
        { "undo list", get_undoRecord, put_undoRecord, &CopyRecordTables::undoList },
    };
    // The numbers all differ, so a value that lands in the wrong field shows up in the checks
    // below; the last one, 16, comes back as symbolUndoID.
    const copyRecord_Memory full { 1, -2, 3, -4, 5, 6, 7, 8, 9, QStringLiteral("t"), 10, 11, 12, true, 13, 14,
        15, 16 };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        copyRecordTables() = {};
        copyRecord_Memory inactive = full;
        inactive.aktiv = false;
        ASSERT_TRUE(c.put(-1, full));
        ASSERT_TRUE(c.put(-1, inactive));
        EXPECT_EQ(((copyRecordTables()).*(c.table)).size(), 2u);
        // The tested table already holds 2, so a total of 2 over all three means that nothing
        // reached the others.
        size_t others = copyRecordTables().bufferA.size() + copyRecordTables().bufferB.size()
            + copyRecordTables().undoList.size();
        EXPECT_EQ(others, 2u);
        copyRecord_Memory back;
        ASSERT_TRUE(c.get(0, back));
        EXPECT_EQ(back.typ, 1);
        EXPECT_EQ(back.x1, -2);
        EXPECT_EQ(back.text, QStringLiteral("t"));
        EXPECT_TRUE(back.aktiv);
        EXPECT_EQ(back.symbolUndoID, 16);
        ASSERT_TRUE(c.get(1, back));
        EXPECT_FALSE(back.aktiv);
        back.typ = 99;
        EXPECT_FALSE(c.get(2, back));
        EXPECT_EQ(back.typ, 99);
        EXPECT_FALSE(c.put(3, full));
    }
}

TEST_F(CopyRecordTablesTest, TargetNamesChooseTheDestinationBufferNamesFirst)
{
    const QString a = programSettings().copyBufferAFileName;
    const QString b = programSettings().duplicateFileName;
    const QString macro = QStringLiteral("/work/m.qlm");
    const QString undo = programSettings().undoFileName;
    EXPECT_EQ(currentCopyTarget(), a);
    struct Case {
        QString current;
        QString target;
        CopyDestination expected;
    };
    // The two buffer names match first, whatever the current target is. After them, a target equal
    // to the current one is a file, and the remaining names go to the undo list, as "/work/M.qlm"
    // does while buffer A is current.
    const Case cases[] = {
        { a, a, CopyDestination::BufferA },
        { b, a, CopyDestination::BufferA },
        { a, b, CopyDestination::BufferB },
        { macro, macro, CopyDestination::File },
        { macro, undo, CopyDestination::UndoList },
        { a, QStringLiteral("/work/M.qlm"), CopyDestination::UndoList },
        { b, undo, CopyDestination::UndoList },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.current + QStringLiteral(" <- ") + c.target));
        set_currentCopyTarget(c.current);
        EXPECT_EQ(copyDestinationOf(c.target), c.expected);
    }
}

TEST_F(CopyRecordTablesTest, ClearingEmptiesTheNamedBufferOrRestartsTheUndoList)
{
    // The undo list gets two records so that a restart, which leaves one header, differs both from
    // an untouched list and from an emptied one.
    const auto fill = [] {
        copyRecordTables() = {};
        put_copyRecord_A(-1, recordOfTyp(1));
        put_copyRecord_B(-1, recordOfTyp(2));
        put_undoRecord(-1, recordOfTyp(3));
        put_undoRecord(-1, recordOfTyp(4));
    };
    struct Case {
        const char* name;
        QString target;
        bool buffers;
        size_t a, b, undo;
    };
    // The last row passes false for the buffers: the current target is then ignored, buffer A
    // keeps its record although it is named, and the undo list drops from 2 to 1.
    const Case cases[] = {
        { "buffer A", programSettings().copyBufferAFileName, true, 0, 1, 2 },
        { "buffer B", programSettings().duplicateFileName, true, 1, 0, 2 },
        { "file target", QStringLiteral("/work/m.qlm"), true, 1, 1, 2 },
        { "undo list", programSettings().copyBufferAFileName, false, 1, 1, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fill();
        set_currentCopyTarget(c.target);
        EXPECT_TRUE(clear_copyTarget(c.buffers));
        EXPECT_EQ(copyRecordTables().bufferA.size(), c.a);
        EXPECT_EQ(copyRecordTables().bufferB.size(), c.b);
        EXPECT_EQ(copyRecordTables().undoList.size(), c.undo);
    }

    // The fresh header carries the project id only with per-page undo on; all else is empty.
    doc().projectSetting.projID = 4711;
    for (bool perPage : { false, true }) {
        doc().projectSetting.undoRedoPerSida = perPage;
        fill();
        clear_copyTarget(false);
        copyRecord_Memory header;
        // Set to true beforehand, so that the false expected below can only come from the stored
        // header.
        header.aktiv = true;
        ASSERT_TRUE(get_undoRecord(0, header));
        copyRecord_Memory expected;
        expected.typ = perPage ? 4711 : 0;
        EXPECT_EQ(header.typ, expected.typ);
        EXPECT_FALSE(header.aktiv);
        EXPECT_EQ(header.x1, 0);
        EXPECT_TRUE(header.text.isEmpty());
    }
}

TEST_F(CopyRecordTablesTest, BufferAReportsPagesAndLibraryObjectsByItsFirstRecord)
{
    struct Case {
        qint32 typ;
        bool libraryMode;
        qint32 expectedTyp;
        qint32 expectedId;
    };
    // Types 179 and 200 give x1 as the id, here 3; the others reported give 0. Type 200 counts
    // only while a library is open, and without one both results are 0, while 178, 179 and 189 are
    // reported without a library.
    const Case cases[] = {
        { 179, false, 179, 3 },
        { 178, false, 178, 0 },
        { 189, false, 189, 0 },
        { 199, true, 199, 0 },
        { 200, true, 200, 3 },
        { 200, false, 0, 0 },
        { 210, true, 210, 0 },
        { 216, false, 0, 0 },
        { 6, true, 0, 0 },
    };
    // Started at -1, so the zeros for an empty buffer must have been written by the call.
    qint32 typ = -1, id = -1;
    get_copyBufferA_libObject(typ, id);
    EXPECT_EQ(typ, 0);
    EXPECT_EQ(id, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typ);
        copyRecordTables() = {};
        put_copyRecord_A(-1, recordOfTyp(c.typ, 3));
        openSymbibPath = c.libraryMode ? QStringLiteral("/lib/a.qld") : QString();
        get_copyBufferA_libObject(typ, id);
        EXPECT_EQ(typ, c.expectedTyp);
        EXPECT_EQ(id, c.expectedId);
    }
}

TEST_F(CopyRecordTablesTest, PerPageUndoFilesOfActiveDrawingPagesAreDeleted)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // An undo file is named by this prefix, the row of its page and the extension, so row 1 owns
    // P1.qlp20.
    doc().pageFilePrefix = dir.path() + QStringLiteral("/P");
    doc().projectSetting.undoRedoPerSida = true;
    // Rows 0 to 3: a header, an active circuit page, an inactive one and an active list page.
    const struct {
        bool aktiv;
        qint32 typ;
        bool deleted;
    } rows[] = { { false, 0, false }, { true, 1, true }, { false, 2, false }, { true, 10, false } };
    for (const auto& row : rows) {
        pageSummary page;
        page.aktiv = row.aktiv;
        page.typ = row.typ;
        add_pageSummary(page);
    }
    for (int i = 0; i < 4; ++i) {
        // Each row gets a file, also those whose file must be kept. It closes when the QFile goes
        // out of scope, because Windows may refuse to delete an open file.
        QFile file(doc().pageFilePrefix + QString::number(i) + QStringLiteral(".qlp20"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Just row 1 is both active and a drawing page: row 2 is inactive, and row 3 is active but a
    // list page.
    EXPECT_TRUE(delete_page_undoFiles());
    // The call also turns per-page undo off, which is why the flag was switched on above.
    EXPECT_FALSE(doc().projectSetting.undoRedoPerSida);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(QFile::exists(doc().pageFilePrefix + QString::number(i) + QStringLiteral(".qlp20")),
            !rows[i].deleted);
    }
}
