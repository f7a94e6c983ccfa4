// Engravings on layout pages: the plate and its text lines built from the definition, the texts
// stored in every translation slot, and the page open that keeps an engraving whose library is
// not loaded but deletes, as an undo step, one whose library lacks its definition.
#include "editor/layout_object_stores.h"
#include "editor/object_serialisers.h"
#include "editor/undo_engine.h"
#include "editor/undo_steps.h"
#include "formats/library/symbib_dimension_elements.h"
#include "layout/engravings.h"
#include "layout/layout_object_stores_impl.h"
#include "layout/layout_page_fixture.h"
#include "model/check_log.h"
#include "model/store_rows.h"
#include "model/translation_slots.h"
#include "model/undo_list.h"

#include <gtest/gtest.h>

namespace
{

constexpr qint32 kPlateW = 400000;
constexpr qint32 kPlateH = 150000;

class EngravingTest : public LayoutPageTest
{
public:
    // An engraving definition of library 1 with `lines` text-line elements (one above the other),
    // a fixed text and a line; its plate corner at (ox, oy) in its own coordinates.
    static qint32 engravingDefinition(int lines, bool frame = true, qint32 ox = 10000, qint32 oy = 20000)
    {
        symbolBib_v200 h = newHeader(194, QStringLiteral("PLATE"));
        h.info_symID = kPlateW;
        h.info_connections = kPlateH;
        h.info_DIPswitchar = ox; // kept as the plate origin
        h.info_ioPunkter2 = oy;
        h.start_E1[2] = frame ? 0 : 1;
        std::vector<symbolFil> elements { element(2, ox, oy),
            element(6, ox + 1000, oy + 2000, QStringLiteral("FIX")) };
        elements[0].x2 = ox + kPlateW;
        elements[0].y2 = oy;
        for (int k = 1; k <= lines; ++k) {
            symbolFil e = element(146, ox + 5000, oy + 10000 * k);
            e.textH = 35000;
            e.textJust = 1;
            elements.push_back(e);
        }
        const qint32 id = symbibSlot(1).entryCount();
        h.start_E1[1] = qint32(symbib_append_variant_block(1, id, 1, h, elements));
        return bibID_make(1, addObject(1, h));
    }

    static EngravingInput freeEngraving(qint32 definition, const QStringList& lines)
    {
        EngravingInput in;
        in.gravyr_db_bibID = definition;
        in.lineCount = int(lines.size());
        for (int i = 0; i < lines.size(); ++i)
            in.lines[size_t(i)][0] = lines[i];
        return in;
    }

    // The texts built for the engraving on the open page, in order.
    static QStringList pageTexts()
    {
        QStringList texts;
        const OpenPageState& p = doc().openPage;
        for (int t = p.textStart; t < p.textNasta; ++t)
            if (p.e_txt[t].Aktiv && p.e_txt[t].typ == 7)
                texts.append(p.e_txt[t].Text[0]);
        return texts;
    }

    static int anchors()
    {
        int n = 0;
        const OpenPageState& p = doc().openPage;
        for (int i = 0; i < p.objektNasta; ++i)
            n += p.e_gfx[i].typ == kEngravingAnchor && p.e_gfx[i].aktiv ? 1 : 0;
        return n;
    }
};

} // namespace

TEST_F(EngravingTest, AnEngravingKeepsItsCyrillicAndCjkTexts)
{
    const qint32 definition = engravingDefinition(2);
    const QString cyrillic = QStringLiteral("Главный выключатель");
    const QString cjk = QStringLiteral("主电源开关 控制柜");
    EngravingInput in = freeEngraving(definition, { cyrillic, cjk });
    const int row = apply_gravyr2layout(0, QPoint(1000000, 2000000), 0, QString(), in);
    ASSERT_GT(row, 0);
    const pageGravyr g = get_pageGravyr(row);
    EXPECT_EQ(g.typ, kEngravingAnchor);
    EXPECT_EQ(g.symbol_Ref, 0);
    const symbolGravyrTyp_v2 record = get_symbolGravyrTyp_v2(g.value1);
    EXPECT_EQ(record.textRad[0][0], cyrillic);
    EXPECT_EQ(record.textRad[1][0], cjk);
    EXPECT_FALSE(record.guid.isEmpty());

    openLayoutPage();
    EXPECT_TRUE(draw_page_gravyr(false));
    EXPECT_EQ(pageTexts(), (QStringList { QStringLiteral("FIX"), cyrillic, cjk }));
    // Anchor at the position, the frame from there, the line shifted by the plate origin.
    const OpenPageState& p = doc().openPage;
    EXPECT_EQ(p.e_gfx[0].typ, kEngravingAnchor);
    EXPECT_EQ(p.e_gfx[0].filID, row);
    EXPECT_EQ(p.e_gfx[1].typ, 1);
    EXPECT_EQ(QPoint(p.e_gfx[1].x2, p.e_gfx[1].y2), QPoint(1000000 + kPlateW, 2000000 + kPlateH));
    EXPECT_EQ(p.e_gfx[2].typ, 2);
    EXPECT_EQ(QPoint(p.e_gfx[2].x1, p.e_gfx[2].y1), QPoint(1000000, 2000000));
}

TEST_F(EngravingTest, TextsAreCutToFiftyUnitsWithoutSplittingAPair)
{
    struct Case {
        QString text;
        QString expected;
    };
    const QString fifty(50, QChar(u'Ж'));
    // U+20BB7, a CJK ideograph outside the basic plane: two UTF-16 units.
    const QString wide = QString::fromUcs4(U"\U00020BB7");
    const Case cases[] = {
        { fifty, fifty },
        { fifty + QStringLiteral("X"), fifty },
        { QString(49, u'a') + wide, QString(49, u'a') }, // the pair would straddle the cut
        { QString(48, u'a') + wide + QStringLiteral("b"), QString(48, u'a') + wide },
        { QString(), QString() },
    };
    for (const Case& c : cases)
        EXPECT_EQ(cut_engraving_text(c.text), c.expected) << c.text.size();

    const qint32 definition = engravingDefinition(1);
    EngravingInput in = freeEngraving(definition, { QString(49, u'a') + wide });
    const int row = apply_gravyr2layout(0, QPoint(), 0, QString(), in);
    EXPECT_EQ(get_symbolGravyrTyp_v2(get_pageGravyr(row).value1).textRad[0][0], QString(49, u'a'));
}

TEST_F(EngravingTest, TextLineElementsPastFifteenShowNothing)
{
    const qint32 definition = engravingDefinition(17);
    QStringList lines;
    for (int k = 1; k <= 15; ++k)
        lines.append(QStringLiteral("L%1").arg(k));
    EngravingInput in = freeEngraving(definition, lines);
    ASSERT_GT(apply_gravyr2layout(0, QPoint(), 0, QString(), in), 0);
    openLayoutPage();
    draw_page_gravyr(false);
    EXPECT_EQ(pageTexts(), QStringList { QStringLiteral("FIX") } + lines);
}

TEST_F(EngravingTest, ADefinitionWithoutFrameIsDrawnUnshifted)
{
    const qint32 definition = engravingDefinition(0, false, 10000, 20000);
    EngravingInput in = freeEngraving(definition, {});
    ASSERT_GT(apply_gravyr2layout(0, QPoint(500000, 600000), 0, QString(), in), 0);
    openLayoutPage();
    draw_page_gravyr(false);
    const OpenPageState& p = doc().openPage;
    ASSERT_EQ(p.objektNasta, 2); // anchor and the line, no frame
    EXPECT_EQ(QPoint(p.e_gfx[1].x1, p.e_gfx[1].y1), QPoint(510000, 620000));
}

TEST_F(EngravingTest, AnEngravingWhoseLibraryIsNotLoadedIsKept)
{
    const qint32 definition = engravingDefinition(1);
    EngravingInput in = freeEngraving(definition, { QStringLiteral("Текст") });
    const int row = apply_gravyr2layout(0, QPoint(), 0, QString(), in);
    const pageGravyr before = get_pageGravyr(row);
    // The same record number in library 3, which is not loaded.
    symbolGravyrTyp_v2 record = get_symbolGravyrTyp_v2(before.value1);
    record.gravyrID = bibID_make(3, bibID_get_record(definition));
    put_symbolGravyrTyp_v2(before.value1, record);
    openLayoutPage();
    EXPECT_TRUE(draw_page_gravyr(false));
    EXPECT_TRUE(messages.errors.isEmpty());
    EXPECT_EQ(get_pageGravyr(row), before);
    EXPECT_EQ(get_symbolGravyrTyp_v2(before.value1), record);
    EXPECT_EQ(anchors(), 0);
}

TEST_F(EngravingTest, AnEngravingWhoseLoadedLibraryLacksTheDefinitionIsDeletedAsAnUndoStep)
{
    const qint32 definition = engravingDefinition(1);
    EngravingInput in = freeEngraving(definition, { QStringLiteral("X") });
    const int row = apply_gravyr2layout(0, QPoint(), 0, QString(), in);
    const int recordRow = get_pageGravyr(row).value1;
    // Library 1 is loaded; its record that the engraving names is a layout symbol.
    symbolGravyrTyp_v2 record = get_symbolGravyrTyp_v2(recordRow);
    record.gravyrID = symbolA;
    put_symbolGravyrTyp_v2(recordRow, record);
    openLayoutPage();
    draw_page_gravyr(false);
    EXPECT_EQ(messages.errors, QList<int> { 224 });
    EXPECT_FALSE(get_pageGravyr(row).aktiv);
    EXPECT_FALSE(get_symbolGravyrTyp_v2(recordRow).aktiv);
    // The deletion is an undo step: taking it back restores the placement and its texts.
    // (The library is closed first, so that the page the undo opens again keeps it.)
    symbib_reset_slot(1);
    undo_lastStep();
    const pageGravyr back = get_pageGravyr(row);
    EXPECT_TRUE(back.aktiv);
    EXPECT_EQ(get_symbolGravyrTyp_v2(back.value1).textRad[0][0], QStringLiteral("X"));
}

TEST_F(EngravingTest, ASymbolsEngravingNumberIsOneToFour)
{
    const qint32 definition = engravingDefinition(1);
    const int symbol = placedSymbol(QStringLiteral("K1"), 0);
    for (qint32 number : { 0, 5, -1 }) {
        EngravingInput in = freeEngraving(definition, {});
        in.filID_EDS = symbol;
        in.gravyrID = number;
        EXPECT_EQ(apply_gravyr2layout(0, QPoint(), 0, QString(), in), 0) << number;
    }
    // A placement whose number is out of range is dropped at page open.
    if (familyRowCount<pageGravyr>() == 0)
        add_pageGravyr(pageGravyr {});
    pageGravyr g;
    g.aktiv = true;
    g.typ = kEngravingAnchor;
    g.page_Ref = kLayoutPage;
    g.symbol_Ref = symbol;
    g.value1 = 7;
    const int row = add_pageGravyr(g);
    openLayoutPage();
    draw_page_gravyr(false);
    EXPECT_FALSE(get_pageGravyr(row).aktiv);
}

TEST_F(EngravingTest, DeletingWithTheOwnIdentityRemovesTheRecordToo)
{
    const qint32 definition = engravingDefinition(1);
    EngravingInput in = freeEngraving(definition, { QStringLiteral("A") });
    const int row = apply_gravyr2layout(0, QPoint(), 0, QString(), in);
    const pageGravyr g = get_pageGravyr(row);
    delete_gravyr(row, 0);
    EXPECT_FALSE(get_pageGravyr(row).aktiv);
    EXPECT_TRUE(get_symbolGravyrTyp_v2(g.value1).aktiv);
    put_pageGravyr(row, g);
    delete_gravyr(row, g.undoID + 1); // another identity: nothing
    EXPECT_TRUE(get_pageGravyr(row).aktiv);
    delete_gravyr(row, g.undoID);
    EXPECT_FALSE(get_pageGravyr(row).aktiv);
    EXPECT_FALSE(get_symbolGravyrTyp_v2(g.value1).aktiv);
}

namespace
{

// A dimension of a definition: its element, its main text element and one element per arrow.
std::vector<symbolFil> dimensionElements(qint32 typ, qint32 look, int arrows)
{
    symbolFil d = element(typ, 30000, 40000);
    d.x2 = 230000; // the far end along the dimension's axis
    d.y2 = look;
    d.ref_ID = 1;
    d.textH = 5000;
    d.textJust = 6000;
    d.textRot = arrows;
    symbolFil main = element(0, 0, 7);
    main.ref_ID = 1;
    main.x2 = 50000;
    main.y2 = 60000;
    main.textH = 25000;
    std::vector<symbolFil> elements { d, main };
    for (int k = 0; k < arrows; ++k) {
        // The main text and the arrows are stored without a kind.
        symbolFil a = element(0, 1, 90000);
        a.x2 = 70000;
        a.y2 = 80000;
        elements.push_back(a);
    }
    return elements;
}

} // namespace

TEST_F(EngravingTest, ADefinitionsDimensionIsReadFromItsElementsLessThePlateOrigin)
{
    struct Case {
        const char* name;
        qint32 typ;
        qint32 look;
        int arrows;
        int cut; // elements left out at the end
        bool read;
        qint32 langd;
        qint32 arrowPos;
    };
    const Case cases[] = {
        { "horizontal: the arrow along x", 221, 1, 1, 0, true, 230000 - 10000, 90000 - 10000 },
        { "vertical: the arrow along y", 224, 1, 1, 0, true, 230000 - 20000, 90000 - 20000 },
        { "chain look keeps the arrow's length", 221, 7, 1, 0, true, 230000 - 10000, 90000 },
        { "no arrows", 221, 1, 0, 0, true, 230000 - 10000, 0 },
        { "the elements end inside it", 221, 1, 2, 1, false, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<symbolFil> elements = dimensionElements(c.typ, c.look, c.arrows);
        const int count = int(elements.size()) - c.cut;
        pageMattsattningTyp r;
        int last = -1;
        EXPECT_EQ(library_dimension_record(elements, count, 0, -10000, -20000, r, last), c.read);
        EXPECT_EQ(last, count - 1);
        if (!c.read)
            continue;
        EXPECT_EQ(QPoint(r.x1, r.y1), QPoint(20000, 20000));
        EXPECT_EQ(r.langd, c.langd);
        EXPECT_EQ(r.pilar, c.arrows);
        EXPECT_EQ(QPoint(r.mainTextX, r.mainTextY), QPoint(40000, 40000));
        EXPECT_TRUE(r.mainTextPosition);
        EXPECT_EQ(r.mattsattningUndoID, 7);
        if (r.pilar > 0) {
            EXPECT_EQ(r.pil_Pos[0], c.arrowPos);
            EXPECT_TRUE(r.pil_Auto[0]);
            EXPECT_EQ(QPoint(r.pil_manTextPosX[0], r.pil_manTextPosY[0]), QPoint(60000, 60000));
        }
    }
}

TEST_F(EngravingTest, APlatesDimensionIsDrawnWithTheEngravingAndTheElementsAfterItToo)
{
    symbolBib_v200 h = newHeader(194, QStringLiteral("DIMENSIONED"));
    h.info_symID = kPlateW;
    h.info_connections = kPlateH;
    h.start_E1[2] = 1; // no frame, no plate origin
    std::vector<symbolFil> elements = dimensionElements(221, 1, 1);
    elements.push_back(element(6, 0, 0, QStringLiteral("AFTER")));
    const qint32 id = symbibSlot(1).entryCount();
    h.start_E1[1] = qint32(symbib_append_variant_block(1, id, 1, h, elements));
    symbolGravyrTyp_v2 record;
    record.aktiv = true;
    record.gravyrID = bibID_make(1, addObject(1, h));

    const QPoint at(1000000, 2000000);
    OpenPageState& p = doc().openPage;
    p.objektInserted = p.objektNasta;
    p.textInserted = p.textNasta;
    ASSERT_EQ(draw_gravyr(at.x(), at.y(), 1, record, false, true), 1);
    const int anchor = p.objektNasta;
    ASSERT_EQ(p.e_gfx[anchor].typ, kEngravingAnchor);
    std::vector<qint32> kinds;
    for (int i = anchor + 1; i < p.objektInserted; ++i) {
        EXPECT_EQ(p.e_gfx[i].refID, anchor) << i;
        kinds.push_back(p.e_gfx[i].typ);
        if (p.e_gfx[i].typ == 221) {
            EXPECT_EQ(QPoint(p.e_gfx[i].x1, p.e_gfx[i].y1), QPoint(30000, 40000)) << "kept as defined";
        }
    }
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.front(), 221);
    // The end line at the dimension's start stands on the plate.
    bool startLine = false;
    for (int i = anchor + 1; i < p.objektInserted; ++i)
        startLine = startLine
            || (p.e_gfx[i].typ == 2 && p.e_gfx[i].x1 == at.x() + 30000 && p.e_gfx[i].x2 == at.x() + 30000);
    EXPECT_TRUE(startLine);
    QStringList texts;
    for (int t = p.textNasta; t < p.textInserted; ++t) {
        EXPECT_EQ(p.e_txt[t].RefID, anchor);
        texts.append(p.e_txt[t].Text[0]);
    }
    ASSERT_GE(texts.size(), 2);
    EXPECT_EQ(texts.last(), QStringLiteral("AFTER"));
    // The main text (the measured length) stands where the definition puts it, on the plate.
    EXPECT_EQ(p.e_txt[p.textNasta].X1, at.x() + 50000);
}

TEST_F(EngravingTest, AMissingTranslationOfAPlateTextIsLoggedOncePerDefinition)
{
    constexpr qint32 kGerman = 40;
    struct Case {
        QString translation; // the German line of the fixed text; empty: none
        qint32 lineLanguage;
        qint32 expectedCode;
        QString shown;
    };
    doc().projectSetting.useTranslation = 1;
    doc().projectSetting.translationLang[1] = kGerman;
    doc().projectSetting.symbolDatabas_A1[1] = QStringLiteral("/libs/one.qld");
    doc().libSlotMap[1][1] = 1;
    const Case cases[] = {
        { QStringLiteral("HAUPT"), kGerman, 0, QStringLiteral("HAUPT") },
        { QString(), kGerman, 2133, select_missing_translation(QStringLiteral("MAIN")) },
        { QStringLiteral("PRINCIPAL"), kGerman + 1, 2134, QStringLiteral("MAIN") },
    };
    for (const Case& c : cases) {
        symbolBib_v200 h = newHeader(194, QStringLiteral("PLATE"));
        h.info_symID = kPlateW;
        h.info_connections = kPlateH;
        symbolFil text = element(6, 1000, 2000, QStringLiteral("MAIN"));
        text.x3 = 1;
        symbolFil line = element(-6, 0, 0, c.translation);
        line.y3 = c.lineLanguage;
        const qint32 id = symbibSlot(1).entryCount();
        h.start_E1[1] = qint32(symbib_append_variant_block(1, id, 1, h, { text, line }));
        const qint32 definition = bibID_make(1, addObject(1, h));
        logg_clear();
        openLayoutPage();
        for (int k = 0; k < 2; ++k) {
            EngravingInput in = freeEngraving(definition, {});
            ASSERT_GT(apply_gravyr2layout(0, QPoint(100000 * k, 0), 0, QString(), in), 0);
        }
        draw_page_gravyr(true);
        int logged = 0;
        for (const CheckFinding& f : logg_findings()) {
            EXPECT_EQ(f.code, c.expectedCode);
            ++logged;
        }
        // Two placements of one definition: one finding at most.
        EXPECT_EQ(logged, c.expectedCode ? 1 : 0) << c.expectedCode;
        EXPECT_TRUE(pageTexts().contains(c.shown)) << c.shown.toStdString();
        for (int row = 1; row < familyRowCount<pageGravyr>(); ++row)
            put_pageGravyr(row, pageGravyr {});
    }
    logg_clear();
}

// Taking back the placing of a free engraving removes its own engraving record with the
// placement, so that no record is left over without a placement; redo brings both back with
// the texts.
TEST_F(EngravingTest, UndoOfAPlacedFreeEngravingRemovesItsRecordToo)
{
    LayoutObjectStores* storesBefore = installLayoutObjectStores(&layoutObjectStoresImpl());
    const qint32 definition = engravingDefinition(1);
    doc().pageSetting.loggNr = begin_undoStep();
    EngravingInput in = freeEngraving(definition, { QStringLiteral("MAIN") });
    const int row = apply_gravyr2layout(0, QPoint(), 0, QString(), in);
    ASSERT_GT(row, 0);
    copy_pageGravyr(doc().pageSetting.undoFile, row, 0, 0, undoTyp_created);
    commit_undoStep();
    const int recordRow = get_pageGravyr(row).value1;
    undo_lastStep();
    EXPECT_FALSE(get_pageGravyr(row).aktiv);
    EXPECT_FALSE(get_symbolGravyrTyp_v2(recordRow).aktiv);
    redo_nextStep();
    int back = 0;
    forEachActiveRow<pageGravyr>([&](int r, const pageGravyr&) { back = r; });
    ASSERT_GT(back, 0);
    const symbolGravyrTyp_v2 record = get_symbolGravyrTyp_v2(get_pageGravyr(back).value1);
    EXPECT_TRUE(record.aktiv);
    EXPECT_EQ(record.textRad[0][0], QStringLiteral("MAIN"));
    installLayoutObjectStores(storesBefore);
}

// A symbol's engraving is found through the symbol's undo id: when the symbol was itself brought
// back in another row meanwhile, taking back the engraving's erasure hangs it on that row with
// its texts; with no symbol of that undo id left, error 311 and nothing comes back.
TEST_F(EngravingTest, AnErasedSymbolEngravingComesBackOnItsSymbolFoundByUndoId)
{
    for (const bool symbolKept : { true, false }) {
        SCOPED_TRACE(symbolKept);
        TearDown();
        SetUp();
        const qint32 definition = engravingDefinition(1);
        const int symbol = placedSymbol(QStringLiteral("K1"), 0);
        symbolGravyrTyp_v2 record;
        record.aktiv = true;
        record.symbol_Ref = symbol;
        record.gravyrID = definition;
        if (familyRowCount<symbolGravyrTyp_v2>() == 0)
            add_symbolGravyrTyp_v2(symbolGravyrTyp_v2 {});
        pageSymbol_Memory s = get_pageSymbol_Memory(symbol);
        s.symbolUndoID = 40;
        s.gravyrID[1] = add_symbolGravyrTyp_v2(record);
        put_pageSymbol_Memory(symbol, s);
        EngravingInput in = freeEngraving(definition, { QStringLiteral("PUMP") });
        in.filID_EDS = symbol;
        in.gravyrID = 2;
        in.gravyrID_symbolgravyr = s.gravyrID[1];
        const int row = apply_gravyr2layout(0, QPoint(300000, 400000), 0, QString(), in);
        ASSERT_GT(row, 0);

        doc().pageSetting.loggNr = begin_undoStep();
        copy_pageGravyr(doc().pageSetting.undoFile, row, 0, 0, undoTyp_deleted);
        put_pageGravyr(row, pageGravyr {});
        commit_undoStep();
        // The symbol comes back in another row with its undo id (or is gone), and another symbol
        // takes its old row; its engraving record has lost the text meanwhile.
        pageSymbol_Memory other = s;
        other.symbolUndoID = 41;
        other.gravyrID = {};
        put_pageSymbol_Memory(symbol, other);
        int moved = 0;
        if (symbolKept)
            moved = add_pageSymbol_Memory(s);
        symbolGravyrTyp_v2 emptied = get_symbolGravyrTyp_v2(s.gravyrID[1]);
        emptied.textRad[0][0].clear();
        put_symbolGravyrTyp_v2(s.gravyrID[1], emptied);
        messages.errors.clear();

        undo_lastStep();
        int back = 0;
        forEachActiveRow<pageGravyr>([&](int r, const pageGravyr&) { back = r; });
        if (!symbolKept) {
            EXPECT_EQ(back, 0);
            EXPECT_EQ(messages.errors, QList<int> { 311 });
            continue;
        }
        ASSERT_GT(back, 0);
        EXPECT_EQ(get_pageGravyr(back).symbol_Ref, moved);
        EXPECT_EQ(get_pageGravyr(back).value1, 2);
        EXPECT_EQ(get_symbolGravyrTyp_v2(s.gravyrID[1]).textRad[0][0], QStringLiteral("PUMP"));
        EXPECT_TRUE(messages.errors.isEmpty());
    }
}
