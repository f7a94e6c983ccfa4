// Writes the example project and its library with the program's own library and project
// writers: every object goes through the store and the library slot, never as assembled bytes.
#include "make_example/example_project.h"

#include "analysis/circuit_page_analysis.h"
#include "components/component_assignment.h"
#include "editor/edit_cable_model.h"
#include "editor/edit_crossref_model.h"
#include "editor/edit_symbol_model.h"
#include "editor/edit_symbol_store.h"
#include "editor/object_at_point.h"
#include "editor/object_operations.h"
#include "editor/placement_entry_points.h"
#include "editor/symbol_new.h"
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
#include "layout/layout_symbols.h"
#include "lists/list_service_impl.h"
#include "lists/lista_generate.h"
#include "model/circuit_analysis_service.h"
#include "model/column_store.h"
#include "model/designation_links.h"
#include "model/e_global.h"
#include "model/file_helpers.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"
#include "model/symbib_object_kinds.h"
#include "model/translation_slots.h"
#include "render/page_open.h"
#include "session/new_project.h"

#include <QDir>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace
{

// Every date and identity of the example is fixed, so that a rebuild writes the same bytes.
const QDateTime kExampleTime(QDate(2024, 1, 15), QTime(8, 0, 0), Qt::UTC);
constexpr qint32 kExampleProjID = 20240115;
constexpr int kLibrarySlot = 1;
constexpr int kSwedishSlot = 1; // the library's one translation slot; slot 0 is English

// Lengths in whole millimetres as world units (1/10000 mm).
constexpr qint32 mm(double v)
{
    return qint32(v * 10000 + (v < 0 ? -0.5 : 0.5));
}

qint32 languageId(const char* code)
{
    for (int id = 1; id <= kLanguageCount; ++id) {
        if (langNames[size_t(id)].code == QLatin1String(code))
            return id;
    }
    return 0;
}

struct Languages {
    qint32 english = 0;
    qint32 swedish = 0;
};

// A text in English (slot 0) and Swedish (the translation slot).
symbibTexts16 texts(const QString& english, const QString& swedish)
{
    symbibTexts16 t;
    t[0] = english;
    t[kSwedishSlot] = swedish;
    return t;
}

symbolFil graphic(qint32 kind, double x1, double y1, double x2, double y2)
{
    symbolFil e;
    e.typ = kind;
    e.x1 = mm(x1);
    e.y1 = mm(y1);
    e.x2 = mm(x2);
    e.y2 = mm(y2);
    return e;
}

symbolFil line(double x1, double y1, double x2, double y2)
{
    return graphic(2, x1, y1, x2, y2);
}

symbolFil rectangle(double x1, double y1, double x2, double y2)
{
    return graphic(1, x1, y1, x2, y2);
}

// A circle by its centre and radius (kind 5: centre and a point on the circle).
symbolFil circle(double x, double y, double radius)
{
    return graphic(5, x, y, x + radius, y);
}

// A connection point of kind 120-123 (the direction a wire leaves it) with its label.
symbolFil connection(qint32 kind, double x, double y, const QString& label)
{
    symbolFil e = graphic(kind, x, y, x + 1.5, y - 1);
    e.text = label;
    e.textH = mm(2.5);
    e.textJust = 1;
    return e;
}

// The element an object of kinds 140-143 starts its graphics with: its own kind at the origin;
// a coil shows where its contacts lie at (x, y) from there.
symbolFil ownElement(qint32 typ, double x = 0, double y = 0)
{
    symbolFil e;
    e.typ = typ;
    e.x2 = mm(x);
    e.y2 = mm(y);
    e.textH = mm(2);
    e.textJust = 6;
    return e;
}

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
    e.textJust = 1;
    e.x3 = 1; // one translation element follows
    e.y3 = lang.english;
    out.push_back(e);
    symbolFil translation;
    translation.typ = -6;
    translation.y3 = lang.swedish;
    translation.text = swedish;
    out.push_back(translation);
}

// A contact group of a main symbol: the names of the connections of the contact symbols that
// mirror it, which link those contacts to it.
struct ContactGroup {
    QString description;
    QStringList names;
};

struct ExampleSymbol {
    qint32 typ;
    const char* name;
    const char* designation;
    QString english;
    QString swedish;
    std::vector<symbolFil> elements;
    std::vector<ContactGroup> groups = {};
    double designationX = 6; // right of the graphics
};

// Upper and lower leads of the contact symbols, with their connection points.
std::vector<symbolFil> contactLeads(const QString& upper, const QString& lower, double x = 0)
{
    return { line(x, -8, x, -3), line(x, 3, x, 8), connection(120, x, -8, upper),
        connection(122, x, 8, lower) };
}

std::vector<symbolFil> withLeads(std::vector<symbolFil> own, const QString& upper, const QString& lower)
{
    for (const symbolFil& e : contactLeads(upper, lower))
        own.push_back(e);
    return own;
}

// The distance between the poles of the three-phase symbols.
constexpr double kPolePitch = 10;

// Three poles side by side, each drawn by `pole` at its x, with the connection names 1/2, 3/4
// and 5/6, and a dashed-looking bar that ties the poles together when `tied`.
std::vector<symbolFil> threePoles(
    std::vector<symbolFil> own, const std::function<std::vector<symbolFil>(double)>& pole, bool tied)
{
    const QString names[] = { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
        QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6") };
    for (int p = 0; p < 3; ++p) {
        const double x = (p - 1) * kPolePitch;
        for (const symbolFil& e : pole(x))
            own.push_back(e);
        for (const symbolFil& e : contactLeads(names[2 * p], names[2 * p + 1], x))
            own.push_back(e);
    }
    if (tied)
        own.push_back(line(-kPolePitch - 1.5, 0, kPolePitch - 1.5, 0));
    return own;
}

// A make contact's blade at x: from the lower lead up to the left of the upper one.
std::vector<symbolFil> makeBlade(double x)
{
    return { line(x, 3, x - 3, -4) };
}

// A breaker pole: a make blade with a cross at its fixed end.
std::vector<symbolFil> breakerPole(double x)
{
    return { line(x, 3, x - 3, -4), line(x - 1, -4, x + 1, -2), line(x + 1, -4, x - 1, -2) };
}

// A thermal release pole: a step in the wire inside the relay's box.
std::vector<symbolFil> thermalPole(double x)
{
    return { line(x, -3, x, -1.5), line(x, -1.5, x + 2, -1.5), line(x + 2, -1.5, x + 2, 1.5),
        line(x + 2, 1.5, x, 1.5), line(x, 1.5, x, 3) };
}

// A field of a revision symbol that shows a value of the mark (470 number, 471 date, 473 short
// text) at x millimetres.
symbolFil revisionField(qint32 code, double x)
{
    symbolFil e = graphic(code, x, -2, x, -2);
    e.textH = mm(3);
    e.textJust = 7; // standing on its point
    return e;
}

std::vector<ExampleSymbol> exampleSymbols()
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
            threePoles({ ownElement(141, 15, 3) }, makeBlade, true), {}, 15 },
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
            QStringLiteral("Effektbrytare, trepolig"), threePoles({}, breakerPole, true), {}, 15 },
        // The motor-protection relay is the main symbol of its auxiliary break contact 95-96.
        { 143, kExampleSymbolNames[10], "F", QStringLiteral("Motor-protection relay"),
            QStringLiteral("Motorskyddsrelä"),
            threePoles({ ownElement(143), rectangle(-14, -4, 14, 4) }, thermalPole, false),
            { { QStringLiteral("Auxiliary contact"), { QStringLiteral("95"), QStringLiteral("96") } } }, 16 },
        { 142, kExampleSymbolNames[11], "X", QStringLiteral("Terminal"), QStringLiteral("Plint"),
            { ownElement(142), circle(0, 0, 1.5), connection(120, 0, -1.5, QStringLiteral("1")),
                connection(122, 0, 1.5, QString()) } },
        // A revision mark: a box with the revision number, the date and the short text.
        { 164, kExampleSymbolNames[12], "", QStringLiteral("Revision mark"),
            QStringLiteral("Revisionsmarkering"),
            { rectangle(0, -8, 90, 0), line(8, -8, 8, 0), line(32, -8, 32, 0), revisionField(470, 2),
                revisionField(471, 10), revisionField(473, 34) } },
    };
}

// A text line of an engraving, labelled for the engraving tab's rows.
symbolFil textLine(double x, double y, const QString& label)
{
    symbolFil e = graphic(146, x, y, x, y);
    e.beskrivning = label;
    e.textH = mm(2.5);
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

// Appends variant 1's graphics block of object `id` and points the object's index entry at it.
bool addVariantGraphics(qint32 id, const std::vector<symbolFil>& elements)
{
    symbolBib_v200 header = symbib_get_symbolBib(kLibrarySlot, id);
    const qint64 position = symbib_append_variant_block(kLibrarySlot, id, 1, header, elements);
    if (position <= 0)
        return false;
    header.start_E1[1] = qint32(position);
    return store_symbib(kLibrarySlot, id, header, false);
}

qint32 addSymbol(const ExampleSymbol& s)
{
    symbolBib_v200 h;
    tom_cacheSymbolBib(h);
    h.typ = s.typ;
    h.symbolNamn = QLatin1String(s.name);
    h.beskrivning = texts(s.english, s.swedish);
    h.info_symbolID = QLatin1String(s.designation);
    h.revision = -1;
    h.created = h.modified = symbib_dayCount(kExampleTime);
    h.edit_XSize = mm(20);
    h.edit_ySize = mm(30);
    for (const symbolFil& e : s.elements)
        h.info_connections += e.typ >= 120 && e.typ <= 123 ? 1 : 0;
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
    elements.push_back(designationField(s.designationX));
    return id > 0 && addVariantGraphics(id, elements) ? id : 0;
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
    return symbib_object_store(kLibrarySlot, 0, record, false, kExampleTime);
}

// The A3 landscape frame: border, title block with its field labels and the drawing's title.
std::vector<symbolFil> frameElements(const Languages& lang, const QString& english, const QString& swedish)
{
    std::vector<symbolFil> e = { rectangle(10, 10, 410, 287), rectangle(250, 262, 410, 287),
        line(250, 270, 410, 270), line(250, 278, 410, 278), line(330, 262, 330, 287) };
    frameText(e, lang, 252, 268, QStringLiteral("Project"), QStringLiteral("Projekt"));
    frameText(e, lang, 252, 276, QStringLiteral("Drawing"), QStringLiteral("Ritning"));
    frameText(e, lang, 252, 284, QStringLiteral("Drawn by"), QStringLiteral("Ritad av"));
    frameText(e, lang, 332, 268, QStringLiteral("Example 1"), QStringLiteral("Exempel 1"));
    frameText(e, lang, 332, 276, english, swedish);
    frameText(e, lang, 332, 284, QStringLiteral("Page"), QStringLiteral("Sida"));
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
    return id > 0
            && addVariantGraphics(
                id, frameElements(lang, QStringLiteral("Circuit diagram"), QStringLiteral("Kretsschema")))
        ? id
        : 0;
}

// The cover sheet's header: the frame with the project's title in large letters in its middle.
qint32 addCoverHeader(const Languages& lang, qint32 pageFormat)
{
    const qint32 id = storeDrawingHeader(
        3, pageFormat, "A3_COVER", QStringLiteral("A3 cover sheet"), QStringLiteral("A3 försättsblad"));
    if (id <= 0)
        return 0;
    std::vector<symbolFil> e
        = frameElements(lang, QStringLiteral("Cover sheet"), QStringLiteral("Försättsblad"));
    const size_t first = e.size();
    frameText(e, lang, 80, 110, QStringLiteral("Example 1"), QStringLiteral("Exempel 1"));
    frameText(e, lang, 80, 130, QStringLiteral("Motor starter with its control circuit"),
        QStringLiteral("Motorstart med styrkrets"));
    frameText(e, lang, 80, 145, QStringLiteral("Example Electric"), QStringLiteral("Exempel El"));
    // The title's lines in larger letters than the frame's labels.
    for (size_t i = first; i < e.size(); ++i)
        e[i].textH = i == first ? mm(12) : mm(6);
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
};

// The list templates: each list type's columns with the field codes of its cells.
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
    std::vector<symbolFil> e = frameElements(lang, t.english, t.swedish);
    e.push_back(line(10, kListHeadingY + 2, 410, kListHeadingY + 2));
    for (const ListColumn& c : t.columns) {
        frameText(e, lang, c.x, kListHeadingY, c.english, c.swedish);
        symbolFil cell = graphic(c.fieldCode, c.x, kListFirstRowY, 0, 0);
        cell.textH = mm(2.5);
        cell.textJust = 1;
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
    qint32 cable = 0, crossReference = 0, wireSpecification = 0;
    qint32 cableType = 0, wireType = 0; // each with its one row
    std::vector<std::pair<const char*, qint32>> components; // placed designation, component
    struct Layout {
        const char* designation;
        qint32 component, symbol;
    };
    std::vector<Layout> layoutSymbols; // the devices in the cabinet, left to right
    qint32 layoutHeader = 0;
    std::vector<std::pair<qint32, qint32>> listTemplates; // list type, template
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
    values.xSize = 20;
    values.ySize = 20;
    return symbib_new_symbol(kLibrarySlot, 0, values, kExampleTime);
}

// A cable type with numbered cores (3 cores and a ground conductor) or a wire type, one row each,
// priced in the library's own unit.
qint32 addTypeObject(qint32 typ, const char* name, const QString& english)
{
    symbibTypeObject o;
    o.typ = typ;
    o.name = QLatin1String(name);
    o.descriptions[0] = english;
    o.numbered = typ == symbibTyp_cableType;
    o.highestRow = 1;
    o.created = o.modified = symbib_dayCount(kExampleTime);
    if (typ == symbibTyp_cableType) {
        cableRowRecord r;
        r.c0_rowId = 1;
        r.c1_text = QStringLiteral("4G1.5");
        r.c3_x100 = 150;
        r.c5_value = 3;
        r.c6_flag = true;
        r.c8_value = 100;
        r.c10_x100 = 12000;
        o.cableRows = { r };
    } else {
        wireRowRecord r;
        r.c0_rowId = 1;
        r.c1_x100 = 150;
        r.c3_text = QStringLiteral("BK");
        r.c8_x100 = 50;
        r.c6_value = 1;
        o.wireRows = { r };
    }
    return symbib_type_object_store(kLibrarySlot, 0, o, false, kExampleTime);
}

// A component with its parts data, made and sold by the example's company and drawn with the
// library symbol by its index in kExampleSymbolNames; assigned to the placed symbol of the
// designation.
struct ExampleComponent {
    const char* designation;
    int symbol;
    const char* orderNumber;
    QString english;
    QString swedish;
    QString technical;
    qint32 price; // hundredths of the currency
    double width, height; // the device's front in the cabinet, in millimetres; 0: not in it
};

std::vector<ExampleComponent> exampleComponents()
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
            QStringLiteral("4 mm²"), 150 },
    };
}

// A layout symbol for the device's front: a box of its size named by its order number.
qint32 addLayoutSymbol(const ExampleComponent& c)
{
    if (c.width <= 0)
        return 0;
    const layoutSymHeader header { QLatin1String(c.orderNumber), c.english, mm(c.width), mm(c.height),
        mm(2.5), true, 0, 0 };
    return layoutSym_spara(kLibrarySlot, 0, 0, header, false, kExampleTime, symbib_dayCount(kExampleTime),
        symbib_dayCount(kExampleTime));
}

qint32 addComponent(const ExampleComponent& c, qint32 company, qint32 currency, qint32 symbol, qint32 layout)
{
    komponentRecord k;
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

std::optional<ExampleLibrary> buildLibrary(const Languages& lang)
{
    symbibHeaderObject header;
    header.description = QStringLiteral("Example library");
    header.fontName = QStringLiteral("Tahoma");
    header.lineTypes = symbib_standard_line_types();
    header.translationLang[0] = lang.english;
    header.translationLang[kSwedishSlot] = lang.swedish;
    header.trans_counter = 1;
    symbib_new_library(kLibrarySlot, header, kExampleTime);

    ExampleLibrary library;
    for (const ExampleSymbol& s : exampleSymbols()) {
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
                texts(QStringLiteral("Marking plate, two lines"), QStringLiteral("Märkskylt, två rader")) } },
        { { engravingField::plateWidth, mm(30) }, { engravingField::plateHeight, mm(12) },
            { engravingField::drawingWidth, mm(30) }, { engravingField::drawingHeight, mm(12) } });
    if (plate <= 0
        || !addVariantGraphics(plate,
            { rectangle(0, 0, 30, 12), textLine(2, 8, QStringLiteral("Line 1")),
                textLine(2, 3, QStringLiteral("Line 2")) }))
        return std::nullopt;
    // The library's default references, each naming an object of its kind, as the library
    // settings dialog asks: currency, length unit, page format, weight unit and the cable's
    // size, package and outer units.
    std::array<qint32, 9>& defaults = symbibSlot(kLibrarySlot).index[0].start_E1;
    defaults[1] = currency;
    defaults[2] = lengthUnit;
    defaults[3] = pageFormat;
    defaults[4] = weightUnit;
    defaults[6] = areaUnit;
    defaults[7] = metreUnit;
    defaults[8] = lengthUnit;
    for (const ExampleComponent& c : exampleComponents()) {
        const qint32 layout = addLayoutSymbol(c);
        const qint32 id = addComponent(c, company, currency, library.symbols[size_t(c.symbol)], layout);
        if (id <= 0 || (c.width > 0 && layout <= 0))
            return std::nullopt;
        library.components.emplace_back(c.designation, id);
        if (layout > 0)
            library.layoutSymbols.push_back({ c.designation, id, layout });
    }
    library.drawingHeader = addDrawingHeader(lang, pageFormat);
    library.coverHeader = addCoverHeader(lang, pageFormat);
    library.layoutHeader = storeDrawingHeader(
        2, pageFormat, "A3_LAYOUT", QStringLiteral("A3 layout page"), QStringLiteral("A3 layoutsida"));
    if (library.layoutHeader <= 0
        || !addVariantGraphics(library.layoutHeader,
            frameElements(lang, QStringLiteral("Cabinet layout"), QStringLiteral("Skåplayout"))))
        return std::nullopt;
    if (library.drawingHeader <= 0 || library.coverHeader <= 0)
        return std::nullopt;
    library.cable = addPlacingSymbol(144, "CABLE", "W", QStringLiteral("Cable"));
    library.crossReference = addPlacingSymbol(158, "CROSS_REFERENCE", "", QStringLiteral("Cross reference"));
    library.wireSpecification
        = addPlacingSymbol(162, "WIRE_SPECIFICATION", "", QStringLiteral("Wire specification"));
    library.cableType = addTypeObject(symbibTyp_cableType, "MOTOR_CABLE", QStringLiteral("Motor cable"));
    library.wireType = addTypeObject(symbibTyp_wireType, "CONTROL_WIRE", QStringLiteral("Control wire"));
    if (library.cable <= 0 || library.crossReference <= 0 || library.wireSpecification <= 0
        || library.cableType <= 0 || library.wireType <= 0)
        return std::nullopt;
    for (const ListTemplate& t : listTemplates()) {
        const qint32 id = addListTemplate(lang, pageFormat, t);
        if (id <= 0)
            return std::nullopt;
        library.listTemplates.emplace_back(t.listType, id);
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
    return add_pageSummary(page);
}

// A placed symbol: variant 1 of library object `id` at (x, y) in millimetres, stored through the
// symbol dialog's store so that it gets the logic rows of its connections. The fixed identity
// rides in as a re-created symbol's one, so that a rebuild writes the same bytes.
bool placeSymbol(int row, int page, qint32 id, double x, double y, const QString& designation,
    const QString& terminalNumber)
{
    TeditSymbolModel& d = editSymbol();
    d = TeditSymbolModel();
    d.ref_nuSida = page;
    d.x1 = mm(x);
    d.y1 = mm(y);
    d.edit_nySymbol = editSymbol_new;
    d.edit_symbolTyp = symbib_get_symbolBib(kLibrarySlot, id).typ;
    d.symbol_bibID = id; // library 1: the object number itself
    d.symbol_bibID_ID = 1; // the variant
    d.symbol_RefID = 0;
    d.on_Activate();
    d.symbolID = designation;
    d.plintNummer = terminalNumber;
    d.undoRedo = true;
    d.recreate_guid = exampleGuid(2, row);
    const bool stored = store_symbol(d, false);
    const qint32 placed = d.EDS_filID;
    d = TeditSymbolModel();
    return stored && placed > 0;
}

// A connection line between two points, in millimetres, on the open page.
void placeConnectionLine(double x1, double y1, double x2, double y2)
{
    create_connectionLine(0, QPoint(mm(x1), mm(y1)), QPoint(mm(x2), mm(y2)), 0);
}

// A symbol of a circuit: the library symbol by its index in kExampleSymbolNames, the offset of
// its centre from the circuit's column and its height on the page, its designation and, for a
// terminal, its number.
struct PlacedSymbol {
    int symbol;
    double dx;
    double y;
    const char* designation;
    const char* terminal = "";
};

// A wire number on the vertical wire at (column + dx, y).
struct PlacedWireName {
    double dx;
    double y;
    const char* number;
};

struct ExamplePage {
    QString english;
    QString swedish;
    double x; // the circuit's column
    std::vector<double> poles; // the supply lines' columns, from the circuit's column
    std::vector<double> supplyTop; // the height of each pole's supply line at the top; 0: none
    double supplyBottom; // 0: no supply line at the bottom
    std::vector<PlacedSymbol> symbols; // from top to bottom
    std::vector<PlacedWireName> wireNames;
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

// A plain line between two points, in millimetres.
void placeLine(int page, double x1, double y1, double x2, double y2)
{
    pageGrafik g;
    g.aktiv = true;
    g.page_Ref = page;
    g.typ = 2;
    g.x1 = mm(x1);
    g.y1 = mm(y1);
    g.x2 = mm(x2);
    g.y2 = mm(y2);
    add_pageGrafik(g);
}

// Supply lines run from the left edge of the circuit area to the right one.
constexpr double kSupplyLeft = 30;
constexpr double kSupplyRight = 200;

// A supply line at height y whose part from the circuit's column x on is a connection line: its
// ends at the column face up and down, so the analysis pairs the symbol below or above it with
// the line and draws the wire between them. The part left of the column is a plain line.
void placeSupplyLine(int page, double x, double y)
{
    placeLine(page, kSupplyLeft, y, x, y);
    placeConnectionLine(x, y, kSupplyRight, y);
}

// The motor starter: the main circuit from the three-phase supply through the breaker, the
// contactor's main contacts and the motor-protection relay to the motor's terminals, and the
// control circuit whose coil switches the contactor. The contacts link to the coil and the relay
// by their designations, so each page shows where the other page's part of a device lies.
std::vector<ExamplePage> examplePages()
{
    const double p = kPolePitch;
    return {
        { QStringLiteral("Motor starter, main circuit"), QStringLiteral("Motorstart, huvudkrets"), 100,
            { -p, 0, p }, { 30, 36, 42 }, 0,
            { { 9, 0, 65, "Q1" }, { 1, 0, 90, "K1" }, { 10, 0, 115, "F1" }, { 11, -p, 135, "X1", "1" },
                { 11, 0, 135, "X1", "2" }, { 11, p, 135, "X1", "3" }, { 7, 0, 170, "M1" } },
            { { -p, 77.5, "L11" }, { 0, 77.5, "L12" }, { p, 77.5, "L13" } } },
        { QStringLiteral("Motor starter, control circuit"), QStringLiteral("Motorstart, styrkrets"), 80,
            { 0 }, { 0 }, 170,
            { { 8, 0, 50, "F2" }, { 3, 0, 70, "F1" }, { 5, 0, 90, "S0" }, { 4, 0, 110, "S1" },
                { 0, 0, 135, "K1" } },
            { { 0, 60, "201" }, { 0, 122.5, "202" } } },
    };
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
}

// Assigns each component to every placed symbol of its designation that carries components (the
// terminals of a strip each take one), as the component assignment window does.
bool assignComponents(const ExampleLibrary& library)
{
    TcompEditingModel& model = compEditingModel();
    model.show();
    const compEditingAsk add = [](int, const QStringList&) { return 1; };
    for (const auto& [designation, component] : library.components) {
        int assigned = 0;
        // A component row is shown after its symbol's row once added: the later rows move on.
        for (int r = 0; r < int(model.rows().size()); ++r) {
            if (!model.rows()[size_t(r)].symbolRow
                || get_pageSymbol_Memory(model.symbolOf(r)).symbolID != QLatin1String(designation))
                continue;
            if (model.addComponent(r, component, 1, 0, add) != 0)
                return false;
            ++assigned;
            model.refresh();
        }
        if (assigned == 0)
            return false;
    }
    return true;
}

bool buildPages(const ExampleLibrary& library)
{
    int placed = 0;
    // The cover sheet comes first; the circuit pages follow it.
    int number = 1;
    if (addPage(3, number, QStringLiteral("Cover sheet"), QStringLiteral("Försättsblad")) <= 0)
        return false;
    for (const ExamplePage& p : examplePages()) {
        const int page = addPage(1, ++number, p.english, p.swedish);
        // The editor's stores place on the open page.
        doc().pageSetting.ref_nuSida = page;
        for (size_t pole = 0; pole < p.poles.size(); ++pole) {
            if (p.supplyTop[pole] > 0)
                placeSupplyLine(page, p.x + p.poles[pole], p.supplyTop[pole]);
            if (p.supplyBottom > 0)
                placeSupplyLine(page, p.x + p.poles[pole], p.supplyBottom);
        }
        // The symbols stand in the circuit's columns: the facing connection points of
        // neighbours pair into the wires between them.
        for (const PlacedSymbol& s : p.symbols) {
            if (!placeSymbol(++placed, page, library.symbols[size_t(s.symbol)], p.x + s.dx, s.y,
                    QLatin1String(s.designation), QLatin1String(s.terminal)))
                return false;
        }
        for (const PlacedWireName& w : p.wireNames)
            placeWireName(library.wireName, p.x + w.dx, w.y, QLatin1String(w.number));
        const bool stored = number == 2
            // The motor cable's cores run from the terminals to the motor; the first phase
            // continues to the control circuit's page.
            ? placeCable(
                  library, page, QStringLiteral("W1"), { p.x - kPolePitch, p.x, p.x + kPolePitch }, 144, 12)
                && placeCrossReference(library, kSupplyRight, 30, QStringLiteral("L1"), 153)
            // The control circuit takes the first phase from the main circuit's page; its
            // wires are control wires.
            : placeCrossReference(library, p.x, 30, QStringLiteral("L1"), 156)
                && placeWireSpecification(library, p.x, 100, 0.5, QStringLiteral("Control wire 1.5 mm2"),
                    QStringLiteral("Styrledare 1,5 mm2"));
        if (!stored)
            return false;
    }
    fixIdentities();
    if (!assignComponents(library))
        return false;
    doc().pageSetting.ref_nuSida = 0;
    // The contacts on one page and their main symbols on the other are linked once all stand.
    rebuild_parentChild_links(0, 0, QString());
    return true;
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
        const int row = store_new_macroLayout(anchor, QPoint(mm(x), mm(80)), input);
        if (row <= 0)
            return false;
        pageMacroLayoutTyp m = get_pageMacroLayoutTyp(row);
        m.guid = exampleGuid(6, row);
        put_pageMacroLayoutTyp(row, m);
        x += 70;
    }
    doc().pageSetting.ref_nuSida = 0;
    return true;
}

// A list page of each list template, generated from the circuit pages so that it opens filled.
bool addListPages(const ExampleLibrary& library)
{
    install_list_service();
    bool& openNewPage = programSettings().computerSetting.openNewPage;
    const bool openedBefore = openNewPage;
    openNewPage = false;
    bool created = true;
    for (const auto& [listType, id] : library.listTemplates) {
        (void)id;
        const qint32 row = create_lista_page(listType, 0, 0, 0);
        created = created && row > 0;
        if (row <= 0)
            break;
        // The generation stamps the page with the time and a new identity; the example's
        // are fixed.
        pageSummary page = get_pageSummary(row);
        page.created = page.modified = page.list_created = kExampleTime;
        page.created_anvandare_initialer = page.modified_anvandare_initialer
            = page.list_created_anvandare_initialer = QStringLiteral("EX");
        page.guid = exampleGuid(1, page.sidnummer);
        put_pageSummary(row, page, true);
    }
    openNewPage = openedBefore;
    doc().pageSetting.ref_nuSida = 0;
    return created;
}

} // namespace

bool write_example_project(const QString& programFolder)
{
    const QString root
        = programFolder.endsWith(QLatin1Char('/')) ? programFolder : programFolder + QLatin1Char('/');
    const QString folder = root + kExampleFolder;
    set_program_folders(root);
    // The symbol store reads the library headers through the core lookups.
    installSymbibSlotAccess();
    // The library is linked by a path relative to the Database folder, which must be there to
    // be passed through.
    if (!QDir(folder).removeRecursively() || !QDir().mkpath(root + QStringLiteral("Example"))
        || !QDir().mkpath(programSettings().databaseFolder))
        return false;
    if (create_new_project(root + QStringLiteral("Example"), kExampleName, QString())
        != NewProjectResult::Created)
        return false;
    projectSetting_Memory& settings = doc().projectSetting;
    settings.projID = kExampleProjID;
    clear_project_lists();
    add_project_header_rows(kExampleProjID);

    translation_fill_languages_mem();
    const Languages lang { languageId("en-GB"), languageId("sv-SE") };
    // The project's texts are kept in English and Swedish, in the slots the library uses.
    settings.translationLang[0] = lang.english;
    settings.translationLang[kSwedishSlot] = lang.swedish;
    const std::optional<ExampleLibrary> library = buildLibrary(lang);
    if (!library)
        return false;
    symbibSaveOptions save;
    save.isNew = true;
    save.folder = folder;
    save.name = kExampleName;
    save.now = kExampleTime;
    if (symbib_save_container(save) != SymbibSaveResult::Saved)
        return false;

    settings.symbolDatabas_A1[kLibrarySlot]
        = QStringLiteral("../") + kExampleFolder + kExampleName + QStringLiteral(".qld");
    settings.symbolDatabas_ID1[kLibrarySlot]
        = symbib_read_file_stamp(folder + kExampleName + QStringLiteral(".qld"));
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
    for (const auto& [listType, id] : library->listTemplates)
        settings.pageHeaderFil[size_t(listType)] = id;
    settings.wireName_symbol_bibID = library->wireName;
    if (!buildPages(*library) || !analysePages() || !addLayoutPage(*library) || !addListPages(*library))
        return false;
    // The example opens on its main circuit page; opening the pages above moved the mark.
    settings.last_page_page_Ref = mainCircuitPage();
    return write_project_file(folder + kExampleName + projectExtension) == 0;
}
