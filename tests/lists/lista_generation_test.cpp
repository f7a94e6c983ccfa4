// The list generation driver with the revision list, the sort of list rows by their keys, and
// the filling of a list page's template cells from its rows.
#include "analysis/check_commands.h"
#include "analysis/circuit_page_analysis.h"
#include "formats/library/symbib_slot.h"
#include "formats/list_page_file.h"
#include "layout/revision_marks.h"
#include "lists/list_service_impl.h"
#include "lists/lista14.h"
#include "lists/lista_fill.h"
#include "lists/lista_generate.h"
#include "lists/lista_pages.h"
#include "lists/lista_rows.h"
#include "lists/lista_sort.h"
#include "lists/lista_tables.h"
#include "make_example/example_project.h"
#include "model/circuit_analysis_service.h"
#include "model/column_store.h"
#include "model/error_service.h"
#include "model/file_helpers.h"
#include "model/open_page.h"
#include "model/program_settings.h"
#include "model/progress_service.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "platform/files.h"
#include "render/page_open.h"
#include "render/project_tree.h"
#include "render/status_panels.h"
#include "session/project_session.h"
#include "support/cancelling_window.h"
#include "support/file_bytes.h"
#include "support/list_template.h"
#include "support/page_rows.h"
#include "support/project_session_fixture.h"
#include "support/quiet_progress_window.h"
#include "support/recorded_messages.h"
#include "support/shipped_language.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace
{

constexpr qint32 kProject = 3141;
constexpr int kCancelledError = 957;

class ListaGenerationTest : public ::testing::Test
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
        programSettings().computerSetting.anvandare_initialer = QStringLiteral("AB");
        m_drawing = addTestPage({ 0, 0, 0, 1, 1 });
        m_list = addTestPage({ 0, 0, 0, 2, 14 });
        pageSummary list = get_pageSummary(m_list);
        list.lista_Sort_1 = 1;
        list.lista_Sort_2 = 5;
        put_pageSummary(m_list, list, false);
    }
    void TearDown() override
    {
        utskriftProgress().installWindow(nullptr);
        reset();
    }
    static void reset()
    {
        clear_projektMMTree();
        clear_project_lists();
        listaTables() = ListaTables {};
        doc().projectSetting = {};
        doc().pageSetting = {};
        doc().openPage = {};
        programSettings().computerSetting = {};
    }
    void addMark(const QString& number, int page)
    {
        revRefSymbol mark;
        mark.aktiv = true;
        mark.typ = 164;
        mark.page_Ref = page;
        mark.x1 = 100;
        mark.y1 = 200;
        mark.revision_nr = number;
        mark.datum = QStringLiteral("2026-12-12");
        add_revRefSymbol(mark);
    }
    QString listFile() const { return lista_file_name(m_list, 14); }

    QTemporaryDir m_dir;
    int m_drawing = 0;
    int m_list = 0;
};

// The t1400 of every row of listaTable, in order.
QStringList revisionNumbers()
{
    QStringList numbers;
    for (int row = 0; row < listaTable().rowCount(); ++row)
        numbers << get_type1400_row(row).t1400;
    return numbers;
}

} // namespace

TEST_F(ListaGenerationTest, GeneratesSortsStampsAndSavesTheRevisionList)
{
    addMark(QStringLiteral("C"), m_drawing);
    addMark(QStringLiteral("A"), m_drawing);
    addMark(QStringLiteral("B"), m_drawing);
    ScopedMessageWindows messages;
    EXPECT_EQ(generate_lista(0, m_list, false, false, false, false), 14);
    EXPECT_TRUE(messages.errors.isEmpty());
    const pageSummary page = get_pageSummary(m_list);
    EXPECT_EQ(page.lista_Antal, 3);
    EXPECT_TRUE(page.list_created.isValid());
    EXPECT_EQ(page.list_created_anvandare_initialer, QStringLiteral("AB"));
    // The file holds the sorted rows.
    clear_listaTable();
    qint32 magic = 0;
    ASSERT_EQ(read_lista_file(m_list, 14, magic), 3);
    EXPECT_EQ(revisionNumbers(), (QStringList { "A", "B", "C" }));
    EXPECT_EQ(get_type1400_row(0).t1406, QStringLiteral("1"));
}

// A revision mark placed through its dialog, as the user fills it: the list shows who made it.
TEST_F(ListaGenerationTest, TheRevisionListShowsTheInitialsTheMarksDialogShowed)
{
    struct FillingDialog : RevisionDialogView {
        QString shownUser;
        int showEditRevision() override
        {
            TeditRevision& f = editRevisionForm();
            shownUser = f.userID;
            f.short_revText = QStringLiteral("Pump added");
            f.long_revText = QStringLiteral("Pump P2 added");
            return 1;
        }
    } dialog;
    RevisionDialogView* previous = installRevisionDialogView(&dialog);
    doc().pageSetting.ref_nuSida = m_drawing;
    const int mark = insert_revision_mark(100000, 200000, 0);
    installRevisionDialogView(previous);
    ASSERT_GT(mark, 0);
    ASSERT_EQ(dialog.shownUser, QStringLiteral("AB"));

    ScopedMessageWindows messages;
    ASSERT_EQ(generate_lista(14, m_list, false, false, false, false), 14);
    clear_listaTable();
    qint32 magic = 0;
    ASSERT_EQ(read_lista_file(m_list, 14, magic), 1);
    EXPECT_EQ(get_type1400_row(0).t1404, QStringLiteral("AB"));
    // The sheet's "By" cell holds them.
    OpenPageState& open = doc().openPage;
    textRecord cell;
    cell.typ = 1404;
    open.e_txt[0] = cell;
    open.textStart = open.textNasta = 1;
    doc().pageSetting.ref_nuSida = m_list;
    doc().pageSetting.listRaderMax = 10;
    bool failed = false;
    fill_lista_page(14, 1, 0, false, failed);
    ASSERT_EQ(open.textNasta, 2);
    EXPECT_EQ(open.e_txt[1].Text[0], QStringLiteral("AB"));
    EXPECT_TRUE(messages.errors.isEmpty());
}

TEST_F(ListaGenerationTest, ACancelledGenerationKeepsThePreviousListFileCountAndStamp)
{
    addMark(QStringLiteral("A"), m_drawing);
    ASSERT_EQ(generate_lista(14, m_list, false, false, false, false), 14);
    const QByteArray before = readAll(listFile());
    const pageSummary pageBefore = get_pageSummary(m_list);
    ASSERT_FALSE(before.isEmpty());
    addMark(QStringLiteral("B"), m_drawing);

    CancellingWindow window;
    utskriftProgress().installWindow(&window);
    ScopedMessageWindows messages;
    EXPECT_EQ(generate_lista_outcome(14, m_list, false, false, false, true), ListaOutcome::cancelled);
    EXPECT_EQ(messages.errors, (QList<int> { kCancelledError }));
    EXPECT_EQ(readAll(listFile()), before);
    const pageSummary pageAfter = get_pageSummary(m_list);
    EXPECT_EQ(pageAfter.lista_Antal, pageBefore.lista_Antal);
    EXPECT_EQ(pageAfter.list_created, pageBefore.list_created);
    // The plain call never takes a cancel for success, nor does the run over all list pages.
    EXPECT_EQ(generate_lista(14, m_list, false, false, false, true), 0);
    add_page_node(0);
    EXPECT_EQ(generate_all_lista_pages(false, false, true), -1);
    EXPECT_EQ(readAll(listFile()), before);
}

TEST_F(ListaGenerationTest, TheGenerateCommandsSayWhenThereIsNothingToGenerate)
{
    ScopedMessageWindows messages;
    add_page_node(0);
    generate_lista_pages_command(true);
    EXPECT_EQ(messages.errors, QList<int> { 38 }) << "no list page is marked";
    messages.errors.clear();
    generate_lista_pages_command(false);
    EXPECT_TRUE(messages.errors.isEmpty());
    EXPECT_EQ(get_pageSummary(m_list).lista_Antal, 0);
    EXPECT_TRUE(get_pageSummary(m_list).list_created.isValid()) << "the list page was generated";
    // Without list pages there is nothing to generate.
    pageSummary list = get_pageSummary(m_list);
    list.aktiv = false;
    put_pageSummary(m_list, list, false);
    clear_projektMMTree();
    add_page_node(0);
    generate_lista_pages_command(false);
    EXPECT_EQ(messages.errors, QList<int> { 31 });
}

// The status bar tells how many list pages the command generated; a single one in the singular.
TEST_F(ListaGenerationTest, TheGenerateCommandTellsHowManyListPagesItGenerated)
{
    ScopedMessageWindows messages;
    languageFilePath = shippedLanguageFile();
    programSettings().languageIndex = 2;
    ASSERT_TRUE(lang_test_file(languageFilePath));
    add_page_node(0);
    statusPanels().setText(kStatusNotePanel, QString());
    generate_lista_pages_command(false);
    const QString note = statusPanels().text(kStatusNotePanel);
    languageFilePath.clear();
    programSettings().languageIndex = kLanguageIndexUnset;
    EXPECT_TRUE(messages.errors.isEmpty());
    EXPECT_EQ(note, QStringLiteral("1 list page generated."));
}

TEST_F(ListaGenerationTest, RefusesPagesThatAreNoListOfTheType)
{
    ScopedMessageWindows messages;
    EXPECT_EQ(generate_lista(0, m_drawing, false, false, false, false), 0);
    EXPECT_EQ(generate_lista(13, m_list, false, false, false, false), 0);
    EXPECT_EQ(generate_lista(0, 0, false, false, false, false), 0);
    EXPECT_EQ(messages.errors, (QList<int> { 19, 19, 19 }));
}

TEST_F(ListaGenerationTest, MarksOutsideTheScopeOrOnInactivePagesGiveNoRows)
{
    const int other = addTestPage({ 5, 0, 0, 3, 1 });
    pageSummary list = get_pageSummary(m_list);
    list.inst_Ref = 0;
    list.loc_Ref = 7; // no installation, location 7: only such objects
    put_pageSummary(m_list, list, false);
    const int here = addTestPage({ 0, 7, 0, 4, 1 });
    addMark(QStringLiteral("X"), other);
    addMark(QStringLiteral("Y"), here);
    ScopedMessageWindows messages;
    ASSERT_EQ(generate_lista(14, m_list, false, false, false, false), 14);
    EXPECT_EQ(revisionNumbers(), (QStringList { "Y" }));
    // Check mode leaves the list and its file alone.
    const QByteArray before = readAll(listFile());
    addMark(QStringLiteral("Z"), here);
    EXPECT_EQ(generate_lista(14, m_list, false, true, false, false), 14);
    EXPECT_EQ(readAll(listFile()), before);
}

TEST_F(ListaGenerationTest, TypesOfTreeImagesAndTheDesignationFilter)
{
    const struct {
        int image, type;
    } images[] = { { 20, 0 }, { 83, 73 }, { 41, 11 }, { 14, 14 }, { 75, 75 }, { 1, 0 } };
    for (const auto& c : images)
        EXPECT_EQ(lista_type_of_treeImage(c.image), c.type) << c.image;
    EXPECT_TRUE(lista_row_filter(0, 0, 0, 3, 4, 5));
    EXPECT_TRUE(lista_row_filter(1, 2, 0, 1, 2, 9));
    EXPECT_FALSE(lista_row_filter(1, 2, 0, 1, 3, 0));
    EXPECT_TRUE(lista_row_filter(1, 0, 0, 1, 8, 0));
    EXPECT_FALSE(lista_row_filter(0, 2, 0, 1, 2, 0));
    EXPECT_TRUE(lista_row_filter(0, 2, 0, 0, 2, 0));
    EXPECT_FALSE(lista_row_filter(0, 0, 3, 0, 0, 4));
}

TEST_F(ListaGenerationTest, SortsTrickyTextAndNumericKeysStably)
{
    // Text key 1 then integer key 5: case and outer blanks fold, "_" sorts before letters, and
    // rows equal under the folded text go by the next key.
    const struct {
        const char* text;
        int number;
    } rows[] = { { "b", 1 }, { "A", 5 }, { " a ", 3 }, { "_z", 9 }, { "B2", 0 }, { "a", 2 }, { "b", 1 } };
    clear_listaTable();
    for (const auto& r : rows) {
        type1400 row;
        row.t1400 = QString::fromUtf8(r.text);
        row.t1406_int = r.number;
        row.t1403 = QString::number(listaTable().rowCount());
        append_type1400_row(row);
    }
    const qint32 keys[4] = { 1, 5, 0, 0 };
    ASSERT_TRUE(sort_lista_rows(14, keys, false));
    QStringList order;
    for (int i = 0; i < listaTable().rowCount(); ++i)
        order << get_type1400_row(i).t1403;
    EXPECT_EQ(order, (QStringList { "3", "5", "2", "1", "0", "6", "4" }));

    // Numeric text key 7 of the connection list: empty first, then texts that do not start with
    // a digit in text order, then the others by value and, for equal values, by text.
    clear_listaTable();
    for (const char* name : { "10a", "PE", "2", "", "A1", "10", "_1" }) {
        type1000 row;
        row.t1011 = QString::fromUtf8(name);
        append_type1000_row(row);
    }
    const qint32 numericKeys[4] = { 7, 0, 0, 0 };
    ASSERT_TRUE(sort_lista_rows(10, numericKeys, false));
    QStringList names;
    for (int i = 0; i < listaTable().rowCount(); ++i)
        names << get_type1000_row(i).t1011;
    EXPECT_EQ(names, (QStringList { "", "_1", "A1", "PE", "2", "10", "10a" }));

    // No keys: the rows stay in generation order.
    const qint32 none[4] = { 0, 0, 0, 0 };
    ASSERT_TRUE(sort_lista_rows(10, none, false));
    EXPECT_EQ(get_type1000_row(0).t1011, QString());
}

TEST_F(ListaGenerationTest, SortsTextKeysInTheLocalesOrderWhereEqualTextsGoByTheNextKey)
{
    // Under a German locale "ä" sorts between "a" and "b", not after "z" as its code would, and
    // "á" written as one character or as "a" with a combining acute is one text, so the integer
    // key 5 decides between those two rows although their codes differ. Each row comes four
    // times, as list rows share their texts.
    const QLocale desktop;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const struct {
        const char* text;
        int number;
    } rows[]
        = { { "z", 0 }, { "b", 0 }, { "a\xCC\x81", 2 }, { "\xC3\xA4", 0 }, { "\xC3\xA1", 1 }, { "A", 0 } };
    clear_listaTable();
    for (int copy = 0; copy < 4; ++copy) {
        for (size_t i = 0; i < std::size(rows); ++i) {
            type1400 row;
            row.t1400 = QString::fromUtf8(rows[i].text);
            row.t1406_int = rows[i].number;
            row.t1403 = QString::number(i);
            append_type1400_row(row);
        }
    }
    const qint32 keys[4] = { 1, 5, 0, 0 };
    const bool sorted = sort_lista_rows(14, keys, false);
    QLocale::setDefault(desktop);
    ASSERT_TRUE(sorted);
    QStringList order;
    for (int i = 0; i < listaTable().rowCount(); i += 4)
        order << get_type1400_row(i).t1403;
    EXPECT_EQ(order, (QStringList { "5", "4", "2", "3", "1", "0" }));
    for (int i = 0; i < listaTable().rowCount(); ++i)
        EXPECT_EQ(get_type1400_row(i).t1403, order[i / 4]) << "row " << i;
}

TEST_F(ListaGenerationTest, FillsTheTemplateCellsOfEachRowOfTheSheet)
{
    clear_listaTable();
    for (int i = 0; i < 3; ++i) {
        type1400 row;
        row.t1400 = QStringLiteral("R%1").arg(i);
        row.t1406 = QString::number(10 + i);
        row.t1407_ref_EDP = m_drawing;
        append_type1400_row(row);
    }
    set_lista_loaded(m_list, 14);
    OpenPageState& open = doc().openPage;
    const int codes[] = { 1400, 1403, 1406, 300 };
    for (int i = 0; i < 4; ++i) {
        textRecord cell;
        cell.typ = codes[i];
        cell.X1 = 1000 * (i + 1);
        cell.Y1 = 5000;
        open.e_txt[i] = cell;
    }
    open.textStart = open.textNasta = 4;
    pageSetting_Memory& p = doc().pageSetting;
    p.ref_nuSida = m_list;
    p.listRaderMax = 2;
    p.listGrupperade = 0;
    p.listRaderPosPlus = 500;

    bool failed = false;
    ScopedMessageWindows messages;
    fill_lista_page(14, 1, 0, false, failed);
    EXPECT_FALSE(failed);
    // Two rows: 1400 and the 1406 reference cell each (1403 is empty, code 300 is no cell).
    ASSERT_EQ(open.textNasta, 8);
    EXPECT_EQ(open.e_txt[4].Text[0], QStringLiteral("R0"));
    EXPECT_EQ(open.e_txt[4].Y1, 5000);
    EXPECT_EQ(open.e_txt[5].typ, 12);
    EXPECT_EQ(open.e_txt[5].Text[0], QStringLiteral("10"));
    EXPECT_EQ(open.e_txt[5].refSida, m_drawing);
    EXPECT_EQ(open.e_txt[6].Text[0], QStringLiteral("R1"));
    EXPECT_EQ(open.e_txt[6].Y1, 5500);

    // Sheet 2 holds the third row.
    open.textNasta = 4;
    fill_lista_page(14, 2, 0, false, failed);
    ASSERT_EQ(open.textNasta, 6);
    EXPECT_EQ(open.e_txt[4].Text[0], QStringLiteral("R2"));
    EXPECT_TRUE(messages.errors.isEmpty());
}

TEST_F(ListaGenerationTest, AFullPageStopsFillingWithError23)
{
    clear_listaTable();
    type1400 row;
    row.t1400 = QStringLiteral("R");
    append_type1400_row(row);
    append_type1400_row(row);
    set_lista_loaded(m_list, 14);
    OpenPageState& open = doc().openPage;
    textRecord cell;
    cell.typ = 1400;
    open.e_txt[0] = cell;
    open.textStart = 1;
    const int capacity = decltype(open.e_txt)::capacity;
    open.textNasta = capacity - 1;
    doc().pageSetting.ref_nuSida = m_list;
    doc().pageSetting.listRaderMax = 10;
    bool failed = false;
    ScopedMessageWindows messages;
    fill_lista_page(14, 1, 0, false, failed);
    EXPECT_TRUE(failed);
    EXPECT_EQ(open.textNasta, capacity);
    EXPECT_EQ(messages.errors, (QList<int> { 23 }));
}

TEST_F(ListaGenerationTest, SortingAgainOrdersTheSavedRowsByTheNewKeys)
{
    pageSummary list = get_pageSummary(m_list);
    list.lista_Sort_1 = 0;
    put_pageSummary(m_list, list, false);
    addMark(QStringLiteral("C"), m_drawing);
    addMark(QStringLiteral("A"), m_drawing);
    ScopedMessageWindows messages;
    ASSERT_EQ(generate_lista(14, m_list, false, false, false, false), 14);
    EXPECT_EQ(revisionNumbers(), (QStringList { "C", "A" }));
    list = get_pageSummary(m_list);
    list.lista_Sort_1 = 1;
    put_pageSummary(m_list, list, false);
    EXPECT_TRUE(resort_lista_page(m_list));
    clear_listaTable();
    qint32 magic = 0;
    ASSERT_EQ(read_lista_file(m_list, 14, magic), 2);
    EXPECT_EQ(revisionNumbers(), (QStringList { "A", "C" }));
    EXPECT_FALSE(resort_lista_page(m_drawing));
}

// A new terminal list orders its terminals by strip and terminal number, and a new cable list
// its cables by designation, the numbers in them by value; a key the user sets still rules.
TEST_F(ListaGenerationTest, NewTerminalAndCableListsPutTheNumbersOfDesignationsInOrder)
{
    ScopedMessageWindows messages;
    programSettings().computerSetting.openNewPage = false;
    struct Case {
        const char* name;
        qint32 type;
        QStringList designations; // as generated
        QStringList ordered;
        std::function<void(const QString&)> append;
        std::function<QString(int)> designation;
    };
    const auto terminal = [](const QString& text) {
        type1000 row;
        row.t1016 = text;
        append_type1000_row(row);
    };
    const auto cable = [](const QString& text) {
        type1200 row;
        row.t03 = text;
        append_type1200_row(row);
    };
    const Case cases[] = {
        { "terminals", 16, { "-X1:10", "-X2:1", "-X1:2", "-X10:1", "-X1:1", "-X1:PE", "-X1:1a", "-x1:9" },
            { "-X1:1", "-X1:1a", "-X1:2", "-x1:9", "-X1:10", "-X1:PE", "-X2:1", "-X10:1" }, terminal,
            [](int i) { return get_type1000_row(i).t1016; } },
        { "cables", 12, { "-W10", "-W2", "-WC1", "-W1", "-W02", "-W100" },
            { "-W1", "-W02", "-W2", "-W10", "-W100", "-WC1" }, cable,
            [](int i) { return get_type1200_row(i).t03; } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc().projectSetting.pageHeaderFil[size_t(c.type)] = makeListTemplate(1, c.type, 10);
        const qint32 row = create_lista_page(c.type, 0, 0, 0);
        ASSERT_GT(row, 0);
        const pageSummary page = get_pageSummary(row);
        EXPECT_GT(page.lista_Sort_1, 0);
        const qint32 keys[4] = { page.lista_Sort_1, page.lista_Sort_2, page.lista_Sort_3, page.lista_Sort_4 };
        const auto sorted = [&](const qint32(&by)[4]) {
            clear_listaTable();
            for (const QString& d : c.designations)
                c.append(d);
            EXPECT_TRUE(sort_lista_rows(c.type, by, false));
            QStringList order;
            for (int i = 0; i < listaTable().rowCount(); ++i)
                order << c.designation(i);
            return order;
        };
        EXPECT_EQ(sorted(keys), c.ordered);
        // The user's choice of no key keeps the rows as generated.
        const qint32 none[4] = { 0, 0, 0, 0 };
        EXPECT_EQ(sorted(none), c.designations);
    }
    // The designation key of the cable list's text order stays as it was: "-W10" before "-W2".
    const qint32 textKey[4] = { 3, 0, 0, 0 };
    clear_listaTable();
    for (const char* d : { "-W2", "-W10" }) {
        type1200 row;
        row.t03 = QString::fromLatin1(d);
        append_type1200_row(row);
    }
    ASSERT_TRUE(sort_lista_rows(12, textKey, false));
    EXPECT_EQ(get_type1200_row(0).t03, QStringLiteral("-W10"));
    symbib_reset_state();
}

// A list page stands on its template: without one none is created (it could only stand empty
// and fail every print), with one the page takes its rows per sheet.
TEST_F(ListaGenerationTest, AListPageIsCreatedOnlyWithItsTemplate)
{
    ScopedMessageWindows messages;
    programSettings().computerSetting.openNewPage = false;
    const int pages = doc().store.table(StoreFamily::pageSummary).rowCount();
    EXPECT_EQ(create_lista_page(13, 0, 0, 0), 0);
    EXPECT_EQ(messages.errors, QList<int> { 544 });
    EXPECT_EQ(doc().store.table(StoreFamily::pageSummary).rowCount(), pages);

    messages.errors.clear();
    doc().projectSetting.pageHeaderFil[13] = makeListTemplate(1, 13, 10);
    const qint32 row = create_lista_page(13, 0, 0, 0);
    ASSERT_GT(row, 0);
    EXPECT_EQ(get_pageSummary(row).typ, 13);
    EXPECT_EQ(get_pageSummary(row).lista_Max, 10);
    symbib_reset_state();
}

namespace
{

// The list page files of the project's Data folder by name, with their bytes.
std::map<QString, QByteArray> listFiles()
{
    std::map<QString, QByteArray> files;
    QDirIterator it(doc().projectSetting.nuBibliotek + QStringLiteral("Data"), { QStringLiteral("*.qlp21") },
        QDir::Files);
    while (it.hasNext()) {
        it.next();
        files[it.fileName()] = readAll(it.filePath());
    }
    return files;
}

// The rows of the table of pages `page` without the time and the user of each page's last list
// generation, which the runs set.
std::vector<type7300> tableOfPagesRows(int page)
{
    qint32 magic = 0;
    listaTables().lista_loadedPageID = -1;
    const qint32 n = read_lista_file(page, 73, magic);
    std::vector<type7300> rows;
    for (qint32 i = 0; i < n; ++i) {
        type7300 row = get_type7300_row(i);
        row.t7311.clear();
        row.t7314.clear();
        rows.push_back(row);
    }
    return rows;
}

// Opens the example, which has a list page of every type, in `fixture` with its project tree
// and the services a generation needs; `analysis` is the circuit analysis to put back after.
void openExampleWithLists(ProjectSessionFixture& fixture, CircuitAnalysis*& analysis)
{
    ASSERT_TRUE(write_example_project(fixture.root()));
    close_document();
    symbib_reset_state();
    ASSERT_TRUE(open_projekt(programSettings().programFolder + kExampleFolder, kExampleName, false));
    analysis = installCircuitAnalysis(&circuitAnalysisService());
    install_list_service();
    add_page_node(0);
}

// A progress window that records its shows and hides and shows itself as soon as a bar is
// set while its delay runs, as if the delay had passed.
class ShowingWindow : public QuietProgressWindow
{
public:
    // Pressed after this many painted steps (0: never).
    int cancelAfterPaints = 0;
    void showForm(qint32, bool) override
    {
        visible = true;
        ++shows;
    }
    void hideForm() override
    {
        visible = false;
        ++hides;
    }
    bool isFormVisible() const override { return visible; }
    void showBar(ProgressBar, qint32 value, qint32 maximum, bool paintNow) override
    {
        paints += paintNow ? 1 : 0;
        if (paintNow && onPaint)
            onPaint(value, maximum);
        if (cancelAfterPaints > 0 && paints == cancelAfterPaints)
            utskriftProgress().avbrytClick();
        if (!visible && utskriftProgress().isTimerRunning())
            utskriftProgress().showProgressTimer();
    }
    bool visible = false;
    int shows = 0, hides = 0, paints = 0;
    // Called at each paint of a bar with its position and maximum.
    std::function<void(qint32 value, qint32 maximum)> onPaint;
};

// Runs `command` with `window` showing the progress and a clock that moves 300 ms each time it
// is read, so that every step of a bar may paint.
void runWithEveryStepPainting(ProgressWindowView& window, const std::function<void()>& command)
{
    qint64 now = 0;
    utskriftProgress().setClock([&now] { return now += 300; });
    ProgressWindowView* before = utskriftProgress().installWindow(&window);
    command();
    utskriftProgress().installWindow(before);
    utskriftProgress().setClock(nullptr);
}

} // namespace

// "Generate all lists" run twice on the example, which has a list page of every type, gives the
// same list page files the second time: nothing a generation writes feeds the next one.
TEST(ListaGenerateAll, GeneratingEveryListAgainGivesTheSameFiles)
{
    ProjectSessionFixture fixture;
    CircuitAnalysis* analysis = nullptr;
    ASSERT_NO_FATAL_FAILURE(openExampleWithLists(fixture, analysis));
    std::set<qint32> types;
    int tableOfPages = 0;
    for (int row = 1; row < familyRowCount<pageSummary>(); ++row) {
        const pageSummary page = get_pageSummary(row);
        if (page.aktiv && is_lista_type(page.typ))
            types.insert(page.typ);
        if (page.aktiv && page.typ == 73)
            tableOfPages = row;
    }
    EXPECT_EQ(types.size(), 16u);
    ASSERT_GT(tableOfPages, 0);

    std::map<QString, QByteArray> files[2];
    std::vector<type7300> tables[2];
    for (int run = 0; run < 2; ++run) {
        generate_lista_pages_command(false);
        files[run] = listFiles();
        tables[run] = tableOfPagesRows(tableOfPages);
    }
    installCircuitAnalysis(analysis);
    EXPECT_EQ(fixture.shown.errors, QList<int>());
    ASSERT_EQ(files[0].size(), files[1].size());
    const QString rowsFile = QFileInfo(lista_file_name(tableOfPages, 73)).fileName();
    for (const auto& [name, bytes] : files[0]) {
        SCOPED_TRACE(name.toStdString());
        if (name == rowsFile)
            continue;
        EXPECT_EQ(files[1][name].size(), bytes.size());
        EXPECT_TRUE(files[1][name] == bytes);
    }
    EXPECT_FALSE(tables[0].empty());
    EXPECT_TRUE(tables[0] == tables[1]);
}

// "Generate all lists" keeps one progress window up for its whole run: it shows once (here as
// soon as a bar is set while its delay runs, as if the delay had passed) and goes only when the
// run ends, not between the lists nor between a list and its sort.
TEST(ListaGenerateAll, OneProgressWindowStaysUpForTheWholeRun)
{
    ProjectSessionFixture fixture;
    CircuitAnalysis* analysis = nullptr;
    ASSERT_NO_FATAL_FAILURE(openExampleWithLists(fixture, analysis));
    ShowingWindow window;
    ProgressWindowView* before = utskriftProgress().installWindow(&window);
    generate_lista_pages_command(false);
    utskriftProgress().installWindow(before);
    installCircuitAnalysis(analysis);
    EXPECT_EQ(fixture.shown.errors, QList<int>());
    EXPECT_GT(window.paints, 16) << "the bar moves as the lists are generated";
    EXPECT_EQ(window.shows, 1);
    EXPECT_EQ(window.hides, 1);
    EXPECT_FALSE(window.visible);
    EXPECT_EQ(utskriftProgress().utskriftTyp, 0);
}

// "Generate all lists" keeps its window's bar moving while it writes a list page file: the bar is
// painted between the pieces of a file's new content, which waits under a temporary name until
// it is whole. Every step may paint here: the clock moves 300 ms each time it is read.
TEST(ListaGenerateAll, TheBarMovesWhileAListPageFileIsWritten)
{
    ProjectSessionFixture fixture;
    CircuitAnalysis* analysis = nullptr;
    ASSERT_NO_FATAL_FAILURE(openExampleWithLists(fixture, analysis));
    int componentList = 0, tableOfPages = 0;
    for (int row = 1; row < familyRowCount<pageSummary>(); ++row) {
        const pageSummary page = get_pageSummary(row);
        if (page.aktiv && page.typ == 13)
            componentList = row;
        if (page.aktiv && page.typ == 73 && tableOfPages == 0)
            tableOfPages = row;
    }
    ASSERT_GT(componentList, 0);
    ASSERT_GT(tableOfPages, 0);

    // The files whose new content was being written at a paint of the bar.
    std::set<QString> writtenAtAPaint;
    ShowingWindow window;
    window.onPaint = [&writtenAtAPaint](qint32, qint32) {
        const QDir data(doc().projectSetting.nuBibliotek + QStringLiteral("Data"));
        for (const QString& name : data.entryList(QDir::Files))
            if (isUnfinishedWriteName(name)) // the file's name, a dot, 6 letters and ".part"
                writtenAtAPaint.insert(name.chopped(12));
    };
    runWithEveryStepPainting(window, [] { generate_lista_pages_command(false); });
    installCircuitAnalysis(analysis);
    EXPECT_EQ(fixture.shown.errors, QList<int>());
    for (const QString& file : { lista_file_name(componentList, 13), lista_file_name(tableOfPages, 73),
             lista73_snapshot_file_name(tableOfPages) })
        EXPECT_EQ(writtenAtAPaint.count(QFileInfo(file).fileName()), 1u) << file.toStdString();
}

// "Generate all lists" rebuilds the nodes of every list it regenerated, and the tree views fill
// themselves once at the end, not twice per list: the tree tells one change, and holds then
// what a tree built anew from the pages holds.
TEST(ListaGenerateAll, TheTreeTellsItsChangeOnceWithEveryListsSheetsInPlace)
{
    ProjectSessionFixture fixture;
    CircuitAnalysis* analysis = nullptr;
    ASSERT_NO_FATAL_FAILURE(openExampleWithLists(fixture, analysis));
    int changes = 0;
    const QMetaObject::Connection counting
        = QObject::connect(&projectTree(), &ProjectTree::changed, [&changes] { ++changes; });
    generate_lista_pages_command(false);
    QObject::disconnect(counting);
    installCircuitAnalysis(analysis);
    EXPECT_EQ(fixture.shown.errors, QList<int>());
    EXPECT_EQ(changes, 1);
    const auto texts = [] {
        QStringList out;
        for (const ProjectTreeNode* node : projectTree().nodesInOrder())
            out << QStringLiteral("%1 %2 %3").arg(node->text).arg(node->image).arg(node->data);
        return out;
    };
    const QStringList afterRun = texts();
    add_page_node(0);
    EXPECT_EQ(afterRun, texts());
}

// A list cancelled inside "Generate all lists" tells so with the run's window out of the way,
// and the run's window goes with the run.
TEST(ListaGenerateAll, ACancelInsideTheRunIsToldWithTheWindowOutOfTheWay)
{
    ProjectSessionFixture fixture;
    CircuitAnalysis* analysis = nullptr;
    ASSERT_NO_FATAL_FAILURE(openExampleWithLists(fixture, analysis));
    ShowingWindow window;
    window.cancelAfterPaints = 3;
    ScopedMessageWindows messages;
    bool windowUpAtTheMessage = true;
    messages.onError = [&](qint32) { windowUpAtTheMessage = window.visible; };
    ProgressWindowView* before = utskriftProgress().installWindow(&window);
    generate_lista_pages_command(false);
    utskriftProgress().installWindow(before);
    installCircuitAnalysis(analysis);
    EXPECT_EQ(messages.errors, QList<int> { 957 });
    EXPECT_FALSE(windowUpAtTheMessage);
    EXPECT_FALSE(window.visible);
    EXPECT_EQ(utskriftProgress().utskriftTyp, 0);
}

// The project check keeps its window's bar painted while it checks the lists: each list's walk
// repaints the bar where the check's page count has it, neither moving it nor opening a window of
// its own, so the window shows once and hides once and its bar never runs back. Every step may
// paint here: the clock moves 300 ms each time it is read.
TEST(ListaCheck, TheCheckRepaintsItsBarWhileItChecksTheLists)
{
    ProjectSessionFixture fixture;
    CircuitAnalysis* analysis = nullptr;
    ASSERT_NO_FATAL_FAILURE(openExampleWithLists(fixture, analysis));
    const int pages = familyRowCount<pageSummary>();
    const auto listPage = [pages](qint32 type) {
        for (int row = 1; row < pages; ++row)
            if (const pageSummary page = get_pageSummary(row); page.aktiv && page.typ == type)
                return row;
        return 0;
    };
    const int componentList = listPage(13), placementList = listPage(75);
    ASSERT_GT(componentList, 0);
    ASSERT_GT(placementList, 0);

    // The positions and maxima of the bar at its paints.
    std::vector<qint32> painted;
    std::set<qint32> maxima;
    ShowingWindow window;
    window.onPaint = [&](qint32 value, qint32 maximum) {
        painted.push_back(value);
        maxima.insert(maximum);
    };
    runWithEveryStepPainting(window, [] { kontrollera_projekt(); });
    installCircuitAnalysis(analysis);
    logg_clear();
    EXPECT_EQ(fixture.shown.errors, QList<int>());
    EXPECT_EQ(window.shows, 1);
    EXPECT_EQ(window.hides, 1);
    EXPECT_TRUE(std::is_sorted(painted.begin(), painted.end()));
    EXPECT_EQ(maxima, std::set<qint32> { pages });
    // The step after page row r - 1 paints the bar at r - 1 once; the list on page row r paints
    // it there again while its rows are walked.
    for (const int list : { componentList, placementList })
        EXPECT_GT(std::count(painted.begin(), painted.end(), list - 1), 1) << list;
}

// A list page file that cannot be written is named in the message with the system's reason,
// whether the driver writes it (the revision list) or the list's own generator (the engraving
// and cable lists); the page keeps its previous count.
TEST_F(ListaGenerationTest, AListFileThatCannotBeWrittenIsNamedWithTheReason)
{
    addMark(QStringLiteral("A"), m_drawing);
    makeLibrary(1);
    for (const qint32 type : { 14, 15, 12 }) {
        SCOPED_TRACE(type);
        int page = m_list;
        if (type != 14) {
            page = addTestPage({ 0, 0, 0, 10 + type, type });
            pageSummary list = get_pageSummary(page);
            list.header_bibID = makeListTemplate(1, type, 20, 0, false);
            put_pageSummary(page, list, false);
        }
        const qint32 countBefore = get_pageSummary(page).lista_Antal;
        // Where the file goes, a folder: as on a read-only or full disk, the write fails.
        QStringList blocked;
        for (const qint32 id : { type, kListaIdCableA })
            blocked << lista_file_name(page, id);
        for (const QString& path : blocked)
            ASSERT_TRUE(QDir().mkpath(path));
        ScopedMessageWindows messages;
        errorMsg().text1.clear();

        EXPECT_EQ(generate_lista(type, page, false, false, false, false), 0);

        EXPECT_EQ(messages.errors, QList<int> { 21 });
        EXPECT_TRUE(blocked.contains(QDir::fromNativeSeparators(errorMsg().text1)))
            << errorMsg().text1.toStdString();
        EXPECT_EQ(errorMsg().text2, file_failure_reason(EISDIR));
        EXPECT_EQ(get_pageSummary(page).lista_Antal, countBefore);
        for (const QString& path : blocked)
            ASSERT_TRUE(QDir(path).removeRecursively());
    }
    symbib_reset_state();
}
