// Writes the example project and its library with the program's own library and project
// writers: every object goes through the store and the library slot, never as assembled bytes.
#include "make_example/example_project.h"

#include "editor/edit_symbol_model.h"
#include "editor/edit_symbol_store.h"
#include "editor/object_at_point.h"
#include "editor/object_operations.h"
#include "editor/placement_entry_points.h"
#include "editor/symbol_new.h"
#include "formats/library/drawing_head_properties.h"
#include "formats/library/symbib_cable_wire_types.h"
#include "formats/library/symbib_container.h"
#include "formats/library/symbib_header_object.h"
#include "formats/library/symbib_items.h"
#include "formats/library/symbib_object_family.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_object_writer.h"
#include "formats/library/symbib_slot.h"
#include "formats/library/symbib_slot_access.h"
#include "formats/library/symbib_variant_blocks.h"
#include "formats/library_file_probes.h"
#include "formats/project_file_writer.h"
#include "model/column_store.h"
#include "model/e_global.h"
#include "model/file_helpers.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/translation_slots.h"
#include "session/new_project.h"

#include <QDir>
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

struct ExampleSymbol {
    qint32 typ;
    const char* name;
    const char* designation;
    QString english;
    QString swedish;
    std::vector<symbolFil> elements;
};

// Upper and lower leads of the contact symbols, with their connection points.
std::vector<symbolFil> contactLeads(const QString& upper, const QString& lower)
{
    return { line(0, -8, 0, -3), line(0, 3, 0, 8), connection(120, 0, -8, upper),
        connection(122, 0, 8, lower) };
}

std::vector<symbolFil> withLeads(std::vector<symbolFil> own, const QString& upper, const QString& lower)
{
    for (const symbolFil& e : contactLeads(upper, lower))
        own.push_back(e);
    return own;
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
    return {
        { 141, kExampleSymbolNames[0], "K", QStringLiteral("Contactor coil"),
            QStringLiteral("Kontaktorspole"),
            withLeads({ ownElement(141, 6, 3), rectangle(-4, -3, 4, 3) }, QStringLiteral("A1"),
                QStringLiteral("A2")) },
        { 143, kExampleSymbolNames[1], "K", QStringLiteral("Normally open contact"),
            QStringLiteral("Slutande kontakt"),
            withLeads({ ownElement(143), line(0, 3, -3, -4) }, QStringLiteral("13"), QStringLiteral("14")) },
        { 143, kExampleSymbolNames[2], "K", QStringLiteral("Normally closed contact"),
            QStringLiteral("Brytande kontakt"),
            withLeads({ ownElement(143), line(0, 3, 3, -4), line(0, -3, 3.5, -3) }, QStringLiteral("11"),
                QStringLiteral("12")) },
        { 143, kExampleSymbolNames[3], "S", QStringLiteral("Push button, normally open"),
            QStringLiteral("Tryckknapp, slutande"),
            withLeads({ ownElement(143), line(0, 3, -3, -4), line(-1.5, 0, -6, 0), line(-6, -2, -6, 2) },
                QStringLiteral("13"), QStringLiteral("14")) },
        { 140, kExampleSymbolNames[4], "H", QStringLiteral("Signal lamp"), QStringLiteral("Signallampa"),
            { circle(0, 0, 4), line(-d, -d, d, d), line(-d, d, d, -d), line(0, -8, 0, -4), line(0, 4, 0, 8),
                connection(120, 0, -8, QStringLiteral("X1")), connection(122, 0, 8, QStringLiteral("X2")) } },
        { 140, kExampleSymbolNames[5], "M", QStringLiteral("Three-phase motor"),
            QStringLiteral("Trefasmotor"),
            { circle(0, 0, 7), line(-5, -14, -5, -4.9), line(0, -14, 0, -7), line(5, -14, 5, -4.9),
                connection(120, -5, -14, QStringLiteral("U")), connection(120, 0, -14, QStringLiteral("V")),
                connection(120, 5, -14, QStringLiteral("W")) } },
        { 140, kExampleSymbolNames[6], "Q", QStringLiteral("Circuit breaker"),
            QStringLiteral("Effektbrytare"),
            withLeads(
                { line(0, 3, -3, -4), line(-1, -4, 1, -2), line(1, -4, -1, -2), rectangle(-1, 5, 1, 6) },
                QStringLiteral("1"), QStringLiteral("2")) },
        { 142, kExampleSymbolNames[7], "X", QStringLiteral("Terminal"), QStringLiteral("Plint"),
            { ownElement(142), circle(0, 0, 1.5), connection(120, 0, -1.5, QStringLiteral("1")),
                connection(122, 0, 1.5, QString()) } },
        // A revision mark: a box with the revision number, the date and the short text.
        { 164, kExampleSymbolNames[8], "", QStringLiteral("Revision mark"),
            QStringLiteral("Revisionsmarkering"),
            { rectangle(0, -8, 90, 0), line(8, -8, 8, 0), line(32, -8, 32, 0), revisionField(470, 2),
                revisionField(471, 10), revisionField(473, 34) } },
    };
}

// The field that shows a placed symbol's designation, to the right of its graphics.
symbolFil designationField()
{
    symbolFil e = graphic(134, 6, -1, 6, -1);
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
    const qint32 id = symbib_add_new_object(kLibrarySlot, h);
    std::vector<symbolFil> elements = s.elements;
    elements.push_back(designationField());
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

// The A3 drawing header of circuit pages (page type 1) or layout pages (2).
struct HeaderKind {
    int pageType;
    const char* name;
    QString description;
    QString swedishDescription;
    QString title;
    QString swedishTitle;
};

qint32 addDrawingHeader(const Languages& lang, qint32 pageFormat, const HeaderKind& kind)
{
    drawingHeadProperties p = drawing_head_defaults(kind.pageType, pageFormat);
    p.name = QLatin1String(kind.name);
    p.description = kind.description;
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
    const qint32 id = drawing_head_store(0, p, kExampleTime);
    if (id <= 0)
        return 0;
    // The translated description beside the English one.
    symbolBib_v200 h = symbib_get_symbolBib(kLibrarySlot, id);
    h.beskrivning[kSwedishSlot] = kind.swedishDescription;
    if (!symbib_replace_object(kLibrarySlot, id, h))
        return 0;
    // The frame serves every page of its type: its drawing title names none of them.
    return addVariantGraphics(id, frameElements(lang, kind.title, kind.swedishTitle)) ? id : 0;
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
    drawingHeadProperties p = drawing_head_defaults(t.listType, pageFormat);
    p.name = QLatin1String(t.name);
    p.description = t.english;
    const std::vector<drawingHeadValue>& rows = drawing_head_values();
    const auto set = [&](const char* control, double value) {
        for (size_t i = 0; i < rows.size(); ++i) {
            if (qstrcmp(rows[i].control, control) == 0)
                p.values[i] = value;
        }
    };
    // The borders and zones of the circuit frame.
    set("stoppX", 10);
    set("stoppY", 10);
    set("kolX", 8);
    set("kolY", 6);
    set("list_radGrupp", 0);
    set("list_radMax", kListRowsPerSheet);
    set("list_mellanR", kListRowSpacing);
    const qint32 id = drawing_head_store(0, p, kExampleTime);
    if (id <= 0)
        return 0;
    symbolBib_v200 h = symbib_get_symbolBib(kLibrarySlot, id);
    h.beskrivning[kSwedishSlot] = t.swedish;
    if (!symbib_replace_object(kLibrarySlot, id, h))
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
    qint32 layoutHeader = 0;
    // The objects placed on wires and cables, with the editor's default graphics of their kind.
    qint32 cable = 0, crossReference = 0, wireSpecification = 0;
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
        r.c1_text = QStringLiteral("3G1.5");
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
    if (company <= 0 || unit <= 0 || pageFormat <= 0)
        return std::nullopt;
    // The unit is the library's default unit and default weight unit, which the check before a
    // save of the library asks for.
    symbibSlot(kLibrarySlot).index[0].start_E1[2] = unit;
    symbibSlot(kLibrarySlot).index[0].start_E1[4] = unit;
    library.drawingHeader = addDrawingHeader(lang, pageFormat,
        { 1, "A3_CIRCUIT", QStringLiteral("A3 circuit page"), QStringLiteral("A3 kretsschema"),
            QStringLiteral("Circuit diagram"), QStringLiteral("Kretsschema") });
    library.layoutHeader = addDrawingHeader(lang, pageFormat,
        { 2, "A3_LAYOUT", QStringLiteral("A3 layout page"), QStringLiteral("A3 layoutsida"),
            QStringLiteral("Layout"), QStringLiteral("Layout") });
    if (library.drawingHeader <= 0 || library.layoutHeader <= 0)
        return std::nullopt;
    library.cable = addPlacingSymbol(144, "CABLE", "W", QStringLiteral("Cable"));
    library.crossReference = addPlacingSymbol(158, "CROSS_REFERENCE", "", QStringLiteral("Cross reference"));
    library.wireSpecification
        = addPlacingSymbol(162, "WIRE_SPECIFICATION", "", QStringLiteral("Wire specification"));
    if (library.cable <= 0 || library.crossReference <= 0 || library.wireSpecification <= 0
        || addTypeObject(symbibTyp_cableType, "CONTROL_CABLE", QStringLiteral("Control cable")) <= 0
        || addTypeObject(symbibTyp_wireType, "CONTROL_WIRE", QStringLiteral("Control wire")) <= 0)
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

int addCircuitPage(int number, const QString& english, const QString& swedish)
{
    pageSummary page;
    page.aktiv = true;
    page.typ = 1;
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
bool placeSymbol(int row, int page, qint32 id, double x, double y, const QString& designation)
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
    d.undoRedo = true;
    d.recreate_guid = exampleGuid(2, row);
    const bool stored = store_symbol(d, false);
    const qint32 placed = d.EDS_filID;
    d = TeditSymbolModel();
    if (!stored || placed <= 0)
        return false;
    // The links that follow the designation, as after placing in the editor.
    rebuild_parentChild_links(placed);
    return true;
}

// A connection line between two points, in millimetres, on the open page.
void placeConnectionLine(double x1, double y1, double x2, double y2)
{
    create_connectionLine(0, QPoint(mm(x1), mm(y1)), QPoint(mm(x2), mm(y2)), 0);
}

struct PlacedSymbol {
    int symbol; // index into kExampleSymbolNames
    double y;
    const char* designation;
};

struct ExamplePage {
    QString english;
    QString swedish;
    double x; // the circuit's column
    std::vector<PlacedSymbol> symbols; // from top to bottom
    double wireNameY; // where the column's wire between its two symbols is named
    const char* wireNumber;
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

// Supply lines at the top and bottom of each page, from the left edge of the circuit area to
// the right one.
constexpr double kSupplyLeft = 30;
constexpr double kSupplyRight = 200;
constexpr double kSupplyTop = 30;
constexpr double kSupplyBottom = 170;

// A supply line at height y whose part from the circuit's column x on is a connection line: its
// ends at the column face up and down, so the analysis pairs the symbol below or above it with
// the line and draws the wire between them. The part left of the column is a plain line.
void placeSupplyLine(int page, double x, double y)
{
    placeLine(page, kSupplyLeft, y, x, y);
    placeConnectionLine(x, y, kSupplyRight, y);
}

bool buildPages(const ExampleLibrary& library)
{
    const std::vector<ExamplePage> pages = {
        // A push button switching a lamp. The contactor's coil and contacts stay in the
        // library until coils are linked to their contacts: a placed coil without that link is
        // a finding of the project check.
        { QStringLiteral("Push button and lamp"), QStringLiteral("Tryckknapp och lampa"), 60,
            { { 3, 60, "S1" }, { 4, 120, "H1" } }, 90, "101" },
        // A lamp behind a circuit breaker.
        { QStringLiteral("Circuit breaker and lamp"), QStringLiteral("Effektbrytare och lampa"), 80,
            { { 6, 60, "Q1" }, { 4, 110, "H2" } }, 85, "201" },
    };
    int placed = 0;
    for (size_t n = 0; n < pages.size(); ++n) {
        const ExamplePage& p = pages[n];
        const int page = addCircuitPage(int(n) + 1, p.english, p.swedish);
        if (n == 0)
            doc().projectSetting.last_page_page_Ref = page;
        // The editor's stores place on the open page.
        doc().pageSetting.ref_nuSida = page;
        placeSupplyLine(page, p.x, kSupplyTop);
        placeSupplyLine(page, p.x, kSupplyBottom);
        // The symbols stand in one column: the facing connection points of neighbours pair
        // into the wires between them.
        for (const PlacedSymbol& s : p.symbols) {
            if (!placeSymbol(++placed, page, library.symbols[size_t(s.symbol)], p.x, s.y,
                    QLatin1String(s.designation)))
                return false;
        }
        placeWireName(library.wireName, p.x, p.wireNameY, QLatin1String(p.wireNumber));
    }
    doc().pageSetting.ref_nuSida = 0;
    return true;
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
    settings.pageHeaderFil[1] = library->drawingHeader;
    // Layout pages the user adds take the A3 layout frame.
    settings.pageHeaderFil[2] = library->layoutHeader;
    // The quick-insert buttons place these (library 1: the object number is the bibID).
    settings.cable_symbol_bibID = library->cable;
    settings.crossRef_symbol_bibID = library->crossReference;
    settings.wireSpec_symbol_bibID = library->wireSpecification;
    settings.rev_symbol_bibID = library->symbols[8];
    for (const auto& [listType, id] : library->listTemplates)
        settings.pageHeaderFil[size_t(listType)] = id;
    settings.wireName_symbol_bibID = library->wireName;
    if (!buildPages(*library))
        return false;
    return write_project_file(folder + kExampleName + projectExtension) == 0;
}
