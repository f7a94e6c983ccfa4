// The selection of the open page as the copy commands take it: the origin that each kind of
// entry bounds, and the copy of a selection into a macro file and into copy buffer A.
#include "editor/object_serialisers.h"
#include "editor/selection_copy.h"
#include "editor/undo_steps.h"
#include "formats/copy_record_files.h"
#include "model/bib_id.h"
#include "model/copy_buffer_a.h"
#include "model/open_page.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_access.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/undo_list.h"
#include "render/page_entries.h"
#include "support/copy_tables_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace
{

class SelectionCopyTest : public CopyTablesFixture
{
protected:
    void SetUp() override
    {
        CopyTablesFixture::SetUp();
        doc().projectSetting.translationLang[0] = 1;
        doc().projectSetting.translationLang[4] = 7;
        reset_undoList();
    }
    QTemporaryDir m_dir;
};

objektRecord graphic(qint32 typ, qint32 filID, qint32 x1, qint32 y1, bool selected = true)
{
    objektRecord e = graphicEntry(typ, x1, y1, x1, y1);
    e.selekt = selected;
    e.filID = filID;
    return e;
}

// A small page: a DIN rail, a line, a text of the page and a picture are selected; a cable duct
// is not, and a kind-16 mark is selected but never copied.
struct SmallPage {
    int railRow = 0;
    int lineRow = 0;
    int textRow = 0;
    pageSkena rail { true, 210, 4, 0, 800000, 810000, 1200000, 90, 67 };
    pageGrafik line { true, 2, 4, 100000, 900000, 300000, 200000, 0, 0, 0, 0 };
    pageText text;

    SmallPage()
    {
        text.aktiv = true;
        text.typ = 1;
        text.x1 = 50000;
        text.y1 = 950000;
        text.text[0] = QStringLiteral("pump");
        text.text[4] = QStringLiteral("Pumpe");
        railRow = addRecord(rail, false);
        lineRow = addRecord(line, false);
        textRow = addRecord(text, false);
        const int ductRow = addRecord(pageKanal { true, 217, 4, 0, 10, 20, 600000, 0, 0, 0, 0 }, false);
        append_objektRecord(graphic(211, railRow, rail.x1, rail.y1));
        objektRecord lineEntry = graphic(2, lineRow, line.x1, line.y1);
        lineEntry.x2 = line.x2;
        lineEntry.y2 = line.y2;
        append_objektRecord(lineEntry);
        append_objektRecord(graphic(217, ductRow, 10, 20, false));
        append_objektRecord(graphic(16, 0, 700000, 700000));
        textRecord t;
        t.Aktiv = true;
        t.Selekt = true;
        t.typ = 1;
        t.FilID = textRow;
        t.X1 = text.x1;
        t.Y1 = text.y1;
        append_textRecord(t);
    }
};

// The smallest x is the text's, the smallest y the line's second point.
constexpr qint32 kOriginX = 50000;
constexpr qint32 kOriginY = 200000;

} // namespace

TEST_F(SelectionCopyTest, OriginIsTheSmallestPointOfEachKindsExtent)
{
    struct Case {
        const char* name;
        objektRecord entry;
        SelectionScope scope;
        qint32 x;
        qint32 y;
    };
    objektRecord wedge = graphic(7, 0, 100, 100);
    wedge.x2 = 130; // steeper than wide: mirrored in x
    wedge.y2 = 400;
    objektRecord circle = graphic(5, 0, 100, 100);
    circle.x2 = 40;
    circle.y2 = 60;
    objektRecord arc = graphic(18, 0, 10, 10);
    arc.x3 = 500;
    arc.y3 = 600;
    objektRecord unselected = graphic(211, 0, 5, 5, false);
    const Case cases[] = {
        { "wedge mirrored", wedge, SelectionScope::All, 70, 100 },
        { "circle with its radius point", circle, SelectionScope::All, 40, 60 },
        { "circle by itself: its centre", circle, SelectionScope::Graphic, 100, 100 },
        { "arc by its third point", arc, SelectionScope::All, 500, 600 },
        { "unselected", unselected, SelectionScope::All, kNoSelectionOrigin, kNoSelectionOrigin },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear_open_page_arrays();
        append_objektRecord(objektRecord {}); // the entry measured is not the first
        const int index = append_objektRecord(c.entry);
        qint32 x = 0;
        qint32 y = 0;
        get_selection_origin(x, y, false, int(c.scope), index);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}

TEST_F(SelectionCopyTest, ASelectionWrittenToAMacroFileReadsBackRelativeToItsOrigin)
{
    ASSERT_TRUE(m_dir.isValid());
    const SmallPage page;
    const QString path = m_dir.filePath(QStringLiteral("pump.qlm"));
    macroFileHeader header;
    header.description = QStringLiteral("pump group");
    header.created = QDateTime(QDate(2026, 12, 12), QTime(11, 0));
    ASSERT_TRUE(create_macro_file(path, header));
    copyBufferA().push_back(copyRecord_Memory {});

    ASSERT_TRUE(copy_selection(true, true, CopyDestination::File, path));

    EXPECT_EQ(currentCopyTarget(), path);
    EXPECT_EQ(copyBufferA().size(), 1u) << "buffer A is not the target";
    QString description;
    ASSERT_TRUE(read_makro_description(path, description));
    EXPECT_EQ(description, QStringLiteral("pump group"));
    std::vector<copyRecord_Memory> records;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_TRUE(read_copyRecord_file_all(file.readAll(), read_makro_header(path), records));
    // The rail, the line, then the text with its two languages and its guid; neither the
    // unselected duct nor the kind-16 mark.
    ASSERT_EQ(records.size(), 1u + 1u + 3u);
    EXPECT_EQ(records[0].x1, page.rail.x1 - kOriginX);
    EXPECT_EQ(records[1].y2, page.line.y2 - kOriginY);

    CopyRunSource source { records, 0, kOriginX, kOriginY, 0 };
    pageSkena rail;
    ASSERT_TRUE(read_pageSkena(source, rail));
    EXPECT_EQ(rail.x1, page.rail.x1);
    EXPECT_EQ(rail.value2, page.rail.value2);
    pageGrafik line;
    ASSERT_TRUE(read_pageGrafik(source, line));
    EXPECT_EQ(line.x1, page.line.x1);
    EXPECT_EQ(line.y2, page.line.y2);
    pageText text;
    ASSERT_TRUE(read_pageText(source, text));
    EXPECT_EQ(text.x1, page.text.x1);
    EXPECT_EQ(text.y1, page.text.y1);
    EXPECT_EQ(text.text[4], QStringLiteral("Pumpe"));
    EXPECT_EQ(source.index, records.size());
}

TEST_F(SelectionCopyTest, ACopyToBufferAReplacesItOnlyWhenSomethingIsSelected)
{
    copyRecord_Memory earlier;
    earlier.text = QStringLiteral("earlier copy");
    copyBufferA().push_back(earlier);

    EXPECT_FALSE(copy_selection(true, false, CopyDestination::BufferA, {}));
    ASSERT_EQ(copyBufferA().size(), 1u);
    EXPECT_EQ(copyBufferA()[0].text, QStringLiteral("earlier copy"));

    const SmallPage page;
    ASSERT_TRUE(copy_selection(true, false, CopyDestination::BufferA, {}));
    ASSERT_EQ(copyBufferA().size(), 5u);
    EXPECT_EQ(copyBufferA()[0].typ, 210);
    // The copy's undo step stamps its records and records nothing itself.
    EXPECT_GT(copyBufferA()[0].loggNr, 0);
    EXPECT_EQ(copyBufferA()[0].undoTyp, 0);
    EXPECT_EQ(undoRecordCount(), 1);

    // Absolute positions where the caller asks for them.
    ASSERT_TRUE(copy_selection(true, false, CopyDestination::BufferA, {}, SelectionScope::Graphic, 0, true));
    ASSERT_EQ(copyBufferA().size(), 1u);
    EXPECT_EQ(copyBufferA()[0].x1, page.rail.x1);
}

TEST_F(SelectionCopyTest, ACopyIntoAFileThatCannotTakeTheRecordsIsReportedAndLeavesItAsItWas)
{
    ASSERT_TRUE(m_dir.isValid());
    const SmallPage page;
    struct Case {
        const char* name;
        QByteArray bytes; // the file's content; empty: no file
    };
    const Case cases[] = {
        { "no file", {} },
        { "not a copy-record file", QByteArray("PK\x03\x04 an archive", 18) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = m_dir.filePath(QStringLiteral("broken.qlm"));
        QFile::remove(path);
        if (!c.bytes.isEmpty()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        EXPECT_FALSE(copy_selection(true, true, CopyDestination::File, path));
        QFile file(path);
        EXPECT_EQ(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), c.bytes);
    }
}

TEST_F(SelectionCopyTest, ACablePartIsCopiedFromTheRowOfItsGroupsAnchor)
{
    pageKabelPart part;
    part.aktiv = true;
    part.x1 = 40000;
    part.y1 = 60000;
    part.core = 3;
    addRecord(pageKabelPart {}, false);
    const int partRow = addRecord(part, false);
    // The anchor holds the part's row; the selected entry is a part of its group.
    objektRecord anchor = graphic(144, partRow, part.x1, part.y1, false);
    const int anchorIndex = append_objektRecord(anchor);
    objektRecord member = graphic(144, 0, part.x1, part.y1);
    member.refID = anchorIndex;
    append_objektRecord(member);

    ASSERT_TRUE(copy_selection(true, false, CopyDestination::BufferA, {}));
    // The part, its cable, the cable's two names and the cable's comment in all 16 slots.
    ASSERT_EQ(copyBufferA().size(), 1u + 1u + 2u + 16u);
    EXPECT_EQ(copyBufferA()[0].typ, 144);
    EXPECT_EQ(copyBufferA()[0].undoFilID, partRow);
    EXPECT_EQ(copyBufferA()[0].y2, 3);
    EXPECT_EQ(copyBufferA()[0].x1, 0);
}

TEST_F(SelectionCopyTest, SymbolsInASelectionAreWrittenNumberedInOrderAndReadBackFromAMacroFile)
{
    ASSERT_TRUE(m_dir.isValid());
    const SmallPage page;
    // Two relays of library 3, record 42, right of and below the page's origin.
    constexpr qint32 kRelayRef = 2 * bibID_library_step + 42;
    std::vector<pageSymbol_Memory> relays;
    addRecord(pageSymbol_Memory {}, false);
    for (const QString& designation : { QStringLiteral("-K1"), QStringLiteral("-K2") }) {
        pageSymbol_Memory s;
        s.aktiv = true;
        s.typ = 140;
        s.x1 = 600000 + 100000 * qint32(relays.size());
        s.y1 = 700000;
        s.symbol_bibID = kRelayRef;
        s.symbolID = designation;
        s.visaSymbolID = true;
        append_objektRecord(graphic(140, addRecord(s, false), s.x1, s.y1));
        relays.push_back(s);
    }
    const QString path = m_dir.filePath(QStringLiteral("relays.qlm"));
    macroFileHeader header;
    header.description = QStringLiteral("relays");
    header.created = QDateTime(QDate(2026, 12, 12), QTime(11, 0));
    ASSERT_TRUE(create_macro_file(path, header));

    ASSERT_TRUE(copy_selection(true, true, CopyDestination::File, path));

    std::vector<copyRecord_Memory> records;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_TRUE(read_copyRecord_file_all(file.readAll(), read_makro_header(path), records));
    // The rail, the line, each relay's main, designation and switch records, then the text.
    ASSERT_EQ(records.size(), 1u + 1u + 2u * 3u + 3u);
    CopyRunSource source { records, 2, kOriginX, kOriginY, 3 };
    for (size_t i = 0; i < relays.size(); ++i) {
        SCOPED_TRACE(relays[i].symbolID.toStdString());
        // A macro file keeps the library object's record number only.
        EXPECT_EQ(records[source.index].objektNr, 42);
        copiedSymbol back;
        ASSERT_TRUE(read_pageSymbol(source, back));
        EXPECT_EQ(back.sequence, qint32(i + 1));
        EXPECT_EQ(back.symbol.x1, relays[i].x1);
        EXPECT_EQ(back.symbol.y1, relays[i].y1);
        EXPECT_EQ(back.symbol.symbolID, relays[i].symbolID);
        EXPECT_EQ(back.symbol.symbol_bibID, kRelayRef);
        EXPECT_TRUE(back.symbol.visaSymbolID);
    }
    pageText text;
    ASSERT_TRUE(read_pageText(source, text));
    EXPECT_EQ(text.text[4], QStringLiteral("Pumpe"));
    EXPECT_EQ(source.index, records.size());
}

namespace
{

// Erasing wire labels removes them as their own delete does: the logic rows that pointed at
// them no longer do, and a wire specification keeps nothing of itself in its row. A row of
// their page keeps the links that other pages' labels wrote into it, a row of another page
// the links of that page's own labels.
TEST_F(SelectionCopyTest, ErasedWireLabelsLeaveNoLogicRowPointingAtThem)
{
    addRecord(pageWire {}, false);
    addRecord(pageWireSpec {}, false);
    addRecord(pageLogic {}, false);
    pageWire w;
    w.aktiv = true;
    w.typ = 160;
    w.wireNumber = QStringLiteral("L1");
    const int name = addRecord(w, false);
    pageWireSpec s;
    s.aktiv = true;
    s.typ = 162;
    s.guid = QStringLiteral("{spec}");
    const int spec = addRecord(s, false);
    // (wireRef, wireRef_subPage, wireSpecRef, wireSpecRef_subPage) of a row of the labels' page,
    // reached by labels 3 and 4 of another page, and of a row of that page, which the labels
    // reached; each row's links after the erase.
    struct Case {
        std::array<qint32, 4> before;
        std::array<qint32, 4> after;
    };
    const Case cases[]
        = { { { name, 3, spec, 4 }, { 0, 3, 0, 4 } }, { { 3, name, 4, spec }, { 3, 0, 4, 0 } } };
    std::vector<int> logic;
    for (const Case& c : cases) {
        pageLogic l;
        l.aktiv = true;
        l.wireRef = c.before[0];
        l.wireRef_subPage = c.before[1];
        l.wireSpecRef = c.before[2];
        l.wireSpecRef_subPage = c.before[3];
        logic.push_back(addRecord(l, false));
    }
    append_objektRecord(graphic(160, name, 100000, 100000));
    append_objektRecord(graphic(162, spec, 200000, 100000));

    doc().pageSetting.loggNr = begin_undoStep();
    take_selection(false, true, true, CopyDestination::BufferA, QString(), SelectionScope::All, 0, false);
    commit_undoStep();

    EXPECT_FALSE(getRecord<pageWire>(name).aktiv);
    EXPECT_EQ(getRecord<pageWireSpec>(spec), pageWireSpec {});
    for (size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(k);
        const pageLogic after = getRecord<pageLogic>(logic[k]);
        const std::array<qint32, 4> links { after.wireRef, after.wireRef_subPage, after.wireSpecRef,
            after.wireSpecRef_subPage };
        EXPECT_EQ(links, cases[k].after);
    }
}

} // namespace
