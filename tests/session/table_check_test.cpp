// The table check at open: header rows, list page files and the clean-up of entries whose
// owner was erased.
#include "model/column_store.h"
#include "model/e_global.h"
#include "model/error_service.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "session/table_check.h"
#include "support/project_session_fixture.h"

#include <QFile>
#include <gtest/gtest.h>

namespace
{

// Builds file content from 32-bit values, lowest byte first whatever the host's byte order, so 9
// becomes 09 00 00 00. Four values give a 16-byte header.
QByteArray ints(std::initializer_list<qint32> values)
{
    QByteArray bytes;
    for (qint32 v : values) {
        // The cast to quint32 makes the shift a plain move of bits for negative values too: -1
        // gives four FF bytes.
        for (int i = 0; i < 4; ++i)
            bytes.append(char((quint32(v) >> (8 * i)) & 0xFF)); // little endian
    }
    return bytes;
}

// True only when the file opened and took every byte. WriteOnly truncates, so a second call on the
// same path replaces the earlier content, and the file is closed on return, before a check reads
// it.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Empties the store, then puts in default settings and header rows that carry the same project id.
// The header rows take row 0, so the first record a test adds becomes row 1. Settings made before
// this call are lost.
void freshStore(qint32 projID)
{
    clear_project_lists();
    doc().projectSetting = projectSetting_Memory();
    doc().projectSetting.projID = projID;
    add_project_header_rows(projID);
}

// Three outcomes: a wrong id in the dimension header is corrected, a wrong id in instSummary fails
// with 44, and missing header rows fail with 45.
TEST(TableCheck, HeaderRowsOfANewProjectPassAndAForeignOneFails)
{
    ProjectSessionFixture f;
    freshStore(kSessionProjID);
    EXPECT_TRUE(check_project_tables(QStringLiteral("/p/A.qlp"), false));
    EXPECT_TRUE(f.shown.errors.isEmpty());

    // A dimension header never made active takes the project id silently.
    doc().store.table(StoreFamily::pageMattsattningTyp).ints(1)[0] = 7;
    EXPECT_TRUE(check_project_tables(QStringLiteral("/p/A.qlp"), false));
    // The check writes to the store: the 7 put into row 0 has become the project id.
    EXPECT_EQ(get_pageMattsattningTyp(0).typ, kSessionProjID);

    // The id is held as text in this table. A foreign value here is not corrected.
    doc().store.table(StoreFamily::instSummary).texts(1).set(0, QStringLiteral("7"));
    EXPECT_FALSE(check_project_tables(QStringLiteral("/p/A.qlp"), false));
    EXPECT_EQ(f.shown.errors, QList<int> { 44 });
    EXPECT_EQ(errorMsg().text1, QStringLiteral("/p/A.qlp00"));

    // Drops the recorded 44, so that the list below holds the errors of the next call alone.
    f.shown = {};
    clear_project_lists();
    EXPECT_FALSE(check_project_tables(QStringLiteral("/p/A.qlp"), false));
    EXPECT_EQ(f.shown.errors, QList<int> { 45 });
}

// Runs the header check on one file, rewritten for each case, first silently and then with
// reporting.
TEST(TableCheck, ListPageFileHeader)
{
    ProjectSessionFixture f;
    // The second value of each header is compared with this id, so it must be set before the first
    // check.
    doc().projectSetting.projID = kSessionProjID;
    const QString path = f.root() + QStringLiteral("/P5.qlp21");
    struct Case {
        const char* name;
        QByteArray bytes;
        bool sound;
        int reported; // error with report on; 0 = none
    };
    // The values are signature, project id, one that is 9 or 0 here, and row count. 82673347
    // passes and 82673345 does not. The three-value file passes although its first value is no
    // known signature.
    const Case cases[] = {
        { "sound", ints({ 82673347, kSessionProjID, 9, 0 }), true, 0 },
        { "twelve bytes of anything", ints({ 1, 2, 3 }), true, 0 },
        { "unknown signature", ints({ 82673345, kSessionProjID, 0, 0 }), false, 44 },
        { "other project", ints({ 82673348, kSessionProjID + 1, 0, 0 }), false, 44 },
        { "negative row count", ints({ 82673346, kSessionProjID, 0, -1 }), false, 44 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writeFile(path, c.bytes));
        f.shown = {};
        // With report off the verdict is the same but no message is shown.
        EXPECT_EQ(check_list_page_file(path, false), c.sound);
        EXPECT_TRUE(f.shown.errors.isEmpty());
        EXPECT_EQ(check_list_page_file(path, true), c.sound);
        EXPECT_EQ(f.shown.errors, c.reported ? QList<int> { c.reported } : QList<int> {});
    }
    // A missing file is told apart from a bad one: 45 instead of 44.
    QFile::remove(path);
    f.shown = {};
    EXPECT_FALSE(check_list_page_file(path, true));
    EXPECT_EQ(f.shown.errors, QList<int> { 45 });
}

// Follows one missing list file through the answers erase and keep, and through the call that
// skips files.
TEST(TableCheck, MissingListFileIsErasedOnRequestWithItsConnectionLogic)
{
    ProjectSessionFixture f;
    const QString folder = f.createProject(QStringLiteral("E"));
    ASSERT_FALSE(folder.isEmpty());
    freshStore(kSessionProjID);
    // Must come after freshStore, which replaces projectSetting. The folder ends in a slash, as
    // the paths below are built by plain appending.
    doc().projectSetting.nuBibliotek = folder;
    pageSummary list;
    list.aktiv = true;
    list.typ = 11;
    const int row = add_pageSummary(list); // its file Data/P1.qlp21 is not there
    ASSERT_EQ(row, 1);
    // Removed in case creating the project left one, so that the file is surely missing.
    QFile::remove(folder + QStringLiteral("Data/P1.qlp21"));

    // A connection of kind 40 on that page owns three logic rows of group 99999; the row in
    // between with another group stays.
    pageConnection connection;
    connection.aktiv = true;
    connection.typ = 40;
    connection.page_Ref = row;
    // Logic rows are added from row 1 on, after the header row, so the run starts at the first one
    // added below.
    connection.logicStart = 1;
    const int c = add_pageConnection(connection);
    // These become rows 1, 2 and 3. The clean-up has to pass over row 2 with group 5 and still
    // reach row 3.
    for (qint32 group : { 99999, 5, 99999 }) {
        pageLogic logic;
        logic.aktiv = true;
        logic.symbol_Ref = c;
        logic.group = group;
        add_pageLogic(logic);
    }
    // A symbol text of a symbol that no longer exists.
    pageText orphan;
    orphan.aktiv = true;
    orphan.typ = 146;
    orphan.symbol_Ref = 9;
    const int t = add_pageText(orphan);

    f.questionAnswer = 2; // erase the page
    // One call does it all: it asks, erases the page, then its connection by page_Ref, the logic
    // by logicStart, and the orphan text. With the page gone the check passes.
    EXPECT_TRUE(check_project_tables(folder + QStringLiteral("E.qlp"), false));
    EXPECT_EQ(f.shown.questions, QList<int> { 41 });
    EXPECT_FALSE(get_pageSummary(row).aktiv);
    EXPECT_FALSE(get_pageConnection(c).aktiv);
    EXPECT_FALSE(get_pageLogic(1).aktiv);
    EXPECT_TRUE(get_pageLogic(2).aktiv);
    EXPECT_FALSE(get_pageLogic(3).aktiv);
    EXPECT_FALSE(get_pageText(t).aktiv);

    // Kept broken: asked again, then reported, and the check fails.
    pageSummary again = list;
    // The local struct still has aktiv set, although the stored row it was first added as is now
    // erased.
    const int second = add_pageSummary(again);
    QFile::remove(folder + QStringLiteral("Data/P%1.qlp21").arg(second));
    f.shown = {};
    f.questionAnswer = 3;
    EXPECT_FALSE(check_project_tables(folder + QStringLiteral("E.qlp"), false));
    // A single question: the first page, erased above, is not asked about again.
    EXPECT_EQ(f.shown.questions, QList<int> { 41 });
    EXPECT_EQ(f.shown.errors, QList<int> { 45 });
    EXPECT_EQ(errorMsg().text1, folder + QStringLiteral("Data/P%1.qlp21").arg(second));
    // A project of major version 1 regenerates every list: no file is looked at.
    f.shown = {};
    // The file of the second page is still missing, yet the check passes.
    EXPECT_TRUE(check_project_tables(folder + QStringLiteral("E.qlp"), true));
    EXPECT_TRUE(f.shown.questions.isEmpty());
}

// A page of typ 12 with list_infoMisc 1 keeps its plain file, while the A and B files beside it
// are deleted.
TEST(TableCheck, LeftoverFilesOfATwoFormListAreDeleted)
{
    ProjectSessionFixture f;
    const QString folder = f.createProject(QStringLiteral("T"));
    freshStore(kSessionProjID);
    doc().projectSetting.nuBibliotek = folder;
    pageSummary list;
    list.aktiv = true;
    list.typ = 12;
    list.list_infoMisc = 1;
    const int row = add_pageSummary(list);
    const QString base = folder + QStringLiteral("Data/P%1").arg(row);
    // A sound header with no rows for all three files, so their content cannot be what decides
    // which ones go.
    const QByteArray header = ints({ 82673346, kSessionProjID, 0, 0 });
    for (const char* suffix : { ".qlp21", "A.qlp21", "B.qlp21" })
        ASSERT_TRUE(writeFile(base + QLatin1String(suffix), header));
    EXPECT_TRUE(check_project_tables(folder + QStringLiteral("T.qlp"), false));
    EXPECT_TRUE(QFile::exists(base + QStringLiteral(".qlp21")));
    EXPECT_FALSE(QFile::exists(base + QStringLiteral("A.qlp21")));
    EXPECT_FALSE(QFile::exists(base + QStringLiteral("B.qlp21")));
}

} // namespace

// Calls the clean-up directly on a store filled by hand, without opening a project.
TEST(TableCheck, LogicOfASymbolOrCrossReferenceThatIsGoneIsCleared)
{
    freshStore(kSessionProjID);
    // Row 1 of each owner table is there; row 9 is not. The symbol of row 1 is a terminal
    // (142), that of row 2 is not.
    crossRefSymbol reference;
    reference.aktiv = true;
    // The row numbers are asserted because the cases below refer to them as literals.
    ASSERT_EQ(add_crossRefSymbol(reference), 1);
    pageSymbol_Memory terminal;
    terminal.aktiv = true;
    terminal.typ = 142;
    ASSERT_EQ(add_pageSymbol_Memory(terminal), 1);
    pageSymbol_Memory other;
    other.aktiv = true;
    other.typ = 100;
    ASSERT_EQ(add_pageSymbol_Memory(other), 2);

    struct Case {
        const char* name;
        qint32 group, typ, symbol_Ref;
        bool cleared;
    };
    // Group and typ together choose the owner table: 99998 with 121 looks for a crossRefSymbol,
    // group 5 with 120, 112 or 146 for a symbol. Kind 124 also needs that symbol to be of typ 142,
    // so symbol 1 keeps its row and symbol 2 does not. The other pairs stay even when row 9 is
    // missing.
    const Case cases[] = {
        { "cross reference gone", 99998, 121, 9, true },
        { "cross reference there", 99998, 121, 1, false },
        { "cross reference group of a symbol kind", 99998, 112, 9, false },
        { "terminal logic of a symbol gone", 5, 120, 9, true },
        { "kind 112 of a symbol gone", 5, 112, 9, true },
        { "kind 146 of a symbol there", 5, 146, 1, false },
        { "kind 124 of a terminal", 5, 124, 1, false },
        { "kind 124 of a symbol that is no terminal", 5, 124, 2, true },
        { "chain end of a symbol gone", 99995, 121, 9, false },
        { "other kind of a symbol gone", 5, 130, 9, false },
    };
    std::vector<int> rows;
    for (const Case& c : cases) {
        pageLogic logic;
        logic.aktiv = true;
        logic.group = c.group;
        logic.typ = c.typ;
        logic.symbol_Ref = c.symbol_Ref;
        rows.push_back(add_pageLogic(logic));
    }
    // One call handles the rows of all cases together, so a row that is cleared must not take its
    // neighbours along.
    remove_entries_of_erased_pages();
    // Rows were recorded in the order of the cases, so index i names the same case in both.
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(get_pageLogic(rows[i]).aktiv, !cases[i].cleared);
    }
}
