// The symbol dialog without its widgets: grids, opening by mode, the grids' fill from the
// library symbol and from a placed symbol, and the default designation of a new symbol.
#include "editor/edit_symbol_model.h"

#include "editor/black_box_connection_names.h"
#include "editor/object_serialisers.h"
#include "editor/paste_source.h"
#include "formats/library/symbib_components.h"
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_slot.h"
#include "formats/library/symbib_variant_blocks.h"
#include "model/bib_id.h"
#include "model/copy_buffer_a.h"
#include "model/crossref_addresses.h"
#include "model/designation_lookups.h"
#include "model/designations.h"
#include "model/e_global.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/library_lookups.h"
#include "model/library_slot_access.h"
#include "model/next_identifiers.h"
#include "model/number_helpers.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "model/symbib_state.h"
#include "model/translation_slots.h"
#include "model/undo_list.h"

#include <algorithm>
#include <cmath>

// ---- TextGrid

TextGrid::TextGrid(int maxDataRows)
    : m_maxDataRows(maxDataRows)
{
    // A grid starts with a header row and one data row, and setRowCount refuses anything smaller,
    // so row 1 can be written without growing the grid first.
    reset(1);
}

// Reading outside the grid gives an empty text instead of failing. Its toInt() is 0, so a test
// such as `cell(row, 0).toInt() <= 0` treats a missing row like an unused one.
QString TextGrid::cell(int row, int col) const
{
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols)
        return QString();
    return m_cells[size_t(row)][size_t(col)];
}

// A write outside the grid changes nothing and returns false. Callers that may run past the last
// row must grow the grid first or stop at rowCount(), or the text is dropped without notice.
bool TextGrid::setCell(int row, int col, const QString& text)
{
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols)
        return false;
    m_cells[size_t(row)][size_t(col)] = text;
    return true;
}

bool TextGrid::setRowCount(int rows)
{
    // The cap counts data rows without the header: with m_maxDataRows 10, a row count of 11 is
    // accepted and 12 refused. A count of 1 is refused too, because one data row must stay.
    if (rows < 2 || rows - 1 > m_maxDataRows)
        return false;
    m_rows = rows;
    // Rows that remain keep their texts and new ones start empty. Rows cut off lose theirs, so
    // shrinking and growing again gives blank rows, not the old contents.
    m_cells.resize(size_t(rows), std::vector<QString>(size_t(m_cols)));
    return true;
}

// Texts in the columns that remain are kept, and added columns are empty in all rows, the header
// included, so a heading for a new column has to be set separately.
void TextGrid::setColCount(int cols)
{
    m_cols = std::max(cols, 1);
    for (auto& row : m_cells)
        row.resize(size_t(m_cols));
}

// Headings go together with the data, so whoever resets a grid has to write row 0 again, and also
// the "0" of row 1 where the grid uses one.
void TextGrid::reset(int cols)
{
    m_cols = std::max(cols, 1);
    m_rows = 2;
    m_cells.assign(2, std::vector<QString>(size_t(m_cols)));
}

// ---- The dialog

namespace
{

// A "0" in column 0 of row 1 marks a list as empty, as the row itself cannot be removed.
// set_komp_row and set_gravyr_row look for a value not above 0 there and fill that row before they
// add another.
const QString kZero = QStringLiteral("0");
// Header of the components' spare count column.
constexpr int kSpareCount = 1454;
constexpr int kKompColumns = 11;
// The label of the one row of an engraving without text lines.
constexpr int kNoTextLines = 1109;
// Text lines of an engraving object (kind 146) and the rows the memory keeps of them.
constexpr qint32 kTextLine = 146;
constexpr int kEngravingTextRows = 15;

// The language is looked up at each call, but a text already put in a cell or member stays in the
// old language until it is set again.
QString text(int n)
{
    return lang_get_text(n, programSettings().languageIndex);
}

// The cached graphics of the dialog's library symbol; nullptr when they cannot be loaded.
const symbolGraphicsCacheSlot* libraryGraphics(qint32 bibID, int variant)
{
    if (bibID <= 0)
        return nullptr;
    // The cache is asked first and the library read only on a miss; slot 0 means "none" from both
    // calls. A variant below 1 is taken as 1. The pointer leads into the shared cache, so the
    // callers here use it for one pass and do not keep it.
    int slot = symbolGraphicsCache_find(bibID, std::max(variant, 1));
    if (slot == 0)
        slot = symbolGraphicsCache_load(bibID, std::max(variant, 1), 0);
    if (slot == 0)
        return nullptr;
    return &symbolGraphicsCache().slots[size_t(slot)];
}

// Grows the grid so that `row` is a data row; false past its cap.
bool ensureRow(TextGrid& grid, int row)
{
    // Rows are added one at a time, so when the cap stops the growth the rows added so far remain.
    while (grid.rowCount() <= row)
        if (!grid.addRow())
            return false;
    return true;
}

// The logic rows of a placed symbol from its logicStart while they belong to it.
template <class Visit> void forEachOwnLogicRow(qint32 symbolRow, Visit visit)
{
    // A symbol's logic rows are taken to lie one after another. No count is used: the first row
    // that is inactive or has another symbol_Ref ends the walk, so a row of the symbol after such
    // a gap is not visited. The visitor returns false to stop earlier.
    const pageSymbol_Memory s = get_pageSymbol_Memory(symbolRow);
    if (s.logicStart <= 0)
        return;
    for (int r = s.logicStart;; ++r) {
        const pageLogic l = get_pageLogic(r);
        if (!l.aktiv || l.symbol_Ref != symbolRow)
            return;
        if (!visit(r, l))
            return;
    }
}

} // namespace

// The two text memories have one entry more than their grids have data rows, because they are
// indexed by grid row, which starts at 1; entry 0 is left unused.
TeditSymbolModel::TeditSymbolModel()
    : connectionGrid(0x7fff)
    , grid1(kSymbolGroups)
    , symbolTextGrid(kSymbolEditableTexts)
    , DIP_grid(kSymbolDipSwitches)
    , editModule(kSymbolIoRows)
    , kompLista(kSymbolComponents)
    , gravyrSelekt(kSymbolEngravings)
    , editable_texter(kSymbolEditableTexts + 1)
    , IO_beskrivning_texter(kSymbolIoRows + 1)
{
    // FormCreate.
    reset_All(true);
    reset_kompLista();
    applyLanguageTexts();
}

// This has to run before the grids are filled after a change of language, as the DIP cells take
// their on and off texts from here and the black box connection names are copied from here too.
void TeditSymbolModel::applyLanguageTexts()
{
    text_DIP_on = text(1441);
    text_DIP_off = text(1442);
    // Entry k belongs to connection kind 80 + k, which is why load_blackBox_connections indexes
    // the names with `typ - 80`.
    for (int k = 0; k < 4; ++k)
        blackBoxConnectionNames[size_t(k)] = text(blackBox_connection_name_textNr(80 + k));
    get_BB_line_types();
}

// Unnamed project line types are left out, so a position in the list is not the line type. Each
// entry begins with its number for that reason: with only names 1 and 4 set, the list holds 0, 1,
// 4, 11 and 12, and line type 4 is at index 2.
void TeditSymbolModel::get_BB_line_types()
{
    lineTypeEntries = { QStringLiteral("0. ") + text(1501) };
    const auto& names = doc().projectSetting.line_name;
    for (int n = 1; n <= 10; ++n)
        if (!names[size_t(n)].isEmpty())
            lineTypeEntries.push_back(QString::number(n) + QStringLiteral(". ") + names[size_t(n)]);
    lineTypeEntries.push_back(QStringLiteral("11. ") + text(4457));
    lineTypeEntries.push_back(QStringLiteral("12. ") + text(1500));
}

int TeditSymbolModel::slotInUse()
{
    return projectTranslationSlot();
}

void TeditSymbolModel::reset_editable_text_memory()
{
    for (auto& t : editable_texter)
        t = {};
}

void TeditSymbolModel::reset_IObeskrivning_text_memory()
{
    for (auto& t : IO_beskrivning_texter)
        t = {};
}

// Compares the number at the start of each entry and gives the list index, not the line type. A
// type that is not listed, for example one whose name has been removed from the project, gives
// index 0, the entry for type 0.
int TeditSymbolModel::set_BB_lineType(int lineType) const
{
    for (size_t i = 0; i < lineTypeEntries.size(); ++i)
        if (get_number_value(lineTypeEntries[i]) == lineType)
            return int(i);
    return 0;
}

// An invalid id leaves symbol_Header as it was, but a record of kind -1 has already overwritten it
// when false is returned. A caller that wants to keep the old header must save it first, as
// change_library_symbol does.
bool TeditSymbolModel::ladda_symbol_Header()
{
    qint32 library = 0, record = 0;
    if (!bibID_valid(symbol_bibID, library, record))
        return false;
    symbol_Header = librarySlotAccess().header(library, record);
    return symbol_Header.typ != -1;
}

// Empties the grids that are filled from the library symbol and writes their headings in the
// current language. The component list is left alone and the engravings go only with gravyrReset,
// so a change of library symbol keeps both.
void TeditSymbolModel::reset_All(bool gravyrReset)
{
    connectionGrid.reset(4);
    connectionGrid.setCell(0, 2, text(1407));
    connectionGrid.setCell(0, 3, text(1408));
    connectionGrid.setCell(1, 0, kZero);
    connectionGrid.setCell(1, 1, kZero);
    if (gravyrReset)
        reset_gravyr_grids();
    editModule.reset(8);
    // Columns 0 to 2 have no heading and carry numbers: column 0 the element kind, column 2 the
    // connection row that load_placed_IOlist finds. The headed columns begin at 3.
    for (int c = 0; c < 3; ++c)
        editModule.setCell(1, c, kZero);
    const int ioHeaders[] = { 1445, 1415, 1416, 1417, 1418 };
    for (int c = 0; c < 5; ++c)
        editModule.setCell(0, 3 + c, text(ioHeaders[c]));
    // A fresh table, so no earlier name shows again when the grid grows.
    grid1.reset(4);
    grid1.setCell(1, 0, kZero);
    grid1.setCell(0, 1, text(204));
    grid1.setCell(0, 2, text(1419));
    grid1.setCell(0, 3, text(1420));
    symbolTextGrid.reset(3);
    symbolTextGrid.setCell(1, 0, kZero);
    symbolTextGrid.setCell(0, 1, text(1240));
    symbolTextGrid.setCell(0, 2, text(1241));
    DIP_grid.reset(2);
    DIP_grid.setCell(0, 0, text(1439));
    DIP_grid.setCell(0, 1, text(1440));
}

void TeditSymbolModel::reset_kompLista()
{
    kompLista.reset(kKompColumns);
    // A 0 here means a column without heading. Column 0 holds the bibID that the other component
    // methods test to tell a used row from an empty one.
    const int headers[kKompColumns] = { 0, 1392, kSpareCount, 1334, 1407, 0, 1322, 1325, 1326, 0, 0 };
    for (int c = 0; c < kKompColumns; ++c)
        kompLista.setCell(0, c, headers[c] > 0 ? text(headers[c]) : QString());
    kompLista.setCell(1, 0, kZero);
}

// Writes one component into `row`, or into a new row when `row` is 0 or less. An id that is not a
// component is refused before the list is touched, so a false for that reason leaves the list
// unchanged.
bool TeditSymbolModel::set_komp_row(int row, qint32 bibID, qint32 count, qint32 spare)
{
    // The header with the names of the maker and supplier it points to.
    const symbolBib_v200 c = komponent_get_refs(0, bibID);
    if (c.typ != symbibTyp_component)
        return false;
    // In a freshly reset list row 1 still holds "0", so the first component goes there without a
    // new row; the next call finds a bibID above 0 in the last row and adds row 2.
    if (row <= 0) {
        row = kompLista.rowCount() - 1;
        if (kompLista.cell(row, 0).toInt() > 0) {
            if (!kompLista.addRow())
                return false; // the symbol holds no more components
            row = kompLista.rowCount() - 1;
        }
    }
    if (!ensureRow(kompLista, row))
        return false;
    if (kompLista.colCount() < kKompColumns)
        kompLista.setColCount(kKompColumns);
    const int library = bibID_get_library(bibID);
    const auto libraryText = [&](const symbibTexts16& texts) {
        return translation_get_text(library, symbib_useTranslation, texts);
    };
    // The names are read from componentRefs() and not from a return value, so this must come after
    // the komponent_get_refs call for the same component.
    const ComponentRefs& refs = componentRefs();
    komponentRecord record;
    // A record that cannot be loaded does not keep the component out of the list; only its pack
    // cell stays empty.
    const bool loaded = komponent_load(library, bibID_get_record(bibID), record);
    kompLista.setCell(row, 0, QString::number(bibID));
    kompLista.setCell(row, 1, QString::number(count));
    kompLista.setCell(row, 2, QString::number(spare));
    kompLista.setCell(row, 3, loaded ? QString::number(record.pack) : QString());
    kompLista.setCell(row, 4, libraryText(c.beskrivning));
    kompLista.setCell(row, 6, c.symbolNamn);
    kompLista.setCell(row, 7, libraryText(refs.komponentRef_tillverkare));
    kompLista.setCell(row, 8, libraryText(refs.komponentRef_leverantor));
    // Only components of the old library format have the texts of columns 5, 9 and 10; they
    // stay empty rather than show what another component left behind.
    for (int col : { 5, 9, 10 })
        kompLista.setCell(row, col, QString());
    return true;
}

// The first id of 0 ends the stored list. Each component is appended, so the list has to be reset
// beforehand, as on_Activate does. An id that is no longer a component is passed over, and later
// ones then move up a row.
void TeditSymbolModel::load_placed_components(qint32 symbolRow)
{
    const pageSymbol_Memory s = get_pageSymbol_Memory(symbolRow);
    for (int k = 0; k < kSymbolComponents && s.kompLista[size_t(k)] > 0; ++k)
        set_komp_row(0, s.kompLista[size_t(k)], s.kompAntal[size_t(k)], s.spareAntal[size_t(k)]);
}

bool TeditSymbolModel::komp_add(qint32 bibID)
{
    // rowCount() includes the header, so the list is full when it equals kSymbolComponents + 1.
    // The grid's own cap would also refuse the row, but here it is refused before the library is
    // read.
    if (bibID <= 0 || kompLista.rowCount() > kSymbolComponents)
        return false;
    return set_komp_row(0, bibID, 1, 0);
}

// Count and spare count are read from the old row and written back, so a replacement changes which
// component it is but not how many are used.
bool TeditSymbolModel::komp_replace(int row, qint32 bibID)
{
    if (row < 1 || row >= kompLista.rowCount() || kompLista.cell(row, 0).toInt() <= 0 || bibID <= 0)
        return false;
    return set_komp_row(
        row, bibID, get_number_value(kompLista.cell(row, 1)), get_number_value(kompLista.cell(row, 2)));
}

void TeditSymbolModel::komp_delete(int row)
{
    if (row < 1 || row >= kompLista.rowCount() || kompLista.cell(row, 0).toInt() <= 0)
        return;
    // The last component cannot be removed by shrinking, since setRowCount refuses a grid without
    // a data row. The list is reset instead, which puts the "0" back in row 1.
    if (kompLista.rowCount() <= 2) {
        reset_kompLista();
        return;
    }
    // The rows below move up one step and the last, now a duplicate, is cut off, so the used rows
    // stay without gaps.
    for (int r = row; r + 1 < kompLista.rowCount(); ++r)
        for (int c = 0; c < kompLista.colCount(); ++c)
            kompLista.setCell(r, c, kompLista.cell(r + 1, c));
    kompLista.setRowCount(kompLista.rowCount() - 1);
}

// The list, the memory slots, the text rows and the edit fields are cleared together, because slot
// i describes list row i and nu_gravyr_row points at both.
void TeditSymbolModel::reset_gravyr_grids()
{
    gravyrSelekt.reset(7);
    gravyrSelekt.setCell(1, 0, kZero);
    // Name, size, plate colour, text colour, font and description.
    const int headers[] = { 1409, 1411, 1412, 1413, 1403, 1407 };
    for (int c = 1; c <= 6; ++c)
        gravyrSelekt.setCell(0, c, text(headers[c - 1]));
    for (auto& m : gravyrMemory)
        m = {};
    resetEngravingRows();
    gNote.clear();
    gAntal = 1;
    nu_gravyr_row = 0;
}

// Row 1 starts with the label for an engraving without text lines. load_gravyr_rows overwrites it
// when there are any, and store_current_gravyr compares with the label so as not to store that row
// as a text.
void TeditSymbolModel::resetEngravingRows()
{
    gravyrRader.reset(2);
    gravyrRader.setCell(0, 0, text(1405));
    gravyrRader.setCell(0, 1, text(1406));
    gravyrRader.setCell(1, 0, text(kNoTextLines));
}

void TeditSymbolModel::load_placed_gravyr(qint32 symbolRow)
{
    // The engraving list of a placed symbol: library bibID, count, note and rows of each. List
    // row i and memory slot i always belong together, so the slots are taken up in order and
    // the symbol row is compacted the same way when a slot was empty or pointed elsewhere.
    reset_gravyr_grids();
    pageSymbol_Memory s = get_pageSymbol_Memory(symbolRow);
    if (!s.aktiv)
        return;
    std::array<qint32, kSymbolEngravings> kept {};
    int listed = 0;
    for (int k = 0; k < kSymbolEngravings; ++k) {
        const qint32 gRow = s.gravyrID[size_t(k)];
        if (gRow <= 0)
            continue;
        const symbolGravyrTyp_v2 g = get_symbolGravyrTyp_v2(gRow);
        if (!g.aktiv || g.symbol_Ref != symbolRow)
            continue; // the slot is cleared below
        const int row = set_gravyr_row(0, g.gravyrID);
        if (row < 1)
            continue;
        // Kept ids are packed from the front to match the list rows. A stored 7, 0, 9 where both
        // engravings belong to the symbol becomes 7, 9, 0, shown in rows 1 and 2.
        kept[size_t(listed++)] = gRow;
        EngravingMemory& m = gravyrMemory[size_t(row)];
        m.antal = g.antal2;
        m.kommentar = g.gravyrKommentar;
        m.textRad = g.textRad;
    }
    // The symbol row is written back only if packing changed something, so opening a symbol whose
    // slots are already in order stores nothing.
    if (kept != s.gravyrID) {
        s.gravyrID = kept;
        put_pageSymbol_Memory(symbolRow, s);
    }
    select_gravyr(1);
}

int TeditSymbolModel::set_gravyr_row(int row, qint32 bibID)
{
    // A row of 0 or less asks for a new engraving: row 1 while that is unused, else a row added at
    // the end, or 0 as result when the cap is reached. The memory slot is cleared here, so callers
    // fill in count, note and texts after this call, not before. The new row also becomes the
    // current one.
    if (row <= 0) {
        if (gravyrSelekt.cell(1, 0).toInt() <= 0) {
            row = 1;
        } else {
            if (!gravyrSelekt.addRow())
                return 0;
            row = gravyrSelekt.rowCount() - 1;
        }
        gravyrMemory[size_t(row)] = {};
        nu_gravyr_row = row;
    }
    if (row < 1 || row >= gravyrSelekt.rowCount())
        return 0;
    std::array<QString, 6> cells;
    if (!gravyr_definition_cells(bibID, programSettings().computerSetting.showSID, cells))
        return row;
    gravyrSelekt.setCell(row, 0, QString::number(bibID));
    for (int c = 1; c <= 6; ++c)
        gravyrSelekt.setCell(row, c, cells[size_t(c - 1)]);
    return row;
}

// Shows engraving `i` for editing: count and note from its memory slot, the line labels from the
// library object and the line texts from the slot, in the current language only. An id that is not
// an engraving leaves the fields as they are.
void TeditSymbolModel::load_gravyr_rows(qint32 bibID, int i)
{
    if (i < 1 || i > kSymbolEngravings)
        return;
    if (symbib_get_header_by_id(bibID).typ != symbibTyp_engraving)
        return;
    resetEngravingRows();
    EngravingMemory& m = gravyrMemory[size_t(i)];
    // The raised count goes into the memory slot and not just into the field, so an engraving that
    // has been shown has a count of at least 1.
    if (m.antal < 1)
        m.antal = 1;
    const size_t slot = size_t(slotInUse());
    gAntal = m.antal;
    gNote = m.kommentar[slot];
    std::vector<symbolFil> elements;
    if (!symbib_read_variant(bibID_get_library(bibID), bibID_get_record(bibID), 1, elements))
        return;
    int row = 0;
    // Text lines are matched by their order among the elements of kind 146, not by their position
    // in the object: the third such element shows textRad[2], whatever other elements lie between.
    for (const symbolFil& e : elements) {
        if (e.typ != kTextLine)
            continue;
        // The memory holds 15 rows; further text lines of the object are not shown.
        if (row == kEngravingTextRows)
            break;
        ++row;
        if (!ensureRow(gravyrRader, row))
            break;
        gravyrRader.setCell(row, 0, e.beskrivning);
        gravyrRader.setCell(row, 1, m.textRad[size_t(row - 1)][slot]);
    }
}

// Takes the edit fields back into the memory slot of the current engraving. It has to run before
// nu_gravyr_row or the rows change, or the typed values are lost or end up with another engraving.
// Without a current engraving it does nothing and returns false.
bool TeditSymbolModel::store_current_gravyr()
{
    const int i = nu_gravyr_row;
    if (i < 1 || i > kSymbolEngravings || i >= gravyrSelekt.rowCount()
        || gravyrSelekt.cell(i, 0).toInt() <= 0)
        return false;
    EngravingMemory& m = gravyrMemory[size_t(i)];
    const size_t slot = size_t(slotInUse());
    // All lines of the current language are cleared first, so a text from a row that the grid no
    // longer has does not stay behind. The other languages are not touched.
    for (auto& r : m.textRad)
        r[slot].clear();
    m.antal = gAntal;
    m.kommentar[slot] = gNote.trimmed();
    for (int r = 1; r < gravyrRader.rowCount() && r <= kEngravingTextRows; ++r)
        if (gravyrRader.cell(r, 0) != text(kNoTextLines))
            m.textRad[size_t(r - 1)][slot] = gravyrRader.cell(r, 1);
    return true;
}

// Counts rows with a real id. rowCount() - 1 would give 1 for an empty list, as row 1 is always
// there.
int TeditSymbolModel::gravyr_count() const
{
    int n = 0;
    for (int r = 1; r < gravyrSelekt.rowCount(); ++r)
        n += gravyrSelekt.cell(r, 0).toInt() > 0 ? 1 : 0;
    return n;
}

// Makes `row` current and shows it; a row that is missing or unused clears the fields instead.
// Nothing typed is saved here, so a caller that moves away from an edited engraving calls
// store_current_gravyr first.
void TeditSymbolModel::select_gravyr(int row)
{
    if (row >= 1 && row < gravyrSelekt.rowCount() && gravyrSelekt.cell(row, 0).toInt() > 0) {
        nu_gravyr_row = row;
        load_gravyr_rows(gravyrSelekt.cell(row, 0).toInt(), row);
        return;
    }
    nu_gravyr_row = 0;
    resetEngravingRows();
    gNote.clear();
    gAntal = 1;
}

bool TeditSymbolModel::gravyr_add(qint32 bibID)
{
    // This must come before set_gravyr_row, which moves nu_gravyr_row to the new row; after that
    // the edit fields could no longer be stored under the engraving they belong to.
    store_current_gravyr();
    if (gravyrSelekt.rowCount() > kSymbolEngravings) {
        errorMsg().visa(39);
        return false;
    }
    if (symbib_get_header_by_id(bibID).typ != symbibTyp_engraving)
        return false;
    const int row = set_gravyr_row(0, bibID);
    select_gravyr(row);
    return row > 0;
}

bool TeditSymbolModel::gravyr_change(int row, qint32 bibID)
{
    if (row < 1 || row >= gravyrSelekt.rowCount() || gravyrSelekt.cell(row, 0).toInt() <= 0
        || symbib_get_header_by_id(bibID).typ != symbibTyp_engraving)
        return false;
    if (row == nu_gravyr_row)
        store_current_gravyr();
    // Called with a real row number, set_gravyr_row leaves the memory slot alone, so count, note
    // and line texts carry over to the engraving that takes the place of the old one.
    set_gravyr_row(row, bibID);
    select_gravyr(row);
    return true;
}

void TeditSymbolModel::gravyr_erase(int row)
{
    if (row < 1 || row >= gravyrSelekt.rowCount() || gravyrSelekt.cell(row, 0).toInt() <= 0)
        return;
    // Stored while nu_gravyr_row still matches the rows; once they have moved up, the same number
    // would mean another engraving.
    store_current_gravyr();
    if (gravyr_count() <= 1) {
        reset_gravyr_grids();
        return;
    }
    const int last = gravyrSelekt.rowCount() - 1;
    for (int r = row; r < last; ++r) {
        for (int c = 0; c < gravyrSelekt.colCount(); ++c)
            gravyrSelekt.setCell(r, c, gravyrSelekt.cell(r + 1, c));
        // Grid row and memory slot move together. Erasing row 2 of 4 brings 3 to 2 and 4 to 3,
        // after which slot 4 is cleared and the grid cut to three engravings.
        gravyrMemory[size_t(r)] = gravyrMemory[size_t(r + 1)];
    }
    gravyrMemory[size_t(last)] = {};
    gravyrSelekt.setRowCount(last);
    select_gravyr(1);
}

namespace
{

// The rows of the typed installation and location names; 0 for an empty name.
qint32 typedInstRow(const QString& name)
{
    return name.isEmpty() ? 0 : find_instSummary(name);
}

qint32 typedLocRow(const QString& name)
{
    return name.isEmpty() ? 0 : find_locSummary(name);
}

constexpr qint32 kNextSymbolID = 2;
constexpr qint32 kNextTerminalNumber = 3;
constexpr int kErrorOtherSymbolType = 610;

} // namespace

void TeditSymbolModel::restore_last_designation()
{
    installation = forra_inst;
    location = forra_loc;
    symbolID = forra_symbolID;
}

// symbolID goes in as typed and is replaced by the result. This search goes through the `_lowest`
// lookup, whereas sistaIDhamta uses next_pageSymbol_symbolID with the same arguments.
void TeditSymbolModel::nastaLediga()
{
    symbolID = next_pageSymbol_symbolID_lowest(
        kNextSymbolID, typedInstRow(installation), typedLocRow(location), symbolID);
}

void TeditSymbolModel::sistaIDhamta()
{
    symbolID = next_pageSymbol_symbolID(
        kNextSymbolID, typedInstRow(installation), typedLocRow(location), symbolID);
}

void TeditSymbolModel::nastaLedigaPlint()
{
    // The fields are trimmed before the lookups, so that a blank typed before or after a name does
    // not keep its row from being found.
    trim_designation_fields();
    plintNummer = next_pageSymbol_symbolID_lowest(
        kNextTerminalNumber, find_instSummary(installation), find_locSummary(location), symbolID);
}

void TeditSymbolModel::plintSistaNummerHamta()
{
    trim_designation_fields();
    plintNummer = next_pageSymbol_symbolID(
        kNextTerminalNumber, typedInstRow(installation), typedLocRow(location), symbolID);
}

void TeditSymbolModel::trim_designation_fields()
{
    installation = installation.trimmed();
    location = location.trimmed();
    symbolID = symbolID.trimmed();
    plintNummer = plintNummer.trimmed();
}

// Returns 1 when the symbol was exchanged and 0 when everything stays as it was: nothing chosen, a
// symbol that does not match the present one, the same name, or a header that cannot be read. Only
// the mismatch shows an error.
int TeditSymbolModel::change_library_symbol(qint32 chosen)
{
    if (chosen <= 0)
        return 0;
    if (!symbib_compare_symbols(true, symbol_bibID, chosen)) {
        errorMsg().text1 = symbib_get_objekt_name(programSettings().computerSetting.showSID, chosen);
        errorMsg().visa(kErrorOtherSymbolType);
        return 0;
    }
    const QString name = symbib_get_objekt_name(programSettings().computerSetting.showSID, chosen);
    if (name == symBibEdit)
        return 0;
    const qint32 before = symbol_bibID;
    const symbolBib_v200 beforeHeader = symbol_Header;
    symbol_bibID = chosen;
    if (!ladda_symbol_Header()) {
        // The old symbol stays, with its header, so that the store never pairs the old grids
        // with an id whose header could not be read.
        symbol_bibID = before;
        symbol_Header = beforeHeader;
        return 0;
    }
    // The grids are first filled from the new library symbol and then overlaid with the placed or
    // copied values. The other way round, the library defaults would replace what the user had
    // entered. Engravings and components are not reloaded, so changes to them in the open dialog
    // survive.
    reset_All(false);
    nySymbol_hamtaFromSymbolbibliotek();
    if (edit_nySymbol == editSymbol_edit) {
        load_placed_connections();
        load_editable_texts(true, 0);
        load_editable_texts(false, symbol_RefID);
        if (edit_symbolTyp == 148 || edit_symbolTyp == 149)
            load_placed_IOlist();
    } else if (edit_nySymbol == editSymbol_paste) {
        copiedSymbol pasted;
        const bool read = read_paste_symbol(pasted);
        if (read) {
            vidPaste_Connection(pasted);
            vidPaste_Child(pasted);
        }
        load_editable_texts(true, 0);
        if (read) {
            vidPaste_editableTexts(pasted);
            if (edit_symbolTyp == 148 || edit_symbolTyp == 149)
                vidPaste_Module(pasted);
        }
        vidPaste_DIP();
    }
    set_tab_visibility();
    symBibEdit = name;
    return 1;
}

// Reads the copied symbol whose main record is at pasteMainRad, either from the undo list or from
// the copy file that nuCopyUndoFilnamn names. It changes no field of the dialog; on false the
// callers go on with the library symbol's own texts.
bool TeditSymbolModel::read_paste_symbol(copiedSymbol& symbol) const
{
    std::vector<copyRecord_Memory> records;
    if (copyDestinationOf(nuCopyUndoFilnamn) == CopyDestination::UndoList)
        records = undoList();
    else if (!load_paste_records(nuCopyUndoFilnamn, records))
        return false;
    if (pasteMainRad < 0 || size_t(pasteMainRad) >= records.size())
        return false;
    const bool macro = nuCopyUndoFilnamn.endsWith(macroExtension, Qt::CaseInsensitive);
    CopyRunSource source { records, size_t(pasteMainRad), 0, 0, macro ? sID_makro : 0 };
    return read_pageSymbol(source, symbol);
}

namespace
{

bool isNumberedConnection(qint32 typ)
{
    return typ >= 120 && typ <= 124;
}

} // namespace

// Names are matched by order alone: the first numbered connection of the copy goes to row 1, the
// next to row 2. The grid must already hold the library symbol's connections, as it is not grown
// here and surplus names are dropped.
void TeditSymbolModel::vidPaste_Connection(const copiedSymbol& symbol)
{
    int row = 1;
    for (const copiedSymbolLogic& l : symbol.logic) {
        if (!isNumberedConnection(l.typ))
            continue;
        if (row >= connectionGrid.rowCount())
            return;
        connectionGrid.setCell(row++, 3, l.text);
    }
}

void TeditSymbolModel::vidPaste_Child(const copiedSymbol& symbol)
{
    const int groups = std::min(symbol_Header.info_groups, grid1.rowCount() - 1);
    if (groups <= 0)
        return;
    int lastGroup = 0;
    int k = 0;
    for (const copiedSymbolLogic& l : symbol.logic) {
        if (l.typ != 112)
            continue;
        // A group number the library symbol does not have ends the reading.
        if (l.group < 1 || l.group > groups)
            return;
        // The name counter starts again with each new group. Rows of groups 1, 1 and 2 land in row
        // 1 columns 3 and 4 and in row 2 column 3.
        if (l.group != lastGroup) {
            lastGroup = l.group;
            k = 0;
        }
        ++k;
        const int names = std::clamp(symbol_Header.info_groupAntal[size_t(l.group)], 0, kSymbolGroupNames);
        // Names beyond the number the library symbol gives for the group are skipped, so a copy
        // with more names does not widen the grid.
        if (k <= names && 2 + k < grid1.colCount())
            grid1.setCell(l.group, 2 + k, l.text);
    }
}

void TeditSymbolModel::vidPaste_Module(const copiedSymbol& symbol)
{
    int r = 1;
    const size_t slot = size_t(slotInUse());
    for (const copiedSymbolIO& io : symbol.io) {
        if (r >= editModule.rowCount())
            return;
        // Rows come in order; one numbered otherwise is not taken.
        if (io.number != r)
            continue;
        editModule.setCell(r, 4, io.row.IOplint);
        editModule.setCell(r, 5, io.row.IOplc);
        editModule.setCell(r, 6, io.row.IOsymbol);
        // The grid shows a single language; the texts of all languages are kept beside it under
        // the same row number.
        IO_beskrivning_texter[size_t(r)] = io.row.IObeskrivning;
        editModule.setCell(r, 7, io.row.IObeskrivning[slot]);
        ++r;
    }
}

void TeditSymbolModel::vidPaste_editableTexts(const copiedSymbol& symbol)
{
    int r = 1;
    const size_t slot = size_t(slotInUse());
    for (const copiedSymbolLogic& l : symbol.logic) {
        // Kinds 146 and 147 share one running row number, in the same order as in
        // load_editable_texts from the library. That fill has to come first, since it creates the
        // rows and this loop stops at the last one.
        if (l.typ != 146 && l.typ != 147)
            continue;
        if (r >= symbolTextGrid.rowCount() || r > kSymbolEditableTexts)
            return;
        editable_texter[size_t(r)] = l.languages;
        symbolTextGrid.setCell(r, 2, l.languages[slot]);
        ++r;
    }
}

void TeditSymbolModel::vidPaste_components(const copiedSymbol& symbol)
{
    const pageSymbol_Memory& s = symbol.symbol;
    for (size_t k = 0; k < s.kompLista.size() && s.kompLista[k] > 0; ++k)
        set_komp_row(0, s.kompLista[k], s.kompAntal[k], s.spareAntal[k]);
}

// Engravings are appended through set_gravyr_row, and the slot is filled afterwards because that
// call clears it. When the list is full the remaining ones are left out.
void TeditSymbolModel::vidPaste_gravyr(const copiedSymbol& symbol)
{
    for (const copiedGravyr& g : symbol.engravings) {
        const int e = set_gravyr_row(0, g.engraving.gravyrID);
        if (e < 1 || e > kSymbolEngravings)
            break;
        EngravingMemory& m = gravyrMemory[size_t(e)];
        m.antal = g.engraving.antal2;
        m.kommentar = g.engraving.gravyrKommentar;
        m.textRad = g.engraving.textRad;
        // Under undo and redo the guid of each engraving is kept too. This array counts from 0 and
        // the list from 1, so row 1 belongs to entry 0.
        if (undoRedo)
            undoRedo_gravyr_guid[size_t(e - 1)] = g.engraving.guid;
    }
    select_gravyr(1);
}

void TeditSymbolModel::vidPaste_DIP()
{
    // A string shorter than kSymbolDipSwitches is not used even in part; the switches then keep
    // the off setting they got from the library symbol.
    if (symbol_Header.info_DIPswitchar <= 0 || vidPaste_DIP_string.size() < kSymbolDipSwitches)
        return;
    // Character r - 1 belongs to row r, and everything but '0' counts as on: a string beginning
    // "10" sets row 1 on and row 2 off.
    for (int r = 1; r < DIP_grid.rowCount() && r <= vidPaste_DIP_string.size(); ++r)
        DIP_grid.setCell(r, 1, vidPaste_DIP_string[r - 1] == QLatin1Char('0') ? text_DIP_off : text_DIP_on);
}

// Chooses the designation of a new symbol. Undo and redo keep the fields as they were set before
// the call. keepSymbolID brings back the previous designation once and is cleared at the same
// time, so the symbol after that gets a newly made name again.
void TeditSymbolModel::nySymbolRutiner()
{
    if (undoRedo)
        return;
    if (keepSymbolID) {
        keepSymbolID = false;
        installation = forra_inst;
        location = forra_loc;
        symbolID = forra_symbolID;
        return;
    }
    symbolID = make_symbolID_name(symbol_bibID, x1);
}

void TeditSymbolModel::nySymbol_hamtaFromSymbolbibliotek()
{
    const symbolGraphicsCacheSlot* g = libraryGraphics(symbol_bibID, symbol_bibID_ID);
    if (!g)
        return;
    const symbolBib_v200& h = symbol_Header;
    const int groups = std::clamp(h.info_groups, 0, kSymbolGroups);
    if (groups > 0) {
        int widest = 0;
        for (int j = 1; j <= groups; ++j)
            widest = std::max(widest, std::clamp(h.info_groupAntal[size_t(j)], 0, kSymbolGroupNames));
        // The rows are set to the number of groups at once, and the width to three fixed columns
        // plus the longest name list. Groups with 2 and 5 names give 8 columns, the names in
        // columns 3 to 7.
        grid1.setRowCount(groups + 1);
        grid1.setColCount(std::max(grid1.colCount(), 3 + widest));
    }
    // Each grid has its own next row, as the elements of the different kinds may come mixed in the
    // symbol.
    int conn = 1, dip = 1, grp = 1, io = 1;
    const int n = g->elementCount;
    // A new terminal is open on the sides its variant's connections face: a terminal placed
    // turned connects left and right.
    std::array<bool, 4> terminalSides {};
    for (int k = 0; k < n; ++k) {
        const symbolFil& e = g->elements[size_t(k)];
        const bool connectionKind = e.typ >= 120 && e.typ <= 123;
        if (connectionKind && e.ref_ID == 0)
            terminalSides[size_t(e.typ - 120)] = true;
        // A connection with ref_ID 0 is the symbol's own and belongs in the connection grid. One
        // with a ref_ID above 0 belongs to an IO row and is handled by the module branch further
        // down.
        if (connectionKind && e.ref_ID == 0 && h.info_connections > 0) {
            if (!ensureRow(connectionGrid, conn))
                continue;
            connectionGrid.setCell(conn, 0, kZero);
            connectionGrid.setCell(conn, 1, QString::number(e.typ));
            connectionGrid.setCell(conn, 2, e.beskrivning);
            connectionGrid.setCell(conn, 3, e.text);
            ++conn;
        } else if (e.typ == 108) {
            if (!ensureRow(DIP_grid, dip))
                continue;
            DIP_grid.setCell(dip, 0, e.beskrivning);
            DIP_grid.setCell(dip, 1, text_DIP_off);
            ++dip;
        } else if (e.typ == 110 && groups > 0) {
            // Groups beyond the number in the header are ignored; the grid has no rows for them.
            if (grp > groups)
                continue;
            grid1.setCell(grp, 0, QStringLiteral("?"));
            grid1.setCell(grp, 1, e.beskrivning);
            grid1.setCell(grp, 2, QStringLiteral("-"));
            // The names are the texts of the elements right after the group, whatever their kind.
            const int names = std::clamp(h.info_groupAntal[size_t(grp)], 0, kSymbolGroupNames);
            for (int m = 1; m <= names && k + m < n; ++m)
                grid1.setCell(grp, 2 + m, g->elements[size_t(k + m)].text);
            ++grp;
        } else if ((h.info_ioPunkter2 > 0 || h.info_ioAnslutningar > 0)
            && (e.typ == 114 || (connectionKind && e.ref_ID > 0))) {
            if (!ensureRow(editModule, io))
                continue;
            editModule.setCell(io, 0, QString::number(e.typ));
            editModule.setCell(io, 1, kZero);
            editModule.setCell(io, 2, kZero);
            editModule.setCell(io, 3, e.beskrivning);
            editModule.setCell(io, 4, e.text);
            for (int c = 5; c <= 7; ++c)
                editModule.setCell(io, c, QString());
            // The PLC address, symbol text and description that follow, up to the first element
            // of another IO row.
            const int ioNumber = io;
            for (int m = k + 1; m < n; ++m) {
                const symbolFil& x = g->elements[size_t(m)];
                if (x.ref_ID != ioNumber)
                    break;
                // Kind 115 goes to column 5, 116 to column 6 and 117 to column 7. The ref_ID
                // compared above is the row number in the grid, so the IO rows have to be numbered
                // from 1 in the order in which they come.
                if (x.typ >= 115 && x.typ <= 117)
                    editModule.setCell(io, 5 + (x.typ - 115), x.text);
            }
            ++io;
        }
    }
    // A terminal whose variant has no connection of its own keeps the plintSides it had, instead
    // of becoming closed on all four sides.
    if (h.typ == 142 && std::find(terminalSides.begin(), terminalSides.end(), true) != terminalSides.end())
        plintSides = terminalSides;
}

// Works in two passes that must come in this order: from the library, which creates the rows with
// label, default text and a number in column 0, and then from the placed symbol, which only
// replaces texts in rows that exist.
void TeditSymbolModel::load_editable_texts(bool fromLibrary, qint32 symbolRow)
{
    const symbolGraphicsCacheSlot* g = libraryGraphics(symbol_bibID, symbol_bibID_ID);
    if (!g)
        return;
    if (fromLibrary) {
        int row = 1;
        for (int k = 0; k < g->elementCount; ++k) {
            const symbolFil& e = g->elements[size_t(k)];
            if (e.typ != 146 && e.typ != 147)
                continue;
            if (!ensureRow(symbolTextGrid, row))
                break;
            // The sign tells the two kinds apart in one cell: an x2 of 20 is stored as 20 for kind
            // 146 and as -20 for kind 147.
            symbolTextGrid.setCell(row, 0, QString::number(e.typ == 146 ? e.x2 : -e.x2));
            symbolTextGrid.setCell(row, 1, e.beskrivning);
            symbolTextGrid.setCell(row, 2, e.text);
            editable_texter[size_t(row)][size_t(slotInUse())] = e.text;
            ++row;
        }
        if (row == 1)
            symbolTextGrid.setCell(1, 0, kZero);
        return;
    }
    forEachOwnLogicRow(symbolRow, [&](int, const pageLogic& l) {
        // A placed text names its grid row in `group`, so the order of the logic rows does not
        // matter here. Texts whose row the library symbol does not have are skipped.
        const int g2 = l.group;
        if ((l.typ == 146 || l.typ == 147) && g2 >= 1 && g2 < symbolTextGrid.rowCount()
            && symbolTextGrid.cell(g2, 0).toInt() != 0) {
            // Only the first text row found is remembered; on_Activate sets the field to 0 before
            // the grids are filled.
            if (edit_editable_filID_EDT == 0)
                edit_editable_filID_EDT = l.connectionRef;
            const pageText t = get_pageText(l.connectionRef);
            symbolTextGrid.setCell(g2, 2, t.text[size_t(slotInUse())]);
            editable_texter[size_t(g2)] = t.text;
        }
        return true;
    });
}

void TeditSymbolModel::load_placed_connections()
{
    const pageSymbol_Memory s = get_pageSymbol_Memory(symbol_RefID);
    // 1. Connection names in grid order.
    int row = 1;
    forEachOwnLogicRow(symbol_RefID, [&](int, const pageLogic& l) {
        const bool kind = (l.typ >= 120 && l.typ <= 123) || (l.typ == 124 && s.typ == 142);
        // The names go to the grid by order, so `row` advances only for logic rows that are taken.
        // Kind 124 counts only for a symbol of kind 142. Rows beyond those of the library symbol
        // are left out.
        if (l.group < 99990 && kind && row < connectionGrid.rowCount()) {
            connectionGrid.setCell(row, 0, QString::number(l.connectionRef));
            connectionGrid.setCell(row, 3, l.text);
            ++row;
        }
        return true;
    });
    // 2. DIP switches, only when the grid has one row per stored switch.
    const int switches = std::min(symbol_Header.info_DIPswitchar, kSymbolDipSwitches);
    if (switches > 0 && DIP_grid.rowCount() - 1 == switches)
        for (int i = 1; i <= switches; ++i)
            DIP_grid.setCell(i, 1, s.DIP_setting[size_t(i - 1)] ? text_DIP_on : text_DIP_off);
    // 3. Group names with the address of the symbol the group is linked to.
    if (s.typ != 140 && s.typ != 143 && s.typ != 148)
        return;
    int lastGroup = 0;
    int col = 3;
    forEachOwnLogicRow(symbol_RefID, [&](int, const pageLogic& l) {
        if (l.typ != 112 || l.group < 1 || l.group > symbol_Header.info_groups
            || l.group >= grid1.rowCount()) {
            // A logic row that is no group name ends the current group, so the next name is
            // treated as the start of a group and goes to column 3.
            lastGroup = 0;
            return true;
        }
        if (l.group != lastGroup) {
            lastGroup = l.group;
            col = 3;
            grid1.setCell(l.group, 2,
                l.info_RefID > 0 ? get_crossRef_address(l.info_RefID, 0, ref_nuSida, 0, 0, 0) : QString());
        }
        // More stored names than the library symbol has make the grid wider, so they are still
        // shown. vidPaste_Child, in contrast, drops such names.
        if (col >= grid1.colCount())
            grid1.setColCount(col + 1);
        grid1.setCell(l.group, col++, l.text);
        return true;
    });
}

void TeditSymbolModel::load_placed_IOlist()
{
    const pageSymbol_Memory s = get_pageSymbol_Memory(symbol_RefID);
    const int rows = s.ioPunkter2 + s.ioAnslutningar;
    for (int r = 1; r <= rows && r < editModule.rowCount(); ++r) {
        // The IO rows lie one after another from IOStart, and grid row 1 is IOStart itself, hence
        // the - 1.
        const IOlistTyp own = get_IOlistTyp(s.IOStart + r - 1);
        IOlistTyp shown = own;
        // A symbol of kind 149 shows the texts of the IO row it refers to when both references are
        // set, and otherwise its own. The `parent` test below still uses the symbol's own row.
        if (s.typ == 149 && own.refIO_EDS > 0 && own.refIO_EDO > 0)
            shown = get_IOlistTyp(own.refIO_EDO);
        editModule.setCell(r, 4, shown.IOplint);
        editModule.setCell(r, 5, shown.IOplc);
        editModule.setCell(r, 6, shown.IOsymbol);
        editModule.setCell(r, 7, shown.IObeskrivning[size_t(slotInUse())]);
        IO_beskrivning_texter[size_t(r)] = shown.IObeskrivning;
        const int kind = editModule.cell(r, 0).toInt();
        if (!own.parent && kind >= 120 && kind <= 123) {
            // The connections of the IO rows follow the symbol's own in the logic table. With
            // logicStart 200 and 4 connections, rows 200 to 203 are the symbol's own and IO row 1
            // has logic row 204. The kind is checked before anything is taken from it.
            const pageLogic l = get_pageLogic(s.logicStart + s.connections + r - 1);
            if (l.typ >= 120 && l.typ <= 123) {
                editModule.setCell(r, 0, QString::number(l.typ));
                editModule.setCell(r, 2, QString::number(l.connectionRef));
            }
        }
    }
}

// Connections carry no direct reference to the box, so the whole table is searched for active ones
// of kind 80 to 83 on the open page whose first logic row points to this symbol. Column 0 gets
// that logic row's number.
void TeditSymbolModel::load_blackBox_connections()
{
    symbol_Header.info_connections = 0;
    int row = 1;
    const int page = ref_nuSida;
    const int count = familyRowCount<pageConnection>();
    for (int i = 1; i < count; ++i) {
        const pageConnection c = get_pageConnection(i);
        if (!c.aktiv || c.page_Ref != page || c.typ < 80 || c.typ > 83)
            continue;
        const pageLogic l = get_pageLogic(c.logicStart);
        if (l.info_RefID != symbol_RefID || !ensureRow(connectionGrid, row))
            continue;
        connectionGrid.setCell(row, 0, QString::number(c.logicStart));
        connectionGrid.setCell(row, 1, QString::number(c.typ));
        connectionGrid.setCell(row, 2, blackBoxConnectionNames[size_t(c.typ - 80)]);
        connectionGrid.setCell(row, 3, l.text);
        ++row;
    }
    // The count goes into the header because set_tab_visibility decides from it whether the
    // connections tab is shown.
    symbol_Header.info_connections = row - 1;
}

void TeditSymbolModel::load_blackBox_settings(const pageSymbol_Memory& s)
{
    // The settings of a black box are kept in groupAntal. Elements are numbered from 1 here and
    // the array from 0, so element 1 is groupAntal[0].
    const auto element = [&s](int e) { return s.groupAntal[size_t(e - 1)]; };
    x2 = element(1);
    y2 = element(2);
    for (int t = 0; t < 4; ++t) {
        BlackBoxTextPlacement& p = placement[size_t(t)];
        const int first = kBlackBoxTextFirstElement[size_t(t)];
        // Sizes, positions and the spacing are stored as whole ten-thousandths: 25000 becomes 2.5.
        // The alignment is stored from 1 and shown from 0.
        p.size = element(first) / 10000.0;
        p.justIndex = element(first + 1) - 1;
        p.rotation = element(first + 2);
        p.x = element(first + 3) / 10000.0;
        p.y = element(first + 4) / 10000.0;
    }
    manualPlacement = element(3) == 1;
    autoSpacing = element(4) / 10000.0;
    // A value outside 1 to 21, such as the 0 of an element that was never set, gives mode 1.
    designationMode = element(20) >= 1 && element(20) <= 21 ? element(20) : 1;
    lineTypeIndex = set_BB_lineType(element(23));
}

// The corner x1, y1 comes from the symbol record, while load_blackBox_settings takes x2 and y2
// from the settings. Components and engravings are appended to their lists; on_Activate clears
// those before it fills them again.
void TeditSymbolModel::load_blackBox_from_source(const copiedSymbol& box)
{
    const pageSymbol_Memory& s = box.symbol;
    visaSymbolID = s.visaSymbolID;
    visaKorsreferens = s.visaKorsreferens;
    bbChild = s.bbChild;
    installation = box.installation;
    location = box.location;
    symbolID = s.symbolID;
    x1 = s.x1;
    y1 = s.y1;
    load_blackBox_settings(s);
    vidPaste_components(box);
    vidPaste_gravyr(box);
}

void TeditSymbolModel::set_tab_visibility()
{
    const symbolBib_v200& h = symbol_Header;
    const int k = edit_symbolTyp;
    const bool bb = k == 10;
    tabVisible[0] = h.info_connections >= 1 && k != 142;
    tabVisible[1] = h.info_groups >= 1 && !bb;
    tabVisible[2] = h.info_editable >= 1 && !bb;
    tabVisible[3] = bb || k == 140 || k == 142 || k == 143 || k == 148;
    tabVisible[4] = (h.info_ioPunkter2 >= 1 || h.info_ioAnslutningar >= 1) && !bb;
    tabVisible[5] = bb || k == 140 || k == 142 || k == 148;
    tabVisible[6] = bb;
    tabVisible[7] = h.info_DIPswitchar >= 1 && !bb;
    // The tab last used stays open while the new symbol still has it; otherwise the first visible
    // one is chosen. With no visible tab, activeTab is left as it was.
    if (activeTab >= 0 && activeTab < kEditSymbolTabs && tabVisible[size_t(activeTab)])
        return;
    for (int t = 0; t < kEditSymbolTabs; ++t)
        if (tabVisible[size_t(t)]) {
            activeTab = t;
            return;
        }
}

void TeditSymbolModel::on_Activate()
{
    modalResult = 0;
    // The language may have changed since the dialog was last used.
    applyLanguageTexts();
    // 1.
    offline_edit_symbol = false;
    // The header decides which rows and tabs the symbol gets, so it is read before any grid is
    // filled.
    if (symbol_bibID > 0)
        ladda_symbol_Header();
    // 2.
    EDS_filID = 0;
    edit_editable_filID_EDT = 0;
    reset_kompLista();
    const int mode = edit_nySymbol;
    // An unknown mode ends here with modalResult 2, before the grids are touched; the component
    // list has already been emptied by then.
    if (mode < 1 || mode > 6) {
        modalResult = 2;
        return;
    }
    const int k = edit_symbolTyp;
    const bool withComponents = k == 140 || k == 142 || k == 143 || k == 148;
    const bool withEngravings = k == 140 || k == 142 || k == 148;
    // 3.
    if (mode <= 3) {
        // The grids are emptied and filled from the library symbol first, for the modes up to 3.
        // The cases below then lay new, copied or placed values over these rows, and several of
        // them write only to rows that already exist.
        reset_All(true);
        nySymbol_hamtaFromSymbolbibliotek();
    }
    // 4.
    switch (mode) {
    case editSymbol_new:
        plintNummer.clear();
        nySymbolRutiner();
        load_editable_texts(true, 0);
        break;
    case editSymbol_paste: {
        copiedSymbol pasted;
        const bool read = read_paste_symbol(pasted);
        if (read) {
            vidPaste_Connection(pasted);
            vidPaste_Child(pasted);
            if (k == 148 || k == 149)
                vidPaste_Module(pasted);
        }
        load_editable_texts(true, 0);
        if (read) {
            vidPaste_editableTexts(pasted);
            if (withComponents)
                vidPaste_components(pasted);
            if (withEngravings)
                vidPaste_gravyr(pasted);
        }
        vidPaste_DIP();
        break;
    }
    case editSymbol_edit:
        load_placed_connections();
        if (withComponents)
            load_placed_components(symbol_RefID);
        if (withEngravings)
            load_placed_gravyr(symbol_RefID);
        if (k == 148 || k == 149)
            load_placed_IOlist();
        load_editable_texts(true, 0);
        load_editable_texts(false, symbol_RefID);
        break;
    case editSymbol_newBlackBox:
        lineTypeIndex = 0;
        // The dialog object is reused, so a count left from an earlier symbol would otherwise show
        // the connections tab for a box that has none yet.
        symbol_Header.info_connections = 0;
        reset_All(true);
        // The sizes stay as the dialog last had them, but a text of no height is never drawn:
        // such a size starts as a new text's.
        for (BlackBoxTextPlacement& p : placement)
            if (p.size <= 0)
                p.size = kNewTextHeight / 10000.0;
        break;
    case editSymbol_editBlackBox:
        load_blackBox_connections();
        load_placed_components(symbol_RefID);
        load_placed_gravyr(symbol_RefID);
        break;
    case editSymbol_pasteBlackBox: {
        symbol_Header.info_connections = 0;
        reset_All(true);
        copiedSymbol pasted;
        if (read_paste_symbol(pasted)) {
            vidPaste_components(pasted);
            vidPaste_gravyr(pasted);
        }
        break;
    }
    }
    // 5. to 8.
    showSymBibEdit = k != 10;
    symBibEdit = showSymBibEdit && symbol_bibID >= 1
        ? symbib_get_objekt_name(programSettings().computerSetting.showSID, symbol_bibID)
        : QString();
    showVisaSymbolID = k == 10 || (k >= 141 && k <= 143);
    showBbChild = k == 10;
    // An option that is not offered for this kind is set to true, so that a false chosen for an
    // earlier symbol does not carry over unseen.
    if (!showVisaSymbolID)
        visaSymbolID = true;
    showVisaKorsreferens = k == 10 || k == 141;
    if (!showVisaKorsreferens) {
        visaKorsreferens = true;
        showBbChild = false;
    }
    showTerminalControls = k == 142;
    set_tab_visibility();
}

void TeditSymbolModel::FormShow()
{
    set_tab_visibility();
    // The waiting component is added once: the field is cleared even when set_komp_row refuses it,
    // so the next showing does not try again. on_Activate empties the component list, so a
    // component added before that call is lost.
    if (add_komponent_bibID > 0)
        set_komp_row(0, add_komponent_bibID, 1, 0);
    add_komponent_bibID = 0;
}

// The angle is rounded to whole degrees before it is snapped. With the default rounding mode a
// half goes to the even number: 44.5 is snapped as 44 and 45.5 as 46.
int TeditSymbolModel::snapRotation(double degrees)
{
    return snap_angle90(qint32(std::nearbyint(degrees)));
}

TeditSymbolModel& editSymbol()
{
    // The dialog is made once and reused for every symbol, like its form.
    static TeditSymbolModel model;
    return model;
}
