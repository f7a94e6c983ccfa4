// The engraving list: one row per plate of the placed symbols' engravings with its definition,
// the plates laid out in columns on the sheets, and the texts of its cells.
#include "editor/undo_engine.h"
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library_fixture.h"
#include "formats/list_page_file.h"
#include "lists/lista_engravings.h"
#include "lists/lista_generate.h"
#include "lists/lista_rows.h"
#include "lists/lista_tables.h"
#include "model/bib_id.h"
#include "model/check_log.h"
#include "model/column_store.h"
#include "model/lista_table.h"
#include "model/open_page.h"
#include "model/progress_service.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/undo_list.h"
#include "support/page_rows.h"
#include "support/quiet_annotation_service.h"
#include "support/quiet_progress_window.h"
#include "support/recorded_messages.h"
#include "support/shown_numbers.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <tuple>

namespace
{

// The project number is used twice in SetUp(), for the header rows and for projID, and the two
// must agree. kSlot is the library slot in which the tests create their definitions.
constexpr qint32 kProject = 1515;
constexpr int kSlot = 1;

// Gives each test a one-slot library in a temporary directory, an engraving list header of known
// measures, a circuit page for the symbols and a list page. A test adds definitions and
// engravings, runs generate_lista on the list page, then either reads the stored rows back with
// plates() or fills a sheet into doc().openPage and looks at its texts and graphics.
class ListaEngravingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        reset();
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("Data")));
        add_project_header_rows(kProject);
        // QTemporaryDir::path() ends without a separator, so the slash is added here to make the
        // library path a directory prefix.
        doc().projectSetting.nuBibliotek = m_dir.path() + QLatin1Char('/');
        doc().projectSetting.projID = kProject;
        makeLibrary(kSlot);
        // A sheet whose drawing area runs from (0, 0) to (100, 100) with gaps of 10.
        symbolBib_v200 h = newHeader(198, QStringLiteral("ENGRAVINGS"));
        h.info_symID = 15;
        // With these measures a plate of 30 leaves the next start at 30 + 10 = 40. The expected
        // positions in the layout tests all follow from the 100 and the 10, so a change here moves
        // them.
        h.info_groupAntal[10] = 100;
        h.info_groupAntal[11] = 100;
        h.info_groupAntal[16] = 10;
        h.info_groupAntal[17] = 10;
        // Entry 15 belongs to the list page made below with 15 as its last number, the same number
        // plates() passes when it reads the rows. The header can only be stored after
        // makeLibrary() has set up the slot.
        doc().projectSetting.pageHeaderFil[15] = bibID_make(kSlot, addObject(kSlot, h));
        m_circuit = addTestPage({ 0, 0, 0, 1, 1 });
        m_list = addTestPage({ 0, 0, 0, 9, 15 });
    }
    void TearDown() override { reset(); }
    // The document, the list tables and the library caches are global and outlive a fixture
    // object, so this runs both before and after a test. It is static because it touches no
    // member, and the page numbers in m_circuit and m_list are stale once it has run.
    static void reset()
    {
        symbib_reset_caches();
        symbib_reset_state();
        clear_project_lists();
        listaTables() = ListaTables {};
        doc().projectSetting = {};
        doc().pageSetting = {};
        // The list page's undo list as an opened page has it, empty whatever the test before
        // left: the plate check records its changes there.
        doc().pageSetting.undoFile = QStringLiteral("/quelt/list.undo");
        forget_undoList();
    }
    // An engraving definition of w by h.
    static qint32 plate(qint32 w, qint32 h)
    {
        // The size goes into the name as well, so plate(30, 20) is stored as "Plate 30x20". Two
        // calls with the same size still add two definitions.
        symbolBib_v200 d = newHeader(194, QStringLiteral("Plate %1x%2").arg(w).arg(h));
        d.edit_XSize = w;
        d.edit_ySize = h;
        return bibID_make(kSlot, addObject(kSlot, d));
    }
    // A placed symbol of `kind` with one engraving of `definition` in its first slot.
    int engraved(const QString& id, qint32 definition, qint32 kind = 140)
    {
        pageSymbol_Memory s;
        s.aktiv = true;
        s.typ = kind;
        s.symbolID = id;
        s.page_Ref = m_circuit;
        // Symbol and engraving refer to each other by row number. The symbol is therefore added
        // first to get its row, the engraving is added with that row in symbol_Ref, and the symbol
        // is written again once the engraving's row is known.
        const int row = add_pageSymbol_Memory(s);
        symbolGravyrTyp_v2 e;
        e.aktiv = true;
        e.symbol_Ref = row;
        e.antal2 = 1;
        e.gravyrID = definition;
        // The text is made from the symbol's name, so K1 carries "K1 text" in its first row; the
        // other rows stay empty.
        e.textRad[0][0] = id + QStringLiteral(" text");
        s.gravyrID[0] = add_symbolGravyrTyp_v2(e);
        put_pageSymbol_Memory(row, s);
        return row;
    }
    // A withdrawn engraving definition, replaced by record `alternative` of the library (0 none).
    static qint32 withdrawnPlate(qint32 alternative)
    {
        symbolBib_v200 old = newHeader(194, QStringLiteral("Old"));
        old.edit_XSize = 30;
        old.edit_ySize = 20;
        // Status 2 is what makes the list treat the definition as withdrawn; the size stays valid,
        // so its plate is still laid out like any other.
        old.status = 2;
        // This holds a bare record number within the library, not a full library id. Callers
        // convert with bibID_get_record first and pass 0 when there is no replacement.
        old.alternativ = alternative;
        return bibID_make(kSlot, addObject(kSlot, old));
    }
    // An engraving `e` placed freely on a new layout page at (5000, 6000): its record row and its
    // placement row.
    static std::pair<int, int> placedOnLayoutPage(const symbolGravyrTyp_v2& e)
    {
        doc().projectSetting.pageHeaderFil[2] = 1;
        // The engraving record comes first because the placement points to it through value1.
        // Unlike engraved(), nothing sets symbol_Ref here, so no symbol owns the record unless the
        // caller has filled that in.
        const int record = add_symbolGravyrTyp_v2(e);
        pageGravyr g;
        g.aktiv = true;
        g.typ = 253;
        g.page_Ref = addTestPage({ 0, 0, 0, 2, 2 });
        g.x1 = 5000;
        g.y1 = 6000;
        g.value1 = record;
        g.undoID = 3;
        return { record, add_pageGravyr(g) };
    }
    // The defaulted comparison lets a whole vector of plates be checked in one EXPECT_EQ, which
    // covers the order and the number of rows as well as their places.
    struct Plate {
        QString id;
        qint32 sheet, x, y;
        bool operator==(const Plate&) const = default;
    };
    // Reads the generated rows back from the list page's file, in their stored order. Sheets count
    // from 0, and a sheet of -1 marks a plate that found no place.
    std::vector<Plate> plates()
    {
        std::vector<Plate> all;
        qint32 magic = 0;
        // Clearing the loaded page id first keeps the result from resting on rows that an earlier
        // read left in the table.
        listaTables().lista_loadedPageID = -1;
        const qint32 n = read_lista_file(m_list, 15, magic);
        for (int i = 0; i < n; ++i) {
            const type1500 r = get_type1500_row(i);
            all.push_back({ r.t1502, r.tSida, r.tX, r.tY });
        }
        return all;
    }

    QTemporaryDir m_dir;
    int m_circuit = 0;
    int m_list = 0;
};

} // namespace

TEST_F(ListaEngravingsTest, EqualPlatesFillAColumnThenTheNextThenANewSheet)
{
    // All seven symbols share one definition. A third plate in a column would start at 80 and end
    // at 110, past 100, so K3 opens a second column at x 40. A third column would also end at 110,
    // so K5 opens sheet 1.
    const qint32 p = plate(30, 30);
    for (const char* id : { "K1", "K2", "K3", "K4", "K5", "K6", "K7" })
        engraved(QString::fromLatin1(id), p);
    ScopedMessageWindows messages;
    ASSERT_GT(generate_lista(0, m_list, false, false, false, false), 0);
    // Columns of two (30 + 10 + 30 + 10 + 30 would pass 100), two columns a sheet.
    const std::vector<Plate> expected = { { "K1", 0, 0, 0 }, { "K2", 0, 0, 40 }, { "K3", 0, 40, 0 },
        { "K4", 0, 40, 40 }, { "K5", 1, 0, 0 }, { "K6", 1, 0, 40 }, { "K7", 1, 40, 0 } };
    EXPECT_EQ(plates(), expected);
    // lista_Antal counts sheets, not rows: seven plates on sheets 0 and 1 give 2.
    EXPECT_EQ(get_pageSummary(m_list).lista_Antal, 2);
    EXPECT_TRUE(messages.errors.isEmpty());
}

// The generation runs in three stages, each ticked off in the progress window as it ends: the
// plates collected, sorted, laid out on the sheets. The sort's own window in between takes the
// ticks away; the generation's window comes back with them.
TEST_F(ListaEngravingsTest, EachStageIsTickedOffInTheProgressWindowAsItEnds)
{
    // Keeps three views of the ticks: the order in which stages first appeared, the state each was
    // left in, and how often a tick went from off to on.
    class StageWindow : public QuietProgressWindow
    {
    public:
        void showStageDone(int stage, bool shown) override
        {
            if (shown && std::find(firstShown.begin(), firstShown.end(), stage) == firstShown.end())
                firstShown.push_back(stage);
            // The old state must be tested before it is overwritten below. A tick shown again
            // while already on is not counted, whereas one taken away and brought back is.
            if (shown && !ticked[size_t(stage)])
                ++shows;
            ticked[size_t(stage)] = shown;
        }
        std::vector<int> firstShown;
        std::array<bool, 7> ticked {};
        int shows = 0;
    };
    const qint32 p = plate(30, 30);
    // The names are added out of order, which gives the sort stage rows to move.
    for (const char* id : { "K3", "K1", "K2" })
        engraved(QString::fromLatin1(id), p);
    StageWindow window;
    // The window is a local object, so the previous one is kept here and put back after the
    // generation; otherwise the service would hold a pointer to a window that no longer exists.
    ProgressWindowView* before = utskriftProgress().installWindow(&window);
    ScopedMessageWindows messages;
    ASSERT_GT(generate_lista(0, m_list, false, false, false, true), 0);
    utskriftProgress().installWindow(before);
    EXPECT_EQ(window.firstShown, (std::vector<int> { 1, 2, 3 }));
    EXPECT_EQ(window.ticked, (std::array<bool, 7> { false, true, true, true, false, false, false }));
    // Stage 1 showed twice: before the sort and again after it.
    EXPECT_EQ(window.shows, 4);
    EXPECT_EQ(utskriftProgress().utskriftTyp, 0);
    EXPECT_TRUE(messages.errors.isEmpty());
}

TEST_F(ListaEngravingsTest, APlateWiderThanASheetIsReportedAndLeavesTheOthersInPlace)
{
    engraved(QStringLiteral("K1"), plate(30, 30));
    // At 200 wide this plate cannot fit a sheet of 100 even in an empty column.
    engraved(QStringLiteral("K2"), plate(200, 10));
    engraved(QStringLiteral("K3"), plate(30, 30));
    // A symbol of kind 143 carries no engravings.
    engraved(QStringLiteral("X1"), plate(30, 30), 143);
    ScopedMessageWindows messages;
    ASSERT_GT(generate_lista(0, m_list, false, false, false, false), 0);
    // K2 keeps its row with sheet -1 and takes no room, so K3 follows directly below K1 at 30 + 10
    // = 40. X1 has no row at all, although an engraving was stored for it.
    const std::vector<Plate> expected = { { "K1", 0, 0, 0 }, { "K2", -1, 0, 0 }, { "K3", 0, 0, 40 } };
    EXPECT_EQ(plates(), expected);
    EXPECT_EQ(messages.errors, QList<int> { 20 });
    EXPECT_EQ(get_pageSummary(m_list).lista_Antal, 1);
}

TEST_F(ListaEngravingsTest, NoEngravingsGiveNoRowsAndNoSheets)
{
    ScopedMessageWindows messages;
    // The other tests demand a positive result from the generation; here the return value is left
    // open and only the empty rows and the sheet count of 0 are checked.
    generate_lista(0, m_list, false, false, false, false);
    EXPECT_TRUE(plates().empty());
    EXPECT_EQ(get_pageSummary(m_list).lista_Antal, 0);
}

TEST_F(ListaEngravingsTest, CellTextsOfAPlate)
{
    // The two signs are put in front of the parts they belong to, so "A1" and "K1" come out as
    // "=A1-K1" for code 1507.
    doc().projectSetting.sign_inst = QStringLiteral("=");
    doc().projectSetting.sign_sID = QStringLiteral("-");
    type1500 r;
    r.t1500 = QStringLiteral("A1");
    r.t1502 = QStringLiteral("K1");
    r.t1506 = 3;
    r.t1523_enhet = QStringLiteral("mm");
    // Lengths are held in ten-thousandths of the unit: 125000 shows as 12.5mm. Only t1523_enhet is
    // set, yet the text for code 1524 carries the unit too.
    r.t1524 = 125000;
    struct Case {
        qint32 code;
        QString text;
    };
    const Case cases[] = {
        { 1506, QStringLiteral("3") },
        { 1507, QStringLiteral("=A1-K1") },
        { 1523, QStringLiteral("0mm") },
        { 1524, shown_decimals(QStringLiteral("12.5mm")) },
        { 1508, QString() },
    };
    for (const Case& c : cases)
        EXPECT_EQ(lista15_cellText(c.code, r), c.text) << c.code;
}

TEST_F(ListaEngravingsTest, ASheetDrawsEachPlateFromItsDefinitionWithItsTextRowsAndCells)
{
    // A 30 by 20 plate with its frame (no second start value), one line and sixteen text row
    // elements: the engraving has fifteen rows, the sixteenth element shows nothing.
    symbolBib_v200 d = newHeader(194, QStringLiteral("Plate"));
    d.edit_XSize = 30;
    d.edit_ySize = 20;
    // The stated size is in ten-thousandths, so 300000 by 200000 is the same 30 by 20 as
    // edit_XSize and edit_ySize above. The drawn frame is expected to take its far corner from
    // these two fields.
    d.info_symID = 300000;
    d.info_connections = 200000;
    std::vector<symbolFil> elements { element(2, 0, 0) };
    elements[0].x2 = 30;
    for (int k = 1; k <= 16; ++k)
        elements.push_back(element(146, 1, k));
    // The number is taken before addObject so that the variant block is filed under the record the
    // definition is about to become. The block's start must be in start_E1 before the definition
    // is stored, hence this order.
    const qint32 id = symbibSlot(kSlot).entryCount();
    d.start_E1[1] = qint32(symbib_append_variant_block(kSlot, id, 1, d, elements));
    const qint32 good = bibID_make(kSlot, addObject(kSlot, d));
    symbolBib_v200 old = newHeader(194, QStringLiteral("Old"));
    old.edit_XSize = 30;
    old.edit_ySize = 20;
    old.status = 2;
    const qint32 obsolete = bibID_make(kSlot, addObject(kSlot, old));
    const int k1 = engraved(QStringLiteral("K1"), good);
    engraved(QStringLiteral("K2"), obsolete);
    // engraved() filled only the first text row, so the stored record is fetched, given all
    // fifteen rows and written back before the list is generated.
    symbolGravyrTyp_v2 e = get_symbolGravyrTyp_v2(get_pageSymbol_Memory(k1).gravyrID[0]);
    for (int k = 0; k < 15; ++k)
        e.textRad[size_t(k)][0] = QStringLiteral("row %1").arg(k + 1);
    put_symbolGravyrTyp_v2(get_pageSymbol_Memory(k1).gravyrID[0], e);
    ScopedMessageWindows messages;
    ASSERT_GT(generate_lista(0, m_list, false, false, false, false), 0);

    // The page is set up by hand with a single frame cell in slot 1. Because textStart and
    // textNasta both point behind it, whatever the filling adds can be told apart from the frame.
    OpenPageState& open = doc().openPage;
    open = {};
    textRecord cell;
    cell.typ = 1504;
    cell.X1 = 1;
    open.e_txt[1] = cell;
    open.textStart = open.textNasta = 2;
    doc().pageSetting.ref_nuSida = m_list;
    listaTables().lista_loadedPageID = -1;
    // The sheet number counts from 0, as tSida does, so this fills the first sheet; check logging
    // is off.
    EXPECT_TRUE(fill_lista15_page(0, false));

    QStringList texts;
    for (int i = open.textStart; i < open.textNasta; ++i)
        texts << open.e_txt[i].Text[0];
    QStringList rows;
    for (int k = 1; k <= 15; ++k)
        rows << QStringLiteral("row %1").arg(k);
    // K1: its fifteen rows and its reference cell; K2: the placeholder and its reference cell.
    ASSERT_EQ(texts.size(), 15 + 1 + 1 + 1);
    EXPECT_EQ(texts.mid(0, 15), rows);
    // The frame's cell of kind 1504 arrives as a text of kind 12 that refers to the page holding
    // the symbol, with its own x of 1 kept for a plate at x 0.
    EXPECT_EQ(open.e_txt[open.textStart + 15].typ, 12);
    EXPECT_EQ(open.e_txt[open.textStart + 15].refSida, m_circuit);
    EXPECT_EQ(open.e_txt[open.textStart + 15].X1, 1);
    // The placeholder stands in the middle of K2's plate (a definition without a stated size).
    EXPECT_FALSE(texts[16].isEmpty());
    // K2 starts at 20 + 10 = 30. Its stated size is zero, so the middle of the plate falls on its
    // top edge and y stays 30.
    EXPECT_EQ(open.e_txt[open.textStart + 16].Y1, 30);
    // K1's frame of the definition's stated size and its line; K2's frame at the second place of the column
    // and its plate check marker (an obsolete definition without replacement).
    std::vector<std::pair<qint32, qint32>> kinds;
    for (int i = 0; i < open.objektNasta; ++i)
        kinds.emplace_back(open.e_gfx[i].typ, open.e_gfx[i].y1);
    const std::vector<std::pair<qint32, qint32>> expected { { 1, 0 }, { 2, 0 }, { 1, 30 }, { -50, 30 } };
    EXPECT_EQ(kinds, expected);
    EXPECT_EQ(open.e_gfx[0].x2, 300000);
    EXPECT_EQ(open.e_gfx[0].y2, 200000);
    // The marker of kind -50 carries the number of the question the plate check would ask: 33
    // stands for a symbol's engraving whose definition has no replacement.
    EXPECT_EQ(open.e_gfx[3].refID, 33);
}

namespace
{

// The sheet of the engraving list filled as the page open fills it: the frame's cells first.
void fillSheet(int listPage, const std::vector<textRecord>& cells, bool checkLogging)
{
    OpenPageState& open = doc().openPage;
    open = {};
    for (const textRecord& c : cells)
        open.e_txt[open.textNasta++] = c;
    // textStart is moved behind the frame's cells, since the tests read only the texts from there
    // up to textNasta as the sheet's own content.
    open.textStart = open.textNasta;
    doc().pageSetting.ref_nuSida = listPage;
    listaTables().lista_loadedPageID = -1;
    fill_lista15_page(0, checkLogging);
}

} // namespace

TEST_F(ListaEngravingsTest, ThePlateCheckDeletesOrRelinksWithdrawnEngravingsByTheAnswer)
{
    enum class Owner { symbol, layoutPage };
    enum class Outcome { kept, deleted, relinked };
    struct Case {
        Owner owner;
        bool replacement;
        int answer;
        qint32 question;
        Outcome outcome;
    };
    // Without a replacement, answer 1 deletes and 2 keeps. With one, 1 relinks, 2 deletes, and 3
    // or 0 keeps. The question number depends on both owner and replacement: 33 and 34 for a
    // symbol, 44 and 45 for a layout page.
    const Case cases[] = {
        { Owner::symbol, false, 1, 33, Outcome::deleted },
        { Owner::symbol, false, 2, 33, Outcome::kept },
        { Owner::symbol, true, 1, 34, Outcome::relinked },
        { Owner::symbol, true, 2, 34, Outcome::deleted },
        { Owner::symbol, true, 3, 34, Outcome::kept },
        { Owner::layoutPage, false, 1, 44, Outcome::deleted },
        { Owner::layoutPage, true, 1, 45, Outcome::relinked },
        { Owner::layoutPage, true, 2, 45, Outcome::deleted },
        { Owner::layoutPage, true, 0, 45, Outcome::kept },
    };
    for (const Case& c : cases) {
        // Question and answer are packed into one number for the failure message, so 331 means
        // question 33 answered with 1.
        SCOPED_TRACE(c.question * 10 + c.answer);
        // Each case needs an untouched project, so the fixture is rebuilt within the test. The
        // temporary directory stays the same, and mkpath also succeeds when Data already exists.
        TearDown();
        SetUp();
        const qint32 replacement = plate(30, 20);
        const qint32 withdrawn = withdrawnPlate(c.replacement ? bibID_get_record(replacement) : 0);
        int symbol = 0;
        int placement = 0;
        int record = 0;
        if (c.owner == Owner::symbol) {
            symbol = engraved(QStringLiteral("K1"), withdrawn);
            record = get_pageSymbol_Memory(symbol).gravyrID[0];
        } else {
            symbolGravyrTyp_v2 e;
            e.aktiv = true;
            e.antal2 = 1;
            e.gravyrID = withdrawn;
            std::tie(record, placement) = placedOnLayoutPage(e);
        }
        // Created anew for each case, so the list of questions starts empty and must hold exactly
        // the one expected.
        ScopedMessageWindows messages;
        messages.answer = c.answer;
        ASSERT_GT(generate_lista(0, m_list, false, false, false, false), 0);
        // The sheet must be filled before the check, because the filling leaves the markers of
        // withdrawn plates on the open page.
        fillSheet(m_list, {}, false);
        const bool changed = lista15_plate_check();

        EXPECT_EQ(messages.questions, QList<int> { c.question });
        EXPECT_EQ(changed, c.outcome != Outcome::kept);
        const symbolGravyrTyp_v2 e = get_symbolGravyrTyp_v2(record);
        // Relinking changes the definition within the same engraving record, so the owner's
        // reference stays valid. Deleting clears the definition, turns the record inactive and
        // also releases the owner: the symbol's slot becomes 0 or the placement turns inactive.
        const qint32 expected = c.outcome == Outcome::deleted ? 0
            : c.outcome == Outcome::relinked                  ? replacement
                                                              : withdrawn;
        EXPECT_EQ(e.gravyrID, expected);
        EXPECT_EQ(e.aktiv, c.outcome != Outcome::deleted);
        if (c.owner == Owner::symbol)
            EXPECT_EQ(get_pageSymbol_Memory(symbol).gravyrID[0], c.outcome == Outcome::deleted ? 0 : record);
        else
            EXPECT_EQ(get_pageGravyr(placement).aktiv, c.outcome != Outcome::deleted);
    }
}

TEST_F(ListaEngravingsTest, ThePlateCheckAsksNothingWhenNoPlateIsWithdrawn)
{
    engraved(QStringLiteral("K1"), plate(30, 20));
    ScopedMessageWindows messages;
    // Answer 1 would delete or relink if a question did come up, so a wrongly asked question could
    // not pass unnoticed.
    messages.answer = 1;
    ASSERT_GT(generate_lista(0, m_list, false, false, false, false), 0);
    fillSheet(m_list, {}, false);
    EXPECT_FALSE(lista15_plate_check());
    EXPECT_TRUE(messages.questions.isEmpty());
}

TEST_F(ListaEngravingsTest, TheCheckRunsPlateCheckLogsWithdrawnPlatesAndAsksNothing)
{
    const qint32 replacement = plate(30, 20);
    const qint32 withdrawn = withdrawnPlate(bibID_get_record(replacement));
    const int symbol = engraved(QStringLiteral("K1"), withdrawn);
    const int record = get_pageSymbol_Memory(symbol).gravyrID[0];
    ScopedMessageWindows messages;
    messages.answer = 1;
    ASSERT_GT(generate_lista(0, m_list, false, false, false, false), 0);
    fillSheet(m_list, {}, true);
    // The log is cleared after the filling, which ran with check logging on, so the single finding
    // below can only come from the plate check.
    logg_clear();

    EXPECT_FALSE(lista15_plate_check(true));

    EXPECT_TRUE(messages.questions.isEmpty());
    EXPECT_EQ(get_symbolGravyrTyp_v2(record).gravyrID, withdrawn);
    EXPECT_EQ(get_pageSymbol_Memory(symbol).gravyrID[0], record);
    const std::vector<CheckFinding> findings = logg_findings();
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].code, 2122);
    // The finding is filed under the list page on which the plate is shown, not the circuit page
    // that holds the symbol.
    EXPECT_EQ(findings[0].page, m_list);
    // At the plate, where the filling left its marker.
    const OpenPageState& open = doc().openPage;
    int marker = 0;
    // The search stops at objektNasta when there is no marker, and the assertion after it then
    // ends the test before an entry beyond the filled ones is read.
    while (marker < open.objektNasta && open.e_gfx[marker].typ != -50)
        ++marker;
    ASSERT_LT(marker, open.objektNasta);
    EXPECT_EQ(QPoint(findings[0].x, findings[0].y), QPoint(open.e_gfx[marker].x1, open.e_gfx[marker].y1));
}

TEST_F(ListaEngravingsTest, ACellWithoutItsTranslationIsReportedInTheCheckRunOnly)
{
    engraved(QStringLiteral("K1"), plate(30, 20));
    engraved(QStringLiteral("K2"), plate(30, 20));
    ScopedMessageWindows messages;
    ASSERT_GT(generate_lista(0, m_list, false, false, false, false), 0);
    // A fixed cell text marked by the frame as lacking its translation, and a plain one.
    textRecord untranslated;
    untranslated.typ = 1599;
    untranslated.Text[0] = QStringLiteral("Plate");
    untranslated.X1 = 5;
    // Move serves here as the mark for a missing translation. It must not survive on the sheet,
    // which is why the loop below expects it to be false on each text placed.
    untranslated.Move = true;
    textRecord translated = untranslated;
    translated.Text[0] = QStringLiteral("Mark");
    translated.Move = false;
    for (const bool checkLogging : { false, true }) {
        SCOPED_TRACE(checkLogging);
        // The filling itself does the logging in this test, so the log is emptied before it and
        // separately for each pass.
        logg_clear();
        fillSheet(m_list, { untranslated, translated }, checkLogging);
        const OpenPageState& open = doc().openPage;
        std::vector<std::pair<qint32, qint32>> points;
        for (int i = open.textStart; i < open.textNasta; ++i) {
            EXPECT_FALSE(open.e_txt[i].Move) << i;
            if (open.e_txt[i].Text[0] == untranslated.Text[0])
                points.emplace_back(open.e_txt[i].X1, open.e_txt[i].Y1);
        }
        // The frame's cell is repeated for each plate, so two plates give two copies of the
        // untranslated text, each at its own point. With check logging on, the findings must name
        // the same points in the same order.
        ASSERT_EQ(points.size(), 2u);
        std::vector<std::pair<qint32, qint32>> logged;
        for (const CheckFinding& f : logg_findings()) {
            EXPECT_EQ(f.code, 2130);
            EXPECT_EQ(f.page, m_list);
            logged.emplace_back(f.x, f.y);
        }
        const std::vector<std::pair<qint32, qint32>> none;
        EXPECT_EQ(logged, checkLogging ? points : none);
    }
}

TEST_F(ListaEngravingsTest, APlatesFixedTextShowsItsTranslationIntoTheLanguageInUse)
{
    // The project's slot 1 holds language 7, which the library keeps in its slot 1.
    doc().projectSetting.translationLang[1] = 7;
    // reset() has no line for the slot map, so the test keeps a copy and puts it back at the end.
    const auto slotMap = doc().libSlotMap;
    doc().libSlotMap[kSlot][1] = 1;
    symbolBib_v200 d = newHeader(194, QStringLiteral("Translated"));
    d.edit_XSize = 30;
    d.edit_ySize = 20;
    std::vector<symbolFil> elements { element(6, 0, 0, QStringLiteral("MAIN")),
        element(-6, 0, 0, QStringLiteral("HAUPT")), element(-6, 0, 0, QStringLiteral("HUVUD")),
        element(6, 0, 5, QStringLiteral("STOP")), element(-6, 0, 0, QString()) };
    // On a fixed text x3 gives the number of translations that follow it, and on a translation y3
    // gives its language. MAIN thus has HAUPT in language 5 and HUVUD in 7; STOP has a single
    // entry for language 7 without a text.
    elements[0].x3 = 2;
    elements[1].y3 = 5;
    elements[2].y3 = 7;
    elements[3].x3 = 1;
    elements[4].y3 = 7;
    const qint32 id = symbibSlot(kSlot).entryCount();
    d.start_E1[1] = qint32(symbib_append_variant_block(kSlot, id, 1, d, elements));
    engraved(QStringLiteral("K1"), bibID_make(kSlot, addObject(kSlot, d)));
    doc().projectSetting.transMissing[1] = QStringLiteral("?");
    struct Case {
        int slotInUse;
        QStringList texts;
    };
    const Case cases[] = {
        { 0, { "MAIN", "STOP" } },
        { 1, { "HUVUD", "?" } },
    };
    ScopedMessageWindows messages;
    // One generation serves both cases: the language is applied when a sheet is filled, so
    // switching it needs only a new filling.
    ASSERT_GT(generate_lista(0, m_list, false, false, false, false), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slotInUse);
        doc().projectSetting.useTranslation = c.slotInUse;
        fillSheet(m_list, {}, false);
        QStringList texts;
        const OpenPageState& open = doc().openPage;
        for (int i = open.textStart; i < open.textNasta; ++i)
            texts << open.e_txt[i].Text[0];
        EXPECT_EQ(texts, c.texts);
    }
    doc().libSlotMap = slotMap;
}

namespace
{

// Builds a plate's dimension as one line and one text at the insertion counters and records
// where it was asked to.
class OneLineDimensions : public QuietAnnotationService
{
public:
    std::vector<std::pair<qint32, qint32>> offsets;
    int buildLibraryDimension(
        const std::vector<symbolFil>& elements, int, int i, qint32 ox, qint32 oy) override
    {
        offsets.emplace_back(ox, oy);
        OpenPageState& open = doc().openPage;
        objektRecord line;
        line.typ = 2;
        line.refID = 99;
        // The offset is subtracted, so a plate's place arrives negated: for a plate at y 30, oy is
        // -30.
        line.x1 = elements[size_t(i)].x1 - ox;
        // The parts go in at the insertion counters, not at objektNasta and textNasta. The filling
        // is left to take them over as fixed parts, and the number 99 makes it visible whether
        // their reference is cleared.
        open.e_gfx[open.objektInserted++] = line;
        textRecord t;
        t.RefID = 99;
        t.Text[0] = QStringLiteral("20");
        open.e_txt[open.textInserted++] = t;
        // Returns the index of the dimension's last element, not the one after it. For the
        // dimension at index 0 with textRot 1 that is 2, and the filling goes on with the fixed
        // text at 3.
        return i + 1 + elements[size_t(i)].textRot;
    }
};

} // namespace

TEST_F(ListaEngravingsTest, APlatesDimensionBecomesFixedPartsOfTheSheet)
{
    // A dimension with one arrow (three elements, its main text and arrow stored as kind 0),
    // then a fixed text. K1's plate, without graphics, shows the placeholder.
    symbolBib_v200 d = newHeader(194, QStringLiteral("Dimensioned"));
    d.edit_XSize = 30;
    d.edit_ySize = 20;
    symbolFil dimension = element(221, 4, 0);
    dimension.textRot = 1;
    const std::vector<symbolFil> elements { dimension, element(0, 0, 0), element(221, 0, 9),
        element(6, 0, 0, QStringLiteral("AFTER")) };
    const qint32 id = symbibSlot(kSlot).entryCount();
    d.start_E1[1] = qint32(symbib_append_variant_block(kSlot, id, 1, d, elements));
    const qint32 dimensioned = bibID_make(kSlot, addObject(kSlot, d));
    engraved(QStringLiteral("K1"), plate(30, 20));
    engraved(QStringLiteral("K2"), dimensioned);
    ScopedMessageWindows messages;
    ASSERT_GT(generate_lista(0, m_list, false, false, false, false), 0);
    const auto textsOf = [](const OpenPageState& open) {
        QStringList texts;
        for (int i = open.textStart; i < open.textNasta; ++i)
            texts << open.e_txt[i].Text[0];
        return texts;
    };

    // Without the dimension builder the dimension's elements are passed over.
    fillSheet(m_list, {}, false);
    // The wording of the placeholder is taken from the sheet itself, since K1 comes first; the
    // test depends on its place, not on its text.
    const QString placeholder = textsOf(doc().openPage).value(0);
    EXPECT_EQ(textsOf(doc().openPage), (QStringList { placeholder, QStringLiteral("AFTER") }));

    OneLineDimensions dimensions;
    AnnotationService* before = installAnnotationService(&dimensions);
    fillSheet(m_list, {}, false);
    installAnnotationService(before);
    // K2's plate is the second of the column, at y 30.
    EXPECT_EQ(dimensions.offsets, (std::vector<std::pair<qint32, qint32>> { { 0, -30 } }));
    const OpenPageState& open = doc().openPage;
    // The dimension's text stands between the placeholder and AFTER, which shows that inserted
    // parts are taken in before the plate's next element is handled.
    EXPECT_EQ(textsOf(open), (QStringList { placeholder, QStringLiteral("20"), QStringLiteral("AFTER") }));
    EXPECT_EQ(open.e_txt[open.textStart + 1].RefID, 0);
    // Equal counters mean that no inserted part is left pending. Only then is the entry before
    // objektNasta sure to be the dimension's line.
    ASSERT_EQ(open.objektInserted, open.objektNasta);
    const objektRecord& line = open.e_gfx[open.objektNasta - 1];
    EXPECT_EQ(line.typ, 2);
    EXPECT_EQ(line.x1, 4);
    EXPECT_TRUE(line.lock);
    // The 99 given by the builder is gone and the line is locked, so on the sheet it no longer
    // belongs to a dimension.
    EXPECT_EQ(line.refID, 0);
}

TEST_F(ListaEngravingsTest, ThePlateChecksChangesAreOneUndoStep)
{
    const qint32 replacement = plate(30, 20);
    const qint32 withdrawn = withdrawnPlate(bibID_get_record(replacement));
    // A symbol's engraving to relink, and one on a layout page to delete with its texts.
    const int symbol = engraved(QStringLiteral("K1"), withdrawn);
    const int symbolRecord = get_pageSymbol_Memory(symbol).gravyrID[0];
    symbolGravyrTyp_v2 e;
    e.aktiv = true;
    // The count is 2, yet question 45 is expected only once, since the answer applies to the
    // record as a whole.
    e.antal2 = 2;
    e.gravyrID = withdrawn;
    e.textRad[0][0] = QStringLiteral("MAIN SWITCH");
    e.guid = QStringLiteral("plate-guid");
    const auto [freeRecord, placement] = placedOnLayoutPage(e);
    // Reads the four rows anew on each call, so snapshots taken before the check, after it and
    // after each undo or redo can be compared whole, including fields the check should leave
    // alone.
    const auto state = [&] {
        return std::make_tuple(get_pageSymbol_Memory(symbol), get_symbolGravyrTyp_v2(symbolRecord),
            get_symbolGravyrTyp_v2(freeRecord), get_pageGravyr(placement));
    };
    const auto before = state();

    ScopedMessageWindows messages;
    // The answer depends on the question: 34 gets 1 and relinks the symbol's engraving, while 45
    // gets 2 and deletes the one on the layout page. One check thus makes both kinds of change.
    messages.onQuestion = [](const QuestionWindowContent& q) { return q.questionNr == 34 ? 1 : 2; };
    ASSERT_GT(generate_lista(0, m_list, false, false, false, false), 0);
    fillSheet(m_list, {}, false);
    ASSERT_TRUE(lista15_plate_check());
    EXPECT_EQ(messages.questions, (QList<int> { 34, 45 }));
    const auto after = state();
    EXPECT_EQ(get_symbolGravyrTyp_v2(symbolRecord).gravyrID, replacement);
    EXPECT_FALSE(get_pageGravyr(placement).aktiv);
    EXPECT_FALSE(get_symbolGravyrTyp_v2(freeRecord).aktiv);

    // A single undo must bring back all four rows; if the check recorded a step per plate, one of
    // the two changes would still be in place. The redo and second undo show that the step works
    // in both directions more than once.
    undo_lastStep();
    EXPECT_TRUE(state() == before);
    redo_nextStep();
    EXPECT_TRUE(state() == after);
    undo_lastStep();
    EXPECT_TRUE(state() == before);
    // Deleting the engraving must not lose its texts for good: the undo has to restore the
    // record's content and not just its active flag.
    EXPECT_EQ(get_symbolGravyrTyp_v2(freeRecord).textRad[0][0], QStringLiteral("MAIN SWITCH"));
}
