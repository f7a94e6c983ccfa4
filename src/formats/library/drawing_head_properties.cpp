// The properties of a drawing head: header fields, checks and store.
#include "formats/library/drawing_head_properties.h"

#include "formats/library/symbib_items.h"
#include "formats/library/symbib_object_family.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_object_writer.h"
#include "formats/library/symbib_slot.h"
#include "formats/library/symbib_variant_blocks.h"
#include "model/library_lookups.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

using S = DrawingHeadScope;
using H = symbolBib_v200;

// Converts drawing headers between the stored symbolBib_v200 and the editable
// drawingHeadProperties, checks them, and stores them in library slot 1. The table in
// drawing_head_values ties an editable value to its header field, scope and unit; defaults,
// loading and storing loop over it and match p.values by position. Several scopes share numbers of
// info_groupAntal, so scopeStored decides from the page type which meaning holds.
// drawing_head_store changes the slot in place and puts a saved copy back when a step fails.
bool isOneOf(qint32 t, std::initializer_list<qint32> types)
{
    return std::find(types.begin(), types.end(), t) != types.end();
}

// A row names either a member of the header or, when that pointer is null, a number in
// info_groupAntal. The result is a reference so that callers can write through it.
qint32& storedField(const drawingHeadValue& v, symbolBib_v200& h)
{
    return v.field ? h.*v.field : h.info_groupAntal[size_t(v.group)];
}

qint32 storedValue(const drawingHeadValue& v, const symbolBib_v200& h)
{
    return v.field ? h.*v.field : h.info_groupAntal[size_t(v.group)];
}

// The second table and the grid share group numbers: g[11] is a row count on type 17 but a length
// on type 15. Reading or writing a row outside its scope would mix the two. The remaining scopes
// are stored for every page type.
bool scopeStored(S scope, const drawingHeadProperties& p)
{
    switch (scope) {
    case S::SecondTable:
        return drawing_head_has_second_table(p.pageType) && p.secondTable;
    case S::Grid:
        return drawing_head_has_grid(p.pageType);
    default:
        return true;
    }
}

} // namespace

// Row i belongs to p.values[i], so inserting or moving a row shifts the values of every properties
// object built by index. A row with a null member pointer uses its group number instead.
const std::vector<drawingHeadValue>& drawing_head_values()
{
    static const std::vector<drawingHeadValue> values = {
        { "gridS", 5275, 0, S::Always, &H::edit_gridSetting, 0, 2.5, 0.1, 21000, true },
        { "startX", 5276, 1, S::Frame, &H::info_connections, 0, 10, 0, 21000, true },
        { "startY", 5277, 1, S::Frame, &H::info_groups, 0, 10, 0, 21000, true },
        { "stoppX", 5278, 1, S::Frame, nullptr, 7, 0, 0, 21000, true },
        { "stoppY", 5279, 1, S::Frame, nullptr, 8, 0, 0, 21000, true },
        { "fontSize", 5280, 1, S::Frame, &H::info_editable, 0, 3, 0.1, 21000, true },
        { "kolX", 5281, 1, S::Frame, &H::origoX, 0, 10, 0, 99, false },
        { "kolY", 5282, 1, S::Frame, &H::origoY, 0, 10, 0, 99, false },
        { "margUp", 5285, 1, S::Margins, nullptr, 22, 0, 0, 21000, true },
        { "margRight", 5286, 1, S::Margins, nullptr, 23, 0, 0, 21000, true },
        { "margLower", 5287, 1, S::Margins, nullptr, 24, 0, 0, 21000, true },
        { "margLef", 5288, 1, S::Margins, nullptr, 25, 0, 0, 21000, true },
        { "list_radGrupp", 5289, 2, S::List, nullptr, 1, 5, 0, 99999, false },
        { "list_radMax", 5290, 2, S::List, nullptr, 2, 25, 1, 99999, false },
        { "list_mellanG", 4640, 2, S::List, nullptr, 3, 10, 0.1, 21000, true },
        { "list_mellanR", 4641, 2, S::List, nullptr, 4, 5, 0.1, 21000, true },
        { "list_radGrupp17", 5289, 2, S::SecondTable, nullptr, 11, 5, 0, 99999, false },
        { "list_radMax17", 5290, 2, S::SecondTable, nullptr, 12, 30, 1, 99999, false },
        { "list_mellanG17", 4640, 2, S::SecondTable, nullptr, 13, 10, 0.1, 21000, true },
        { "list_mellanR17", 4641, 2, S::SecondTable, nullptr, 14, 5, 0.1, 21000, true },
        { "maxX_15", 4647, 3, S::Grid, nullptr, 10, 290, 0, 21000, true },
        { "maxY_15", 4648, 3, S::Grid, nullptr, 11, 180, 0, 21000, true },
        { "startX_15", 5276, 3, S::Grid, nullptr, 12, 20, 0, 21000, true },
        { "startY_15", 5277, 3, S::Grid, nullptr, 13, 30, 0, 21000, true },
        { "exX_15", 4649, 3, S::Grid, nullptr, 14, 40, 1, 21000, true },
        { "exY_15", 4650, 3, S::Grid, nullptr, 15, 20, 1, 21000, true },
        { "adderaX_15", 4651, 3, S::Grid, nullptr, 16, 10, 1, 21000, true },
        { "adderaY_15", 4652, 3, S::Grid, nullptr, 17, 10, 1, 21000, true },
    };
    return values;
}

const QList<qint32>& drawing_head_page_types()
{
    static const QList<qint32> types
        = { 1, 2, 3, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 70, 71, 72, 73, 74, 75 };
    return types;
}

// Wider than the list in drawing_head_page_types: types 4 to 8 and 76 to 79 are accepted although
// they are not in it.
bool drawing_head_page_type_valid(qint32 t)
{
    return (t >= 1 && t <= 19) || (t >= 70 && t <= 79);
}

bool drawing_head_has_frame(qint32 t)
{
    return t != 9;
}

// Types 15 and 73 are left out because they have the grid instead.
bool drawing_head_has_list(qint32 t)
{
    return (t >= 10 && t <= 14) || (t >= 16 && t <= 19) || (t >= 70 && t <= 72) || (t >= 74 && t <= 79);
}

bool drawing_head_has_grid(qint32 t)
{
    return t == 15 || t == 73;
}

bool drawing_head_has_second_table(qint32 t)
{
    return isOneOf(t, { 17, 71, 72 });
}

// Types without a branch of their own, such as 74 and 75, end at the last line and get the same
// number as types 1 to 9.
int drawing_head_help_context(qint32 t)
{
    if (t >= 1 && t <= 9)
        return 3820;
    if (isOneOf(t, { 10, 11, 13, 14, 16, 18, 19, 70 }))
        return 3830;
    if (t == 12)
        return 3852;
    if (t == 15)
        return 3850;
    if (isOneOf(t, { 17, 71, 72 }))
        return 3840;
    if (t == 73)
        return 3851;
    return 3820;
}

// Adds one value per table row in row order, which is what lets other functions index p.values by
// row.
drawingHeadProperties drawing_head_defaults(qint32 pageType, qint32 pageRef)
{
    drawingHeadProperties p;
    p.pageType = pageType;
    p.pageRef = pageRef;
    for (const drawingHeadValue& v : drawing_head_values())
        p.values.push_back(v.initial);
    return p;
}

drawingHeadProperties drawing_head_from_header(const symbolBib_v200& h)
{
    // Starting from the defaults gives initial values to the rows that this page type does not
    // store.
    drawingHeadProperties p = drawing_head_defaults(h.info_symID, h.info_ioPunkter2);
    p.name = h.symbolNamn;
    p.description = h.beskrivning[0];
    p.status = h.status;
    p.gridOn = h.edit_gridOn;
    p.created = h.created;
    p.modified = h.modified;
    const auto& g = h.info_groupAntal;
    p.columnLabels = g[5];
    p.rowLabels = g[6];
    // A head stored before margins existed has none.
    const bool hasMargins = g[21] == kDrawingHeadMarginMark;
    p.marginsUsed = hasMargins && g[26] == 1;
    // The first choice is stored inverted: 0 in g[10] means on, while the other three are on at 1.
    // Numbers that are all 0 therefore mean the first choice alone.
    if (p.pageType == 12) {
        p.list12[0] = g[10] == 0;
        for (size_t i = 1; i < 4; ++i)
            p.list12[i] = g[10 + i] == 1;
    }
    // Has to be set before the loop below, because scopeStored looks at p.secondTable to decide
    // whether the second table's rows are read.
    if (drawing_head_has_second_table(p.pageType))
        p.secondTable = g[10] == 1;
    if (p.pageType == 73)
        p.createGroups = g[20] == 0;
    const std::vector<drawingHeadValue>& values = drawing_head_values();
    for (size_t i = 0; i < values.size(); ++i) {
        const drawingHeadValue& v = values[i];
        if (!scopeStored(v.scope, p))
            continue;
        // Without the mark the margins become 0 and not whatever the numbers happen to hold.
        if (v.scope == S::Margins && !hasMargins) {
            p.values[i] = 0;
            continue;
        }
        const qint32 stored = storedValue(v, h);
        // Lengths are stored in 1/10000 mm, so 25000 is read as 2.5; counts are taken as they are.
        p.values[i] = v.length ? stored / 10000.0 : double(stored);
    }
    return p;
}

bool drawing_head_scale_lengths(symbolBib_v200& h, qint32 factor)
{
    std::vector<qint32*> lengths { &h.edit_XSize, &h.edit_ySize };
    for (const drawingHeadValue& v : drawing_head_values()) {
        if (v.length && v.scope != S::Margins)
            lengths.push_back(&storedField(v, h));
    }
    for (qint32* length : lengths) {
        // The product is formed in 64 bits so that one outside the 32-bit range is noticed before
        // it is stored: 300000 * 10000 gives 3000000000, above the limit of 2147483647.
        const qint64 scaled = qint64(*length) * factor;
        if (scaled > std::numeric_limits<qint32>::max() || scaled < std::numeric_limits<qint32>::min())
            return false;
        *length = qint32(scaled);
    }
    return true;
}

// Overwrites only what the properties cover. Other fields of h, and rows outside the current
// scope, keep their contents, so replaceHead can pass in the old header.
void drawing_head_to_header(const drawingHeadProperties& p, symbolBib_v200& h)
{
    h.typ = symbibTyp_drawingHeader;
    h.symbolNamn = p.name;
    h.beskrivning[0] = p.description;
    h.info_symID = p.pageType;
    h.info_ioPunkter2 = p.pageRef;
    h.status = p.status;
    h.edit_gridOn = p.gridOn;
    auto& g = h.info_groupAntal;
    g[5] = p.columnLabels;
    g[6] = p.rowLabels;
    const std::vector<drawingHeadValue>& values = drawing_head_values();
    for (size_t i = 0; i < values.size() && i < p.values.size(); ++i) {
        const drawingHeadValue& v = values[i];
        // Rounding to the nearest whole number keeps a product that falls just short of it from
        // losing a unit; 2.5 is stored as 25000.
        if (scopeStored(v.scope, p))
            storedField(v, h)
                = v.length ? qint32(std::lround(p.values[i] * 10000.0)) : qint32(std::lround(p.values[i]));
    }
    // The mark is set even when the margins are not in use; g[26] alone tells whether they are.
    g[21] = kDrawingHeadMarginMark;
    g[26] = p.marginsUsed ? 1 : 0;
    // Type 12 has neither a second table nor a grid, so the loop above leaves g[10] to g[13] free
    // for its four choices.
    if (p.pageType == 12) {
        g[10] = p.list12[0] ? 0 : 1;
        for (size_t i = 1; i < 4; ++i)
            g[10 + i] = p.list12[i] ? 1 : 0;
    }
    if (drawing_head_has_second_table(p.pageType))
        g[10] = p.secondTable ? 1 : 0;
    if (p.pageType == 73) {
        // Rows and columns of groups that fit the page, in 1/10000 mm.
        const qint32 rowStep = g[15] + g[17];
        const qint32 columnStep = g[14] + g[16];
        // Uses the lengths the loop above has just written, so it has to come after it. With the
        // initial values, (180 - 30) / (20 + 10) gives 5 rows and (290 - 20) / (40 + 10) gives 5
        // columns, the fraction dropped. A step of 0 gives 0 instead of a division by zero.
        g[18] = rowStep > 0 ? (g[11] - g[13]) / rowStep : 0;
        g[19] = columnStep > 0 ? (g[10] - g[12]) / columnStep : 0;
        g[20] = p.createGroups ? 0 : 1;
    }
}

// A reference below kDrawingTemplateReference is a paper format number; from there on it is a
// record of slot 1 with that offset added. An empty result means the reference leads nowhere,
// which drawing_head_check reports as an error.
QString drawing_head_reference_name(qint32 pageRef)
{
    if (pageRef <= 0)
        return QString();
    if (pageRef < kDrawingTemplateReference) {
        qint32 width = 0, height = 0;
        return pappersformat_get_name_size(1, pageRef, width, height);
    }
    const qint32 record = pageRef - kDrawingTemplateReference;
    if (record < 2 || record >= kDrawingTemplateReference || !symbibSlot(1).hasEntry(record))
        return QString();
    const symbolBib_v200 h = symbib_get_symbolBib(1, record);
    // Only a drawing header of page type 9 can serve as a template.
    return h.typ == symbibTyp_drawingHeader && h.info_symID == 9 ? h.symbolNamn : QString();
}

// Trims the name and description in p itself, so the caller goes on with the trimmed texts. The
// first three checks stop at the first error among them, while the page type and row checks run
// regardless. An empty list means that p passed.
QList<int> drawing_head_check(drawingHeadProperties& p, qint32 id)
{
    QList<int> errors;
    p.name = p.name.trimmed();
    p.description = p.description.trimmed();
    if (p.name.isEmpty())
        errors.append(284);
    if (errors.isEmpty() && finnsSymbibObjekt(p.name, 1, symbibTyp_drawingHeader, qMax(id, 0)) > 0)
        errors.append(285);
    if (errors.isEmpty() && drawing_head_reference_name(p.pageRef).isEmpty())
        errors.append(286);
    if (!drawing_head_page_type_valid(p.pageType))
        errors.append(287);
    // The row is looked up by its control name, and its position in the table is then the index
    // into p.values; p.values must be as long as the table. Type 14 needs at least 2 rows per
    // page.
    const auto rowsPerPage = std::find_if(drawing_head_values().begin(), drawing_head_values().end(),
        [](const drawingHeadValue& v) { return QLatin1String(v.control) == QLatin1String("list_radMax"); });
    if (p.pageType == 14 && p.values[size_t(rowsPerPage - drawing_head_values().begin())] <= 1)
        errors.append(288);
    return errors;
}

namespace
{

// These numbers are both the block's number in the library calls and its index in start_E1.
constexpr int kFirstSheetBlock = 1;
constexpr int kSecondTableBlock = 2;

bool isListFieldElement(const symbolFil& e)
{
    return e.typ >= 7504 && e.typ <= 7509;
}

// Removes graphics block v of head `id` and clears its position; true when there was none.
bool removeBlock(qint32 id, int v)
{
    symbibIndexEntry& e = symbibSlot(1).index[size_t(id)];
    if (!symbib_delete_block(1, id, v, symbibTyp_drawingHeader, e.start_E1[size_t(v)]))
        return false;
    symbibSlot(1).index[size_t(id)].start_E1[size_t(v)] = 0;
    return true;
}

// Appends graphics block v of head `id` with `elements` and puts its position into the index.
bool appendBlock(qint32 id, int v, const symbolBib_v200& h, const std::vector<symbolFil>& elements)
{
    // A position below 1 means that the block was not written; the index is then left unchanged.
    const qint64 position = symbib_append_variant_block(1, id, v, h, elements);
    if (position < 1)
        return false;
    symbibSlot(1).index[size_t(id)].start_E1[size_t(v)] = qint32(position);
    return true;
}

bool live(qint32 status)
{
    return status == 0 || status == 1;
}

// A stored head: a head that is deleted (status 2) loses its drawing, one that is taken back
// into use starts a new one, and a second table given up loses its block.
qint32 replaceHead(qint32 id, const drawingHeadProperties& p, double today)
{
    if (id < 2 || !symbibSlot(1).hasEntry(id))
        return 0;
    const symbolBib_v200 old = symbib_get_symbolBib(1, id);
    if (old.typ != symbibTyp_drawingHeader)
        return 0;
    // Starts from the stored header, so what the properties do not carry survives the edit.
    symbolBib_v200 h = old;
    drawing_head_to_header(p, h);
    h.modified = today;
    h.edit_changed = true;
    const bool wasLive = live(old.status);
    const bool isLive = live(h.status);
    bool removed = true;
    // Going from status 1 to 2 removes both blocks. A head that stays live but changes from type
    // 17 with its second table on to type 10 loses block 2 only.
    if (wasLive && !isLive) {
        removed = removeBlock(id, kFirstSheetBlock) && removeBlock(id, kSecondTableBlock);
    } else if (drawing_head_has_second_table(old.info_symID) && old.info_groupAntal[10] == 1
        && !(drawing_head_has_second_table(p.pageType) && p.secondTable)) {
        removed = removeBlock(id, kSecondTableBlock);
    }
    if (!removed)
        return 0;
    symbibIndexEntry& e = symbibSlot(1).index[size_t(id)];
    // Clearing the positions makes newBlock below true, so the head gets a fresh first block
    // without elements.
    if (!wasLive && isLive)
        e.start_E1[kFirstSheetBlock] = e.start_E1[kSecondTableBlock] = 0;
    const bool newBlock = isLive && e.start_E1[kFirstSheetBlock] == 0;
    if (!symbib_replace_object(1, id, h))
        return 0;
    // Runs after the header has been replaced, and also serves a live head that had no first
    // block.
    if (newBlock && !appendBlock(id, kFirstSheetBlock, h, {}))
        return 0;
    return id;
}

} // namespace

qint32 drawing_head_store(
    qint32 id, const drawingHeadProperties& p, const QDateTime& now, const drawingHeadGraphics& graphics)
{
    const double today = symbib_dayCount(now);
    if (!symbib_valid_slot(1))
        return 0;
    // A store that fails half way leaves the library as it was.
    symbib_slot& slot = symbibSlot(1);
    // A copy of the whole slot, taken before the first change, because a store consists of several
    // steps and each can fail.
    const symbib_slot before = slot;
    // An existing head keeps its own drawing, so graphics is used only for a new one.
    if (id > 0) {
        const qint32 stored = replaceHead(id, p, today);
        if (stored == 0)
            slot = before;
        return stored;
    }
    symbolBib_v200 h;
    tom_cacheSymbolBib(h);
    h.revision = -1;
    h.created = h.modified = today;
    drawing_head_to_header(p, h);
    // Must follow drawing_head_to_header, which copies p.status: a new head starts with status 0
    // whatever the properties say.
    h.status = 0;
    h.edit_changed = true;
    // A second block is written only from a pasted drawing; a head newly made with a second table
    // starts with its first block alone.
    const bool secondBlock = graphics.pasted && drawing_head_has_second_table(p.pageType) && p.secondTable;
    const bool listFields = std::any_of(graphics.block1.begin(), graphics.block1.end(), isListFieldElement)
        || (secondBlock && std::any_of(graphics.block2.begin(), graphics.block2.end(), isListFieldElement));
    // Set to 0 when a block about to be written holds an element of type 7504 to 7509, otherwise
    // to 1. The second block counts only when it is really stored.
    h.start_E1[7] = listFields ? 0 : 1;
    const qint32 newId = symbib_add_new_object(1, h);
    // The object has to exist before its blocks, since they are stored under its id and their
    // positions go into its index entry.
    if (newId < 2 || !appendBlock(newId, kFirstSheetBlock, h, graphics.block1)
        || (secondBlock && !appendBlock(newId, kSecondTableBlock, h, graphics.block2))) {
        slot = before;
        return 0;
    }
    return newId;
}

bool drawing_head_load(qint32 id, drawingHeadProperties& p)
{
    if (id < 2 || !symbibSlot(1).hasEntry(id))
        return false;
    const symbolBib_v200 h = symbib_get_symbolBib(1, id);
    if (h.typ != symbibTyp_drawingHeader)
        return false;
    // Assigned only after both checks, so p is unchanged when the result is false.
    p = drawing_head_from_header(h);
    return true;
}
