// Writes the example project and its library with the program's own library and project
// writers: every object goes through the store and the library slot, never as assembled bytes.
#include "make_example/example_project.h"

#include "analysis/circuit_page_analysis.h"
#include "editor/edit_cable_model.h"
#include "editor/edit_crossref_model.h"
#include "editor/edit_symbol_model.h"
#include "editor/edit_symbol_properties.h"
#include "editor/edit_symbol_store.h"
#include "editor/object_at_point.h"
#include "editor/object_operations.h"
#include "editor/placement_entry_points.h"
#include "editor/symbol_editor_open.h"
#include "editor/symbol_new.h"
#include "editor/symbol_rotated_variants.h"
#include "editor/wire_edit_spec_model.h"
#include "formats/library/drawing_head_properties.h"
#include "formats/library/symbib_cable_wire_types.h"
#include "formats/library/symbib_components.h"
#include "formats/library/symbib_container.h"
#include "formats/library/symbib_header_object.h"
#include "formats/library/symbib_items.h"
#include "formats/library/symbib_layout_symbols.h"
#include "formats/library/symbib_object_family.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_object_writer.h"
#include "formats/library/symbib_slot.h"
#include "formats/library/symbib_slot_access.h"
#include "formats/library/symbib_variant_blocks.h"
#include "formats/library_file_probes.h"
#include "formats/project_file_writer.h"
#include "formats/project_settings_block.h"
#include "layout/annotation_service_impl.h"
#include "layout/dimension_commands.h"
#include "layout/dimension_geometry.h"
#include "layout/engravings.h"
#include "layout/layout_symbols.h"
#include "layout/rails_ducts.h"
#include "layout/revision_marks.h"
#include "lists/list_service_impl.h"
#include "lists/lista_generate.h"
#include "make_example/library_drawing.h"
#include "make_example/standard_library.h"
#include "model/annotation_service.h"
#include "model/circuit_analysis_service.h"
#include "model/column_store.h"
#include "model/contact_mirror_option.h"
#include "model/designation_links.h"
#include "model/e_global.h"
#include "model/editor_state.h"
#include "model/file_helpers.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "model/symbib_object_kinds.h"
#include "model/symbib_state.h"
#include "model/translation_slots.h"
#include "platform/files.h"
#include "render/page_open.h"
#include "render/project_tree.h"
#include "session/new_project.h"
#include "session/standard_library_link.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace
{

// Every date and identity of the example is fixed, so that a rebuild writes the same bytes.
const QDateTime kExampleTime(QDate(2024, 1, 15), QTime(8, 0, 0), Qt::UTC);
constexpr qint32 kExampleProjID = 20240115;
constexpr int kLibrarySlot = 1;
constexpr int kEnglishColumn = 2; // the language texts' English column

struct Languages {
    qint32 english = 0;
    qint32 swedish = 0;
};

// A frame text in English with its Swedish translation element after it.
void frameText(std::vector<symbolFil>& out, const Languages& lang, double x, double y, const QString& english,
    const QString& swedish)
{
    symbolFil e;
    e.typ = 6;
    e.x1 = mm(x);
    e.y1 = mm(y);
    e.text = english;
    e.textH = mm(2.5);
    e.textJust = 7; // standing on its point, left of it
    e.x3 = 1; // one translation element follows
    e.y3 = lang.english;
    out.push_back(e);
    symbolFil translation;
    translation.typ = -6;
    translation.y3 = lang.swedish;
    translation.text = swedish;
    out.push_back(translation);
}

std::vector<LibrarySymbol> exampleSymbols()
{
    const double d = 2.83; // half the arm of a lamp's cross: a radius of 4 at 45 degrees
    const double lead = 6.63; // where a motor lead 10 mm off the centre meets its 12 mm circle
    return {
        // The contactor's coil is the main symbol: its contact groups name the connections of
        // the main contacts and of the auxiliary make contact, which link to it.
        { 143, kExampleSymbolNames[0], "K", QStringLiteral("Contactor coil"),
            QStringLiteral("Kontaktorspole"),
            withLeads({ ownElement(143), rectangle(-4, -3, 4, 3), line(-4, 3, 4, -3) }, QStringLiteral("A1"),
                QStringLiteral("A2")),
            { { QStringLiteral("Main contacts"),
                  { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                      QStringLiteral("5"), QStringLiteral("6") } },
                { QStringLiteral("Auxiliary contact"), { QStringLiteral("13"), QStringLiteral("14") } } } },
        { 141, kExampleSymbolNames[1], "K", QStringLiteral("Main contacts, three-pole"),
            QStringLiteral("Huvudkontakter, trepoliga"),
            poles({ ownElement(141, 15, 3) }, makeBlade, 3, true), {}, 15 },
        { 141, kExampleSymbolNames[2], "K", QStringLiteral("Normally open contact"),
            QStringLiteral("Slutande kontakt"),
            withLeads(
                { ownElement(141, 6, 3), line(0, 3, -3, -4) }, QStringLiteral("13"), QStringLiteral("14")) },
        { 141, kExampleSymbolNames[3], "F", QStringLiteral("Normally closed contact"),
            QStringLiteral("Brytande kontakt"),
            withLeads({ ownElement(141, 6, 3), line(0, 3, 3, -4), line(0, -3, 3.5, -3) },
                QStringLiteral("95"), QStringLiteral("96")) },
        { 140, kExampleSymbolNames[4], "S", QStringLiteral("Push button, normally open"),
            QStringLiteral("Tryckknapp, slutande"),
            withLeads({ line(0, 3, -3, -4), line(-1.5, 0, -6, 0), line(-6, -2, -6, 2) }, QStringLiteral("13"),
                QStringLiteral("14")) },
        { 140, kExampleSymbolNames[5], "S", QStringLiteral("Push button, normally closed"),
            QStringLiteral("Tryckknapp, brytande"),
            withLeads({ line(0, 3, 3, -4), line(0, -3, 3.5, -3), line(1.5, 0, -6, 0), line(-6, -2, -6, 2) },
                QStringLiteral("11"), QStringLiteral("12")) },
        { 140, kExampleSymbolNames[6], "H", QStringLiteral("Signal lamp"), QStringLiteral("Signallampa"),
            { circle(0, 0, 4), line(-d, -d, d, d), line(-d, d, d, -d), line(0, -8, 0, -4), line(0, 4, 0, 8),
                connection(120, 0, -8, QStringLiteral("X1")), connection(122, 0, 8, QStringLiteral("X2")) } },
        { 140, kExampleSymbolNames[7], "M", QStringLiteral("Three-phase motor"),
            QStringLiteral("Trefasmotor"),
            { circle(0, 0, 12), line(-10, -18, -10, -lead), line(0, -18, 0, -12), line(10, -18, 10, -lead),
                line(-3, 3, -3, -3), line(-3, -3, 0, 0), line(0, 0, 3, -3), line(3, -3, 3, 3),
                connection(120, -10, -18, QStringLiteral("U")), connection(120, 0, -18, QStringLiteral("V")),
                connection(120, 10, -18, QStringLiteral("W")) },
            {}, 14 },
        { 140, kExampleSymbolNames[8], "F", QStringLiteral("Circuit breaker, one-pole"),
            QStringLiteral("Dvärgbrytare, enpolig"),
            withLeads(breakerPole(0), QStringLiteral("1"), QStringLiteral("2")) },
        { 140, kExampleSymbolNames[9], "Q", QStringLiteral("Circuit breaker, three-pole"),
            QStringLiteral("Effektbrytare, trepolig"), poles({}, breakerPole, 3, true), {}, 15 },
        // The motor-protection relay is the main symbol of its auxiliary break contact 95-96.
        { 143, kExampleSymbolNames[10], "F", QStringLiteral("Motor-protection relay"),
            QStringLiteral("Motorskyddsrelä"),
            poles({ ownElement(143), rectangle(-14, -4, 14, 4) }, thermalPole, 3, false),
            { { QStringLiteral("Auxiliary contact"), { QStringLiteral("95"), QStringLiteral("96") } } }, 16 },
        { 142, kExampleSymbolNames[11], "X", QStringLiteral("Terminal"), QStringLiteral("Plint"),
            { ownElement(142), circle(0, 0, 1.5), connection(120, 0, -1.5, QStringLiteral("1")),
                connection(122, 0, 1.5, QString()) },
            {}, 6, true },
        // A revision mark: a box with the revision number, the date and the short text.
        { 164, kExampleSymbolNames[12], "", QStringLiteral("Revision mark"),
            QStringLiteral("Revisionsmarkering"),
            { rectangle(0, -8, 90, 0), line(8, -8, 8, 0), line(32, -8, 32, 0), revisionField(470, 2),
                revisionField(471, 10), revisionField(473, 34) } },
        // A digital input module of a PLC: four inputs on its upper edge, each with its PLC
        // address and the comment the IO list shows.
        { 148, kExampleSymbolNames[13], "A", QStringLiteral("PLC digital input module, 4 inputs"),
            QStringLiteral("PLC digital ingångsmodul, 4 ingångar"), plcModule(4, false), {}, 27 },
        // A timer relay's coil, delayed on pick-up (the crossed box beside it): the main symbol of
        // its delayed make contact 17-18 and its instant make contact 13-14.
        { 143, kExampleSymbolNames[14], "K", QStringLiteral("Timer relay coil, on-delay"),
            QStringLiteral("Tidreläspole, tillslagsfördröjd"),
            withLeads({ ownElement(143), rectangle(-4, -3, 4, 3), rectangle(-10, -3, -4, 3),
                          line(-10, -3, -4, 3), line(-10, 3, -4, -3) },
                QStringLiteral("A1"), QStringLiteral("A2")),
            { { QStringLiteral("Delayed contact"), { QStringLiteral("17"), QStringLiteral("18") } },
                { QStringLiteral("Auxiliary contact"), { QStringLiteral("13"), QStringLiteral("14") } } } },
        { 141, kExampleSymbolNames[15], "K", QStringLiteral("Make contact, on-delay"),
            QStringLiteral("Slutande kontakt, tillslagsfördröjd"),
            withLeads(
                { ownElement(141, 6, 3), line(0, 3, -3, -4), line(-1.5, -1, -6, -1), line(-1.5, 1, -6, 1),
                    line(-6, -2.5, -7.5, -1.5), line(-7.5, -1.5, -7.5, 1.5), line(-7.5, 1.5, -6, 2.5) },
                QStringLiteral("17"), QStringLiteral("18")) },
        // A hand-off-auto selector: two make contacts on one turned actuator, 13-14 closed in
        // hand and 23-24 in auto.
        { 140, kExampleSymbolNames[16], "S", QStringLiteral("Selector switch, hand-off-auto"),
            QStringLiteral("Väljare, hand-0-auto"), selectorSwitch(), {}, 12 },
        { 140, kExampleSymbolNames[17], "B", QStringLiteral("Level switch, normally open"),
            QStringLiteral("Nivåvakt, slutande"),
            withLeads({ line(0, 3, -3, -4), line(-1.5, 0, -6, 0), circle(-8, 0, 2), line(-11, 3, -5, 3) },
                QStringLiteral("13"), QStringLiteral("14")) },
        // An emergency stop: a break contact pushed by a mushroom head.
        { 140, kExampleSymbolNames[18], "S", QStringLiteral("Emergency stop, normally closed"),
            QStringLiteral("Nödstopp, brytande"),
            withLeads({ line(0, 3, 3, -4), line(0, -3, 3.5, -3), line(1.5, 0, -6, 0), line(-6, -3, -6, 3),
                          line(-6, -3, -8, -1.5), line(-8, -1.5, -8, 1.5), line(-8, 1.5, -6, 3) },
                QStringLiteral("11"), QStringLiteral("12")) },
        { 140, kExampleSymbolNames[19], "T", QStringLiteral("Power supply 230 V AC / 24 V DC"),
            QStringLiteral("Nätaggregat 230 V AC / 24 V DC"), powerSupply(), {}, 14 },
        // A motor with both ends of its three windings brought out, for a star-delta starter.
        { 140, kExampleSymbolNames[20], "M", QStringLiteral("Three-phase motor, six terminals (star-delta)"),
            QStringLiteral("Trefasmotor, sex anslutningar (Y/D)"), sixTerminalMotor(), {}, 14 },
    };
}

// A text line of an engraving, labelled for the engraving tab's rows, standing on its point
// left of it: a text without a justification is not drawn.
symbolFil textLine(double x, double y, const QString& label)
{
    symbolFil e = graphic(146, x, y, x, y);
    e.beskrivning = label;
    e.textH = mm(2.5);
    e.textJust = 7;
    return e;
}

// The field that shows a placed symbol's designation at x, right of its graphics.
symbolFil designationField(double x)
{
    symbolFil e = graphic(134, x, -1, x, -1);
    e.textH = mm(2.5);
    e.textJust = 1;
    return e;
}

// The designation field of a terminal: reading upwards left of it, so that the designations of
// terminals side by side at a pole's distance do not run into each other.
symbolFil upwardDesignationField()
{
    symbolFil e = graphic(134, -2, -2, -2, -2);
    e.textH = mm(2.5);
    e.textJust = 7;
    e.textRot = 90;
    return e;
}

// Gives object `id` variant 1's graphics block and points the object's index entry at it. A block
// the object's store gave it (the default drawing of a new header, layout symbol or cable) is
// replaced, as the symbol store replaces it: no superseded block stays in the library.
bool addVariantGraphics(qint32 id, const std::vector<symbolFil>& elements)
{
    symbolBib_v200 header = symbib_get_symbolBib(kLibrarySlot, id);
    if (header.start_E1[1] > 0)
        return symbib_replace_variant(kLibrarySlot, id, 1, elements, kExampleTime);
    const qint64 position = symbib_append_variant_block(kLibrarySlot, id, 1, header, elements);
    if (position <= 0)
        return false;
    header.start_E1[1] = qint32(position);
    return store_symbib(kLibrarySlot, id, header, false);
}

// Variants 2, 3 and 4 of symbol `id`: variant 1 turned by 90, 180 and 270 degrees about its
// origin, made as the library's "make rotated variants" command makes them. The symbol editor
// the command opens them in is left as it was.
bool addTurnedVariants(qint32 id)
{
    // The editor holds the dimensions of the symbol it opens in the project's dimension table,
    // whose header row carries the project's id.
    const pageSetting_Memory page = doc().pageSetting;
    const columnTable dimensions = doc().store.table(StoreFamily::pageMattsattningTyp);
    const bool turned = symbib_store_rotated_variants(id, 1) == 3;
    symbolEditor() = SymbolEditorState();
    openSymbibObjectType = 0;
    clear_open_page_arrays();
    doc().pageSetting = page;
    doc().store.table(StoreFamily::pageMattsattningTyp) = dimensions;
    // The store dates the change; the example's dates are fixed.
    symbolBib_v200 h = symbib_get_symbolBib(kLibrarySlot, id);
    h.modified = symbib_dayCount(kExampleTime);
    return turned && symbib_replace_object(kLibrarySlot, id, h);
}

qint32 addSymbol(const LibrarySymbol& s)
{
    symbolBib_v200 h;
    tom_cacheSymbolBib(h);
    h.typ = s.typ;
    h.symbolNamn = QLatin1String(s.name);
    h.beskrivning[0] = symbolDescription(s.english, s.swedish);
    h.info_symbolID = QLatin1String(s.designation);
    h.revision = -1;
    h.created = h.modified = symbib_dayCount(kExampleTime);
    // The symbol's area is a square around its origin, large enough for its turned variants,
    // its half a whole number of 5 mm so that the origin stands on the grid.
    qint32 reach = 0;
    for (const symbolFil& e : s.elements) {
        for (const qint32 v : { e.x1, e.y1, e.x2, e.y2 })
            reach = std::max(reach, std::abs(v));
    }
    reach = std::max(reach, mm(s.designationX + 10));
    const qint32 half = (reach + mm(5) - 1) / mm(5) * mm(5);
    h.edit_XSize = h.edit_ySize = 2 * half;
    h.origoX = h.origoY = half;
    for (const symbolFil& e : s.elements) {
        const bool connection = e.typ >= 120 && e.typ <= 123;
        h.info_connections += connection && e.ref_ID == 0 ? 1 : 0;
        h.info_ioAnslutningar += connection && e.ref_ID > 0 ? 1 : 0;
        h.info_ioPunkter2 += e.typ == 114 ? 1 : 0;
    }
    // The contact groups: a group element followed by its names, as the symbol editor stores
    // them; the header counts them.
    std::vector<symbolFil> elements = s.elements;
    h.info_groups = qint32(s.groups.size());
    for (size_t g = 1; g <= s.groups.size(); ++g) {
        const ContactGroup& group = s.groups[g - 1];
        h.info_groupAntal[g] = qint32(group.names.size());
        symbolFil head;
        head.typ = 110;
        head.x2 = qint32(g);
        head.ref_ID = qint32(g);
        head.beskrivning = group.description;
        elements.push_back(head);
        for (qsizetype n = 0; n < group.names.size(); ++n) {
            symbolFil member;
            member.typ = 112;
            member.text = group.names[n];
            member.x2 = qint32(n + 1);
            member.ref_ID = qint32(g);
            elements.push_back(member);
        }
    }
    const qint32 id = symbib_add_new_object(kLibrarySlot, h);
    elements.push_back(s.designationUp ? upwardDesignationField() : designationField(s.designationX));
    if (id <= 0 || !addVariantGraphics(id, elements))
        return 0;
    const bool turns = (s.typ >= 140 && s.typ <= 143) || s.typ == 148 || s.typ == 149;
    return turns && !addTurnedVariants(id) ? 0 : id;
}

// A company, unit or page format through the store every library dialog uses.
qint32 addKindObject(qint32 typ, const std::vector<std::pair<int, symbibTexts16>>& fields,
    const std::vector<std::pair<int, qint32>>& values = {})
{
    const symbibObjectKind* kind = symbib_object_kind(typ);
    if (!kind)
        return 0;
    symbibObjectRecord record = symbib_object_empty_record(*kind);
    for (const auto& [field, text] : fields)
        record.texts[size_t(field)] = text;
    for (const auto& [field, value] : values)
        record.values[size_t(field)] = value;
    record.created = record.modified = record.extra_datum = symbib_dayCount(kExampleTime);
    // What the kind's dialog checks before it stores: a name, sizes above 0, no name twice.
    if (symbib_object_check(kLibrarySlot, record, 0, 0).error != 0)
        return 0;
    return symbib_object_store(kLibrarySlot, 0, record, false, kExampleTime);
}

// A field of a drawing header: the page or project value of field `code`, standing on its point
// left of it, filled as each page opens. Its second point is unused, 0 as the symbol editor
// stores it.
symbolFil headerField(qint32 code, double x, double y, double height = 2.5)
{
    symbolFil e = graphic(code, x, y, 0, 0);
    e.textH = mm(height);
    e.textJust = 7;
    return e;
}

// The A3 landscape frame: border and title block. Its fields show the project's name and
// description, the page's description (or the list's fixed title `english`/`swedish` when given),
// who drew the page and when, and its number of the project's count of pages. The `graphics` of
// the header's own follow the frame's lines: the symbol editor stores a header's lines before its
// texts.
std::vector<symbolFil> frameElements(const Languages& lang, const QString& english = QString(),
    const QString& swedish = QString(), const std::vector<symbolFil>& graphics = {})
{
    std::vector<symbolFil> e
        = { rectangle(10, 10, 410, 287), rectangle(250, 262, 410, 287), line(250, 270, 410, 270),
              line(250, 278, 410, 278), line(330, 262, 330, 270), line(330, 278, 330, 287) };
    e.insert(e.end(), graphics.begin(), graphics.end());
    frameText(e, lang, 252, 268, QStringLiteral("Project"), QStringLiteral("Projekt"));
    e.push_back(headerField(930, 272, 268)); // the project's name
    e.push_back(headerField(945, 332, 268)); // its description
    frameText(e, lang, 252, 276, QStringLiteral("Drawing"), QStringLiteral("Ritning"));
    if (english.isEmpty())
        e.push_back(headerField(907, 272, 276)); // the page's description
    else
        frameText(e, lang, 272, 276, english, swedish);
    frameText(e, lang, 252, 285, QStringLiteral("Drawn by"), QStringLiteral("Ritad av"));
    e.push_back(headerField(912, 272, 285)); // the initials of who made the page
    e.push_back(headerField(909, 290, 285)); // and when
    // The page number of a list sheet carries the sheet ("1015-109"): it has 26 mm before "of".
    frameText(e, lang, 332, 285, QStringLiteral("Page"), QStringLiteral("Sida"));
    e.push_back(headerField(903, 345, 285));
    frameText(e, lang, 372, 285, QStringLiteral("of"), QStringLiteral("av"));
    e.push_back(headerField(950, 379, 285)); // the project's count of pages
    return e;
}

// The drawing header of page type `pageType` named `name` with the frame's borders and zones and,
// for a list template, its rows per sheet; its description in both languages. 0 on failure.
qint32 storeDrawingHeader(qint32 pageType, qint32 pageFormat, const char* name, const QString& english,
    const QString& swedish, const std::vector<std::pair<const char*, double>>& more = {})
{
    drawingHeadProperties p = drawing_head_defaults(pageType, pageFormat);
    p.name = QLatin1String(name);
    p.description = english;
    const std::vector<drawingHeadValue>& rows = drawing_head_values();
    const auto set = [&](const char* control, double value) {
        for (size_t i = 0; i < rows.size(); ++i) {
            if (qstrcmp(rows[i].control, control) == 0)
                p.values[i] = value;
        }
    };
    // The right and bottom borders are 10 mm wide like the left and top ones: the zone labels
    // run in the borders around the frame.
    set("stoppX", 10);
    set("stoppY", 10);
    set("kolX", 8);
    set("kolY", 6);
    for (const auto& [control, value] : more)
        set(control, value);
    const qint32 id = drawing_head_store(0, p, kExampleTime);
    if (id <= 0)
        return 0;
    // The translated description beside the English one.
    symbolBib_v200 h = symbib_get_symbolBib(kLibrarySlot, id);
    h.beskrivning[kSwedishSlot] = swedish;
    return symbib_replace_object(kLibrarySlot, id, h) ? id : 0;
}

qint32 addDrawingHeader(const Languages& lang, qint32 pageFormat)
{
    const qint32 id = storeDrawingHeader(
        1, pageFormat, "A3_CIRCUIT", QStringLiteral("A3 circuit page"), QStringLiteral("A3 kretsschema"));
    // The frame serves every circuit page: its drawing title names none of them.
    return id > 0 && addVariantGraphics(id, frameElements(lang)) ? id : 0;
}

// The cover sheet's header: the frame with the project's title in large letters in its middle.
qint32 addCoverHeader(const Languages& lang, qint32 pageFormat)
{
    const qint32 id = storeDrawingHeader(
        3, pageFormat, "A3_COVER", QStringLiteral("A3 cover sheet"), QStringLiteral("A3 försättsblad"));
    if (id <= 0)
        return 0;
    std::vector<symbolFil> e = frameElements(lang);
    // The project's name, its description and who supplies it, in the middle of the sheet.
    e.push_back(headerField(930, 80, 110, 12));
    e.push_back(headerField(945, 80, 130, 6));
    e.push_back(headerField(951, 80, 145, 6));
    return addVariantGraphics(id, e) ? id : 0;
}

// A column of a list template: its heading and the field code of its cells, at x millimetres.
struct ListColumn {
    double x;
    QString english;
    QString swedish;
    qint32 fieldCode;
};

struct ListTemplate {
    qint32 listType;
    const char* name;
    QString english;
    QString swedish;
    std::vector<ListColumn> columns;
    // Once per sheet above the table: a label and the value of its field code beside it (the
    // supplier of a bill of material's sheet).
    std::vector<ListColumn> head = {};
};

// The list templates of the lists drawn as tables: each list type's columns with the field codes
// of their cells.
std::vector<ListTemplate> listTemplates()
{
    return {
        { 10, "A3_CONNECTIONS", QStringLiteral("Connection list"), QStringLiteral("Förbindningslista"),
            { { 20, QStringLiteral("From"), QStringLiteral("Från"), 1013 },
                { 80, QStringLiteral("Page"), QStringLiteral("Sida"), 1012 },
                { 120, QStringLiteral("To"), QStringLiteral("Till"), 1023 },
                { 180, QStringLiteral("Page"), QStringLiteral("Sida"), 1022 },
                { 220, QStringLiteral("Wire"), QStringLiteral("Ledare"), 1030 },
                { 260, QStringLiteral("Wire type"), QStringLiteral("Ledartyp"), 1031 } } },
        { 14, "A3_REVISIONS", QStringLiteral("Revision list"), QStringLiteral("Revisionslista"),
            { { 20, QStringLiteral("Revision"), QStringLiteral("Revision"), 1400 },
                { 50, QStringLiteral("Text"), QStringLiteral("Text"), 1401 },
                { 200, QStringLiteral("Date"), QStringLiteral("Datum"), 1403 },
                { 240, QStringLiteral("By"), QStringLiteral("Av"), 1404 },
                { 270, QStringLiteral("Page"), QStringLiteral("Sida"), 1406 },
                { 300, QStringLiteral("Address"), QStringLiteral("Adress"), 1407 } } },
        { 16, "A3_TERMINALS", QStringLiteral("Terminal list"), QStringLiteral("Plintlista"),
            { { 20, QStringLiteral("Terminal"), QStringLiteral("Plint"), 1617 },
                { 70, QStringLiteral("Number"), QStringLiteral("Nummer"), 1611 },
                { 100, QStringLiteral("Page"), QStringLiteral("Sida"), 1612 },
                { 140, QStringLiteral("To"), QStringLiteral("Till"), 1623 },
                { 200, QStringLiteral("Page"), QStringLiteral("Sida"), 1622 },
                { 240, QStringLiteral("Wire"), QStringLiteral("Ledare"), 1630 } } },
        { 12, "A3_CABLES", QStringLiteral("Cable list"), QStringLiteral("Kabellista"),
            { { 20, QStringLiteral("Cable"), QStringLiteral("Kabel"), 1203 },
                { 60, QStringLiteral("Cable type"), QStringLiteral("Kabeltyp"), 1210 },
                { 110, QStringLiteral("Core"), QStringLiteral("Ledare"), 1260 },
                { 140, QStringLiteral("From"), QStringLiteral("Från"), 1245 },
                { 200, QStringLiteral("To"), QStringLiteral("Till"), 1255 },
                { 260, QStringLiteral("Wire"), QStringLiteral("Ledning"), 1261 },
                { 300, QStringLiteral("Page"), QStringLiteral("Sida"), 1262 } } },
        { 13, "A3_COMPONENTS", QStringLiteral("Component list"), QStringLiteral("Komponentlista"),
            { { 20, QStringLiteral("Device"), QStringLiteral("Apparat"), 1305 },
                { 50, QStringLiteral("Qty"), QStringLiteral("Antal"), 1310 },
                { 70, QStringLiteral("Description"), QStringLiteral("Benämning"), 1311 },
                { 250, QStringLiteral("Order number"), QStringLiteral("Beställningsnummer"), 1313 },
                { 300, QStringLiteral("Maker"), QStringLiteral("Tillverkare"), 1314 },
                { 350, QStringLiteral("Price"), QStringLiteral("Pris"), 1327 } } },
        { 17, "A3_PARTS", QStringLiteral("Parts list"), QStringLiteral("Beställningslista"),
            { { 20, QStringLiteral("Qty"), QStringLiteral("Antal"), 1720 },
                { 40, QStringLiteral("Description"), QStringLiteral("Benämning"), 1721 },
                { 220, QStringLiteral("Order number"), QStringLiteral("Beställningsnummer"), 1723 },
                { 270, QStringLiteral("Maker"), QStringLiteral("Tillverkare"), 1724 },
                { 320, QStringLiteral("Unit price"), QStringLiteral("Styckpris"), 1737 },
                { 360, QStringLiteral("Sum"), QStringLiteral("Summa"), 1738 } } },
        { 11, "A3_CABLE_CORES", QStringLiteral("Cable core list"), QStringLiteral("Kabelledarlista"),
            { { 20, QStringLiteral("Cable"), QStringLiteral("Kabel"), 1103 },
                { 50, QStringLiteral("Cable type"), QStringLiteral("Kabeltyp"), 1110 },
                { 100, QStringLiteral("From"), QStringLiteral("Från"), 1145 },
                { 160, QStringLiteral("Page"), QStringLiteral("Sida"), 1144 },
                { 200, QStringLiteral("To"), QStringLiteral("Till"), 1155 },
                { 260, QStringLiteral("Page"), QStringLiteral("Sida"), 1154 },
                { 300, QStringLiteral("Length"), QStringLiteral("Längd"), 1106 },
                { 330, QStringLiteral("Cable list"), QStringLiteral("Kabellista"), 1107 } } },
        { 18, "A3_IO", QStringLiteral("IO list"), QStringLiteral("IO-lista"),
            { { 20, QStringLiteral("Device"), QStringLiteral("Apparat"), 1805 },
                { 55, QStringLiteral("Page"), QStringLiteral("Sida"), 1803 },
                { 85, QStringLiteral("Terminal"), QStringLiteral("Plint"), 1820 },
                { 115, QStringLiteral("PLC address"), QStringLiteral("PLC-adress"), 1821 },
                { 155, QStringLiteral("Symbol text"), QStringLiteral("Symboltext"), 1822 },
                { 195, QStringLiteral("Description"), QStringLiteral("Beskrivning"), 1824 } } },
        { 19, "A3_DUCTS", QStringLiteral("Cable duct list"), QStringLiteral("Kabelkanallista"),
            { { 20, QStringLiteral("Qty"), QStringLiteral("Antal"), 1900 },
                { 40, QStringLiteral("Cable duct"), QStringLiteral("Kabelkanal"), 1910 },
                { 100, QStringLiteral("Description"), QStringLiteral("Beskrivning"), 1911 },
                { 250, QStringLiteral("W x H"), QStringLiteral("B x H"), 1920 },
                { 290, QStringLiteral("Length"), QStringLiteral("Längd"), 1901 } } },
        { 70, "A3_DIN_RAILS", QStringLiteral("DIN rail list"), QStringLiteral("DIN-skenelista"),
            { { 20, QStringLiteral("Qty"), QStringLiteral("Antal"), 7000 },
                { 40, QStringLiteral("DIN rail"), QStringLiteral("DIN-skena"), 7010 },
                { 100, QStringLiteral("Description"), QStringLiteral("Beskrivning"), 7011 },
                { 250, QStringLiteral("Width"), QStringLiteral("Bredd"), 7012 },
                { 290, QStringLiteral("Length"), QStringLiteral("Längd"), 7001 } } },
        { 71, "A3_WIRE_BOM", QStringLiteral("Wire bill of material"), QStringLiteral("Materiallista ledare"),
            { { 20, QStringLiteral("Wire type"), QStringLiteral("Ledartyp"), 7121 },
                { 60, QStringLiteral("Description"), QStringLiteral("Beskrivning"), 7140 },
                { 160, QStringLiteral("Size"), QStringLiteral("Area"), 7127 },
                { 190, QStringLiteral("Colour"), QStringLiteral("Färg"), 7123 },
                { 225, QStringLiteral("Order number"), QStringLiteral("Beställningsnummer"), 7124 },
                { 280, QStringLiteral("Length"), QStringLiteral("Längd"), 7120 },
                { 310, QStringLiteral("Unit price"), QStringLiteral("Styckpris"), 7134 },
                { 355, QStringLiteral("Sum"), QStringLiteral("Summa"), 7135 } },
            { { 20, QStringLiteral("Supplier"), QStringLiteral("Leverantör"), 7100 } } },
        { 72, "A3_CABLE_BOM", QStringLiteral("Cable bill of material"),
            QStringLiteral("Materiallista kablar"),
            { { 20, QStringLiteral("Cable type"), QStringLiteral("Kabeltyp"), 7221 },
                { 60, QStringLiteral("Description"), QStringLiteral("Beskrivning"), 7229 },
                { 160, QStringLiteral("Size"), QStringLiteral("Dimension"), 7222 },
                { 195, QStringLiteral("Cores"), QStringLiteral("Ledare"), 7225 },
                { 215, QStringLiteral("Order number"), QStringLiteral("Beställningsnummer"), 7223 },
                { 270, QStringLiteral("Length"), QStringLiteral("Längd"), 7220 },
                { 300, QStringLiteral("Unit price"), QStringLiteral("Styckpris"), 7237 },
                { 350, QStringLiteral("Sum"), QStringLiteral("Summa"), 7238 } },
            { { 20, QStringLiteral("Supplier"), QStringLiteral("Leverantör"), 7200 } } },
        { 74, "A3_SPARE_PARTS", QStringLiteral("Spare parts list"), QStringLiteral("Reservdelslista"),
            { { 20, QStringLiteral("Spare"), QStringLiteral("Reserv"), 7400 },
                { 45, QStringLiteral("Installed"), QStringLiteral("Installerat"), 7401 },
                { 70, QStringLiteral("Description"), QStringLiteral("Beskrivning"), 7411 },
                { 230, QStringLiteral("Order number"), QStringLiteral("Beställningsnummer"), 7413 },
                { 285, QStringLiteral("Maker"), QStringLiteral("Tillverkare"), 7414 },
                { 330, QStringLiteral("Unit price"), QStringLiteral("Styckpris"), 7427 },
                { 365, QStringLiteral("Sum"), QStringLiteral("Summa"), 7428 } } },
        { 75, "A3_BOM_PLACEMENT", QStringLiteral("Bill of material by placement"),
            QStringLiteral("Materiallista per placering"),
            { { 20, QStringLiteral("Qty"), QStringLiteral("Antal"), 7500 },
                { 40, QStringLiteral("Description"), QStringLiteral("Beskrivning"), 7511 },
                { 170, QStringLiteral("Order number"), QStringLiteral("Beställningsnummer"), 7513 },
                { 220, QStringLiteral("Maker"), QStringLiteral("Tillverkare"), 7514 },
                { 265, QStringLiteral("Total price"), QStringLiteral("Totalpris"), 7528 },
                { 305, QStringLiteral("Device"), QStringLiteral("Apparat"), 7506 },
                { 340, QStringLiteral("Qty here"), QStringLiteral("Antal här"), 7508 },
                { 365, QStringLiteral("Page"), QStringLiteral("Sida"), 7505 } } },
    };
}

// A cell of a list drawn as a grid of boxes (plates, page miniatures): its field code, the
// corner or edge middle of the box it keeps (0 top left, 1 top right, 2 bottom right, 3 bottom
// left) and its offset from there, in millimetres.
struct GridCell {
    qint32 fieldCode;
    qint32 anchor;
    double dx, dy;
    qint32 justification;
    double height = 2.5;
};

struct GridTemplate {
    qint32 listType;
    const char* name;
    QString english;
    QString swedish;
    double boxWidth, boxHeight; // 0: the boxes take their size from what they show
    std::vector<GridCell> cells;
};

// The engraving list lays out each marking plate at its size with the device it marks below it;
// the table of pages shows a miniature of each page with its number, date and description.
std::vector<GridTemplate> gridTemplates()
{
    return {
        { 15, "A3_ENGRAVINGS", QStringLiteral("Engraving list"), QStringLiteral("Gravyrlista"), 0, 0,
            { { 1507, 3, 0, 1.5, 1 }, { 1504, 2, 0, 1.5, 3 }, { 1520, 3, 0, 5.5, 1, 2 } } },
        { 73, "A3_PAGES", QStringLiteral("Table of pages"), QStringLiteral("Sidförteckning"), 55, 39,
            { { 7303, 3, 0, 1.5, 1 }, { 7310, 2, 0, 1.5, 3 }, { 7307, 3, 0, 5.5, 1 } } },
    };
}

// The table of a list template starts below its headings; its rows follow at a fixed spacing
// and stop above the title block.
constexpr double kListHeadingY = 24;
constexpr double kListFirstRowY = 32;
constexpr double kListRowSpacing = 6;
constexpr int kListRowsPerSheet = 38;

// A list template: the frame, the column headings and the first row's cells, which the list
// filling repeats for every row of a sheet.
qint32 addListTemplate(const Languages& lang, qint32 pageFormat, const ListTemplate& t)
{
    const qint32 id = storeDrawingHeader(t.listType, pageFormat, t.name, t.english, t.swedish,
        { { "list_radGrupp", 0 }, { "list_radMax", kListRowsPerSheet },
            { "list_mellanR", kListRowSpacing } });
    if (id <= 0)
        return 0;
    std::vector<symbolFil> e
        = frameElements(lang, t.english, t.swedish, { line(10, kListHeadingY + 2, 410, kListHeadingY + 2) });
    for (const ListColumn& c : t.columns) {
        frameText(e, lang, c.x, kListHeadingY, c.english, c.swedish);
        symbolFil cell = graphic(c.fieldCode, c.x, kListFirstRowY, 0, 0);
        cell.textH = mm(2.5);
        cell.textJust = 1;
        e.push_back(cell);
    }
    for (const ListColumn& c : t.head) {
        frameText(e, lang, c.x, 17, c.english, c.swedish);
        e.push_back(headerField(c.fieldCode, c.x + 25, 17));
    }
    if (!addVariantGraphics(id, e))
        return 0;
    // A bill of material by placement whose template has placement cells lists every placement
    // of a component below it; its sheets are counted by those rows.
    if (t.listType == 75) {
        symbolBib_v200 h = symbib_get_symbolBib(kLibrarySlot, id);
        h.start_E1[7] = 0;
        if (!store_symbib(kLibrarySlot, id, h, false))
            return 0;
    }
    return id;
}

// A grid list template: the frame and one box's cells, which the list filling repeats for every
// box in the area from (20, 20) to (400, 255).
qint32 addGridTemplate(const Languages& lang, qint32 pageFormat, const GridTemplate& t)
{
    std::vector<std::pair<const char*, double>> values = { { "maxX_15", 400 }, { "maxY_15", 255 },
        { "startX_15", 20 }, { "startY_15", 20 }, { "adderaX_15", 8 }, { "adderaY_15", 12 } };
    if (t.boxWidth > 0) {
        values.emplace_back("exX_15", t.boxWidth);
        values.emplace_back("exY_15", t.boxHeight);
    }
    const qint32 id = storeDrawingHeader(t.listType, pageFormat, t.name, t.english, t.swedish, values);
    if (id <= 0)
        return 0;
    std::vector<symbolFil> e = frameElements(lang, t.english, t.swedish);
    for (const GridCell& c : t.cells) {
        symbolFil cell = graphic(c.fieldCode, c.dx, c.dy, 0, 0);
        cell.x2 = c.anchor; // the corner, not a length
        cell.textH = mm(c.height);
        cell.textJust = c.justification;
        e.push_back(cell);
    }
    return addVariantGraphics(id, e) ? id : 0;
}

struct ExampleLibrary {
    std::vector<qint32> symbols; // in the order of kExampleSymbolNames
    qint32 wireName = 0; // the wire number drawn beside a wire
    qint32 drawingHeader = 0;
    qint32 coverHeader = 0;
    // The objects placed on wires and cables, with the editor's default graphics of their kind.
    qint32 cable = 0, crossReference = 0, wireSpecification = 0, blackBoxConnection = 0;
    qint32 cableType = 0, controlCableType = 0, wireType = 0; // each with its one row
    // The component of each library symbol that carries one (0: the black box), placed with it.
    std::vector<std::pair<qint32, qint32>> components;
    struct Layout {
        const char* designation;
        qint32 component, symbol;
        double height; // millimetres
    };
    std::vector<Layout> layoutSymbols; // the devices in the cabinet, left to right
    qint32 layoutHeader = 0;
    // The list templates by list type, with the Swedish description of their list pages: a
    // drawing header keeps its description in the base language only.
    struct ListTemplateRef {
        qint32 listType, id;
        QString swedish;
    };
    std::vector<ListTemplateRef> listTemplates;
    qint32 dinRail = 0, cableDuct = 0, plate = 0; // the cabinet's rail, duct and marking plate
};

// A library object of a placing kind (cable, cross reference, wire specification)
// with the default graphics a new symbol of its kind gets.
qint32 addPlacingSymbol(qint32 typ, const char* name, const char* designation, const QString& english)
{
    symbibNewSymbolValues values;
    values.res_symboltyp = typ;
    values.res_symbolNamn = QLatin1String(name);
    values.res_beskrivning = english;
    values.res_info_symbolID = QLatin1String(designation);
    // Wide enough that the designation left of the origin lies inside the object area, where
    // the symbol editor shows it.
    values.xSize = 40;
    values.ySize = 20;
    return symbib_new_symbol(kLibrarySlot, 0, values, kExampleTime);
}

// What a cable or wire type is made, sold and measured in: the example's company, its currency
// and the units of a core's size, of the package and of the outer size.
struct TypeTerms {
    qint32 company = 0, currency = 0, sizeUnit = 0, packageUnit = 0, outerUnit = 0;
};

// A cable type with numbered cores (3 cores and a ground conductor), a cable type with coloured
// cores, or a wire type; one row each, priced in the library's own currency.
qint32 addTypeObject(qint32 typ, const char* name, const QString& english, const QString& swedish,
    const TypeTerms& terms, const cableColourList& colours = {})
{
    symbibTypeObject o;
    o.typ = typ;
    o.name = QLatin1String(name);
    o.descriptions = texts(english, swedish);
    o.maker = o.supplier = terms.company;
    o.currency = terms.currency;
    o.numbered = typ == symbibTyp_cableType && colours.kabelFarger.empty();
    o.conductors = colours;
    o.highestRow = 1;
    o.created = o.modified = symbib_dayCount(kExampleTime);
    if (typ == symbibTyp_cableType) {
        cableRowRecord r;
        r.c0_rowId = 1;
        r.c1_text = o.numbered ? QStringLiteral("4G1.5") : QStringLiteral("5x0.75");
        r.c2_text = o.numbered ? QStringLiteral("EX-MC-415") : QStringLiteral("EX-CC-507");
        r.c3_x100 = o.numbered ? 150 : 75;
        r.c4_unit = terms.sizeUnit;
        r.c5_value = quint8(o.numbered ? 3 : colours.kabelFarger.size());
        r.c6_flag = true;
        r.c8_value = 100;
        r.c9_unit = terms.packageUnit;
        r.c10_x100 = o.numbered ? 12000 : 9000;
        r.c14_x100 = o.numbered ? 900 : 750;
        r.c15_unit = terms.outerUnit;
        o.cableRows = { r };
    } else {
        wireRowRecord r;
        r.c0_rowId = 1;
        r.c1_x100 = 150;
        r.c2_unit = terms.sizeUnit;
        r.c3_text = QStringLiteral("BK");
        r.c4_text = QStringLiteral("Black");
        r.c5_text = QStringLiteral("EX-W-15");
        r.c6_value = 100;
        r.c7_unit = terms.packageUnit;
        r.c8_x100 = 50;
        r.c12_x100 = 300;
        r.c13_unit = terms.outerUnit;
        o.wireRows = { r };
    }
    return symbib_type_object_store(kLibrarySlot, 0, o, false, kExampleTime);
}

std::vector<LibraryComponent> exampleComponents()
{
    return {
        { "K1", 0, "EX-CT-9", QStringLiteral("Contactor 9 A, 3 main contacts, 1 auxiliary make contact"),
            QStringLiteral("Kontaktor 9 A, 3 huvudkontakter, 1 slutande hjälpkontakt"),
            QStringLiteral("24 V DC"), 4500, 45, 80 },
        { "F1", 10, "EX-MP-4", QStringLiteral("Motor-protection relay 2.5-4 A"),
            QStringLiteral("Motorskyddsrelä 2,5-4 A"), QStringLiteral("2.5-4 A"), 5200, 45, 70 },
        { "Q1", 9, "EX-CB-10", QStringLiteral("Circuit breaker, three-pole, 10 A"),
            QStringLiteral("Effektbrytare, trepolig, 10 A"), QStringLiteral("C10"), 3800, 54, 90 },
        { "M1", 7, "EX-M-15", QStringLiteral("Three-phase motor 1.5 kW"),
            QStringLiteral("Trefasmotor 1,5 kW"), QStringLiteral("400 V"), 21000 },
        { "F2", 8, "EX-CB-2", QStringLiteral("Circuit breaker, one-pole, 2 A"),
            QStringLiteral("Effektbrytare, enpolig, 2 A"), QStringLiteral("C2"), 2100 },
        { "S0", 5, "EX-PB-R", QStringLiteral("Push button, normally closed, red"),
            QStringLiteral("Tryckknapp, brytande, röd"), QStringLiteral("1 NC"), 1200 },
        { "S1", 4, "EX-PB-G", QStringLiteral("Push button, normally open, green"),
            QStringLiteral("Tryckknapp, slutande, grön"), QStringLiteral("1 NO"), 1200 },
        { "X1", 11, "EX-TB-4", QStringLiteral("Terminal block 4 mm²"), QStringLiteral("Plint 4 mm²"),
            QStringLiteral("4 mm²"), 150, 6.2, 45 },
        { "A1", 13, "EX-PLC-DI4", QStringLiteral("PLC digital input module, 4 inputs 24 V DC"),
            QStringLiteral("PLC digital ingångsmodul, 4 ingångar 24 V DC"), QStringLiteral("24 V DC"), 9500,
            35, 90 },
        { "A2", -1, "EX-FC-15", QStringLiteral("Frequency converter 1.5 kW"),
            QStringLiteral("Frekvensomriktare 1,5 kW"), QStringLiteral("400 V, 4 A"), 32000, 70, 100 },
        // Devices of the further symbols, for the user's own circuits: none stands in the example's
        // cabinet.
        { "K", 14, "EX-TR-10",
            QStringLiteral("Timer relay, on-delay 0.1-10 s, 1 delayed and 1 instant make contact"),
            QStringLiteral("Tidrelä, tillslagsfördröjt 0,1-10 s, 1 fördröjd och 1 momentan slutande kontakt"),
            QStringLiteral("24 V DC"), 6800 },
        { "S", 16, "EX-SS-HOA", QStringLiteral("Selector switch, hand-off-auto, 2 make contacts"),
            QStringLiteral("Väljare, hand-0-auto, 2 slutande kontakter"), QStringLiteral("2 NO"), 2400 },
        { "B", 17, "EX-LS-1", QStringLiteral("Level switch, float, normally open"),
            QStringLiteral("Nivåvakt, flottör, slutande"), QStringLiteral("1 NO"), 3100 },
        { "S", 18, "EX-ES-1", QStringLiteral("Emergency stop, mushroom head, normally closed"),
            QStringLiteral("Nödstopp, svamphuvud, brytande"), QStringLiteral("1 NC"), 2900 },
        { "T", 19, "EX-PS-24-5", QStringLiteral("Power supply 230 V AC / 24 V DC, 5 A"),
            QStringLiteral("Nätaggregat 230 V AC / 24 V DC, 5 A"), QStringLiteral("24 V DC, 5 A"), 8900 },
        { "M", 20, "EX-M-75", QStringLiteral("Three-phase motor 7.5 kW, six terminals"),
            QStringLiteral("Trefasmotor 7,5 kW, sex anslutningar"), QStringLiteral("400/690 V"), 68000 },
    };
}

// A layout symbol for the device's front: a box of its size named by its order number.
qint32 addLayoutSymbol(const LibraryComponent& c)
{
    if (c.width <= 0)
        return 0;
    const layoutSymHeader header { QLatin1String(c.orderNumber), c.english, mm(c.width), mm(c.height),
        mm(2.5), true, 0, 0 };
    const qint32 id = layoutSym_spara(kLibrarySlot, 0, 0, header, false, kExampleTime,
        symbib_dayCount(kExampleTime), symbib_dayCount(kExampleTime));
    if (id <= 0)
        return 0;
    // A new layout symbol's area covers the upper left quarter of its size, for the user to draw
    // the device in; the example's devices are drawn as their whole front.
    std::vector<symbolFil> front = layoutSym_default_variant(
        header.xSize, header.ySize, lang_get_text(2410, programSettings().languageIndex));
    for (symbolFil& e : front) {
        if (e.typ == 200) {
            e.x1 = header.xSize / 2;
            e.y1 = header.ySize / 2;
        } else if (e.typ == 201) {
            e.x2 = header.xSize;
            e.y2 = header.ySize;
        }
    }
    return addVariantGraphics(id, front) ? id : 0;
}

qint32 addComponent(
    const LibraryComponent& c, qint32 company, qint32 currency, qint32 group, qint32 symbol, qint32 layout)
{
    komponentRecord k;
    k.group = group;
    k.layoutSymbol = layout;
    k.sizeX = mm(c.width);
    k.sizeY = mm(c.height);
    k.orderNumber = QLatin1String(c.orderNumber);
    k.partNumber = QLatin1String(c.orderNumber);
    k.description = texts(c.english, c.swedish);
    k.tech1 = texts(c.technical, c.technical);
    k.maker = company;
    k.supplier = company;
    k.currency = currency;
    k.symbol = symbol;
    k.price = c.price;
    k.pack = 1;
    k.created = k.modified = k.extra_datum = symbib_dayCount(kExampleTime);
    return komponent_spara(kLibrarySlot, 0, k, false, false, kExampleTime);
}

// Writes a library into slot 1: the content's symbols and components, and the objects each of the
// program's libraries gives a new project (the wire number, units, currency and company, the
// marking plate, rail and duct, the drawing headers and list templates, the cable, cross
// reference and wire specification symbols, cable and wire types).
std::optional<ExampleLibrary> buildLibrary(const Languages& lang, const LibraryContent& content)
{
    symbibHeaderObject header;
    header.description = content.description;
    header.fontName = QStringLiteral("Tahoma");
    header.lineTypes = symbib_standard_line_types();
    header.translationLang[0] = lang.english;
    header.translationLang[kSwedishSlot] = lang.swedish;
    header.trans_counter = 1;
    symbib_new_library(kLibrarySlot, header, kExampleTime);

    ExampleLibrary library;
    for (const LibrarySymbol& s : content.symbols) {
        library.symbols.push_back(addSymbol(s));
        if (library.symbols.back() <= 0)
            return std::nullopt;
    }
    // The wire number: left of a vertical wire (variant 1), above a horizontal one (variant 2).
    symbibNewSymbolValues wireName;
    wireName.res_symboltyp = 160;
    wireName.res_symbolNamn = QStringLiteral("WIRE_NUMBER");
    wireName.res_beskrivning = QStringLiteral("Wire number");
    library.wireName = symbib_new_symbol(kLibrarySlot, 0, wireName, kExampleTime);
    if (library.wireName <= 0)
        return std::nullopt;
    const qint32 company = addKindObject(symbibTyp_company,
        { { companyField::name, texts(QStringLiteral("Example Electric"), QStringLiteral("Exempel El")) },
            { companyField::address1,
                texts(QStringLiteral("1 Main Street"), QStringLiteral("Storgatan 1")) } });
    const qint32 unit = addKindObject(symbibTyp_unit,
        { { unitField::shortName, texts(QStringLiteral("pcs"), QStringLiteral("st")) },
            { unitField::description, texts(QStringLiteral("Pieces"), QStringLiteral("Styck")) } });
    const qint32 pageFormat = addKindObject(symbibTyp_pageFormat,
        { { pageFormatField::shortName, texts(QStringLiteral("A3"), QStringLiteral("A3")) },
            { pageFormatField::description,
                texts(QStringLiteral("A3 landscape"), QStringLiteral("A3 liggande")) } },
        { { pageFormatField::width, mm(420) }, { pageFormatField::height, mm(297) } });
    // Prices are in one currency, the library's default one.
    const qint32 currency = addKindObject(symbibTyp_currency,
        { { currencyField::shortName, texts(QStringLiteral("EUR"), QStringLiteral("EUR")) },
            { currencyField::name, texts(QStringLiteral("Euro"), QStringLiteral("Euro")) } },
        { { currencyField::amount, 1 }, { currencyField::defaultAmount, 1 } });
    // Lengths (sizes, the status bar's coordinates) are in millimetres, weights in kilograms.
    const qint32 lengthUnit = addKindObject(symbibTyp_unit,
        { { unitField::shortName, texts(QStringLiteral("mm"), QStringLiteral("mm")) },
            { unitField::description, texts(QStringLiteral("Millimetre"), QStringLiteral("Millimeter")) } });
    const qint32 weightUnit = addKindObject(symbibTyp_unit,
        { { unitField::shortName, texts(QStringLiteral("kg"), QStringLiteral("kg")) },
            { unitField::description, texts(QStringLiteral("Kilogram"), QStringLiteral("Kilogram")) } });
    // Cables are sized by the cross-section of their cores and sold by the metre.
    const qint32 areaUnit = addKindObject(symbibTyp_unit,
        { { unitField::shortName, texts(QStringLiteral("mm²"), QStringLiteral("mm²")) },
            { unitField::description,
                texts(QStringLiteral("Square millimetre"), QStringLiteral("Kvadratmillimeter")) } });
    const qint32 metreUnit = addKindObject(symbibTyp_unit,
        { { unitField::shortName, texts(QStringLiteral("m"), QStringLiteral("m")) },
            { unitField::description, texts(QStringLiteral("Metre"), QStringLiteral("Meter")) } });
    if (company <= 0 || unit <= 0 || lengthUnit <= 0 || weightUnit <= 0 || areaUnit <= 0 || metreUnit <= 0
        || pageFormat <= 0 || currency <= 0)
        return std::nullopt;
    // A marking plate with two text lines for the engraving tab.
    const qint32 plate = addKindObject(symbibTyp_engraving,
        { { engravingField::name, texts(QStringLiteral("PLATE_2"), QStringLiteral("PLATE_2")) },
            { engravingField::description,
                texts(QStringLiteral("Marking plate, two lines"), QStringLiteral("Märkskylt, två rader")) },
            { engravingField::plateColour, texts(QStringLiteral("White"), QStringLiteral("Vit")) },
            { engravingField::textColour, texts(QStringLiteral("Black"), QStringLiteral("Svart")) },
            { engravingField::textFont, texts(QStringLiteral("Sans"), QStringLiteral("Sans")) } },
        { { engravingField::plateWidth, mm(30) }, { engravingField::plateHeight, mm(12) },
            { engravingField::drawingWidth, mm(30) }, { engravingField::drawingHeight, mm(12) },
            { engravingField::gridStep, mm(1) } });
    if (plate <= 0
        || !addVariantGraphics(plate,
            { rectangle(0, 0, 30, 12), textLine(2, 5, QStringLiteral("Line 1")),
                textLine(2, 10, QStringLiteral("Line 2")) }))
        return std::nullopt;
    // A 35 mm top-hat rail with its two folds, and a slotted duct 40 mm wide and 60 mm high, both
    // 400 mm long as cut for the cabinet.
    library.dinRail = addKindObject(symbibTyp_dinRail,
        { { dinRailField::name, texts(QStringLiteral("TS35"), QStringLiteral("TS35")) },
            { dinRailField::description,
                texts(QStringLiteral("Top-hat rail 35 mm"), QStringLiteral("Profilskena 35 mm")) } },
        { { dinRailField::length, mm(400) }, { dinRailField::width, mm(35) }, { dinRailField::line1, mm(5) },
            { dinRailField::line2, mm(30) } });
    library.cableDuct = addKindObject(symbibTyp_cableDuct,
        { { cableDuctField::name, texts(QStringLiteral("DUCT_40X60"), QStringLiteral("DUCT_40X60")) },
            { cableDuctField::description,
                texts(QStringLiteral("Slotted cable duct 40 x 60 mm"),
                    QStringLiteral("Kabelkanal 40 x 60 mm")) } },
        { { cableDuctField::length, mm(400) }, { cableDuctField::height, mm(60) },
            { cableDuctField::width, mm(40) }, { cableDuctField::textHeight, mm(2.5) } });
    library.plate = plate;
    if (library.dinRail <= 0 || library.cableDuct <= 0)
        return std::nullopt;
    // The library's default references, each naming an object of its kind, as the library
    // settings dialog asks: currency, length unit, page format, weight unit and the cable's
    // size, package and outer units.
    const qint32 deviceGroup = addKindObject(symbibTyp_componentGroup,
        { { groupField::shortName, texts(QStringLiteral("DEVICES"), QStringLiteral("APPARATER")) },
            { groupField::description,
                texts(QStringLiteral("Devices of the circuit"), QStringLiteral("Kretsens apparater")) } });
    const qint32 installationGroup = addKindObject(symbibTyp_componentGroup,
        { { groupField::shortName, texts(QStringLiteral("INSTALL"), QStringLiteral("INSTALL")) },
            { groupField::description,
                texts(QStringLiteral("Installation material"), QStringLiteral("Installationsmaterial")) } });
    if (deviceGroup <= 0 || installationGroup <= 0)
        return std::nullopt;
    std::array<qint32, 9>& defaults = symbibSlot(kLibrarySlot).index[0].start_E1;
    defaults[1] = currency;
    defaults[2] = lengthUnit;
    defaults[3] = pageFormat;
    defaults[4] = weightUnit;
    defaults[6] = areaUnit;
    defaults[7] = metreUnit;
    defaults[8] = lengthUnit;
    for (const LibraryComponent& c : content.components) {
        const qint32 layout = addLayoutSymbol(c);
        // A black box has no library symbol.
        const qint32 symbol = c.symbol >= 0 ? library.symbols[size_t(c.symbol)] : 0;
        // Terminals are installation material; everything else a device of the circuit.
        const bool terminal = c.symbol == content.terminalSymbol;
        const qint32 id
            = addComponent(c, company, currency, terminal ? installationGroup : deviceGroup, symbol, layout);
        if (id <= 0 || (c.width > 0 && layout <= 0))
            return std::nullopt;
        library.components.emplace_back(symbol, id);
        // Terminals have a front for the user to place on a layout page; the example's cabinet
        // shows the devices only.
        if (layout > 0 && !terminal)
            library.layoutSymbols.push_back({ c.designation, id, layout, c.height });
    }
    library.drawingHeader = addDrawingHeader(lang, pageFormat);
    library.coverHeader = addCoverHeader(lang, pageFormat);
    library.layoutHeader = storeDrawingHeader(
        2, pageFormat, "A3_LAYOUT", QStringLiteral("A3 layout page"), QStringLiteral("A3 layoutsida"));
    if (library.layoutHeader <= 0 || !addVariantGraphics(library.layoutHeader, frameElements(lang)))
        return std::nullopt;
    if (library.drawingHeader <= 0 || library.coverHeader <= 0)
        return std::nullopt;
    library.cable = addPlacingSymbol(144, "CABLE", "W", QStringLiteral("Cable"));
    // The cable's core mark: a stroke across the wire at the symbol's origin, where the part
    // must lie; the default graphics show only texts beside it, so a user aiming them at the
    // wire would place the part 5 mm off it.
    std::vector<symbolFil> cableMark = symbib_new_symbol_variants(144).front();
    cableMark.push_back(line(-2, 2, 2, -2));
    if (library.cable > 0 && !addVariantGraphics(library.cable, cableMark))
        return std::nullopt;
    library.crossReference = addPlacingSymbol(158, "CROSS_REFERENCE", "L", QStringLiteral("Cross reference"));
    library.wireSpecification
        = addPlacingSymbol(162, "WIRE_SPECIFICATION", "", QStringLiteral("Wire specification"));
    library.blackBoxConnection
        = addPlacingSymbol(80, "BLACK_BOX_CONNECTION", "", QStringLiteral("Black-box connection"));
    const TypeTerms terms { company, currency, areaUnit, metreUnit, lengthUnit };
    library.cableType = addTypeObject(symbibTyp_cableType, "MOTOR_CABLE", QStringLiteral("Motor cable"),
        QStringLiteral("Motorkabel"), terms);
    cableColourList colours;
    colours.kabelFarger
        = { QStringLiteral("BK"), QStringLiteral("BN"), QStringLiteral("GY"), QStringLiteral("BU") };
    colours.kabelFarger_jordFinns = true;
    colours.kabelFarger_jord = QStringLiteral("GNYE");
    library.controlCableType
        = addTypeObject(symbibTyp_cableType, "CONTROL_CABLE", QStringLiteral("Control cable, coloured cores"),
            QStringLiteral("Styrkabel, färgade ledare"), terms, colours);
    library.wireType = addTypeObject(symbibTyp_wireType, "CONTROL_WIRE", QStringLiteral("Control wire"),
        QStringLiteral("Styrledare"), terms);
    if (library.cable <= 0 || library.crossReference <= 0 || library.wireSpecification <= 0
        || library.blackBoxConnection <= 0 || library.cableType <= 0 || library.controlCableType <= 0
        || library.wireType <= 0)
        return std::nullopt;
    for (const ListTemplate& t : listTemplates()) {
        const qint32 id = addListTemplate(lang, pageFormat, t);
        if (id <= 0)
            return std::nullopt;
        library.listTemplates.push_back({ t.listType, id, t.swedish });
    }
    for (const GridTemplate& t : gridTemplates()) {
        const qint32 id = addGridTemplate(lang, pageFormat, t);
        if (id <= 0)
            return std::nullopt;
        library.listTemplates.push_back({ t.listType, id, t.swedish });
    }
    return library;
}

// A fixed identity in the form of a GUID: the family and the number of the record.
QString exampleGuid(int family, int number)
{
    return QStringLiteral("{E0000000-0000-4000-8000-%1%2}")
        .arg(family, 2, 10, QLatin1Char('0'))
        .arg(number, 10, 10, QLatin1Char('0'));
}

int addPage(qint32 type, int number, const QString& english, const QString& swedish)
{
    pageSummary page;
    page.aktiv = true;
    page.typ = type;
    page.sidnummer = number;
    page.beskrivning1[0] = english;
    page.beskrivning1[kSwedishSlot] = swedish;
    page.created = page.modified = kExampleTime;
    page.created_anvandare_initialer = page.modified_anvandare_initialer = QStringLiteral("EX");
    page.guid = exampleGuid(1, number);
    // A 2.5 mm grid, on which the symbols and wires stand, so that clicks meet them.
    page.gridSettingOn = true;
    page.gridSetting = mm(2.5);
    // A layout page stores the size of its layout as its dialog writes it: here the A3 sheet,
    // so that the cabinet is drawn at its own size.
    if (type == 2) {
        page.layoutX = mm(420);
        page.layoutY = mm(297);
    }
    return add_pageSummary(page);
}

// A placed symbol: variant 1 of library object `id` at (x, y) in millimetres, stored through the
// symbol dialog's store so that it gets the logic rows of its connections. The fixed identity
// rides in as a re-created symbol's one, so that a rebuild writes the same bytes.
// The component the example's library gives placed symbols of library symbol `symbol` (0: a
// black box); 0 when it gives none.
qint32 componentOf(const ExampleLibrary& library, qint32 symbol)
{
    for (const auto& [carrier, component] : library.components) {
        if (carrier == symbol)
            return component;
    }
    return 0;
}

// A text in English and Swedish: a marking plate's line, an IO comment, a description.
struct Bilingual {
    const char* english = "";
    const char* swedish = "";
};

// A symbol of a circuit: the library symbol by its index in kExampleSymbolNames, the offset of
// its centre from the circuit's column and its height on the page, its designation and, for a
// terminal, its number.
struct PlacedSymbol {
    int symbol;
    double dx;
    double y;
    QString designation;
    QString terminal = {};
    Bilingual plate = {}; // the text of its marking plate, none when empty
    qint32 variant = 1; // 2: turned by 90 degrees
    std::vector<Bilingual> ioComments = {}; // an IO module's inputs' comments, from the first
    QString location = {}; // where it stands outside the cabinet, empty in it
};

// Places symbol `s` of a circuit at `x` on page `page` through the symbol
// dialog's store, so that it gets the logic rows of its connections. The fixed identity rides in
// as a re-created symbol's one, so that a rebuild writes the same bytes.
bool placeSymbol(int row, int page, const ExampleLibrary& library, double x, const PlacedSymbol& s)
{
    const qint32 id = library.symbols[size_t(s.symbol)];
    TeditSymbolModel& d = editSymbol();
    d = TeditSymbolModel();
    d.ref_nuSida = page;
    d.x1 = mm(x);
    d.y1 = mm(s.y);
    d.edit_nySymbol = editSymbol_new;
    d.edit_symbolTyp = symbib_get_symbolBib(kLibrarySlot, id).typ;
    d.symbol_bibID = id; // library 1: the object number itself
    d.symbol_bibID_ID = s.variant;
    d.symbol_RefID = 0;
    d.on_Activate();
    d.symbolID = s.designation;
    d.plintNummer = s.terminal;
    d.location = s.location;
    d.undoRedo = true;
    d.recreate_guid = exampleGuid(2, row);
    // The comments of an IO module's inputs, as typed in the dialog's IO tab.
    for (size_t r = 1; r <= s.ioComments.size() && int(r) < d.editModule.rowCount(); ++r) {
        d.editModule.setCell(int(r), 7, QString::fromUtf8(s.ioComments[r - 1].english));
        d.IO_beskrivning_texter[r][kSwedishSlot] = QString::fromUtf8(s.ioComments[r - 1].swedish);
    }
    // The device's component, one installed and one spare, as the dialog's component tab adds it;
    // each terminal of a strip takes one.
    if (const qint32 component = componentOf(library, id);
        component > 0 && !d.set_komp_row(0, component, 1, 1))
        return false;
    // The device's marking plate, as the dialog's engraving tab adds it.
    if (*s.plate.english) {
        if (!d.gravyr_add(library.plate))
            return false;
        // The first text line typed in the tab's rows (the language shown), its Swedish
        // translation beside it.
        d.gravyrRader.setCell(1, 1, QString::fromUtf8(s.plate.english));
        d.gravyrMemory[size_t(d.nu_gravyr_row)].textRad[0][kSwedishSlot] = QString::fromUtf8(s.plate.swedish);
        // As the dialog's OK takes the rows being edited before it stores.
        d.store_current_gravyr();
        d.undoRedo_gravyr_guid[0] = exampleGuid(7, row);
    }
    const bool stored = store_symbol(d, false);
    const qint32 placed = d.EDS_filID;
    d = TeditSymbolModel();
    return stored && placed > 0;
}

// A junction of wires (connection graphic kind 32-52) at (column + dx, y).
struct PlacedJunction {
    qint32 kind;
    double dx;
    double y;
};

// A wire number on the vertical wire at (column + dx, y).
struct PlacedWireName {
    double dx;
    double y;
    QString number;
};

struct ExamplePage {
    QString english;
    QString swedish;
    double x; // the circuit's column
    std::vector<PlacedSymbol> symbols; // from top to bottom
    std::vector<PlacedWireName> wireNames;
    std::vector<PlacedJunction> junctions = {};
};

// A wire name with its number on the vertical wire at (x, y) in millimetres on the open page,
// drawn with library symbol `symbol` and numbered by the project's first wire name definition.
void placeWireName(qint32 symbol, double x, double y, const QString& number)
{
    PageWireFields f;
    f.symbol_bibID = symbol;
    f.x = mm(x);
    f.y = mm(y);
    f.variant = 1;
    f.wireNameDef = 1;
    f.number = number;
    qint32 row = 0;
    store_pageWire(row, f);
}

// The motor starter: the main circuit from the feed terminals of the three-phase supply along
// its bus, through the breaker, the contactor's main contacts and the motor-protection relay to
// the motor's terminals, and the control circuit whose coil switches the contactor, fed by the
// first phase and returning to the neutral terminal. Each phase leaves its bus at a junction.
// The contacts link to the coil and the relay by their designations, so each page shows where
// the other page's part of a device lies.
std::vector<ExamplePage> examplePages()
{
    const double p = kPolePitch;
    return {
        // The feed terminals stand 10 mm apart: a turned terminal's number reads down from it.
        { QStringLiteral("Motor starter, main circuit"), QStringLiteral("Motorstart, huvudkrets"), 100,
            { { 11, -70, 30, "X0", "L1", {}, 2 }, { 11, -70, 40, "X0", "L2", {}, 2 },
                { 11, -70, 50, "X0", "L3", {}, 2 }, { 9, 0, 65, "Q1", "", { "MOTOR", "MOTOR" } },
                { 1, 0, 90, "K1" }, { 10, 0, 115, "F1" }, { 11, -p, 135, "X1", "1" },
                { 11, 0, 135, "X1", "2" }, { 11, p, 135, "X1", "3" },
                { 7, 0, 170, "M1", "", {}, 1, {}, "FIELD" } },
            { { -p, 77.5, "L11" }, { 0, 77.5, "L12" }, { p, 77.5, "L13" } },
            // The first phase runs on to the control circuit's page, the others end at their drop.
            { { 42, -p, 30 }, { 33, 0, 40 }, { 33, p, 50 } } },
        { QStringLiteral("Motor starter, control circuit"), QStringLiteral("Motorstart, styrkrets"), 80,
            { { 8, 0, 50, "F2" }, { 3, 0, 70, "F1" },
                { 5, 0, 90, "S0", "", { "STOP", "STOPP" }, 1, {}, "DOOR" },
                { 4, 0, 110, "S1", "", { "START", "START" }, 1, {}, "DOOR" }, { 0, 0, 135, "K1" },
                { 11, 0, 170, "X0", "N" } },
            { { 0, 60, "201" }, { 0, 122.5, "202" } } },
        // The PLC reads the contactor's auxiliary contact and a remote stop from the field
        // terminals; a frequency converter without a library symbol is a black box (placed by
        // placeFrequencyConverter) with its inputs wired from terminals too.
        { QStringLiteral("PLC inputs and frequency converter"),
            QStringLiteral("PLC-ingångar och frekvensomriktare"), 140,
            { { 11, -15, 100, "X2", "1" }, { 11, -5, 100, "X2", "2" }, { 11, 105, 90, "X2", "3" },
                { 11, 115, 90, "X2", "4" }, { 2, -15, 120, "K1" },
                { 13, 0, 150, "A1", "", {}, 1,
                    { { "Contactor K1 on", "Kontaktor K1 till" }, { "Remote stop OK", "Fjärrstopp OK" },
                        { "Spare", "Reserv" }, { "Spare", "Reserv" } } } },
            { { -15, 106, "301" }, { -5, 131, "302" } } },
    };
}

// The frequency converter: a black box from (x1, y1) to (x2, y2) in millimetres, stored through
// the symbol dialog's OK as the black-box tool stores it, with a connection on its upper edge for
// each name, 10 mm apart from 15 mm in.
bool placeBlackBox(const ExampleLibrary& library, double x1, double y1, double x2, double y2,
    const QString& designation, const QStringList& connections)
{
    TeditSymbolModel& d = editSymbol();
    d = TeditSymbolModel();
    prepare_editSymbol(mm(x1), mm(y1));
    d.x2 = mm(x2);
    d.y2 = mm(y2);
    d.edit_nySymbol = editSymbol_newBlackBox;
    d.symbol_RefID = 0;
    d.edit_symbolTyp = 10;
    d.symbol_bibID = 0;
    d.symbol_bibID_ID = 1;
    d.on_Activate();
    d.symbolID = designation;
    d.undoRedo = true;
    d.recreate_guid = exampleGuid(11, 1);
    if (const qint32 component = componentOf(library, 0);
        component > 0 && !d.set_komp_row(0, component, 1, 1))
        return false;
    for (BlackBoxTextPlacement& text : d.placement)
        text.size = 2.5;
    const bool stored = tryckOK(d);
    d = TeditSymbolModel();
    if (!stored)
        return false;
    const int variant = 1; // on the upper edge, the wire leaving upwards
    const qint32 kind = blackBox_connKind(library.blackBoxConnection, variant);
    for (qsizetype n = 0; n < connections.size(); ++n) {
        if (store_connectionGraphic(0, kind > 0 ? kind : 80, mm(x1 + 15 + 10 * n), variant,
                library.blackBoxConnection, 0, connections[n], mm(y1))
            <= 0)
            return false;
    }
    return true;
}

// A cross reference of designation `id` at (x, y) in millimetres on the open page, with the
// arrow of kind `arrow`, stored through the cross-reference dialog's OK.
bool placeCrossReference(const ExampleLibrary& library, double x, double y, const QString& id, qint32 arrow)
{
    TeditCrossRefModel& d = editCrossRef();
    d = TeditCrossRefModel();
    d.x1 = mm(x);
    d.y1 = mm(y);
    d.symbolTyp = 158;
    d.symbol_bibID = library.crossReference;
    d.on_Activate();
    d.symbolID = id;
    d.checkedArrow = arrow;
    const bool stored = d.tryckOK(false);
    d = TeditCrossRefModel();
    return stored;
}

// Cable `id` of the library's cable type with one part on each core's wire at (x, y), the
// parts named core 1, 2, 3 from the left, stored through the cable dialog's OK.
bool placeCable(const ExampleLibrary& library, int page, const QString& id, const std::vector<double>& xs,
    double y, double length)
{
    for (size_t n = 0; n < xs.size(); ++n) {
        TeditCableModel& d = editCable();
        d = TeditCableModel();
        d.symbol_bibID = library.cable;
        d.symbol_bibID_ID = 1;
        d.kabelPartX = mm(xs[n]);
        d.kabelPartY = mm(y);
        d.kabelPart_SidaFilID = page;
        d.kabelID = id;
        d.vald_kabel_bibID = library.cableType;
        d.vald_kabel_bibID_ID = 1;
        d.on_Activate();
        d.cabLength = length;
        const bool stored = d.tryckOK(0, qint32(n + 1), false, false);
        d = TeditCableModel();
        if (!stored)
            return false;
    }
    return true;
}

// A wire specification of the library's wire type on the vertical wire at (x, y) in
// millimetres on the open page, with its comment in both languages.
bool placeWireSpecification(const ExampleLibrary& library, double x, double y, double length,
    const QString& english, const QString& swedish)
{
    TwireEditSpecModel& d = wireEditSpec();
    d = TwireEditSpecModel();
    d.wireSpecNy = true;
    d.symbol_bibID = library.wireSpecification;
    d.symbol_bibID_typ = 162;
    d.FormShow();
    if (!d.takeWireType(library.wireType, 1))
        return false;
    d.wireLengthEdit = length;
    if (!d.store_wireNameSpec())
        return false;
    qint32 row = d.wireSpecFilID;
    d = TwireEditSpecModel();
    store_pageWireSpec(row, 0, mm(x), mm(y), 162, 1, library.wireSpecification, 0);
    pageWireSpec spec = get_pageWireSpec(row);
    spec.wireKommentar[0] = english;
    spec.wireKommentar[kSwedishSlot] = swedish;
    put_pageWireSpec(row, spec);
    return true;
}

// The stores give new cables, their texts and wire specifications random identities; the
// example's are fixed, so that a rebuild writes the same bytes.
void fixIdentities()
{
    for (int row = 1; row < familyRowCount<daraCable>(); ++row) {
        daraCable c = get_daraCable(row);
        if (!c.guid.isEmpty()) {
            c.guid = exampleGuid(3, row);
            put_daraCable(row, c);
        }
    }
    for (int row = 1; row < familyRowCount<pageText>(); ++row) {
        pageText t = get_pageText(row);
        if (!t.guid.isEmpty()) {
            t.guid = exampleGuid(4, row);
            put_pageText(row, t);
        }
    }
    for (int row = 1; row < familyRowCount<pageWireSpec>(); ++row) {
        pageWireSpec w = get_pageWireSpec(row);
        if (!w.guid.isEmpty()) {
            w.guid = exampleGuid(5, row);
            put_pageWireSpec(row, w);
        }
    }
    // The locations outside the cabinet, described in both languages.
    const std::pair<const char*, Bilingual> locations[] = { { "DOOR", { "Cabinet door", "Skåpsdörr" } },
        { "FIELD", { "In the plant", "Ute i anläggningen" } } };
    for (int row = 1; row < familyRowCount<locSummary>(); ++row) {
        locSummary l = get_locSummary(row);
        if (!l.aktiv)
            continue;
        l.guid = exampleGuid(10, row);
        for (const auto& [name, description] : locations) {
            if (l.location == QLatin1String(name)) {
                l.beskrivning1[0] = QString::fromUtf8(description.english);
                l.beskrivning1[kSwedishSlot] = QString::fromUtf8(description.swedish);
            }
        }
        put_locSummary(row, l);
    }
}

// Draws pages `pages` as circuit pages numbered from `number` on: their junctions, symbols and
// wire names, and what `extras` adds to each (the page row, its index in `pages`).
bool drawCircuitPages(const ExampleLibrary& library, const std::vector<ExamplePage>& pages, int number,
    const std::function<bool(int, size_t)>& extras)
{
    int placed = familyRowCount<pageSymbol_Memory>();
    for (size_t index = 0; index < pages.size(); ++index) {
        const ExamplePage& p = pages[index];
        const int page = addPage(1, number++, p.english, p.swedish);
        if (page <= 0)
            return false;
        // The editor's stores place on the open page, inside the A3 sheet.
        doc().pageSetting.ref_nuSida = page;
        doc().pageSetting.ritningsHuvudX = mm(420);
        doc().pageSetting.ritningsHuvudY = mm(297);
        for (const PlacedJunction& j : p.junctions) {
            if (create_connectionGraphic(0, j.kind, mm(p.x + j.dx), 0, mm(j.y)) <= 0)
                return false;
        }
        // The symbols stand in the circuit's columns: the facing connection points of
        // neighbours pair into the wires between them.
        for (const PlacedSymbol& s : p.symbols) {
            if (!placeSymbol(++placed, page, library, p.x + s.dx, s))
                return false;
        }
        for (const PlacedWireName& w : p.wireNames)
            placeWireName(library.wireName, p.x + w.dx, w.y, w.number);
        if (!extras(page, index))
            return false;
    }
    fixIdentities();
    doc().pageSetting.ref_nuSida = 0;
    // The contacts on one page and their main symbols on the other are linked once all stand.
    rebuild_parentChild_links(0, 0, QString());
    return true;
}

// The cover sheet and the example's circuit pages, each with what lies on its wires.
bool buildPages(const ExampleLibrary& library)
{
    if (addPage(3, 1, QStringLiteral("Cover sheet"), QStringLiteral("Försättsblad")) <= 0)
        return false;
    const std::vector<ExamplePage> pages = examplePages();
    return drawCircuitPages(library, pages, 2, [&](int page, size_t index) {
        const ExamplePage& p = pages[index];
        switch (index) {
        case 0:
            // The motor cable's cores run from the terminals to the motor; the first phase
            // continues to the control circuit's page.
            return placeCable(library, page, QStringLiteral("W1"),
                       { p.x - kPolePitch, p.x, p.x + kPolePitch }, 144, 12)
                && placeCrossReference(library, 200, 30, QStringLiteral("L1"), 153);
        case 1:
            // The control circuit takes the first phase from the main circuit's page; its
            // wires are control wires.
            return placeCrossReference(library, p.x, 30, QStringLiteral("L1"), 156)
                && placeWireSpecification(library, p.x, 100, 0.5, QStringLiteral("Control wire 1.5 mm2"),
                    QStringLiteral("Styrledare 1,5 mm2"));
        default:
            return placeBlackBox(library, 230, 110, 300, 150, QStringLiteral("A2"),
                { QStringLiteral("DI1"), QStringLiteral("DI2") });
        }
    });
}

// The row of the main circuit's page, the first circuit page.
int mainCircuitPage()
{
    for (int row = 1; row < familyRowCount<pageSummary>(); ++row) {
        const pageSummary page = get_pageSummary(row);
        if (page.aktiv && page.typ == 1)
            return row;
    }
    return 0;
}

// Opens each circuit page once with the circuit analysis, as its first open in the program
// would: the wire names, wire specifications and cable cores take the wires they lie on, and
// the cross references their partners on the other page.
bool analysePages()
{
    CircuitAnalysis* before = installCircuitAnalysis(&circuitAnalysisService());
    // The library stands in its slot: it was built there.
    doc().libraryLoaded = true;
    link_crossRef_partners(0, 0, QString());
    bool opened = true;
    for (int row = 1; row < familyRowCount<pageSummary>(); ++row) {
        const pageSummary page = get_pageSummary(row);
        if (!page.aktiv || page.typ != 1)
            continue;
        oppnaSida(0, 0, 1, 0, 0, row, 1);
        opened = opened && doc().pageSetting.ref_nuSida == row;
    }
    installCircuitAnalysis(before);
    doc().pageSetting.ref_nuSida = 0;
    return opened;
}

// The height of the middle of the DIN rail on the layout page, in millimetres.
constexpr double kRailMiddle = 120;

// What the cabinet's devices stand on and beside: the DIN rail under them, the cable duct above
// them, the marking plates of the devices that carry one, the rail's length dimensioned and the
// page's revision mark, each stored as its placing tool stores it on the open layout page.
bool addCabinetParts(const ExampleLibrary& library, int page)
{
    pageSkena rail;
    rail.value1 = library.dinRail;
    rail.x1 = mm(40);
    rail.y1 = mm(kRailMiddle - 17.5);
    rail.value2 = mm(330);
    rail.value3 = 0;
    pageKanal duct;
    duct.value1 = library.cableDuct;
    duct.x1 = mm(40);
    duct.y1 = mm(25);
    duct.langd = mm(330);
    duct.kanalUtseende = 1;
    duct.textUtseende = 1;
    if (store_pasted_skena(rail) <= 0 || store_pasted_kabelkanal(duct) <= 0)
        return false;
    // The plates of the devices on the door, in a row below the cabinet's devices.
    double x = 60;
    for (int row = 1; row < familyRowCount<pageSymbol_Memory>(); ++row) {
        const pageSymbol_Memory s = get_pageSymbol_Memory(row);
        if (!s.aktiv || s.gravyrID[0] <= 0)
            continue;
        EngravingInput input;
        input.filID_EDS = row;
        input.gravyrID = 1;
        input.gravyrID_symbolgravyr = s.gravyrID[0];
        const symbolGravyrTyp_v2 engraving = get_symbolGravyrTyp_v2(s.gravyrID[0]);
        input.gravyr_db_bibID = engraving.gravyrID;
        input.gAntal = engraving.antal2;
        input.note = engraving.gravyrKommentar;
        if (apply_gravyr2layout(0, QPoint(mm(x), mm(200)), 0, exampleGuid(8, row), input) <= 0)
            return false;
        x += 45;
    }
    // The rail's length, measured above the duct, its value reading along the line as the dimension
    // tool's settings turn it.
    mattsattning_reset_toolDefaults();
    editorState().dimensionTool.textRotation = 0;
    editorState().dimensionDragMin.reset();
    editorState().dimensionDragMax.reset();
    if (create_mattsattning_from_points(mm(40), mm(20), mm(370), mm(24)) <= 0)
        return false;
    // The layout's first revision, as its dialog stores it.
    TeditRevision& revision = editRevisionForm();
    revision = TeditRevision();
    revision.page_Ref = page;
    revision.x = mm(252);
    revision.y = mm(258);
    revision.symbol_bibID = library.symbols[12];
    revision.revDate = QStringLiteral("2024-01-15");
    revision.userID = QStringLiteral("EX");
    revision.anvandare_fullname = QStringLiteral("Example Electric");
    revision.revNummer = QStringLiteral("A");
    revision.short_revText = QStringLiteral("First issue");
    revision.long_revText = QStringLiteral("First issue of the cabinet layout");
    revision.short_text = texts(QStringLiteral("First issue"), QStringLiteral("Första utgåvan"));
    revision.long_text = texts(QStringLiteral("First issue of the cabinet layout"),
        QStringLiteral("Första utgåvan av skåplayouten"));
    const bool accepted
        = revision_dialog_accepts(revision) && store_revRefSymbol(0, 0, exampleGuid(9, 1), true) > 0;
    revision = TeditRevision();
    return accepted;
}

// The cabinet's layout page after the circuit pages: the devices that have a front in the
// cabinet side by side, each layout symbol linked to its placed symbol and component, stored as
// the layout symbol dialog's drop stores it.
bool addLayoutPage(const ExampleLibrary& library)
{
    int number = 0;
    for (int row = 1; row < familyRowCount<pageSummary>(); ++row)
        number = std::max(number, get_pageSummary(row).sidnummer);
    const int page = addPage(2, number + 1, QStringLiteral("Cabinet layout"), QStringLiteral("Skåplayout"));
    if (page <= 0)
        return false;
    oppnaSida(0, 0, 0, 0, 0, page, 0);
    if (doc().pageSetting.ref_nuSida != page)
        return false;
    double x = 60;
    for (const ExampleLibrary::Layout& l : library.layoutSymbols) {
        int placed = 0;
        for (int row = 1; row < familyRowCount<pageSymbol_Memory>() && placed == 0; ++row) {
            const pageSymbol_Memory s = get_pageSymbol_Memory(row);
            // The device's main symbol: the one that holds its component.
            if (s.aktiv && s.symbolID == QLatin1String(l.designation) && s.kompLista[0] == l.component)
                placed = row;
        }
        LayoutSymbolInput input;
        input.bibID = l.symbol;
        input.bibID_ID = 1;
        input.komp_bibID = l.component;
        input.filID_EDS = placed;
        input.kompInList = true;
        // The floating symbol the drop stores, as the placing tool draws it.
        OpenPageState& open = doc().openPage;
        open.objektInserted = open.objektNasta;
        open.textInserted = open.textNasta;
        open.bmpInserted = open.bmpNasta;
        const int anchor = open.objektNasta;
        if (placed == 0 || !draw_macroLayout(false, false, 0, 0, input.bibID, input.bibID_ID, 0, 0, 0, 0, 0))
            return false;
        // Each device stands on the rail, its middle on the rail's middle.
        const int row = store_new_macroLayout(anchor, QPoint(mm(x), mm(kRailMiddle - l.height / 2)), input);
        if (row <= 0)
            return false;
        pageMacroLayoutTyp m = get_pageMacroLayoutTyp(row);
        m.guid = exampleGuid(6, row);
        put_pageMacroLayoutTyp(row, m);
        x += 60;
    }
    const bool stored = addCabinetParts(library, page);
    doc().pageSetting.ref_nuSida = 0;
    return stored;
}

// A list page of each list template, generated from the circuit pages so that it opens filled,
// in the order of the list types, named as its template. As the command that generates every
// list does, the cable core list is generated again once the cable list stands, whose sheets it
// names, and the table of pages last, when every page is there.
bool addListPages(const ExampleLibrary& library)
{
    // The lists open the pages as the program opens them: circuit pages with their wires, layout
    // pages with their layout objects and dimensions (the table of pages draws what it sees).
    install_list_service();
    CircuitAnalysis* analysis = installCircuitAnalysis(&circuitAnalysisService());
    AnnotationService* annotations = annotationService();
    install_annotation_service();
    bool& openNewPage = programSettings().computerSetting.openNewPage;
    const bool openedBefore = openNewPage;
    openNewPage = false;
    // The generation stamps a page with the time and a new identity; the example's are fixed,
    // before the table of pages shows them.
    const auto fixStamps = [](int row) {
        pageSummary page = get_pageSummary(row);
        page.created = page.modified = page.list_created = kExampleTime;
        page.created_anvandare_initialer = page.modified_anvandare_initialer
            = page.list_created_anvandare_initialer = QStringLiteral("EX");
        page.guid = exampleGuid(1, page.sidnummer);
        put_pageSummary(row, page, true);
    };
    std::vector<ExampleLibrary::ListTemplateRef> templates = library.listTemplates;
    std::sort(templates.begin(), templates.end(), [](const auto& a, const auto& b) {
        return std::pair(a.listType, a.id) < std::pair(b.listType, b.id);
    });
    std::vector<std::pair<qint32, int>> pages;
    bool created = true;
    for (const auto& [listType, id, swedish] : templates) {
        const qint32 row = create_lista_page(listType, 0, 0, 0);
        if (row <= 0 || !get_pageSummary(row).list_created.isValid()) {
            created = false;
            break;
        }
        pageSummary page = get_pageSummary(row);
        page.beskrivning1[0] = symbib_get_symbolBib(kLibrarySlot, id).beskrivning[0];
        page.beskrivning1[kSwedishSlot] = swedish;
        put_pageSummary(row, page, true);
        fixStamps(row);
        pages.emplace_back(listType, row);
    }
    // The project tree, as the program holds it while it generates: the table of pages shows the
    // count of the pages it lists.
    add_page_node(0);
    for (const qint32 last : { 11, 73 }) {
        for (const auto& [listType, row] : pages) {
            if (!created || listType != last)
                continue;
            created = generate_lista(0, row, false, false, false, false) == listType;
            fixStamps(row);
        }
    }
    clear_projektMMTree();
    openNewPage = openedBefore;
    installAnnotationService(annotations);
    installCircuitAnalysis(analysis);
    doc().pageSetting.ref_nuSida = 0;
    return created;
}

// What a generated project is called and what it says of itself.
struct ProjectIdentity {
    QString folder; // the project's folder, with a trailing "/"
    QString name;
    QString libraryLink; // how the project names its library file
    qint32 projID;
    QString title;
    Bilingual description;
    Bilingual note = {};
};

// The language the program was in is its own again when the generator is done.
class LanguageScope
{
public:
    LanguageScope()
        : m_file(languageFilePath)
        , m_index(programSettings().languageIndex)
        , m_texts(projectDefaultTexts)
        , m_datePattern(text5)
    {
    }
    ~LanguageScope()
    {
        languageFilePath = m_file;
        programSettings().languageIndex = m_index;
        projectDefaultTexts = m_texts;
        text5 = m_datePattern;
    }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

private:
    QString m_file;
    int m_index;
    ProjectDefaultTexts m_texts;
    QString m_datePattern;
};

// Creates the project `id` names in `id.folder` (what was there is replaced), holds it open as the
// program holds an open project and runs `body` with the languages of the libraries' slots. Made
// with the language texts the program ships, in English: the names a new project's settings take
// (arrow types, page types, the missing-translation mark) and every text the stores look up come
// from them. `root` is the program folder, with a trailing "/". The program's language is its own
// again afterwards.
bool inNewProject(
    const QString& root, const ProjectIdentity& id, const std::function<bool(const Languages&)>& body)
{
    set_program_folders(root);
    const LanguageScope languageScope;
    // The language file in use, else (none, or one that is gone: the program folder of a run
    // that ended) the program folder's.
    if (languageFilePath.isEmpty() || !lang_test_file(languageFilePath))
        languageFilePath = root + QStringLiteral("Quelt.qll");
    if (!lang_test_file(languageFilePath))
        return false;
    programSettings().languageIndex = kEnglishColumn;
    projectDefaultTexts
        = project_default_texts([](int n) { return lang_get_text(n, programSettings().languageIndex); });
    // The dates the drawing headers show, which the table of pages draws into its miniatures,
    // in the language's date pattern as the program writes them.
    text5 = lang_get_text(5, programSettings().languageIndex);
    // The symbol store reads the library headers through the core lookups.
    installSymbibSlotAccess();
    // A library linked by a relative path is found from the Database folder, which must be there.
    const QString parent = QFileInfo(QDir::cleanPath(id.folder)).path();
    if (!QDir(id.folder).removeRecursively() || !QDir().mkpath(parent)
        || !QDir().mkpath(programSettings().databaseFolder))
        return false;
    if (create_new_project(parent, id.name, QString()) != NewProjectResult::Created)
        return false;
    // The project is open as the program holds an open project: its pages show their texts.
    doc().projectFolder = id.folder + id.name;
    projectSetting_Memory& settings = doc().projectSetting;
    settings.projID = id.projID;
    clear_project_lists();
    add_project_header_rows(id.projID);

    translation_fill_languages_mem();
    const Languages lang { language_id_of_code(QStringLiteral("en-GB")),
        language_id_of_code(QStringLiteral("sv-SE")) };
    // The project's texts are kept in English and Swedish, in the slots the library uses.
    settings.translationLang[0] = lang.english;
    settings.translationLang[kSwedishSlot] = lang.swedish;
    settings.translationLangDesc[0] = langNames[size_t(lang.english)].description;
    settings.translationLangDesc[kSwedishSlot] = langNames[size_t(lang.swedish)].description;
    // The drawing headers show the project's name, description and supplier.
    settings.projektNamn = id.title;
    settings.projektData[1][0] = QString::fromUtf8(id.description.english);
    settings.projektData[1][kSwedishSlot] = QString::fromUtf8(id.description.swedish);
    settings.projektData[2][0] = QString::fromUtf8(id.note.english);
    settings.projektData[2][kSwedishSlot] = QString::fromUtf8(id.note.swedish);
    settings.foretag_lev_namn = QStringLiteral("Example Electric");
    // Printed, the junctions of wires are dots.
    settings.printConnectionAsDot = 1;
    // The pages keep the look they were drawn for; the project settings show the contact
    // mirrors under the coils.
    set_contact_mirrors_shown(settings, false);
    return body(lang);
}

// Writes the library of slot 1 as `folder` + `name` + ".qld", dated as the example is.
bool saveLibrary(const QString& folder, const QString& name)
{
    symbibSaveOptions save;
    save.isNew = true;
    save.folder = folder;
    save.name = name;
    save.now = kExampleTime;
    return symbib_save_container(save) == SymbibSaveResult::Saved;
}

LibraryContent exampleContent()
{
    return { QStringLiteral("Example library"), exampleSymbols(), exampleComponents(), 11 };
}

// Writes the example library beside the project and links it in slot 1, names its objects in the
// project's settings, draws the pages `drawPages` draws and a generated list page of every list
// type, and writes the project file.
bool drawExampleProject(const ProjectIdentity& id, const Languages& lang,
    const std::function<bool(const ExampleLibrary&)>& drawPages)
{
    projectSetting_Memory& settings = doc().projectSetting;
    const std::optional<ExampleLibrary> library = buildLibrary(lang, exampleContent());
    if (!library || !saveLibrary(id.folder, kExampleName))
        return false;
    settings.symbolDatabas_A1[kLibrarySlot] = id.libraryLink;
    settings.symbolDatabas_ID1[kLibrarySlot]
        = symbib_read_file_stamp(id.folder + kExampleName + QStringLiteral(".qld"));
    // The library's translations reach the project's slots as the project's open maps them: the
    // pages and lists take the library's Swedish texts into the Swedish slot.
    translation_build_lib_slot_map();
    // The names of the page and list types, which list pages, their tree nodes and their
    // spreadsheet files are named by, in both languages.
    struct TypeName {
        int type;
        const char* english;
        const char* swedish;
    };
    static const TypeName kTypeNames[] = { { 1, "Circuit diagram", "Kretsschema" }, { 2, "Layout", "Layout" },
        { 3, "Cover sheet", "Försättsblad" }, { 10, "Connection list", "Förbindningslista" },
        { 11, "Cable core list", "Kabelledarlista" }, { 12, "Cable list", "Kabellista" },
        { 13, "Component list", "Komponentlista" }, { 14, "Revision list", "Revisionslista" },
        { 15, "Engraving list", "Gravyrlista" }, { 16, "Terminal list", "Plintlista" },
        { 17, "Parts list", "Beställningslista" }, { 18, "IO list", "IO-lista" },
        { 19, "Cable duct list", "Kabelkanallista" }, { 70, "DIN rail list", "DIN-skenelista" },
        { 71, "Wire bill of material", "Materiallista ledare" },
        { 72, "Cable bill of material", "Materiallista kablar" }, { 73, "Table of pages", "Sidförteckning" },
        { 74, "Spare parts list", "Reservdelslista" },
        { 75, "Bill of material by placement", "Materiallista per placering" } };
    for (const TypeName& n : kTypeNames) {
        translationArray15& names = n.type >= 70 ? settings.projektExtListNameArray[size_t(n.type)]
                                                 : settings.projektPageNameArray[size_t(n.type)];
        names[0] = QString::fromUtf8(n.english);
        names[kSwedishSlot] = QString::fromUtf8(n.swedish);
    }
    settings.pageHeaderFil[1] = library->drawingHeader;
    settings.pageHeaderFil[3] = library->coverHeader;
    settings.pageHeaderFil[2] = library->layoutHeader;
    // The quick-insert buttons place these (library 1: the object number is the bibID).
    settings.cable_symbol_bibID = library->cable;
    settings.crossRef_symbol_bibID = library->crossReference;
    settings.wireSpec_symbol_bibID = library->wireSpecification;
    settings.rev_symbol_bibID = library->symbols[12];
    settings.terminal_symbol_bibID = library->symbols[11];
    settings.blackbox_symbol_bibID = library->blackBoxConnection;
    for (const ExampleLibrary::ListTemplateRef& t : library->listTemplates)
        settings.pageHeaderFil[size_t(t.listType)] = t.id;
    settings.wireName_symbol_bibID = library->wireName;
    // The stores date the pages they change, and the table of pages opens every page; the
    // generated dates are fixed. What the stores changed is in the store: no page is left to be
    // saved (and dated) by the next page open.
    const auto fixPageDates = [] {
        doc().pageModified = false;
        for (int row = 1; row < familyRowCount<pageSummary>(); ++row) {
            pageSummary page = get_pageSummary(row);
            page.modified = kExampleTime;
            page.modified_anvandare_initialer = QStringLiteral("EX");
            put_pageSummary(row, page, true);
        }
    };
    if (!drawPages(*library))
        return false;
    fixPageDates();
    if (!addListPages(*library))
        return false;
    fixPageDates();
    // The project opens on its first circuit page; opening the pages above moved the mark.
    settings.last_page_page_Ref = mainCircuitPage();
    return write_project_file(id.folder + id.name + projectExtension) == 0;
}

// Writes a project with the example library beside it into `id.folder` (what was there is
// replaced): its settings, the pages `drawPages` draws and a generated list page of every list
// type.
bool writeGeneratedProject(const QString& root, const ProjectIdentity& id,
    const std::function<bool(const ExampleLibrary&)>& drawPages)
{
    return inNewProject(
        root, id, [&](const Languages& lang) { return drawExampleProject(id, lang, drawPages); });
}

// Circuit page `n` (from 1) of `count` of the benchmark project: a motor starter's main circuit
// for motor n fed from its own terminals, and the control circuit of the motor of the page before
// (of the last motor on the first page), whose coil and relay contact so lie on another page than
// the contacts they switch.
ExamplePage benchPage(int n, int count)
{
    const double p = kPolePitch;
    const QString i = QString::number(n);
    const QString before = QString::number(n > 1 ? n - 1 : count);
    const double control = 170; // the control circuit's column, from the main circuit's
    return { QStringLiteral("Motor %1, main circuit; motor %2, control circuit").arg(i, before),
        QStringLiteral("Motor %1, huvudkrets; motor %2, styrkrets").arg(i, before), 80,
        { { 11, -60, 30, QStringLiteral("XF") + i, QStringLiteral("L1"), {}, 2 },
            { 11, -60, 40, QStringLiteral("XF") + i, QStringLiteral("L2"), {}, 2 },
            { 11, -60, 50, QStringLiteral("XF") + i, QStringLiteral("L3"), {}, 2 },
            { 9, 0, 65, QStringLiteral("Q") + i }, { 1, 0, 90, QStringLiteral("K") + i },
            { 10, 0, 115, QStringLiteral("F") + i },
            { 11, -p, 135, QStringLiteral("X") + i, QStringLiteral("1") },
            { 11, 0, 135, QStringLiteral("X") + i, QStringLiteral("2") },
            { 11, p, 135, QStringLiteral("X") + i, QStringLiteral("3") },
            { 7, 0, 170, QStringLiteral("M") + i }, { 8, control, 50, QStringLiteral("FC") + i },
            { 3, control, 70, QStringLiteral("F") + before },
            { 5, control, 90, QStringLiteral("SS") + before },
            { 4, control, 110, QStringLiteral("SG") + before },
            { 0, control, 135, QStringLiteral("K") + before },
            { 11, control, 170, QStringLiteral("XF") + i, QStringLiteral("N") } },
        // The wire number below the relay's contact stands low enough to keep clear of the
        // contact's address, high enough to stay on the wire.
        { { -p, 77.5, QStringLiteral("L%1.1").arg(i) }, { 0, 77.5, QStringLiteral("L%1.2").arg(i) },
            { p, 77.5, QStringLiteral("L%1.3").arg(i) }, { control, 60, QStringLiteral("%1.01").arg(i) },
            { control, 81.5, QStringLiteral("%1.02").arg(i) },
            { control, 100, QStringLiteral("%1.03").arg(i) },
            { control, 122.5, QStringLiteral("%1.04").arg(i) } },
        // The first phase runs on along the page to the control circuit, the others end at their
        // drop.
        { { 42, -p, 30 }, { 33, 0, 40 }, { 33, p, 50 }, { 33, control, 30 } } };
}

} // namespace

bool write_example_project(const QString& programFolder)
{
    const QString root
        = programFolder.endsWith(QLatin1Char('/')) ? programFolder : programFolder + QLatin1Char('/');
    const ProjectIdentity id { root + kExampleFolder, kExampleName,
        QStringLiteral("../") + kExampleFolder + kExampleName + QStringLiteral(".qld"), kExampleProjID,
        QStringLiteral("Example 1"), { "Motor starter with its control circuit", "Motorstart med styrkrets" },
        { "The project check gives one tip: two inputs of the PLC module are spare.",
            "Projektkontrollen ger ett tips: två ingångar på PLC-modulen är lediga." } };
    return writeGeneratedProject(root, id, [](const ExampleLibrary& library) {
        return buildPages(library) && analysePages() && addLayoutPage(library);
    });
}

bool write_bench_project(const QString& programFolder, const QString& projectFolder, int pages)
{
    if (pages < 1)
        return false;
    const QString root
        = programFolder.endsWith(QLatin1Char('/')) ? programFolder : programFolder + QLatin1Char('/');
    const QString folder = QDir(projectFolder).absolutePath() + QLatin1Char('/');
    const ProjectIdentity id { folder, QDir(folder).dirName(), folder + kExampleName + QStringLiteral(".qld"),
        kExampleProjID + pages, QStringLiteral("Bench %1").arg(pages),
        { "Motor starters at industrial density", "Motorstarter i industriell täthet" } };
    return writeGeneratedProject(root, id, [pages](const ExampleLibrary& library) {
        if (addPage(3, 1, QStringLiteral("Cover sheet"), QStringLiteral("Försättsblad")) <= 0)
            return false;
        std::vector<ExamplePage> circuit;
        for (int n = 1; n <= pages; ++n)
            circuit.push_back(benchPage(n, pages));
        // A motor cable on every third page.
        const bool drawn = drawCircuitPages(library, circuit, 2, [&](int page, size_t index) {
            const double x = circuit[index].x;
            return index % 3 != 2
                || placeCable(library, page, QStringLiteral("W%1").arg(index + 1),
                    { x - kPolePitch, x, x + kPolePitch }, 144, 12);
        });
        return drawn && analysePages();
    });
}

bool write_standard_library(const QString& programFolder)
{
    const QString root
        = programFolder.endsWith(QLatin1Char('/')) ? programFolder : programFolder + QLatin1Char('/');
    // The library is made as the example's is, in a project held open: one that is not kept.
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        return false;
    const ProjectIdentity id { scratch.path() + QStringLiteral("/Standard/"), QStringLiteral("Standard"),
        QString(), kExampleProjID + 1, QStringLiteral("Standard"),
        { "Standard library", "Standardbibliotek" } };
    // A new library never replaces a file: it is written beside the scratch project, then takes
    // the place of the one written before in one step.
    const QString name = QFileInfo(kStandardLibraryFile).completeBaseName();
    return inNewProject(root, id, [&id, &name](const Languages& lang) {
        return buildLibrary(lang, standardLibraryContent()) && saveLibrary(id.folder, name)
            && copyFileAtomically(
                id.folder + kStandardLibraryFile, programSettings().databaseFolder + kStandardLibraryFile);
    });
}
