// DIN rails, cable ducts and engravings in a macro file: pasted onto a layout page into their
// stores as one undo step, and a cut or damaged macro file that pastes nothing of the bad run.
#include "editor/editor_commands.h"
#include "editor/layout_object_stores.h"
#include "editor/object_serialisers.h"
#include "editor/paste_source.h"
#include "editor/undo_steps.h"
#include "formats/copy_record_files.h"
#include "layout/engravings.h"
#include "layout/layout_object_stores_impl.h"
#include "layout/layout_page_fixture.h"
#include "layout/rails_ducts.h"
#include "model/copy_buffer_a.h"
#include "model/editor_state.h"
#include "model/store_rows.h"

#include <QFile>
#include "support/active_rows.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// Length given to both definitions and to both placed objects, in units of 10000 to a millimetre,
// so 2000000 is 200 mm.
constexpr qint32 kLength = 2000000;

// Each test starts with a macro file written by the real copy functions and with the copied
// originals taken off the page again. The tests read that file back, whole, cut or damaged,
// through paste_from_source and a drop click, then count the active rows in the rail, duct and
// engraving stores. An active row can therefore come from the paste alone, provided a test that
// pastes several times empties the stores between its rounds.
class PastedLayoutObjectsTest : public LayoutPageTest
{
public:
    void SetUp() override
    {
        LayoutPageTest::SetUp();
        // The stores in use before are remembered ahead of the first assertion. TearDown runs even
        // after a fatal failure in SetUp, and it must have the right pointer to put back.
        m_storesBefore = installLayoutObjectStores(&layoutObjectStoresImpl());
        editorState() = {};
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("layout.qlm"));
        // Comes last, since it needs the installed stores, the reset editor state and the path. A
        // fatal failure inside it leaves writeMacro early, and the framework then skips the test
        // body.
        writeMacro();
    }
    void TearDown() override
    {
        // Ends a paste that is still waiting for its click while the test's stores and page are in
        // place. The remaining steps undo SetUp in reverse order.
        cancel_tool();
        editorState() = {};
        installLayoutObjectStores(m_storesBefore);
        LayoutPageTest::TearDown();
    }

    // A macro of a rail, a duct and a free engraving with two lines, copied relative to
    // (100000, 100000); the stored originals are removed afterwards.
    void writeMacro()
    {
        symbolBib_v200 rail = newHeader(symbibTyp_dinRail, QStringLiteral("TS35"));
        rail.start_E1[1] = kLength;
        rail.start_E1[2] = 350000;
        // The first line offset of the rail, 5 mm in from its edge. With this one line the rail's
        // group has three entries: outline, data entry and line.
        rail.start_E1[3] = 50000;
        m_rail = bibID_make(1, addObject(1, rail));
        symbolBib_v200 duct = newHeader(symbibTyp_cableDuct, QStringLiteral("D60"));
        duct.start_E1[1] = kLength;
        duct.start_E1[2] = 800000;
        // A duct's width is kept in this field and its label text size in info_symID, while its
        // height is in start_E1[2].
        duct.edit_gridSetting = 600000;
        duct.info_symID = 50000;
        m_duct = bibID_make(1, addObject(1, duct));
        symbolBib_v200 plate = newHeader(194, QStringLiteral("PLATE"));
        plate.info_symID = 600000;
        plate.info_connections = 200000;
        std::vector<symbolFil> elements { element(146, 5000, 10000), element(146, 5000, 20000) };
        // The entry count is read before the plate's header is added, so that the block is
        // appended under the number the header is about to get. Adding another object in between
        // would break that match.
        const qint32 id = symbibSlot(1).entryCount();
        // The header refers to its elements through this value, so the block has to be written
        // before addObject stores the header.
        plate.start_E1[1] = qint32(symbib_append_variant_block(1, id, 1, plate, elements));
        m_plate = bibID_make(1, addObject(1, plate));

        pageSkena r;
        r.aktiv = true;
        r.typ = 210;
        r.page_Ref = kLayoutPage;
        r.value1 = m_rail;
        r.x1 = 300000;
        r.y1 = 200000;
        r.value2 = kLength;
        r.value3 = 90;
        // An empty row goes in first so that the rail gets a row above 0. The clearing loops in
        // the tests start at row 1 for the same reason.
        add_pageSkena(pageSkena {});
        const int railRow = add_pageSkena(r);
        pageKanal k;
        k.aktiv = true;
        k.typ = 217;
        k.page_Ref = kLayoutPage;
        k.value1 = m_duct;
        k.x1 = 500000;
        k.y1 = 600000;
        k.langd = kLength;
        // The two looks get different values, so a paste that swapped them would be noticed.
        k.kanalUtseende = 3;
        k.textUtseende = 2;
        add_pageKanal(pageKanal {});
        const int ductRow = add_pageKanal(k);
        EngravingInput in;
        in.gravyr_db_bibID = m_plate;
        in.lineCount = 2;
        in.lines[0][0] = QStringLiteral("MAIN SWITCH");
        // Cyrillic text in the second line checks that lettering outside Latin survives the way
        // through the file and back.
        in.lines[1][0] = QStringLiteral("Главный");
        const int plateRow = apply_gravyr2layout(0, QPoint(700000, 800000), 0, QString(), in);
        ASSERT_GT(plateRow, 0);

        macroFileHeader header;
        header.pageType = 2;
        ASSERT_TRUE(create_macro_file(m_path, header));
        // The copy goes into the file that is the copy target.
        set_currentCopyTarget(m_path);
        // The order of these three calls is the order of the runs in the file: rail, duct,
        // engraving. The cut test takes the first two record ends as those of the rail and the
        // duct, so it depends on this order.
        copy_pageSkena(m_path, railRow, 100000, 100000, 0);
        copy_pageKanal(m_path, ductRow, 100000, 100000, 0);
        copy_pageGravyr(m_path, plateRow, 100000, 100000, 0);
        // Clears the originals once they are in the file; otherwise the tests would count them
        // together with the pasted ones.
        put_pageSkena(railRow, pageSkena {});
        put_pageKanal(ductRow, pageKanal {});
        delete_gravyr(plateRow, 0);
    }


    // Pastes `path` and drops it at (1000000, 1000000) when the paste tool took something.
    static void pasteAndDrop(const QString& path)
    {
        paste_from_source(PasteSource::MacroFile, path, 1);
        // Tool mode 21 means the paste is waiting for its drop point. A file without a single
        // whole run does not get that far, and then there is nothing to click.
        if (editorState().toolMode == 21)
            place_paste_at_click(1000000, 1000000, false);
    }

    QByteArray macroBytes() const
    {
        QFile f(m_path);
        // A file that cannot be opened gives an empty array, which the callers' own assertions
        // then turn into a failure.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    QString m_path;
    qint32 m_rail = 0, m_duct = 0, m_plate = 0;
    ScopedMessageWindows m_messages;

private:
    LayoutObjectStores* m_storesBefore = nullptr;
};

} // namespace

TEST_F(PastedLayoutObjectsTest, ARailADuctAndAnEngravingArePastedIntoTheirStoresAsOneStep)
{
    // The paste and the click are separate here, unlike in pasteAndDrop, because the preview has
    // to be examined between them.
    paste_from_source(PasteSource::MacroFile, m_path, 1);
    ASSERT_EQ(editorState().toolMode, 21);
    // The preview shows the rail's, the duct's and the plate's groups.
    const OpenPageState& p = doc().openPage;
    // The preview lies between objektNasta and objektInserted. The rail with one line takes three
    // entries and the duct three, so more than 6 proves that the plate added some too.
    EXPECT_GT(p.objektInserted - p.objektNasta, 6);
    // Taken after the preview and before the click, so that the loop below sees just the records
    // written by the drop.
    const int stepBefore = undoRecordCount();
    place_paste_at_click(1000000, 1000000, false);
    EXPECT_TRUE(m_messages.errors.isEmpty());

    const std::vector<pageSkena> rails = activeRows<pageSkena>();
    ASSERT_EQ(rails.size(), 1u);
    EXPECT_EQ(rails[0].value1, m_rail);
    // The drop point replaces the copy's reference point: 300000 - 100000 + 1000000 = 1200000
    // across and 200000 - 100000 + 1000000 = 1100000 down. The duct and the plate move by the same
    // 900000.
    EXPECT_EQ(QPoint(rails[0].x1, rails[0].y1), QPoint(1200000, 1100000));
    EXPECT_EQ(rails[0].value2, kLength);
    EXPECT_EQ(rails[0].value3, 90);
    EXPECT_EQ(rails[0].page_Ref, kLayoutPage);

    const std::vector<pageKanal> ducts = activeRows<pageKanal>();
    ASSERT_EQ(ducts.size(), 1u);
    EXPECT_EQ(ducts[0].value1, m_duct);
    EXPECT_EQ(QPoint(ducts[0].x1, ducts[0].y1), QPoint(1400000, 1500000));
    EXPECT_EQ(ducts[0].kanalUtseende, 3);
    EXPECT_EQ(ducts[0].textUtseende, 2);

    const std::vector<pageGravyr> plates = activeRows<pageGravyr>();
    ASSERT_EQ(plates.size(), 1u);
    EXPECT_EQ(plates[0].symbol_Ref, 0);
    EXPECT_EQ(QPoint(plates[0].x1, plates[0].y1), QPoint(1600000, 1700000));
    // For a free engraving, with symbol_Ref 0, value1 is the row of its text record. The pasted
    // text is therefore checked through that row.
    const symbolGravyrTyp_v2 record = get_symbolGravyrTyp_v2(plates[0].value1);
    EXPECT_TRUE(record.aktiv);
    EXPECT_EQ(record.gravyrID, m_plate);
    EXPECT_EQ(record.textRad[0][0], QStringLiteral("MAIN SWITCH"));
    EXPECT_EQ(record.textRad[1][0], QStringLiteral("Главный"));

    // One step with the three objects recorded as created by their main records.
    std::vector<qint32> created;
    for (int i = stepBefore; i < undoRecordCount(); ++i) {
        // Records of other kinds are passed over, so the list holds one number for each created
        // object, in the order of the runs.
        copyRecord_Memory r;
        if (get_undoRecord(i, r) && r.undoTyp == undoTyp_created && (r.typ == 210 || r.typ == 217 || r.typ == 253))
            created.push_back(r.typ);
    }
    EXPECT_EQ(created, (std::vector<qint32> { 210, 217, 253 }));
}

TEST_F(PastedLayoutObjectsTest, RailsDuctsAndEngravingsAreRefusedOnACircuitPage)
{
    // The page kind is changed after SetUp, so the macro was still copied from a layout page and
    // the refusal comes from the target page.
    doc().pageSetting.nuSidaTyp = 1;
    paste_from_source(PasteSource::MacroFile, m_path, 1);
    // The refusal happens at the paste itself: no tool is started, and error 200 is reported once
    // for the three runs together.
    EXPECT_EQ(editorState().toolMode, 0);
    EXPECT_EQ(m_messages.errors, QList<int> { 200 });
}

TEST_F(PastedLayoutObjectsTest, ACutMacroFilePastesTheWholeRunsBeforeTheCutOnly)
{
    const QByteArray whole = macroBytes();
    const qint64 start = read_makro_header(m_path);
    ASSERT_GT(start, 0);
    // Each run's end as a byte position: the rail and the duct are one record each.
    std::vector<qint64> recordEnds;
    // Each read returns the position after its record, which is both the recorded end and the next
    // start. A negative position ends the loop.
    for (qint64 pos = start; pos >= 0 && pos < whole.size();) {
        copyRecord_Memory r;
        int format = 0;
        pos = read_copyRecord_file(pos, r, m_path, format);
        if (pos > 0)
            recordEnds.push_back(pos);
    }
    ASSERT_GE(recordEnds.size(), 3u);
    const qint64 railEnd = recordEnds[0];
    const qint64 ductEnd = recordEnds[1];
    const QString cut = m_dir.filePath(QStringLiteral("cut.qlm"));
    // The first cut leaves just the header. Steps of 7 bytes then put cuts inside records as well
    // as near their ends, and the loop stops short of the whole file.
    for (qint64 size = start; size < whole.size(); size += 7) {
        QFile f(cut);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(whole.left(size));
        f.close();
        openLayoutPage();
        // Rails and ducts from the previous round are emptied before the next paste. Engravings
        // need no such step, as none is expected at any cut.
        for (int i = 1; i < familyRowCount<pageSkena>(); ++i)
            put_pageSkena(i, pageSkena {});
        for (int i = 1; i < familyRowCount<pageKanal>(); ++i)
            put_pageKanal(i, pageKanal {});
        pasteAndDrop(cut);
        cancel_tool();
        // A cut exactly at railEnd still holds the whole rail, hence >=. One byte less and the
        // rail must be missing.
        EXPECT_EQ(activeRows<pageSkena>().size(), size >= railEnd ? 1u : 0u) << size;
        EXPECT_EQ(activeRows<pageKanal>().size(), size >= ductEnd ? 1u : 0u) << size;
        // The engraving's run is the last: a cut file never holds it whole.
        EXPECT_TRUE(activeRows<pageGravyr>().empty()) << size;
    }
}

TEST_F(PastedLayoutObjectsTest, DamagedCountsPasteNothingOfTheirRunAndNeverCrash)
{
    struct Case {
        const char* name;
        qint32 typ; // the record to damage: the first of this kind, or its next record
        // True damages the record after the first one of the kind; an engraving's line count is in
        // that following record.
        bool next;
        std::function<void(copyRecord_Memory&)> damage;
        // Active rows expected after the paste. A damaged run is dropped whole, while the runs
        // around it still arrive.
        size_t rails, ducts, plates;
    };
    const Case cases[] = {
        { "engraving line count beyond 15", 253, true, [](copyRecord_Memory& r) { r.y1 = 99; }, 1, 1, 0 },
        { "engraving line count negative", 253, true, [](copyRecord_Memory& r) { r.y1 = -5; }, 1, 1, 0 },
        { "engraving language count huge", 253, false,
            [](copyRecord_Memory& r) { r.specialInfo = std::numeric_limits<qint32>::max(); }, 1, 1, 0 },
        { "engraving without definition", 253, false, [](copyRecord_Memory& r) { r.objektNr = 0; }, 1, 1, 0 },
        { "rail of a kind no run has", 210, false, [](copyRecord_Memory& r) { r.typ = 9999; }, 0, 1, 1 },
    };
    const QString damaged = m_dir.filePath(QStringLiteral("damaged.qlm"));
    for (const Case& c : cases) {
        // The records are read anew from the undamaged macro for each case, so one case's damage
        // does not carry over to the next.
        std::vector<copyRecord_Memory> records;
        const QByteArray bytes = macroBytes();
        ASSERT_TRUE(read_copyRecord_file_all(bytes, read_makro_header(m_path), records)) << c.name;
        size_t at = 0;
        while (at < records.size() && records[at].typ != c.typ)
            ++at;
        // Guards the index used in the next statement, including the step to the following record.
        ASSERT_LT(at + (c.next ? 1 : 0), records.size()) << c.name;
        c.damage(records[at + (c.next ? 1 : 0)]);
        ASSERT_TRUE(create_macro_file(damaged, macroFileHeader { {}, 0, 2, {}, {}, {} })) << c.name;
        ASSERT_TRUE(write_copyRecords_file(-1, records, damaged)) << c.name;
        openLayoutPage();
        for (int i = 1; i < familyRowCount<pageSkena>(); ++i)
            put_pageSkena(i, pageSkena {});
        for (int i = 1; i < familyRowCount<pageKanal>(); ++i)
            put_pageKanal(i, pageKanal {});
        pasteAndDrop(damaged);
        cancel_tool();
        EXPECT_EQ(activeRows<pageSkena>().size(), c.rails) << c.name;
        EXPECT_EQ(activeRows<pageKanal>().size(), c.ducts) << c.name;
        EXPECT_EQ(activeRows<pageGravyr>().size(), c.plates) << c.name;
        // Engravings are deleted after the counts, while rails and ducts are emptied before the
        // paste. Either way the next case starts with empty stores.
        for (int i = 1; i < familyRowCount<pageGravyr>(); ++i)
            delete_gravyr(i, 0);
    }
}
