// The cable core list and the cable list on small projects built here: cables with placed cores
// wired to symbols, a cable list template in a fresh library, the sheet layout of the running
// row list, the sheets of the sub-table form, and the texts of every field code.
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_slot.h"
#include "formats/library_objects_fixture.h"
#include "formats/list_page_file.h"
#include "lists/lista_cables.h"
#include "lists/lista_fill.h"
#include "lists/lista_generate.h"
#include "lists/lista_generators.h"
#include "lists/lista_rows.h"
#include "model/bib_id.h"
#include "model/check_log.h"
#include "model/column_store.h"
#include "model/lista_table.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "model/translation_slots.h"
#include "render/project_tree.h"
#include "support/circuit_rows.h"
#include "support/page_rows.h"
#include "support/recorded_messages.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace
{

constexpr qint32 kProject = 5151;

class ListaCablesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        reset();
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("Data")));
        add_project_header_rows(kProject);
        doc().projectSetting.nuBibliotek = m_dir.path() + QLatin1Char('/');
        doc().projectSetting.projID = kProject;
        makeLibrary(1);
        m_page = addTestPage({ 0, 0, 0, 1, 1 });
        m_k1 = symbol(QStringLiteral("K1"), 1000);
        m_k2 = symbol(QStringLiteral("K2"), 5000);
    }
    void TearDown() override { reset(); }
    static void reset()
    {
        symbib_reset_caches();
        symbib_reset_state();
        clear_projektMMTree();
        clear_project_lists();
        listaTables() = ListaTables {};
        doc().projectSetting = {};
        doc().pageSetting = {};
        logg_clear();
    }

    // A cable list template with `rows` rows per sheet in the running row list (`main`) or one
    // sheet per cable; `oneSheet` keeps a cable on one sheet.
    static qint32 cableTemplate(qint32 rows, bool main, bool oneSheet)
    {
        symbolBib_v200 h = newHeader(symbibTyp_drawingHeader, QStringLiteral("CABLES"));
        h.info_symID = 12;
        h.info_groupAntal[2] = rows;
        h.info_groupAntal[10] = main ? 1 : 0;
        h.info_groupAntal[12] = oneSheet ? 1 : 0;
        return bibID_make(1, addObject(1, h));
    }
    int cableListPage(qint32 templateId, int number = 10)
    {
        const int page = addTestPage({ 0, 0, 0, number, 12 });
        pageSummary p = get_pageSummary(page);
        p.header_bibID = templateId;
        put_pageSummary(page, p, false);
        return page;
    }
    // A symbol with one connection; its logic row is the wire end the cable cores reach.
    int symbol(const QString& id, int x)
    {
        pageSymbol_Memory s;
        s.aktiv = true;
        s.typ = 140;
        s.symbolID = id;
        s.page_Ref = m_page;
        s.x1 = x;
        s.y1 = 1000;
        const int row = add_pageSymbol_Memory(s);
        s.logicStart = add_pageLogic(logicRecord(row, 121, 1, 0, QStringLiteral("1")));
        s.connections = 1;
        put_pageSymbol_Memory(row, s);
        return row;
    }
    // A cable that takes part in the cable lists, with the cores given placed between K1 and K2;
    // the cores in `fromK2` are walked from K2.
    int cable(const QString& id, std::initializer_list<int> cores, std::initializer_list<int> fromK2 = {})
    {
        daraCable c;
        c.aktiv = true;
        c.kabellista = true;
        c.symbolID = id;
        c.length = 25;
        // A cable type that the library does not hold: its texts show "?".
        c.kabel_bibID = bibID_make(1, 999);
        c.kabel_bibID_ID = 1;
        const int row = add_daraCable(c);
        for (const int core : cores) {
            pageKabelPart p;
            p.aktiv = true;
            p.page_Ref = m_page;
            p.x1 = 3000;
            p.y1 = 1000 + core;
            p.cable_Ref = row;
            p.core = core;
            pageLogic toK1 = logicRecord(0, 123, 99999);
            toK1.connectionRef = get_pageSymbol_Memory(m_k1).logicStart;
            pageLogic toK2 = logicRecord(0, 121, 99999);
            toK2.connectionRef = get_pageSymbol_Memory(m_k2).logicStart;
            const bool reversed = std::find(fromK2.begin(), fromK2.end(), core) != fromK2.end();
            p.value1 = add_pageLogic(reversed ? toK2 : toK1);
            p.value2 = add_pageLogic(reversed ? toK1 : toK2);
            add_pageKabelPart(p);
        }
        return row;
    }
    static std::vector<type1200> mainRows(int page)
    {
        clear_listaTable();
        qint32 magic = 0;
        const int n = read_lista_file(page, 12, magic);
        std::vector<type1200> rows;
        for (int i = 0; i < n; ++i)
            rows.push_back(get_type1200_row(i));
        return rows;
    }

    QTemporaryDir m_dir;
    int m_page = 0, m_k1 = 0, m_k2 = 0;
};

} // namespace

TEST_F(ListaCablesTest, AKeptCablePadsTheSheetUnlessItStartsOne)
{
    // Four rows per sheet: W1 (3 cores) fills rows 0-2; W2 (3) does not fit in the one row left
    // and moves to the next sheet; W3 (6, longer than a sheet) moves to the third sheet and is
    // not padded again although it does not fit there either.
    const int page = cableListPage(cableTemplate(4, true, true));
    cable(QStringLiteral("W1"), { 1, 2, 3 });
    cable(QStringLiteral("W2"), { 1, 2, 3 });
    cable(QStringLiteral("W3"), { 1, 2, 3, 4, 5, 6 });
    ASSERT_EQ(generate_lista(0, page, false, false, false, false), 12);
    const std::vector<type1200> rows = mainRows(page);
    QStringList shown;
    for (const type1200& r : rows)
        shown << (r.kabel_bibID == 0 && r.EC1_ref == 0 ? QStringLiteral("_") : r.t00);
    EXPECT_EQ(shown.join(QLatin1Char(' ')), QStringLiteral("W1 W1 W1 _ W2 W2 W2 _ W3 W3 W3 W3 W3 W3"));
    EXPECT_EQ(get_pageSummary(page).lista_Antal, 14);
    EXPECT_EQ(get_pageSummary(page).list_infoMisc, 1);
    // A second sort removes the blank rows and lays the sheets out again the same way.
    ASSERT_TRUE(sort_lista12(page, false));
    EXPECT_EQ(mainRows(page).size(), 14u);
}

TEST_F(ListaCablesTest, RowsPerSheetAreWholeIntegers)
{
    cable(QStringLiteral("W1"), { 1 });
    struct Case {
        qint32 rows;
        bool generated;
    };
    for (const Case c : { Case { 0, false }, Case { 1, true }, Case { 300, true } }) {
        const int page = cableListPage(cableTemplate(c.rows, true, true), 20 + c.rows);
        ScopedMessageWindows messages;
        EXPECT_EQ(generate_lista(0, page, false, false, false, false) == 12, c.generated) << c.rows;
    }
}

TEST_F(ListaCablesTest, TheSubTableFormGivesOneHeadPerSheet)
{
    // Two rows per sheet: five cores of W1 fill three sheets, the last head carrying the counts;
    // W2 starts a new sheet. Every core keeps K1 first, as its first core has it, also the cores
    // walked from K2 with both ends in one place.
    const int page = cableListPage(cableTemplate(2, false, false));
    cable(QStringLiteral("W1"), { 1, 2, 3, 4, 5 }, { 2, 4 });
    cable(QStringLiteral("W2"), { 1, 101, 102 });
    ASSERT_EQ(generate_lista(0, page, false, false, false, false), 12);
    EXPECT_EQ(get_pageSummary(page).lista_Antal, 5);
    EXPECT_EQ(get_pageSummary(page).list_infoMisc, 0);
    clear_listaTable();
    qint32 magic = 0;
    ASSERT_EQ(read_lista_file(page, kListaIdCableA, magic), 5);
    ASSERT_EQ(read_lista_file(page, kListaIdCableB, magic), 8);
    QStringList heads;
    for (int i = 0; i < 5; ++i) {
        const type1200a a = get_type1200a_row(i);
        heads << QStringLiteral("%1:%2:%3").arg(a.t00).arg(a.EC1_ref).arg(a.t29);
    }
    EXPECT_EQ(heads.join(QLatin1Char(' ')), QStringLiteral("W1:0:0 W1:1:0 W1:2:5 W2:3:0 W2:4:1"));
    QList<int> sheetOfCore;
    for (int i = 5; i < 13; ++i) {
        const type1200b core = get_type1200b_row(i);
        sheetOfCore << core.refFilID;
        EXPECT_EQ(core.t1242 + core.t1252, QStringLiteral("K1K2")) << i;
    }
    EXPECT_EQ(sheetOfCore, QList<int>({ 0, 0, 1, 1, 2, 3, 3, 4 }));
}

TEST_F(ListaCablesTest, TheCableCoreListNamesTheCablesSheetInTheCableList)
{
    const int cables = cableListPage(cableTemplate(2, false, false));
    const int cores = addTestPage({ 0, 0, 0, 11, 11 });
    cable(QStringLiteral("W1"), { 1, 2, 3 });
    cable(QStringLiteral("W2"), { 101, 102 });
    cable(QStringLiteral("W3"), {});
    ASSERT_EQ(generate_lista(0, cables, false, false, false, false), 12);
    ASSERT_EQ(generate_lista(0, cores, false, false, false, false), 11);
    clear_listaTable();
    qint32 magic = 0;
    ASSERT_EQ(read_lista_file(cores, 11, magic), 2);
    const type1100 w1 = get_type1100_row(0);
    const type1100 w2 = get_type1100_row(1);
    EXPECT_EQ(w1.t00, QStringLiteral("W1"));
    EXPECT_EQ(w1.t29, 3);
    EXPECT_EQ(w1.tll07_page_Lista, 1);
    EXPECT_EQ(w1.t1107_page_Ref, cables);
    EXPECT_TRUE(w1.t1107.endsWith(QStringLiteral("-1")));
    EXPECT_EQ(w1.t1143, QStringLiteral("K1"));
    EXPECT_EQ(w1.t1153, QStringLiteral("K2"));
    // W1 takes sheets 1 and 2 of the cable list; W2 the third. Its cores are earth and screen.
    EXPECT_EQ(w2.tll07_page_Lista, 3);
    EXPECT_EQ(w2.t29, 0);
    EXPECT_EQ(w2.t30, doc().projectSetting.finnsJordpart);
    EXPECT_EQ(w2.t31, doc().projectSetting.finnsSkarmpart);
    // A cable type that cannot be read shows "?" and -1 cores.
    EXPECT_EQ(w1.t10, QStringLiteral("?"));
    EXPECT_EQ(w1.t14, -1);
}

TEST_F(ListaCablesTest, EveryFieldCodeShowsItsText)
{
    projectSetting_Memory& ps = doc().projectSetting;
    ps.sign_inst = QStringLiteral("=");
    ps.sign_loc = QStringLiteral("+");
    ps.sign_sID = QStringLiteral("-");
    ps.sign_term = QStringLiteral(":");
    ps.useTranslation = 1;
    const QString decimal = QString(QLocale().decimalPoint());
    listaCableFields f;
    f.t00 = QStringLiteral("W1");
    f.t01 = QStringLiteral("A1");
    f.t03 = QStringLiteral("=A1-W1");
    f.t05[0] = QStringLiteral("base");
    f.t06 = 125;
    f.t10 = QStringLiteral("NYM");
    f.t11 = QStringLiteral("t11");
    f.t12 = QStringLiteral("t12");
    f.t13 = QStringLiteral("1.5mm2");
    f.t14 = 0;
    f.t15 = QStringLiteral("X");
    f.t16 = QStringLiteral("-");
    f.t17[1] = QStringLiteral("slot1");
    f.t18[0] = QStringLiteral("only base");
    f.t19[1] = QStringLiteral("desc");
    f.t20 = QStringLiteral("m");
    f.t21 = QStringLiteral("100");
    f.t22 = QStringLiteral("12.5");
    f.t23 = QStringLiteral("10");
    f.t24 = QStringLiteral("EUR");
    f.t25 = QStringLiteral("EUR, Euro");
    f.t26 = QStringLiteral("0.11 EUR");
    f.t27 = QStringLiteral("1.41 EUR");
    f.t28 = QStringLiteral("t28");
    f.t29 = 3;
    f.t30 = QString(QChar(0));
    f.t31 = QStringLiteral("X");
    f.t32 = QStringLiteral("mm2");
    f.t33 = QStringLiteral("9 mm");
    const QString missing = select_missing_translation(QStringLiteral("base"));
    // Codes by their last two digits: the cable part of lists 11 and 12.
    struct Case {
        int code;
        QString text;
    };
    const Case cableCases[] = {
        { 0, "W1" },
        { 1, "A1" },
        { 2, "" },
        { 3, "=A1-W1" },
        { 4, "=A1-W1" },
        { 5, missing },
        { 6, "12" + decimal + "5" },
        { 10, "NYM" },
        { 11, "t11" },
        { 12, "t12" },
        { 13, "1.5mm2" },
        { 14, "0" },
        { 15, "X" },
        { 16, "-" },
        { 17, "slot1" },
        { 18, "" },
        { 19, "desc" },
        { 20, "m" },
        { 21, "100" },
        { 22, "12.5" },
        { 23, "10" },
        { 24, "EUR" },
        { 25, "EUR, Euro" },
        { 26, "0.11 EUR" },
        { 27, "1.41 EUR" },
        { 28, "t28" },
        { 29, "3" },
        { 31, "X" },
        { 32, "mm2" },
        { 33, "9 mm" },
        { 34, "" },
    };
    type1100 r11;
    static_cast<listaCableFields&>(r11) = f;
    type1200 r12;
    static_cast<listaCableFields&>(r12) = f;
    type1200a r12a;
    static_cast<listaCableFields&>(r12a) = f;
    for (const Case& c : cableCases) {
        EXPECT_EQ(lista11_cellText(1100 + c.code, r11), c.text) << 1100 + c.code;
        EXPECT_EQ(lista12_cellText(1200 + c.code, r12), c.text) << 1200 + c.code;
        EXPECT_EQ(lista12a_cellText(1200 + c.code, r12a), c.text) << 1200 + c.code;
    }
    // U+0000 in t1230: empty on a running-row page, the character itself on a sheet per cable.
    EXPECT_EQ(lista12_cellText(1230, r12), QString());
    EXPECT_EQ(lista12a_cellText(1230, r12a), QString(QChar(0)));
    EXPECT_EQ(lista11_cellText(1130, r11), QString(QChar(0)));
    // An empty designation keeps its symbol-ID sign; a length of 0 shows nothing.
    EXPECT_EQ(lista12_cellText(1204, type1200 {}), QStringLiteral("-"));
    EXPECT_EQ(lista11_cellText(1106, type1100 {}), QString());
    EXPECT_EQ(lista11_cellText(1114, type1100 {}), QStringLiteral("0"));

    // The ends of the cable core list.
    r11.t1107 = QStringLiteral("10-2");
    r11.t1140 = QStringLiteral("A1");
    r11.t1143 = QStringLiteral("K1");
    r11.t1144 = QStringLiteral("1.B");
    r11.t1151 = QStringLiteral("L2");
    r11.t1153 = QStringLiteral("K2");
    r11.t1154 = QStringLiteral("2.C");
    const Case endCases[] = {
        { 1107, "10-2" },
        { 1140, "A1" },
        { 1141, "" },
        { 1142, "=A1" },
        { 1143, "K1" },
        { 1144, "1.B" },
        { 1145, "=A1-K1" },
        { 1150, "" },
        { 1151, "L2" },
        { 1152, "+L2" },
        { 1153, "K2" },
        { 1154, "2.C" },
        { 1155, "+L2-K2" },
    };
    for (const Case& c : endCases)
        EXPECT_EQ(lista11_cellText(c.code, r11), c.text) << c.code;

    // The core part of the cable list.
    listaCableCoreFields core;
    core.t1240 = QStringLiteral("A1");
    core.t1242 = QStringLiteral("K1");
    core.t1243 = QStringLiteral("13");
    core.t1245 = QStringLiteral("-K1:13");
    core.t1246 = QStringLiteral("1.B");
    core.t1248 = QStringLiteral("-K1");
    core.t1251 = QStringLiteral("L2");
    core.t1255 = QStringLiteral("+L2:");
    core.t1256 = QStringLiteral("2.C");
    core.t1258 = QStringLiteral("+L2");
    core.t1260 = QStringLiteral("BN");
    core.t1261 = QStringLiteral("W7");
    core.t1262 = QStringLiteral("3.D");
    const Case coreCases[] = {
        { 1240, "A1" },
        { 1241, "" },
        { 1242, "K1" },
        { 1243, "13" },
        { 1244, "=A1-K1:13" },
        { 1245, "-K1:13" },
        { 1246, "1.B" },
        { 1247, "=A1-K1" },
        { 1248, "-K1" },
        { 1250, "" },
        { 1251, "L2" },
        { 1252, "" },
        { 1253, "" },
        { 1254, "+L2" },
        { 1255, "+L2:" },
        { 1256, "2.C" },
        { 1257, "+L2" },
        { 1258, "+L2" },
        { 1260, "BN" },
        { 1261, "W7" },
        { 1262, "3.D" },
    };
    type1200 main;
    static_cast<listaCableCoreFields&>(main) = core;
    type1200b b;
    static_cast<listaCableCoreFields&>(b) = core;
    for (const Case& c : coreCases) {
        EXPECT_EQ(lista12_cellText(c.code, main), c.text) << c.code;
        EXPECT_EQ(lista12b_cellText(c.code, b), c.text) << c.code;
        EXPECT_EQ(lista12a_cellText(c.code, r12a), QString()) << c.code;
    }
    EXPECT_EQ(lista12b_cellText(1200, b), QString());
    EXPECT_EQ(lista12_cellText(1247, type1200 {}), QString());
}

TEST_F(ListaCablesTest, ACableTypesCoresAreAllListedAndOnlyPlacedOnesHaveEnds)
{
    // A type of 3 cores with earth conductor and screen: five rows though only core 2 is placed,
    // each priced in the library's default currency.
    const qint32 mm2 = addUnit(1, QStringLiteral("mm2"), QStringLiteral("square millimetres"));
    symbibObjectExtras extras;
    extras.cableRows = { cableRow(4, 3, true, true, 150, mm2) };
    // 1,245.50 a metre in a currency 11.5 of which make one of the library's default currency.
    extras.cableRows[0].c8_value = 1;
    extras.cableRows[0].c10_x100 = 124550;
    const qint32 nok = addCurrency(1, QStringLiteral("NOK"), 1150, 100);
    const qint32 type = addTypeObject(1, 195, QStringLiteral("NYY"), 0, 0, nok, extras, true);
    const int page = cableListPage(cableTemplate(20, true, false));
    const int w1 = cable(QStringLiteral("W1"), { 2 });
    daraCable c = get_daraCable(w1);
    c.kabel_bibID = bibID_make(1, type);
    c.kabel_bibID_ID = 4;
    put_daraCable(w1, c);
    ASSERT_EQ(generate_lista(0, page, false, false, false, false), 12);
    const std::vector<type1200> rows = mainRows(page);
    ASSERT_EQ(rows.size(), 5u);
    const QString decimal = QString(QLocale().decimalPoint());
    QStringList cores;
    for (const type1200& r : rows) {
        cores << QStringLiteral("%1:%2").arg(r.t1260_partNr).arg(r.t1242 + r.t1252);
        EXPECT_EQ(r.t10, QStringLiteral("NYY"));
        EXPECT_EQ(r.t14, 3);
        EXPECT_EQ(r.t13, "1" + decimal + "5mm2");
        EXPECT_EQ(r.t29, 1);
        EXPECT_EQ(r.t30, doc().projectSetting.finnsEjJordpart);
        // Priced in the default currency the prices are named in: a metre, and the cable's 2.5.
        EXPECT_TRUE(r.t26.startsWith("108" + decimal + "30 ")) << r.t26.toStdString();
        EXPECT_TRUE(r.t27.startsWith("270" + decimal + "76 ")) << r.t27.toStdString();
    }
    EXPECT_EQ(cores.join(QLatin1Char(' ')), QStringLiteral("1: 2:K1K2 3: 101: 102:"));
}

TEST_F(ListaCablesTest, TheProjectCheckReportsACoreWithoutASecondEndAndWritesNothing)
{
    const int page = cableListPage(cableTemplate(20, true, false));
    cable(QStringLiteral("W1"), { 1 });
    ASSERT_EQ(generate_lista(0, page, false, false, false, false), 12);
    const QByteArray before = [&] {
        QFile f(lista_file_name(page, 12));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // Core 2's second logic row leads nowhere.
    const int w2 = cable(QStringLiteral("W2"), { 2 });
    (void)w2;
    const int part = familyRowCount<pageKabelPart>() - 1;
    pageKabelPart p = get_pageKabelPart(part);
    pageLogic nowhere = get_pageLogic(p.value2);
    nowhere.connectionRef = 0;
    put_pageLogic(p.value2, nowhere);
    logg_clear();
    generate_lista(0, page, false, true, false, false);
    ASSERT_EQ(logg_findings().size(), 1u);
    EXPECT_EQ(logg_findings()[0].code, 1051);
    EXPECT_EQ(logg_findings()[0].page, m_page);
    EXPECT_EQ(get_pageSummary(page).lista_Antal, 1);
    QFile f(lista_file_name(page, 12));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

TEST_F(ListaCablesTest, ASheetPerCableShowsItsHeadAndItsCores)
{
    const int page = cableListPage(cableTemplate(2, false, false));
    cable(QStringLiteral("W1"), { 1, 2, 3 });
    ASSERT_EQ(generate_lista(0, page, false, false, false, false), 12);
    clear_listaTable();
    OpenPageState& open = doc().openPage;
    open = OpenPageState {};
    const qint32 codes[] = { 1200, 1260, 1262 };
    for (int i = 0; i < 3; ++i) {
        open.e_txt[i].typ = codes[i];
        open.e_txt[i].X1 = 1000 * i;
        open.e_txt[i].Y1 = 500;
    }
    open.textStart = 3;
    open.textNasta = 3;
    pageSetting_Memory& p = doc().pageSetting;
    p.ref_nuSida = page;
    p.list_infoMisc = 0;
    p.listRaderMax = 2;
    p.listRaderPosPlus = 400;
    bool failed = false;
    // The second sheet of W1 holds its third core.
    fill_lista_page(12, 2, 0, false, failed);
    EXPECT_FALSE(failed);
    ASSERT_EQ(open.textNasta, 6);
    EXPECT_EQ(open.e_txt[3].Text[0], QStringLiteral("W1"));
    EXPECT_EQ(open.e_txt[4].Text[0], QStringLiteral("3"));
    EXPECT_EQ(open.e_txt[5].typ, 12);
    EXPECT_EQ(open.e_txt[5].refSida, m_page);
    EXPECT_EQ(open.e_txt[5].refY, 1003);
    // There is no third sheet.
    open.textNasta = 3;
    ScopedMessageWindows messages;
    fill_lista_page(12, 3, 0, false, failed);
    EXPECT_TRUE(failed);
    EXPECT_EQ(messages.errors, QList<int> { 23 });
}
