// The spreadsheet export of list pages: per list type the heading row of column titles and one
// table row per list row, each cell made by the cell text function that fills the list's sheets.
#include "lists/lista_export_xls.h"

#include "formats/list_page_file.h"
#include "formats/xls_html_document.h"
#include "lists/lista14.h"
#include "lists/lista_cables.h"
#include "lists/lista_cell_rules.h"
#include "lists/lista_components.h"
#include "lists/lista_connections.h"
#include "lists/lista_engravings.h"
#include "lists/lista_export_sheet.h"
#include "lists/lista_export_xlsx.h"
#include "lists/lista_generate.h"
#include "lists/lista_io_rails.h"
#include "lists/lista_pages.h"
#include "lists/lista_parts.h"
#include "lists/lista_rows.h"
#include "model/designation_lookups.h"
#include "model/error_service.h"
#include "model/file_helpers.h"
#include "model/language_texts.h"
#include "model/lista_table.h"
#include "model/program_settings.h"
#include "model/progress_service.h"
#include "model/project_document.h"
#include "model/project_settings.h"
#include "model/question_service.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "model/text_helpers.h"
#include "model/translation_slots.h"
#include "platform/files.h"
#include "platform/pending_events.h"
#include "platform/shell.h"

#include <QSet>
#include <initializer_list>
#include <utility>
#include <vector>

namespace
{

// Number of the error message that lista_export_xls shows, with the path in text1 and the reason
// in text2.
constexpr int kErrorFileNotWritten = 57;
// Number of the question asked after an export that counted rows: str1 holds the path, str2 the
// row count, and the answer 1 opens the file.
constexpr int kQuestionOpenExport = 66;
constexpr qint32 kExportJob = 16;
// Language text with one parameter, the number of the engraving text line the column shows.
constexpr int kTextRowHeading = 1436;

using Ranges = std::initializer_list<std::pair<qint32, qint32>>;

// Expands inclusive ranges into one list, in the order given. { 1010, 1018 }, { 1020, 1028 } gives
// 18 numbers and leaves out 1019. A range whose first number is above its last adds nothing.
std::vector<qint32> numbers(Ranges ranges)
{
    std::vector<qint32> all;
    for (const auto& [first, last] : ranges)
        for (qint32 n = first; n <= last; ++n)
            all.push_back(n);
    return all;
}

// Expands the ranges as numbers() does, but takes each number as a language text. The ranges given
// here and those given for the field codes must therefore have the same lengths and the same gaps,
// as a title and its code are paired by position alone.
QStringList headingTexts(Ranges ranges)
{
    QStringList texts;
    for (const qint32 n : numbers(ranges))
        texts << xls_heading_text(lang_get_text(n, programSettings().languageIndex));
    return texts;
}

// The progress window of the export (job kind 16) on its first bar, with the cancel button.
class XlsProgress
{
public:
    explicit XlsProgress(qint32 maximum)
    {
        TutskriftProgress& window = utskriftProgress();
        window.utskriftTyp = kExportJob;
        // A row count below zero becomes 0 before it reaches the bar.
        window.setMaximum(ProgressBar::prep1, qMax(maximum, 0));
        window.visaForm();
    }
    // The destructor closes the window, so each early return of an export closes it too. Copying
    // is deleted because a copy would close the window a second time.
    ~XlsProgress() { utskriftProgress().taBortForm(); }
    XlsProgress(const XlsProgress&) = delete;
    XlsProgress& operator=(const XlsProgress&) = delete;

    // One exported row: steps the bar, lets events run; true once the user has cancelled.
    bool step()
    {
        TutskriftProgress& window = utskriftProgress();
        window.prep1_stepIt(1);
        // Events must run before the cancel flag is read, so that a click on the cancel button
        // made during this row is seen now and not one row later.
        processPendingEvents();
        return window.isCancelled();
    }
};

// A heading row: the title of each field code.
void writeHeadings(ListaExportSheet& sheet, const QStringList& titles, const std::vector<qint32>& codes)
{
    // The titles decide how many headings are written. A title without a code at its position is
    // written with code 0, and a code without a title gets no heading.
    for (qsizetype i = 0; i < titles.size(); ++i)
        sheet.heading(i < qsizetype(codes.size()) ? codes[size_t(i)] : 0, titles[i]);
    sheet.nextRow();
}

// The common export: a heading row, then one row per list row. A cancel makes the count 0.
struct CommonExport {
    qint32 listType;
    // Paired with codes by position: headings[i] is the title of the column that codes[i] fills.
    QStringList headings;
    // The field codes in column order. Each list row gets one cell per code, even where the text
    // is empty.
    std::vector<qint32> codes;
    bool headingsOnlyWithRows = false; // the terminal list writes nothing without rows
    bool cancelKeepsCount = false; // ... and reports its full row count
};

// Row and CellText are deduced from the two functions passed in, so the row getter and the cell
// text function must agree on the row type. Both work on rows that read_lista_file has loaded,
// which is why the read comes first.
template <typename Row, typename CellText>
qint32 exportCommon(
    ListaExportSheet& sheet, qint32 page, const CommonExport& e, Row (*get)(int), CellText cellText)
{
    qint32 magic = 0;
    const qint32 n = read_lista_file(page, e.listType, magic);
    XlsProgress progress(n);
    // The window is already open at this point; leaving the function closes it through the
    // destructor of progress.
    if (e.headingsOnlyWithRows && n <= 0)
        return 0;
    writeHeadings(sheet, e.headings, e.codes);
    qint32 count = 0;
    for (qint32 i = 0; i < n; ++i) {
        const Row row = get(i);
        for (const qint32 code : e.codes)
            sheet.cell(code, cellText(code, row));
        ++count;
        // The cancel returns before nextRow, so the row just filled stays open in the sheet. With
        // 10 rows and a cancel at the third, the result is 10 when cancelKeepsCount is set and 0
        // otherwise.
        if (progress.step())
            return e.cancelKeepsCount ? n : 0;
        sheet.nextRow();
    }
    return e.cancelKeepsCount ? n : count;
}

// The cable list as running rows: the rows that hold a cable and a core.
qint32 exportCableRows(ListaExportSheet& sheet, qint32 page)
{
    qint32 magic = 0;
    const qint32 n = read_lista_file(page, 12, magic);
    XlsProgress progress(n);
    const std::vector<qint32> codes
        = numbers({ { 1200, 1206 }, { 1210, 1233 }, { 1240, 1248 }, { 1250, 1258 }, { 1260, 1262 } });
    writeHeadings(sheet,
        headingTexts({ { 2900, 2906 }, { 2910, 2933 }, { 2940, 2948 }, { 2950, 2958 }, { 2960, 2962 } }),
        codes);
    qint32 count = 0;
    for (qint32 i = 0; i < n; ++i) {
        const type1200 row = get_type1200_row(i);
        // A row that fails this test writes nothing and is not counted, but it still steps the bar
        // below, since the bar's maximum is the full row count n. Of 10 rows with 3 skipped, 7 are
        // returned.
        if (row.kabel_bibID > 0 && row.t1260_partNr != 255) {
            for (const qint32 code : codes)
                sheet.cell(code, lista12_cellText(code, row));
            sheet.nextRow();
            ++count;
        }
        // A cancel here keeps the count of the rows written so far, unlike exportCommon, which
        // returns 0 or the full count.
        if (progress.step())
            break;
    }
    return count;
}

// The cable list with a sheet per cable: each cable once with its headings, then its cores,
// matched to the cable by the A row's reference as the sheets are.
qint32 exportCables(ListaExportSheet& sheet, qint32 page)
{
    qint32 magic = 0;
    const qint32 nA = read_lista_file(page, kListaIdCableA, magic);
    // The core loop below starts at table index nA, so it relies on this second read placing the B
    // rows after the A rows. Without A rows there is nothing to match cores to, and the B rows are
    // not read.
    const qint32 nB = nA > 0 ? read_lista_file(page, kListaIdCableB, magic) : 0;
    XlsProgress progress(nA + nB);
    const QStringList cableHeadings = headingTexts({ { 2900, 2906 }, { 2910, 2933 } });
    const QStringList coreHeadings = headingTexts({ { 2940, 2948 }, { 2950, 2958 }, { 2960, 2962 } });
    const std::vector<qint32> cableCodes = numbers({ { 1200, 1206 }, { 1210, 1233 } });
    const std::vector<qint32> coreCodes = numbers({ { 1240, 1248 }, { 1250, 1258 }, { 1260, 1262 } });
    // The t03 texts of the cables already written. A later A row with the same t03 writes no
    // headings and no cable row again, only the cores that match its own reference.
    QSet<QString> exported;
    qint32 count = 0;
    for (qint32 i = 0; i < nA; ++i) {
        const type1200a a = get_type1200a_row(i);
        if (a.kabel_bibID > 0) {
            if (!exported.contains(a.t03)) {
                writeHeadings(sheet, cableHeadings, cableCodes);
                for (const qint32 code : cableCodes)
                    sheet.cell(code, lista12a_cellText(code, a));
                sheet.nextRow();
                exported.insert(a.t03);
                writeHeadings(sheet, coreHeadings, coreCodes);
            }
            // All B rows are scanned for each A row, so the cores of a cable need not stand
            // together in the table.
            for (qint32 r = nA; r < listaTable().rowCount(); ++r) {
                const type1200b b = get_type1200b_row(r);
                if (b.refFilID != a.EC1_ref)
                    continue;
                for (const qint32 code : coreCodes)
                    sheet.cell(code, lista12b_cellText(code, b));
                sheet.nextRow();
                ++count;
                // This break leaves only the core loop. The step after the A row is the one that
                // ends the outer loop, when the window still reports the cancel.
                if (progress.step())
                    break;
            }
        }
        // Counts the A row in addition to its cores: one cable with three cores gives 4. Heading
        // rows are not counted.
        ++count;
        if (progress.step())
            break;
    }
    return count;
}

// Chooses the layout from the page summary: a nonzero list_infoMisc gives the running rows, 0 the
// cable blocks. A page that is not active or not of type 12 exports nothing and returns 0.
qint32 exportCableList(ListaExportSheet& sheet, qint32 page)
{
    const pageSummary p = get_pageSummary(page);
    if (!p.aktiv || p.typ != 12)
        return 0;
    return p.list_infoMisc != 0 ? exportCableRows(sheet, page) : exportCables(sheet, page);
}

// The parts list and the bills of material: per supplier its headings and row, the item
// headings and the supplier's items. A cancel makes the count 0.
template <typename Supplier, typename Item>
qint32 exportSuppliers(ListaExportSheet& sheet, qint32 page, qint32 listType, qint32 itemKind,
    Ranges supplierHeadings, Ranges supplierCodes, Ranges itemHeadings, Ranges itemCodes,
    Supplier (*getSupplier)(int), QString (*supplierText)(qint32, qint32, const Supplier&),
    Item (*getItem)(int), QString (*itemText)(qint32, qint32, const Item&))
{
    qint32 magic = 0;
    // The result is the number of supplier rows, and also the table index where the item search
    // starts. With a = 2 and 7 table rows, suppliers are read at 0 and 1, items at 2 to 6.
    const qint32 a = read_lista_file(page, listType, magic);
    if (a < 1)
        return 0;
    // The maximum covers suppliers and items together, because both loops step the bar.
    XlsProgress progress(listaTable().rowCount());
    const QStringList supplierTitles = headingTexts(supplierHeadings);
    const QStringList itemTitles = headingTexts(itemHeadings);
    const std::vector<qint32> supplierCells = numbers(supplierCodes);
    const std::vector<qint32> itemCells = numbers(itemCodes);
    qint32 count = 0;
    for (qint32 i = 0; i < a; ++i) {
        const Supplier supplier = getSupplier(i);
        writeHeadings(sheet, supplierTitles, supplierCells);
        for (const qint32 code : supplierCells)
            sheet.cell(code, supplierText(code, 0, supplier));
        sheet.nextRow();
        writeHeadings(sheet, itemTitles, itemCells);
        // Position of the item within its supplier, from 0. It restarts for each supplier and is
        // passed to the item's cell text function; supplier cells are always given 0.
        qint32 s = 0;
        bool cancelled = false;
        for (qint32 j = a; j < listaTable().rowCount() && !cancelled; ++j) {
            // The kind is checked in the table's key before the row is read, so that a row of
            // another kind is never interpreted as an Item.
            if (listaTable().key(1, j) != itemKind)
                continue;
            const Item item = getItem(j);
            // Items belong to a supplier by foretag_bibID, not by their place in the table, so
            // each supplier searches all item rows.
            if (item.foretag_bibID != supplier.foretag_bibID)
                continue;
            for (const qint32 code : itemCells)
                sheet.cell(code, itemText(code, s, item));
            ++s;
            sheet.nextRow();
            ++count;
            // The item row is already ended and counted when a cancel is noticed; the flag then
            // stops the item loop through its condition.
            cancelled = progress.step();
        }
        if (cancelled)
            count = 0;
        // The supplier counts as a row too: 2 suppliers with 5 items between them give 7.
        ++count;
        if (progress.step())
            return 0;
    }
    return count;
}

// A plate's text line as its sheet shows it: in the language in use, else the base text.
QString textRowCell(qint32 code, const type1500& row)
{
    // Codes 1 to kListaGravyrRows select a text line, so code 1 reads t1507[0]; the range test
    // keeps the index inside the array. The other codes used for this list start at 1500 and go to
    // lista15_cellText.
    if (code >= 1 && code <= kListaGravyrRows)
        return lista_slot_text_or_base(row.t1507[size_t(code - 1)]);
    return lista15_cellText(code, row);
}

// Maps a list type to its columns and row functions. When a column is added or removed, change the
// heading ranges and the code ranges alike: in type 10, text 2710 stands over code 1010 and text
// 2720 over code 1020, and a gap in only one of them would shift the later titles. An unlisted
// type writes nothing and returns 0.
qint32 exportRows(ListaExportSheet& sheet, qint32 page, qint32 listType)
{
    switch (listType) {
    case 10:
        return exportCommon(sheet, page,
            { 10, headingTexts({ { 2710, 2718 }, { 2720, 2728 }, { 2730, 2750 } }),
                numbers({ { 1010, 1018 }, { 1020, 1028 }, { 1030, 1050 } }) },
            &get_type1000_row, &lista10_cellText);
    case 11:
        return exportCommon(sheet, page,
            { 11, headingTexts({ { 2800, 2807 }, { 2810, 2833 }, { 2840, 2845 }, { 2850, 2855 } }),
                numbers({ { 1100, 1107 }, { 1110, 1133 }, { 1140, 1145 }, { 1150, 1155 } }) },
            &get_type1100_row, &lista11_cellText);
    case 12:
        return exportCableList(sheet, page);
    case 13:
        return exportCommon(sheet, page,
            { 13, headingTexts({ { 3000, 3005 }, { 3010, 3033 } }),
                numbers({ { 1300, 1305 }, { 1310, 1333 } }) },
            &get_type1300_row, &lista13_cellText);
    case 14:
        return exportCommon(sheet, page,
            { 14, headingTexts({ { 3100, 3108 } }), numbers({ { 1400, 1408 } }) }, &get_type1400_row,
            &lista14_cellText);
    case 15: {
        QStringList headings = headingTexts({ { 3200, 3207 }, { 3220, 3226 } });
        // Appended in the order of the last code range below, so the title for line k stands over
        // code k. The fixed columns are 8 + 7, which makes the first text line the sixteenth
        // column. These titles do not pass through xls_heading_text.
        for (int k = 1; k <= kListaGravyrRows; ++k)
            headings << lang_get_text_params(
                kTextRowHeading, programSettings().languageIndex, QString::number(k));
        return exportCommon(sheet, page,
            { 15, headings, numbers({ { 1500, 1507 }, { 1520, 1526 }, { 1, kListaGravyrRows } }) },
            &get_type1500_row, &textRowCell);
    }
    case 16:
        // Uses the same row type and getter as type 10, but its own cell text function. The two
        // true values are headingsOnlyWithRows and cancelKeepsCount.
        return exportCommon(sheet, page,
            { 16, headingTexts({ { 3310, 3318 }, { 3320, 3328 }, { 3330, 3350 } }),
                numbers({ { 1610, 1618 }, { 1620, 1628 }, { 1630, 1650 } }), true, true },
            &get_type1000_row, &lista16_cellText);
    case 17:
        // The supplier block has 18 columns, with the same gap of two numbers in titles and codes,
        // and the item block has 27. Types 71 and 72 follow the same pattern with their own item
        // kinds.
        return exportSuppliers(sheet, page, 17, kListaKindPartsItem, { { 3400, 3415 }, { 3418, 3419 } },
            { { 1700, 1715 }, { 1718, 1719 } }, { { 3420, 3446 } }, { { 1720, 1746 } }, &get_type1700a_row,
            &lista17a_cellText, &get_type1700b_row, &lista17b_cellText);
    case 18:
        return exportCommon(sheet, page,
            { 18, headingTexts({ { 3500, 3505 }, { 3510, 3510 }, { 3520, 3524 } }),
                numbers({ { 1800, 1805 }, { 1810, 1810 }, { 1820, 1824 } }) },
            &get_type1800_row, &lista18_cellText);
    case 19:
        return exportCommon(sheet, page,
            { 19, headingTexts({ { 3600, 3601 }, { 3610, 3613 }, { 3620, 3621 } }),
                numbers({ { 1900, 1901 }, { 1910, 1913 }, { 1920, 1921 } }) },
            &get_type1900_row, &lista19_cellText);
    case 70:
        return exportCommon(sheet, page,
            { 70, headingTexts({ { 3700, 3702 }, { 3710, 3712 } }),
                numbers({ { 7000, 7002 }, { 7010, 7012 } }) },
            &get_type7000_row, &lista70_cellText);
    case 71:
        return exportSuppliers(sheet, page, 71, kListaKindWireItem, { { 3800, 3815 }, { 3818, 3819 } },
            { { 7100, 7115 }, { 7118, 7119 } }, { { 3820, 3841 } }, { { 7120, 7141 } }, &get_type7100a_row,
            &lista71a_cellText, &get_type7100b_row, &lista71b_cellText);
    case 72:
        return exportSuppliers(sheet, page, 72, kListaKindCableItem, { { 3900, 3915 }, { 3918, 3919 } },
            { { 7200, 7215 }, { 7218, 7219 } }, { { 3920, 3944 } }, { { 7220, 7244 } }, &get_type7200a_row,
            &lista72a_cellText, &get_type7200b_row, &lista72b_cellText);
    case 73:
        // The gap at text 4006 matches the one at code 7306, so both lists hold 14 entries.
        return exportCommon(sheet, page,
            { 73, headingTexts({ { 4000, 4005 }, { 4007, 4014 } }),
                numbers({ { 7300, 7305 }, { 7307, 7314 } }) },
            &get_type7300_row, &lista73_cellText);
    case 74:
        return exportCommon(sheet, page,
            { 74, headingTexts({ { 4500, 4501 }, { 4511, 4533 } }),
                numbers({ { 7400, 7401 }, { 7411, 7433 } }) },
            &get_type7400_row, &lista74_cellText);
    case 75:
        return exportCommon(sheet, page,
            { 75, headingTexts({ { 4700, 4709 }, { 4711, 4733 } }),
                numbers({ { 7500, 7509 }, { 7511, 7533 } }) },
            &get_type7500_row, &lista75_cellText);
    }
    return 0;
}

// The ".xls" export's sheet: every cell a text cell of the HTML table.
class XlsHtmlSheet : public ListaExportSheet
{
public:
    explicit XlsHtmlSheet(const QString& sheetName)
        : m_document(sheetName)
    {
    }
    void heading(qint32, const QString& title) override { m_document.cell(title); }
    void cell(qint32, const QString& text) override { m_document.cell(text); }
    void nextRow() override { m_document.nextRow(); }
    QByteArray bytes() const { return m_document.bytes(); }

private:
    XlsHtmlDocument m_document;
};

// The comma-separated sheet: each row's cells joined by commas, each row ended by CR LF.
class CsvSheet : public ListaExportSheet
{
public:
    // Headings go through cell() so that they get the same separators and field treatment as the
    // data; the code is not used.
    void heading(qint32, const QString& title) override { cell(0, title); }
    void cell(qint32, const QString& text) override
    {
        // The test is on the cell count and not on m_row being empty, because a first cell may be
        // empty text: an empty cell followed by "A" must give ",A".
        if (m_cells > 0)
            m_row += QLatin1Char(',');
        m_row += text_to_csv_field(text, QLatin1Char(','));
        ++m_cells;
    }
    void nextRow() override
    {
        m_bytes += m_row.toUtf8();
        m_bytes += "\r\n";
        m_row.clear();
        m_cells = 0;
    }
    // Adds a row that has cells but was not ended, as exportCommon leaves one after a cancel. The
    // members are not changed, so the call can be repeated.
    QByteArray bytes() const { return m_bytes + (m_cells > 0 ? m_row.toUtf8() + "\r\n" : QByteArray()); }

private:
    // The finished rows in UTF-8. The open row is kept as text in m_row until nextRow converts it.
    QByteArray m_bytes;
    QString m_row;
    // Cells in the open row. It must be reset together with m_row, or the next row would begin
    // with a comma.
    int m_cells = 0;
};

} // namespace

// Drops the leading run of spaces, dots and digits: "1.2 Length" becomes "Length". Digits after
// the first other character stay, and a text made up only of such characters becomes empty.
QString xls_heading_text(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size()
        && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('.')
            || (text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'))))
        ++i;
    return text.mid(i);
}

// Builds the name from the designations that are set, the page number and the list name. With
// designations A and F, page 5 and a list called Parts it is "A-F-5, Parts" before the cleaning. A
// reference of 0 or less adds neither a name nor a hyphen.
QString xls_file_name(qint32 pageRow, ListaSpreadsheet format)
{
    const pageSummary p = get_pageSummary(pageRow);
    QString name;
    if (p.inst_Ref > 0)
        name += get_instSummary_name(p.inst_Ref) + QLatin1Char('-');
    if (p.loc_Ref > 0)
        name += get_locSummary_name(p.loc_Ref) + QLatin1Char('-');
    if (p.func_Ref > 0)
        name += get_funcSummary_name(p.func_Ref) + QLatin1Char('-');
    const QString list = is_lista_type(p.typ) ? page_type_name(p.typ) : QString();
    // Every name is cleaned, the designations too: a "/" in one would otherwise lead into a
    // folder that does not exist.
    name = remove_invalid_filename_chars(name + QString::number(p.sidnummer) + QStringLiteral(", ") + list);
    const QString extension
        = format == ListaSpreadsheet::Xlsx ? QStringLiteral(".xlsx") : QStringLiteral(".xls");
    // No separator is added after nuBibliotek, so it has to end with one. The path is joined after
    // the cleaning, which must see only the file name and not the folder separators.
    return doc().projectSetting.nuBibliotek + QStringLiteral("xlsOutput/") + name + extension;
}

qint32 lista_export_xls_file(qint32 pageRow, const QString& path, int* error)
{
    // Checked before the rows are walked, so the user does not wait through the whole export for a
    // file that cannot be replaced.
    if (!canReplaceFile(path, error))
        return -1;
    XlsHtmlSheet sheet(page_type_name(get_pageSummary(pageRow).typ));
    const qint32 count = lista_export_rows(sheet, pageRow);
    // The table is complete in memory before anything is written. The count is returned only when
    // the write succeeded; -1 tells the caller to look at error, while 0 means the file was
    // written but no rows were counted.
    return writeFileAtomically(path, sheet.bytes(), error) ? count : -1;
}

qint32 lista_export_csv_file(qint32 pageRow, const QString& path, int* error)
{
    // Follows the same steps and return values as lista_export_xls_file, with a sheet that has no
    // name.
    if (!canReplaceFile(path, error))
        return -1;
    CsvSheet sheet;
    const qint32 count = lista_export_rows(sheet, pageRow);
    return writeFileAtomically(path, sheet.bytes(), error) ? count : -1;
}

qint32 lista_export_rows(ListaExportSheet& sheet, qint32 pageRow)
{
    return exportRows(sheet, pageRow, get_pageSummary(pageRow).typ);
}

void lista_export_xls(qint32 pageRow, ListaSpreadsheet format)
{
    // Row 0 is refused along with negative numbers, so valid pages run from 1 to the family's row
    // count minus 1.
    if (pageRow <= 0 || pageRow >= familyRowCount<pageSummary>())
        return;
    const QString path = xls_file_name(pageRow, format);
    int error = 0;
    const qint32 count = format == ListaSpreadsheet::Xlsx ? lista_export_xlsx_file(pageRow, path, &error)
                                                          : lista_export_xls_file(pageRow, path, &error);
    if (count < 0) {
        // When this returns true, the general error message below is left out.
        if (show_refused_link(path, error))
            return;
        errorMsg().text1 = path;
        errorMsg().text2 = file_failure_reason(error);
        errorMsg().visa(kErrorFileNotWritten);
        return;
    }
    // With a count of 0, which many lists also return after a cancel, neither a message nor the
    // question appears.
    if (count == 0)
        return;
    TeMessage& question = eMessage();
    question.str1 = path;
    question.str2 = QString::number(count);
    question.questionNr = kQuestionOpenExport;
    // The path, the count and the question number must be set before this call, and the answer is
    // read from svar after it.
    question.visashowmodal();
    if (question.svar == 1)
        Shell::openFile(path);
}
