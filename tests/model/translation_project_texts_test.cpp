// Tests of the project's translatable texts: what the editor collects and how a changed row is
// written back into its record and slot.
#include "model/circuit_analysis_service.h"
#include "model/column_store.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/translation_project_texts.h"

#include <QHash>
#include <functional>
#include <gtest/gtest.h>

namespace
{

// The potential search of the circuit analysis, told which wire specification leads the
// potential that each logic row lies on.
class LeadingWireSpecs : public CircuitAnalysis
{
public:
    bool analyseOpenCircuitPage(bool, bool, bool) override { return true; }
    // The back row is looked up first and the forward row is the fallback. Rows missing from the
    // table give 0, the default of QHash for an integer. With just row a entered, both (a, b) and
    // (b, a) find its specification, while (0, 0) finds none.
    qint32 wireSpecOnPotential(qint32 back, qint32 forw) override
    {
        return leading.value(back, leading.value(forw));
    }
    QHash<qint32, qint32> leading;
};

// Gives each test an empty project with languages in slots 0, 2 and 6. The gaps matter: the
// editor's columns 0, 1 and 2 stand for those slots, so code that mixes up column and slot numbers
// writes to the wrong place and fails here.
class TranslationProjectTextsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The project lists outlive a single test, so they are emptied before the header rows are
        // added as well as in TearDown.
        clear_project_lists();
        add_project_header_rows(20123456);
        doc().projectSetting = {};
        doc().projectSetting.translationLang[0] = 1;
        doc().projectSetting.translationLang[2] = 5;
        doc().projectSetting.translationLang[6] = 9;
        // The call returns the analysis that was installed before, which is kept so that TearDown
        // can put it back.
        m_analysisBefore = installCircuitAnalysis(&potentials);
    }
    void TearDown() override
    {
        // The installed pointer refers to a member of this fixture. It has to be replaced before
        // the fixture is destroyed, or later callers would use a dead object.
        installCircuitAnalysis(m_analysisBefore);
        clear_project_lists();
        doc().projectSetting = {};
    }

    // Adds an active text with its base text in slot 0 and returns its row number. A non-zero
    // symbolRef makes it a symbol's own text instead of a free text on the page.
    static int addText(const QString& base, const QString& guid, qint32 symbolRef = 0)
    {
        pageText t;
        t.aktiv = true;
        t.typ = 1;
        t.symbol_Ref = symbolRef;
        t.text[0] = base;
        t.guid = guid;
        return add_pageText(t);
    }

    // Finds the first row of a kind, or -1 when none is listed. Callers that go on to index with
    // the result check it with ASSERT_GE first.
    static int rowOf(const TranslationRows& rows, const QString& kind)
    {
        for (int i = 0; i < rows.rowCount(); ++i) {
            if (rows.row(i).kind == kind)
                return i;
        }
        return -1;
    }

    LeadingWireSpecs potentials;

private:
    CircuitAnalysis* m_analysisBefore = nullptr;
};

} // namespace

TEST_F(TranslationProjectTextsTest, CollectsPageTextsSettingsAndDesignationsWithTheirKeys)
{
    const int text = addText("Motor", "{t-1}");
    addText("Label of a symbol", "{t-2}", 5); // a symbol's own text is not a page text
    add_instSummary({ true, "A1", { "Plant" }, "{i-1}" });
    add_instSummary({ true, "A2", {}, "{i-2}" }); // no base text: not listed
    doc().projectSetting.projektData[3][0] = "Customer";

    const TranslationRows rows = translation_collect_project_texts();
    EXPECT_EQ(rows.columnSlots(), (std::vector<int> { 0, 2, 6 }));
    // This is a lower bound because the test names three rows it needs, not the full list. It is
    // fatal since rows 0 and 1 are read next.
    ASSERT_GE(rows.rowCount(), 3);
    EXPECT_EQ(rows.row(0).kind, "t");
    // The page text comes first. A second row of another kind shows that the symbol's text {t-2}
    // was not listed after it.
    EXPECT_NE(rows.row(1).kind, "t");
    EXPECT_EQ(rows.row(0).recordIndex, text);
    EXPECT_EQ(rows.row(0).key, "{t-1}");
    const int setting = rowOf(rows, "pd3");
    ASSERT_GE(setting, 0);
    // A setting has no record behind it, so its row carries neither a record number nor a key. The
    // 3 in pd3, the index into projektData, is what tells the field.
    EXPECT_EQ(rows.row(setting).recordIndex, -1);
    EXPECT_TRUE(rows.row(setting).key.isEmpty());
    const int designation = rowOf(rows, "in");
    ASSERT_GE(designation, 0);
    EXPECT_EQ(rows.row(designation).context, "A1");
}

TEST_F(TranslationProjectTextsTest, AChangedTextIsStoredInItsSlot)
{
    const int text = addText("Motor", "{t-1}");
    const int inst = add_instSummary({ true, "A1", { "Plant" }, "{i-1}" });
    doc().projectSetting.projektData[3][0] = "Customer";
    TranslationRows rows = translation_collect_project_texts();

    struct Edit {
        const char* kind;
        int column;
        QString text;
    };
    // Columns translate to slots 0, 2 and 6, so the edits in column 1 must arrive in slot 2 and
    // the one in column 2 in slot 6.
    const Edit edits[] = { { "t", 1, "Moteur" }, { "in", 2, "Anlage" }, { "pd3", 1, "  Client  " } };
    for (const Edit& e : edits) {
        ASSERT_TRUE(rows.setText(rowOf(rows, e.kind), e.column, e.text));
    }

    const TranslationWriteResult result = translation_write_project_texts(rows);
    EXPECT_EQ(result.written, 3);
    EXPECT_TRUE(result.treeNeedUpdate); // designation descriptions are shown in the tree
    EXPECT_EQ(get_pageText(text).text[2], "Moteur");
    // The base text was not edited and has to survive the write.
    EXPECT_EQ(get_pageText(text).text[0], "Motor");
    EXPECT_EQ(get_instSummary(inst).beskrivning1[6], "Anlage");
    EXPECT_EQ(doc().projectSetting.projektData[3][2], "Client"); // settings are trimmed
}

TEST_F(TranslationProjectTextsTest, ARowWhoseRecordChangedItsKeyIsNotWritten)
{
    const int text = addText("Motor", "{t-1}");
    TranslationRows rows = translation_collect_project_texts();
    rows.setText(0, 1, "Moteur");
    // The record keeps its row number but gets another guid, as if a different text had taken its
    // place since the rows were collected. The row still holds {t-1}, and this mismatch must stop
    // the write, or Moteur would land in an unrelated text.
    pageText replaced = get_pageText(text);
    replaced.guid = "{other}";
    put_pageText(text, replaced);

    EXPECT_EQ(translation_write_project_texts(rows).written, 0);
    EXPECT_TRUE(get_pageText(text).text[2].isEmpty());
}

TEST(TranslationKinds, WriterSelectionByKindCode)
{
    // The letters of a code don't decide alone; what follows them counts too. se20 has a writer
    // and se21 has none, pl75 has one and pl20 has none, and fx is refused where f9 is accepted.
    // gt4/3 carries two numbers.
    struct Case {
        const char* kind;
        bool selected;
    };
    const Case cases[] = { { "t", true }, { "se20", true }, { "se21", false }, { "pl75", true },
        { "pl79", true }, { "pl20", false }, { "f9", true }, { "fx", false }, { "gt4/3", true },
        { "lt1", true }, { "zz", false }, { "kt3", false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(translation_kind_has_writer(c.kind), c.selected);
    }
}

namespace
{

// One kind: `build` adds a record holding the base text "Bas", `stored` reads its texts back.
struct KindCase {
    const char* kind;
    std::function<void()> build;
    std::function<translationArray15()> stored;
};

// Returns the new row number. Tests that also need label data read the record back, change the
// copy and store it again.
int addSymbol(qint32 typ, const QString& guid)
{
    pageSymbol_Memory s;
    s.aktiv = true;
    s.typ = typ;
    s.page_Ref = 1;
    s.guid = guid;
    return add_pageSymbol_Memory(s);
}

// An active logic row; a label row names its symbol, its kind (146, 147) and its text row.
int addLogic(int symbol = 0, qint32 typ = 0, int connectionRef = 0)
{
    pageLogic l;
    l.aktiv = true;
    l.symbol_Ref = symbol;
    l.typ = typ;
    l.connectionRef = connectionRef;
    return add_pageLogic(l);
}

} // namespace

TEST_F(TranslationProjectTextsTest, EveryKindRoundTripsThroughTheRows)
{
    const translationArray15 base { "Bas" };
    // The lambdas capture these row numbers by reference. build() assigns them and stored() reads
    // them later, so build() must run first for its own case.
    int cableRow = 0, specRow = 0, engravingRow = 0, labelTextRow = 0, ioRow = 0, macroRow = 0;
    const KindCase cases[] = {
        { "kk",
            [&] {
                daraCable cable;
                cable.aktiv = true;
                cable.kommentar = base;
                cable.guid = "{k}";
                cableRow = add_daraCable(cable);
                // The cable part refers to the cable by the row number just assigned, so the cable
                // has to be added before it.
                add_pageKabelPart({ .aktiv = true, .page_Ref = 1, .cable_Ref = cableRow, .core = 1 });
            },
            [&] { return get_daraCable(cableRow).kommentar; } },
        { "ws",
            [&] {
                const int a = addLogic();
                const int b = addLogic();
                specRow = add_pageWireSpec({ .aktiv = true,
                    .typ = 162,
                    .wireKommentar = base,
                    .logic_back = a,
                    .logic_forw = b,
                    .guid = "{w}" });
                // The specification's row number exists only after the add, so the potential is
                // told its leader here. Entering row a is enough, because the lookup tries both
                // ends of the wire.
                potentials.leading[a] = specRow;
            },
            [&] { return get_pageWireSpec(specRow).wireKommentar; } },
        { "gt0/2",
            [&] {
                symbolGravyrTyp_v2 e;
                e.aktiv = true;
                e.gravyrID = 7;
                // The text goes into index 1 and is listed under the suffix 2, so the last number
                // of this kind counts from 1. The kind ls3 further down works alike and stands for
                // texter[2].
                e.textRad[1] = base;
                e.guid = "{g}";
                engravingRow = add_symbolGravyrTyp_v2(e);
                // The engraving is tied to the page through value1, which holds the row number of
                // the engraving record.
                add_pageGravyr({ .aktiv = true, .page_Ref = 1, .typ = 253, .value1 = engravingRow });
            },
            [&] { return get_symbolGravyrTyp_v2(engravingRow).textRad[1]; } },
        { "lt1",
            [&] {
                // A label is reached by a chain: the symbol's logicStart names a logic row, whose
                // connectionRef names the text row, whose symbol_Ref points back to the symbol.
                // The symbol is added first because the others need its number, and it is stored
                // again once logicStart is known.
                const int symbol = addSymbol(140, "{s}");
                pageSymbol_Memory s = get_pageSymbol_Memory(symbol);
                s.editableText = 1;
                pageText t;
                t.aktiv = true;
                t.symbol_Ref = symbol;
                t.text = base;
                labelTextRow = add_pageText(t);
                s.logicStart = addLogic(symbol, 146, labelTextRow);
                put_pageSymbol_Memory(symbol, s);
            },
            [&] { return get_pageText(labelTextRow).text; } },
        { "li",
            [&] {
                const int symbol = addSymbol(148, "{io}");
                IOlistTyp io;
                io.aktiv = true;
                // The guid sits on the symbol, not on the I/O row, which is linked to it through
                // ref_EDS.
                io.ref_EDS = symbol;
                io.IObeskrivning = base;
                ioRow = add_IOlistTyp(io);
            },
            [&] { return get_IOlistTyp(ioRow).IObeskrivning; } },
        { "ls3",
            [&] {
                pageMacroLayoutTyp m;
                m.aktiv = true;
                m.typ = 200;
                m.page_Ref = 1;
                m.texter[2].manText = base;
                m.guid = "{m}";
                macroRow = add_pageMacroLayoutTyp(m);
            },
            [&] { return get_pageMacroLayoutTyp(macroRow).texter[2].manText; } },
    };
    // The builders create records with page_Ref 1, so the page is added before any of them runs.
    pageSummary page;
    page.aktiv = true;
    page.guid = "{p}";
    add_pageSummary(page);
    // Records of earlier cases stay in the project, so later kinds are collected and written with
    // the others present.
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.kind);
        c.build();
        // The rows are a snapshot of the project, so they are collected again after each build.
        TranslationRows rows = translation_collect_project_texts();
        const int i = rowOf(rows, c.kind);
        ASSERT_GE(i, 0);
        ASSERT_TRUE(rows.setText(i, 1, "Base"));
        ASSERT_TRUE(rows.setText(i, 2, "Basis"));
        EXPECT_GE(translation_write_project_texts(rows).written, 1);
        EXPECT_EQ(c.stored()[0], "Bas");
        EXPECT_EQ(c.stored()[2], "Base");
        EXPECT_EQ(c.stored()[6], "Basis");
        // Collecting once more shows that the listing finds the new texts where the writer put
        // them, and that the base text is still in column 0.
        const TranslationRows again = translation_collect_project_texts();
        const int j = rowOf(again, c.kind);
        ASSERT_GE(j, 0);
        EXPECT_EQ(again.row(j).texts, (std::vector<QString> { "Bas", "Base", "Basis" }));
    }
}

TEST_F(TranslationProjectTextsTest, OnlyTheLeadingWireSpecificationIsListedAndItsCommentReachesItsPotential)
{
    const int a = addLogic(), b = addLogic(), c = addLogic(), d = addLogic();
    // Designated initializers must follow the order in which the fields are declared, so keep it
    // when adding one. The comment fills slot 0 alone and the translations start empty.
    const auto spec = [](qint32 typ, int back, int forw, const QString& comment, const QString& guid) {
        return add_pageWireSpec({ .aktiv = true,
            .typ = typ,
            .page_Ref = 1,
            .wireKommentar = { comment },
            .logic_back = back,
            .logic_forw = forw,
            .guid = guid });
    };
    // Three specifications on the potential of rows a and b, led by the last one placed; the one
    // before it still has kind 162 on another page. A fourth leads the potential of rows c, d.
    const int earlier = spec(162, b, a, "Old", "{w-1}");
    const int copy = spec(163, a, b, "Old", "{w-2}");
    const int leading = spec(162, a, b, "Red", "{w-3}");
    const int other = spec(162, c, d, "Blue", "{w-4}");
    const int offWire = spec(162, 0, 0, "Loose", "{w-5}");
    // Through this table earlier (b, a), copy (a, b) and leading all resolve to leading, and other
    // resolves to itself. offWire has 0 at both ends, finds no leader, and is neither listed nor
    // written.
    potentials.leading = { { a, leading }, { b, leading }, { c, other } };

    TranslationRows rows = translation_collect_project_texts();
    std::vector<qint32> listed;
    for (int i = 0; i < rows.rowCount(); ++i) {
        if (rows.row(i).kind == "ws")
            listed.push_back(rows.row(i).recordIndex);
    }
    EXPECT_EQ(listed, (std::vector<qint32> { leading, other }));

    int i = 0;
    // The kind is compared along with the number, because record numbers are counted per list and
    // rows of different kinds can share one.
    while (rows.row(i).recordIndex != leading || rows.row(i).kind != "ws")
        ++i;
    ASSERT_TRUE(rows.setText(i, 1, "Rot"));
    // The count is of rows, not records: one changed row is written to three specifications.
    EXPECT_EQ(translation_write_project_texts(rows).written, 1);
    for (int r : { leading, earlier, copy }) {
        SCOPED_TRACE(r);
        // The base text is carried over as well. The two followers held Old and now read Red, so
        // the potential ends up with one comment in all its slots.
        EXPECT_EQ(get_pageWireSpec(r).wireKommentar[0], "Red");
        EXPECT_EQ(get_pageWireSpec(r).wireKommentar[2], "Rot");
    }
    EXPECT_EQ(get_pageWireSpec(other).wireKommentar[0], "Blue");
    EXPECT_TRUE(get_pageWireSpec(other).wireKommentar[2].isEmpty());
    EXPECT_TRUE(get_pageWireSpec(offWire).wireKommentar[2].isEmpty());
}

TEST_F(TranslationProjectTextsTest, ALabelIsWrittenToTheTextItWasReadFrom)
{
    // The symbol's first label row points at a text of another symbol: label 1 is the text of
    // its second label row, both when listed and when written back.
    const int symbol = addSymbol(140, "{s}");
    pageText foreign;
    foreign.aktiv = true;
    // Any number other than this symbol's own would do; it makes the text foreign to the symbol.
    foreign.symbol_Ref = symbol + 1;
    foreign.text[0] = "Other";
    const int foreignRow = add_pageText(foreign);
    pageText own = foreign;
    own.symbol_Ref = symbol;
    own.text[0] = "Own";
    const int ownRow = add_pageText(own);
    pageSymbol_Memory s = get_pageSymbol_Memory(symbol);
    s.editableText = 2;
    // logicStart names just the first label row. The second is added directly after it and has to
    // be found from there.
    s.logicStart = addLogic(symbol, 146, foreignRow);
    addLogic(symbol, 147, ownRow);
    put_pageSymbol_Memory(symbol, s);

    TranslationRows rows = translation_collect_project_texts();
    const int label = rowOf(rows, "lt1");
    ASSERT_GE(label, 0);
    EXPECT_EQ(rows.row(label).texts[0], "Own");
    ASSERT_TRUE(rows.setText(label, 1, "Eigen"));
    EXPECT_EQ(translation_write_project_texts(rows).written, 1);
    // The writer must skip the foreign text exactly as the reader did. If it took the first label
    // row by position, Eigen would end up in the other symbol's text.
    EXPECT_EQ(get_pageText(ownRow).text[2], "Eigen");
    EXPECT_TRUE(get_pageText(foreignRow).text[2].isEmpty());
}
