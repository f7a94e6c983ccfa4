// A connection list page opened at one of its sheets as the project tree opens it: the sheet
// holds only its own rows, and a cell text too long for the sheet is cut short at the frame.
#include "formats/list_page_file.h"
#include "lists/list_service_impl.h"
#include "lists/lista_rows.h"
#include "lists/lista_tables.h"
#include "model/lista_table.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "render/border_zones.h"
#include "render/list_page_extras.h"
#include "render/output_modes.h"
#include "render/page_frame.h"
#include "render/page_open.h"
#include "render/page_store.h"
#include "render/page_view.h"
#include "render/text_drawing.h"
#include "render/transforms.h"
#include "support/print_project.h"
#include "support/recorded_messages.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

constexpr qint32 kConnections = 10;
// 25 rows at 10 a sheet make three sheets of 10, 10 and 5 rows.
constexpr qint32 kRows = 25;
constexpr qint32 kRowsPerSheet = 10;
constexpr qint32 kBorder = 100000; // the frame 10 mm inside the sheet's edges
constexpr qint32 kNoteX = 2000000;

// Builds a project with one connection list page whose rows exist only in its list file, then lets
// the tests open that page at a chosen sheet. Opening has to read the file, keep the sheet's rows
// in the list table and append their texts to the open page, which is where the tests look. The
// state involved is global, so SetUp and TearDown both reset it.
class ListaSheetOpenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("Data")));
        listaTables() = ListaTables {};
        pageFrameState() = {};
        pageOpenState() = {};
        install_list_service();
        make_print_project(m_dir.path(), QStringLiteral("Sheets"), 1);
        measure_project_font_table();
        resize_page_view(1920, 1080);
        doc().projectSetting.projID = 4711;
        // The template is stored under the list type's own index. Its note cell starts at kNoteX,
        // so the room for a note runs from there to the frame's right edge.
        doc().projectSetting.pageHeaderFil[kConnections] = makeListTemplateLibrary(2, kConnections,
            { listTemplateCell(1010, 100000, 200000), listTemplateCell(1040, kNoteX, 200000) }, kRowsPerSheet,
            50000, kBorder);
        m_page = storePage(kConnections, 2);
        pageSummary p = get_pageSummary(m_page);
        p.lista_Max = kRowsPerSheet;
        // Rounds up so that a partly filled last sheet counts: (25 + 9) / 10 = 3.
        p.lista_Antal = (kRows + kRowsPerSheet - 1) / kRowsPerSheet;
        put_pageSummary(m_page, p, false);
        create_lista_tables();
        for (int i = 0; i < kRows; ++i) {
            type1000 r;
            r.projID = 4711;
            r.t1010 = QStringLiteral("-K%1").arg(i);
            // Row 12 is the third row of sheet 2 and the only one with a long note: 46 characters
            // repeated 20 times, 920 in all.
            r.t1040 = i == 12 ? QStringLiteral("Routed through the lower duct of the cabinet, ").repeated(20)
                              : QStringLiteral("short");
            append_type1000_row(r);
        }
        ASSERT_TRUE(write_lista_file(m_page, kConnections, -1));
        // Emptied after writing so that the rows a test sees come from the file and not from this
        // loop.
        clear_listaTable();
    }
    void TearDown() override
    {
        free_project_font_table();
        listPageExtras() = {};
        listaTables() = ListaTables {};
        pageFrameState() = {};
        pageOpenState() = {};
        clear_project_lists();
        doc().replaceWithFresh();
        renderState() = {};
    }
    // The open sheet's designations (cell 1010) in the order the rows stand.
    static QStringList designations()
    {
        QStringList shown;
        // Starts at textStart because the texts filled in for the rows are appended from there on;
        // the template's own cell objects lie below it.
        const OpenPageState& open = doc().openPage;
        for (int i = open.textStart; i < open.textNasta; ++i) {
            if (open.e_txt[i].typ == 1010)
                shown << page_textObjekt_shownText(i);
        }
        return shown;
    }

    QTemporaryDir m_dir;
    int m_page = 0;
};

} // namespace

TEST_F(ListaSheetOpenTest, ASheetHoldsOnlyItsOwnRows)
{
    struct Case {
        qint32 sheet;
        int firstRow, rows;
        qint32 shownSheet; // a sheet past the rows shows the first
    };
    // Sheet 3 has only the 5 rows left over, 20 to 24. Sheet 4 does not exist and must fall back
    // to sheet 1 without an error message.
    const Case cases[] = { { 1, 0, 10, 1 }, { 2, 10, 10, 2 }, { 3, 20, 5, 3 }, { 4, 0, 10, 1 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        ScopedMessageWindows messages;
        // Rows left from the previous case would count as already loaded, so each case starts with
        // an empty table.
        clear_listaTable();
        oppnaSida(1, 0, 1, c.sheet, 0, m_page, 1);
        ASSERT_EQ(doc().pageSetting.ref_nuSida, m_page);
        QStringList expected;
        for (int i = c.firstRow; i < c.firstRow + c.rows; ++i)
            expected << QStringLiteral("-K%1").arg(i);
        EXPECT_EQ(designations(), expected);
        EXPECT_EQ(doc().pageSetting.ref_NuLista, c.shownSheet);
        // The table itself is narrowed to the sheet's rows; it does not keep all 25 with only some
        // of them drawn.
        EXPECT_EQ(listaTable().rowCount(), c.rows);
        EXPECT_TRUE(messages.errors.isEmpty());
    }
}

TEST_F(ListaSheetOpenTest, ACellTooLongForTheSheetIsCutAtItsFrame)
{
    // Sheet 2 holds rows 10 to 19 and with them the long note of row 12.
    oppnaSida(1, 0, 1, 2, 0, m_page, 1);
    ASSERT_EQ(doc().pageSetting.ref_nuSida, m_page);
    const OpenPageState& open = doc().openPage;
    const QRect frame = sheet_frame_box();
    ASSERT_EQ(frame.x() + frame.width(), kStoredA3Width - kBorder);
    // The drawn box is in device pixels, so the frame's edge is taken relative to the view's left
    // side and converted before the two are compared.
    const int frameRight = world_to_device_x(frame.x() + frame.width() - renderState().viewLeftX);
    int notes = 0, cut = 0;
    for (int i = open.textStart; i < open.textNasta; ++i) {
        if (open.e_txt[i].typ != 1040)
            continue;
        ++notes;
        const QString shown = page_textObjekt_shownText(i);
        SCOPED_TRACE(shown.toStdString());
        // Checked for short notes too, before the uncut ones are skipped.
        EXPECT_LE(page_textObjekt_drawn_box(i).right(), frameRight);
        if (shown == open.e_txt[i].Text[0])
            continue;
        // Cut after whole characters of the row's own text, near the frame.
        ++cut;
        // The last character shown must be the ellipsis; what remains without it must be an exact
        // beginning of the stored text, which itself stays whole.
        EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
        EXPECT_TRUE(open.e_txt[i].Text[0].startsWith(shown.chopped(1)));
        // Guards against cutting too early: the shortened line must still fill more than nine
        // tenths of the room between the note's start and the frame.
        EXPECT_GT(output_line_width(open.e_txt[i].Size, shown), (kStoredA3Width - kBorder - kNoteX) * 9 / 10);
    }
    // Ten notes show that the loop met the whole sheet, and one cut that only row 12 was
    // shortened.
    EXPECT_EQ(notes, kRowsPerSheet);
    EXPECT_EQ(cut, 1);
}
