// The table of pages: its generation, which opens every page of its scope to take a snapshot of
// it, the sort of its rows, the texts of its template cells and the filling of its sheets.
#include "lists/lista_pages.h"

#include "formats/library/lista_templates.h"
#include "formats/list_page_file.h"
#include "lists/lista73_snapshot.h"
#include "lists/lista_cell_rules.h"
#include "lists/lista_fill_common.h"
#include "lists/lista_generate.h"
#include "lists/lista_generators.h"
#include "lists/lista_rows.h"
#include "lists/lista_walk.h"
#include "model/batch_errors.h"
#include "model/designation_lookups.h"
#include "model/error_service.h"
#include "model/filters.h"
#include "model/lista_table.h"
#include "model/page_numbers.h"
#include "model/page_settings.h"
#include "model/project_document.h"
#include "model/project_settings.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "model/time_stamps.h"
#include "model/translation_slots.h"
#include "platform/file_stamp.h"
#include "platform/files.h"
#include "render/list_page_extras.h"
#include "render/output_modes.h"
#include "render/page_open.h"
#include "render/page_redraw.h"
#include "render/project_tree.h"
#include "render/transforms.h"

#include <QFile>
#include <algorithm>
#include <optional>

namespace
{

constexpr qint32 kErrorNoTemplate = 544;
constexpr qint32 kTableOfPages = 73;
constexpr qint32 kEngravingList = 15;
constexpr qint32 kCableList = 12;

// While the table of pages opens the pages of its scope, no question or error window shows (as in
// a print run); afterwards the page that was open before is open again, in the same view.
class CapturingPageOpens
{
public:
    CapturingPageOpens()
        : m_batch(printBatchMode)
        , m_batchError(batchError)
        , m_batchErrorPage(batchErrorPage)
        , m_batchErrorMessage(batchErrorMessage)
        , m_open(openPageReference())
        , m_view(renderState())
    {
        printBatchMode = true;
    }
    ~CapturingPageOpens()
    {
        printBatchMode = m_batch;
        batchError = m_batchError;
        batchErrorPage = m_batchErrorPage;
        batchErrorMessage = m_batchErrorMessage;
        if (m_open.ref_nuSida > 0) {
            oppnaSida(0, 0, 1, m_open.ref_NuLista, m_open.ref_NuListaID, m_open.ref_nuSida, 0);
            renderState() = m_view;
            ritaOm(outputMode_screen, false);
        }
    }
    CapturingPageOpens(const CapturingPageOpens&) = delete;
    CapturingPageOpens& operator=(const CapturingPageOpens&) = delete;

private:
    bool m_batch;
    bool m_batchError;
    PageReference m_batchErrorPage;
    QString m_batchErrorMessage;
    PageReference m_open;
    RenderState m_view;
};

// One generation of a table of pages: its rows and its snapshot stream.
struct TableOfPages {
    qint32 pageRow = 0;
    std::vector<type7300> rows;
    ByteWriter snapshots;
    bool failed = false;
};

type7300 pageRowOf(const pageSummary& p, qint32 row)
{
    type7300 r;
    r.projID = doc().projectSetting.projID;
    r.sidTyp = p.typ;
    r.t7300 = get_instSummary_name(p.inst_Ref);
    r.t7301 = get_locSummary_name(p.loc_Ref);
    r.t7302 = get_funcSummary_name(p.func_Ref);
    r.t7303_int = p.sidnummer;
    r.t7303 = QString::number(p.sidnummer);
    r.t7303filID = row;
    r.t7307 = p.beskrivning1;
    r.t7308 = p.beskrivning2;
    r.t7309 = make_time_stamp_text(p.created);
    r.t7310 = make_time_stamp_text(p.modified);
    r.t7311 = make_time_stamp_text(p.list_created);
    r.t7312 = p.created_anvandare_initialer;
    r.t7313 = p.modified_anvandare_initialer;
    r.t7314 = p.list_created_anvandare_initialer;
    return r;
}

// Opens the page at the sheet and, when it opened, adds the row with the page's snapshot.
void captureSheet(TableOfPages& t, type7300 row, qint32 page, qint32 sheet, qint32 subSheet)
{
    oppnaSida(0, 0, 1, sheet, subSheet, page, 0);
    if (doc().pageSetting.ref_nuSida != page)
        return;
    row.grafik_filePos = qint32(lista73_write_snapshot(t.snapshots));
    t.rows.push_back(row);
}

qint32 pageTemplate(const pageSummary& p)
{
    const auto& headers = doc().projectSetting.pageHeaderFil;
    if (p.header_bibID > 0)
        return p.header_bibID;
    return p.typ > 0 && p.typ < int(headers.size()) ? headers[size_t(p.typ)] : 0;
}

// The item counts of the supplier groups of a parts list or bill of material; nullopt when its
// list page file cannot be read.
std::optional<std::vector<qint32>> supplierGroupCounts(qint32 page, qint32 type, ListaWalkProgress& walk)
{
    qint32 magic = 0;
    const qint32 suppliers = read_lista_file(page, type, magic, [&walk] { walk.hold(); });
    if (listaTables().lista_loadedPageID != page)
        return std::nullopt;
    std::vector<qint32> counts;
    for (qint32 i = 0; i < suppliers; ++i) {
        const listaSupplierRow s
            = type == 17 ? get_type1700a_row(i) : (type == 71 ? get_type7100a_row(i) : get_type7200a_row(i));
        counts.push_back(s.t11);
    }
    return counts;
}

QString sheetText(const pageSummary& p, qint32 sheet)
{
    return QString::number(p.sidnummer) + doc().projectSetting.sign_listPage1 + QString::number(sheet);
}

// The rows of one page of the scope: one for a drawing page, one per sheet of a list page.
void addPageRows(TableOfPages& t, const pageSummary& p, qint32 page, ListaWalkProgress& walk)
{
    const type7300 base = pageRowOf(p, page);
    const qint32 type = p.typ;
    if (type >= 1 && type <= 9) {
        captureSheet(t, base, page, 0, 0);
        walk.step();
        return;
    }
    qint32 sheets = 0;
    if (type == kCableList && p.lista_Antal >= 0)
        sheets = lista_get_page_and_row(kCableList, p.lista_Antal, p.lista_Max, p.list_infoMisc);
    else if (type == kEngravingList && p.lista_Antal >= 0)
        sheets = std::max(p.lista_Antal, 1);
    else if (type == 17 || type == 71 || type == 72) {
        if (p.lista_Antal <= 0)
            return;
        const std::optional<std::vector<qint32>> groups = supplierGroupCounts(page, type, walk);
        if (!groups) {
            t.failed = true;
            return;
        }
        qint32 firstRows = 0;
        bool firstFlag = false;
        const qint32 perPage = lista_template_rows_per_page(pageTemplate(p), firstRows, firstFlag);
        const QString& sign2 = doc().projectSetting.sign_listPage2;
        for (size_t g = 0; g < groups->size() && !walk.cancelled(); ++g) {
            const qint32 groupSheets = lista_count_pages((*groups)[g], perPage, firstRows, firstFlag);
            for (qint32 q = 1; q <= groupSheets && !walk.cancelled(); ++q) {
                type7300 row = base;
                row.t7303 = sheetText(p, qint32(g) + 1) + sign2 + QString::number(q);
                row.t7303listaID = qint32(g) + 1;
                row.t7303listaID17 = q;
                captureSheet(t, row, page, qint32(g) + 1, q);
                walk.step();
            }
        }
        return;
    } else if (is_lista_type(type) && p.lista_Antal >= 0 && p.lista_Max > 0)
        sheets = (p.lista_Antal - 1) / p.lista_Max + 1;
    // A list's first sheet to open reads the list's whole file, a long while for a big list:
    // it is read here with the bar kept moving, and the sheets find its rows loaded. A cable
    // list's sheets read its sub-tables as they need them.
    if (sheets > 0 && is_lista_type(type) && type != kCableList) {
        qint32 magic = 0;
        read_lista_file(page, type, magic, [&walk] { walk.hold(); });
    }
    for (qint32 s = 1; s <= sheets && !walk.cancelled(); ++s) {
        type7300 row = base;
        row.t7303 = sheetText(p, s);
        row.t7303listaID = s;
        captureSheet(t, row, page, s, 0);
        walk.step();
    }
}

// A stand-in snapshot of a sheet of the table itself until the sheet can be opened: the page's
// outline and the list's name in its middle.
qint32 provisionalSnapshot(ByteWriter& w)
{
    const qint64 position = w.size();
    const pageSetting_Memory& p = doc().pageSetting;
    for (const qint32 v : { p.headerX, p.headerY, 0, 0, doc().projectSetting.connection_Point_size,
             doc().projectSetting.printConnectionAsDotSize })
        w.writeI32(v);
    w.writeU8(1);
    for (const qint32 v : { 0, 0, p.headerX, p.headerY })
        w.writeI32(v);
    w.writeU16(0);
    w.writeU8(6);
    for (const qint32 v : { p.headerX / 2, p.headerY / 2, 50000, 0 })
        w.writeI32(v);
    w.writeU8(5);
    w.writeString16(page_type_name(kTableOfPages));
    w.writeU8(0);
    return qint32(position);
}

// The snapshot file of a table of pages as last read, with its stamp. Each sheet of a table
// draws its miniatures from the whole file, and a run that opens every sheet (generating the
// tables, printing or exporting all pages) would otherwise read the file once per sheet.
struct SnapshotImage {
    QString path;
    std::optional<FileStamp> stamp;
    QByteArray bytes;
};

SnapshotImage& snapshotImage()
{
    static SnapshotImage image;
    return image;
}

// The snapshot file's bytes as they stand now: those kept while its stamp is unchanged, else
// read again. Nullopt when the file does not exist or cannot be read.
std::optional<QByteArray> snapshotBytes(const QString& path)
{
    SnapshotImage& image = snapshotImage();
    const std::optional<FileStamp> stamp = fileStamp(path);
    if (!stamp)
        return std::nullopt;
    if (image.stamp == stamp && image.path == path)
        return image.bytes;
    QFile file(path);
    if (!openRegularFile(file))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // A file that changed while it was read is not kept.
    image = bytes.size() == stamp->size ? SnapshotImage { path, stamp, bytes } : SnapshotImage {};
    return bytes;
}

// Writes the table's rows and snapshots: a stage of its own on the bar, which the rows' encoding
// and the files' writing step.
bool saveTable(const TableOfPages& t, ListaWalkProgress& walk)
{
    // The file is written anew: what was kept of it goes.
    snapshotImage() = {};
    clear_listaTable73();
    for (const type7300& row : t.rows)
        append_type7300_row73(row);
    walk.nextStage(ProgressBar::prep1, qint32(t.rows.size()));
    const auto step = [&walk] { walk.step(); };
    if (!write_lista73_file(t.pageRow, -1, step))
        return false;
    const QString snapshots = lista73_snapshot_file_name(t.pageRow);
    int error = 0;
    if (writeFileAtomically(snapshots, t.snapshots.data(), &error, step))
        return true;
    listaTables().lista_writeFailure = { snapshots, error };
    return false;
}

int compareKey(qint32 key, const type7300& a, const type7300& b)
{
    const auto texts = [](const QString& x, const QString& y) {
        if (x == y || text_sort_fold(x) == text_sort_fold(y))
            return 0;
        return text_sorts_before(true, x, y) ? -1 : 1;
    };
    switch (key) {
    case 1:
        return texts(a.t7300, b.t7300);
    case 2:
        return texts(a.t7301, b.t7301);
    case 3:
        return texts(a.t7302, b.t7302);
    case 4:
        if (a.t7303_int != b.t7303_int)
            return a.t7303_int < b.t7303_int ? -1 : 1;
        return a.t7303listaID < b.t7303listaID ? -1 : (a.t7303listaID > b.t7303listaID ? 1 : 0);
    case 5:
        return texts(a.t7309, b.t7309);
    case 6:
        return texts(a.t7310, b.t7310);
    case 7: {
        const int na = find_page_node_index(a.t7303filID);
        const int nb = find_page_node_index(b.t7303filID);
        return na < nb ? -1 : (na > nb ? 1 : 0);
    }
    }
    return 0;
}

// The page part after a designation: the page sign and the page text, or the page text alone
// when there is no designation.
QString withPage(const QString& designation, const QString& page)
{
    if (designation.isEmpty())
        return page;
    return designation + doc().projectSetting.sign_page + page;
}

QString fullDesignation(const type7300& r)
{
    const projectSetting_Memory& ps = doc().projectSetting;
    QString text;
    if (!r.t7300.isEmpty())
        text += ps.sign_inst + r.t7300;
    if (!r.t7301.isEmpty())
        text += ps.sign_loc + r.t7301;
    if (!r.t7302.isEmpty())
        text += ps.sign_func + r.t7302;
    return withPage(text, r.t7303);
}

// Only the parts that differ from the open list page's own designation; once one part is shown,
// every further non-empty part is shown too.
QString relativeDesignation(const type7300& r)
{
    const projectSetting_Memory& ps = doc().projectSetting;
    const pageSetting_Memory& open = doc().pageSetting;
    QString text;
    if (!r.t7300.isEmpty() && r.t7300 != open.nuInstallation)
        text += ps.sign_inst + r.t7300;
    if (!r.t7301.isEmpty() && (r.t7301 != open.nuLocation || !text.isEmpty()))
        text += ps.sign_loc + r.t7301;
    if (!r.t7302.isEmpty() && (r.t7302 != open.nuFunction || !text.isEmpty()))
        text += ps.sign_func + r.t7302;
    return withPage(text, r.t7303);
}

} // namespace

QString lista73_cellText(qint32 code, const type7300& r)
{
    switch (code) {
    case 7300:
        return r.t7300;
    case 7301:
        return r.t7301;
    case 7302:
        return r.t7302;
    case 7303:
        return r.t7303;
    case 7304:
        return fullDesignation(r);
    case 7305:
        return relativeDesignation(r);
    case 7306: {
        const QString first = lista_slot_text_or_base(r.t7307);
        return first.isEmpty() ? lista_slot_text_or_base(r.t7308)
                               : first + QLatin1Char(' ') + lista_slot_text_or_base(r.t7308);
    }
    case 7307:
        return lista_slot_text_or_base(r.t7307);
    case 7308:
        return lista_slot_text_or_base(r.t7308);
    case 7309:
        return lista_stamp_date_text(r.t7309);
    case 7310:
        return lista_stamp_date_text(r.t7310);
    case 7311:
        return is_lista_type(r.sidTyp) ? lista_stamp_date_text(r.t7311) : QString();
    case 7312:
        return r.t7312;
    case 7313:
        return r.t7313;
    case 7314:
        return r.t7314;
    }
    return QString();
}

QString lista73_snapshot_file_name(qint32 pageRow)
{
    return lista_file_name(pageRow, kListaIdCableB);
}

void sort_lista73_rows(std::vector<type7300>& rows, qint32 pageRow)
{
    const pageSummary page = get_pageSummary(pageRow);
    const qint32 keys[4] = { page.lista_Sort_1, page.lista_Sort_2, page.lista_Sort_3, page.lista_Sort_4 };
    std::stable_sort(rows.begin(), rows.end(), [&keys](const type7300& a, const type7300& b) {
        for (const qint32 key : keys) {
            if (key <= 0)
                break;
            const int c = compareKey(key, a, b);
            if (c != 0)
                return c < 0;
            // The page and sheet key decides alone: rows of the same sheet keep their order.
            if (key == 4)
                break;
        }
        return false;
    });
}

ListaOutcome generate_lista73(
    bool checkMode, bool emptyTable, qint32 pageRow, qint32 inst, qint32 loc, qint32 func, bool progress)
{
    // 1-2.
    if (checkMode)
        return ListaOutcome::done;
    const pageSummary listPage = get_pageSummary(pageRow);
    if (pageTemplate(listPage) <= 0) {
        errorMsg().text1 = page_type_name(kTableOfPages);
        errorMsg().visa(kErrorNoTemplate);
        set_lista_count(pageRow, 0, 0);
        return ListaOutcome::failed;
    }
    // 3.
    TableOfPages t;
    t.pageRow = pageRow;
    lista73_write_snapshot_header(t.snapshots, doc().projectSetting.projID);
    clear_listaTable73();
    ListaWalkProgress walk(progress, count_page_nodes());
    {
        CapturingPageOpens capture;
        // 4.
        const int pages = familyRowCount<pageSummary>();
        for (int row = 1; row < pages && !emptyTable && !t.failed && !walk.cancelled(); ++row) {
            const pageSummary p = get_pageSummary(row);
            if (p.aktiv && row != pageRow
                && lista_row_filter(inst, loc, func, p.inst_Ref, p.loc_Ref, p.func_Ref))
                addPageRows(t, p, row, walk);
        }
        if (t.failed || walk.cancelled())
            return t.failed ? ListaOutcome::failed : ListaOutcome::cancelled;
        // 5. The table's own sheets, with a stand-in snapshot until they can be opened.
        const qint32 perSheet = listPage.lista_Max;
        const auto sheetsFor
            = [perSheet](size_t rows) { return perSheet > 0 ? (qint32(rows) - 1) / perSheet + 1 : 1; };
        qint32 ownSheets = 0;
        if (!t.rows.empty()) {
            const type7300 own = pageRowOf(listPage, pageRow);
            for (qint32 s = 1; s <= sheetsFor(t.rows.size()); ++s) {
                type7300 row = own;
                row.t7303 = sheetText(listPage, s);
                row.t7303listaID = s;
                row.grafik_filePos = provisionalSnapshot(t.snapshots);
                t.rows.push_back(row);
                ownSheets = s;
            }
        }
        // 6-7.
        sort_lista73_rows(t.rows, pageRow);
        if (!set_lista_count(pageRow, qint32(t.rows.size()), 0))
            return ListaOutcome::failed;
        if (ownSheets > 0) {
            if (!saveTable(t, walk))
                return ListaOutcome::failed;
            const auto first = std::find_if(t.rows.begin(), t.rows.end(),
                [pageRow](const type7300& r) { return r.t7303filID == pageRow; });
            listaTables().lista_loadedPageID = -1;
            // The table's own sheets are opened one by one for their miniatures: a stage of
            // its own on the bar. The table is written already, so a cancel waits for its end.
            walk.nextStage(ProgressBar::prep1, ownSheets);
            for (qint32 s = 1; s <= ownSheets && first + (s - 1) < t.rows.end(); ++s) {
                walk.step();
                oppnaSida(0, 0, 1, s, 0, pageRow, 0);
                if (doc().pageSetting.ref_nuSida == pageRow)
                    (first + (s - 1))->grafik_filePos = qint32(lista73_write_snapshot(t.snapshots));
            }
        }
    }
    // 8.
    if (!saveTable(t, walk))
        return ListaOutcome::failed;
    listaTables().lista_loadedPageID = -1;
    clear_listaTable();
    return ListaOutcome::done;
}

bool resort_lista73(qint32 pageRow)
{
    qint32 magic = 0;
    const qint32 n = read_lista_file(pageRow, kTableOfPages, magic);
    if (n <= 0)
        return true;
    // The miniatures of a table written by an older version are read by the layout its file
    // names: such a table is built anew rather than written in today's layout.
    if (magic != listaMagic_pages)
        return generate_lista(kTableOfPages, pageRow, false, false, false, true) == kTableOfPages;
    std::vector<type7300> rows;
    rows.reserve(size_t(n));
    for (qint32 i = 0; i < n; ++i)
        rows.push_back(get_type7300_row(i));
    sort_lista73_rows(rows, pageRow);
    clear_listaTable73();
    for (const type7300& row : rows)
        append_type7300_row73(row);
    const bool written = write_lista73_file(pageRow, -1);
    clear_listaTable73();
    listaTables().lista_loadedPageID = -1;
    clear_listaTable();
    return written;
}

void forget_lista73_snapshots()
{
    snapshotImage() = {};
}

namespace
{

// Appends a text of cell object `c` placed in `cell`, and keeps it to the cell when drawn: a long
// description would otherwise run into the next page's cell. False when the page is full.
bool appendCellText(const textRecord& c, const Lista73Cell& cell, const QString& text,
    const ReferenceCell* ref, qint32 subSheet)
{
    if (!lista_append_placed_cell(c, cell.x, cell.y, cell.w, cell.h, text, ref, subSheet))
        return false;
    listPageExtras().textCells[doc().openPage.textNasta - 1] = QRect(cell.x, cell.y, cell.w, cell.h);
    return true;
}

} // namespace

bool fill_lista73_page(qint32 sheetIndex)
{
    const pageSetting_Memory& p = doc().pageSetting;
    // 1-3.
    qint32 magic = 0;
    const qint32 count = read_lista_file(p.ref_nuSida, kTableOfPages, magic);
    const std::optional<QByteArray> snapshots = snapshotBytes(lista73_snapshot_file_name(p.ref_nuSida));
    if (!snapshots)
        return false;
    const QByteArray& stream = *snapshots;
    if (stream.size() < 3 || p.listRaderMax == 0)
        return false;
    // The grid of cells that the template's header gave the page: the first cell's corner, the
    // cell size, the gaps between columns and between cells, cells per column and columns.
    const auto& v = p.labelCellValues;
    const qint32 perColumn = p.labelRowsColumns[0];
    const qint32 columns = p.labelRowsColumns[1];
    const bool miniatures = p.labelCellFrames;
    Lista73Cell cell { v[0], v[1], v[2], v[3] };
    // 4-5.
    const qint32 first = perColumn * columns * std::max(sheetIndex, 0);
    if (count <= 0 || perColumn <= 0 || columns <= 0)
        return true;
    const std::vector<textRecord> cells = lista_frame_cells(kTableOfPages);
    // 6.
    qint32 inColumn = 1;
    qint32 column = 1;
    for (qint32 i = first; column <= columns && i < count; ++i) {
        const type7300 row = get_type7300_row(i);
        if (miniatures)
            lista73_replay_miniature(stream, row.grafik_filePos, cell, magic == listaMagic_pages);
        for (const textRecord& c : cells) {
            QString text = lista73_cellText(c.typ, row);
            if (c.typ == 7303 || c.typ == 7304 || c.typ == 7305) {
                const ReferenceCell ref { c.typ == 7303 ? row.t7303 : text, 12, row.t7303filID, -1, -1, true,
                    row.t7303listaID };
                if (!appendCellText(c, cell, ref.text, &ref, row.t7303listaID17))
                    return true;
                text.clear();
            } else if (c.typ == 7399) {
                text = c.Text[0];
            }
            if (!text.isEmpty() && !appendCellText(c, cell, text, nullptr, 0))
                return true;
        }
        ++inColumn;
        cell.y += v[3] + v[5];
        if (inColumn > perColumn) {
            ++column;
            cell.x += v[2] + v[4];
            cell.y = v[1];
            inColumn = 1;
        }
    }
    return true;
}
