// Connection ends of connection graphics, lines and black-box connections, and the page logic
// build that turns the open page's pageConnection rows into ends and display objects.
#include "analysis/connection_ends.h"

#include "analysis/display_objects.h"
#include "analysis/library_texts.h"
#include "analysis/logic_columns.h"
#include "formats/library/symbib_graphics_cache.h"
#include "model/bib_id.h"
#include "model/check_log.h"
#include "model/designations.h"
#include "model/error_service.h"
#include "model/number_helpers.h"
#include "model/open_page.h"
#include "model/open_page_rows.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "render/check_display.h"

#include <QPoint>
#include <algorithm>

namespace
{

// The vector of `length` in the direction an end looks in (y grows downward).
QPoint stepTowards(char16_t direction, int length)
{
    switch (direction) {
    case u'x':
        return { 0, -length };
    case u'y':
        return { length, 0 };
    case u'z':
        return { 0, length };
    case u'{':
        return { -length, 0 };
    default:
        return { 0, 0 };
    }
}

// The direction character a pageLogic `typ` carries in its low byte.
char16_t directionOf(qint32 typ)
{
    return char16_t(typ & 0xff);
}

int currentPage()
{
    return doc().pageSetting.ref_nuSida;
}

// A kind-52 blocker's four ends: never paired, but nearer than what lies beyond them.
void addBlockerEnds(int x, int y)
{
    for (char16_t d : { u'|', u'}', u'~', char16_t(127) }) {
        connEndRecord e;
        e.direction = d;
        e.x = x;
        e.y = y;
        e.originX = x;
        e.originY = y;
        append_connEndRecord(e);
    }
}

// The display object of a connection graphic or line: owned by its first logic row.
void addConnectionObject(const pageConnection& c, int row)
{
    objektRecord g;
    g.aktiv = true;
    g.typ = c.typ;
    g.x1 = c.x1;
    g.y1 = c.y1;
    if (c.typ == 53 || c.typ == 54) {
        g.x2 = c.value1;
        g.y2 = c.value2;
    } else {
        g.x2 = c.undoID;
    }
    g.refID = c.logicStart;
    g.filID = row;
    append_objektRecord(g);
}

// Where the placeholder of a black-box connection without its library symbol points: the
// direction its line and circle run in, the text's offset and justification.
struct PlaceholderDirection {
    QPoint unit;
    int just;
};
PlaceholderDirection placeholderDirection(int kind)
{
    switch (kind) {
    case 80:
        return { { 0, 1 }, 2 };
    case 81:
        return { { -1, 0 }, 6 };
    case 82:
        return { { 0, -1 }, 8 };
    default:
        return { { 1, 0 }, 4 };
    }
}

// A new graphic entry that copies the previous one (owner, row and flags of the connection's
// display object) with its own kind and points.
void appendLike(int kind, QPoint p1, QPoint p2, QPoint p3)
{
    OpenPageState& open = doc().openPage;
    objektRecord g = open.e_gfx[open.objektNasta - 1];
    g.typ = kind;
    set_object_points(g, p1, p2, p3);
    g.lineType = 0;
    append_objektRecord(g);
}

// The placeholder of a black-box connection whose library symbol is missing: its name, a line
// and a circle pointing away from the point.
void addPlaceholder(const pageConnection& c, const QString& name)
{
    const PlaceholderDirection d = placeholderDirection(c.typ);
    const QPoint at(c.x1, c.y1);
    const QPoint textAt = at + d.unit * 50000;
    add_textObject(2, name, textAt.x(), textAt.y(), 20000, d.just, 0);
    appendLike(2, at, at + d.unit * 20000, {});
    appendLike(5, at + d.unit * 30000, at + d.unit * 20000, {});
}

// Lays the elements of library symbol `slot` at the connection's point: graphics, pictures and
// texts, and the connection point elements that move the end and carry the connection's name.
void expandConnectionSymbol(int slot, const pageConnection& c, const QString& name, int endIndex, bool log)
{
    const symbolGraphicsCacheSlot& cached = symbolGraphicsCache().slots[size_t(slot)];
    const MissingTranslationReport report
        = missing_translation_report(2139, cached, bibID_get_library(c.value1), log, c.x1, c.y1);
    OpenPageState& open = doc().openPage;
    const QPoint at(c.x1, c.y1);
    for (int k = 0; k < cached.elementCount; ++k) {
        const symbolFil& e = cached.elements[size_t(k)];
        const int owner = open.e_gfx[open.objektNasta - 1].refID;
        if ((e.typ >= 1 && e.typ <= 5) || (e.typ >= 7 && e.typ <= 9) || e.typ == 18) {
            appendLike(e.typ, at + QPoint(e.x1, e.y1), at + QPoint(e.x2, e.y2), at + QPoint(e.x3, e.y3));
        } else if (e.typ == 12 && e.ref_ID >= 1) {
            append_library_picture(e, at, c.value1, owner);
        } else if (e.typ == 6) {
            add_textObject(2, library_text_in_use(cached, k, bibID_get_library(c.value1), &report),
                c.x1 + e.x1, c.y1 + e.y1, e.textH, e.textJust, e.textRot);
        } else if (e.typ >= 80 && e.typ <= 83) {
            if (endIndex > 0) {
                connEndRecord& end = open.e_conn[endIndex];
                end.x += e.x1;
                end.y += e.y1;
            }
            add_textObject(2, name, c.x1 + e.x2, c.y1 + e.y2, e.textH, e.textJust, e.textRot);
        }
    }
}

void addBlackBoxConnection(const pageConnection& c, int row, bool log)
{
    // 1.
    int slot = symbolGraphicsCache_find(c.value1, c.value2);
    if (slot == 0)
        slot = symbolGraphicsCache_load(c.value1, c.value2, 0);
    // 2. The black box around the point is written back when it changed. Outside every box the
    // point meets no end, so the partner it had in a box goes with the box.
    LogicColumns logic;
    const int logicRow = c.logicStart;
    const QString name = logic.exists(logicRow) ? get_pageLogic(logicRow).text : QString();
    const qint32 box = find_blackBox_at_point(c.x1, c.y1);
    qint32 inBox = logic.info_RefID(logicRow);
    if (logic.exists(logicRow) && (box != inBox || (box == 0 && logic.connectionRef(logicRow) != 0))) {
        pageLogic l = get_pageLogic(logicRow);
        l.info_RefID = box;
        if (box == 0)
            l.connectionRef = 0;
        put_pageLogic(logicRow, l);
        inBox = box;
    }
    // 3.
    int endIndex = 0;
    if (inBox > 0) {
        connEndRecord e;
        e.logicRef = logicRow;
        e.direction = directionOf(logic.typ(logicRow));
        e.x = e.originX = c.x1;
        e.y = e.originY = c.y1;
        e.partnerRow = logic.connectionRef(logicRow);
        e.lineType = logic.line_type_connection(logicRow);
        endIndex = append_connEndRecord(e);
        if (log && e.partnerRow == 0)
            logg_add(3102, currentPage(), c.x1, c.y1, name);
    } else if (inBox == 0 && log) {
        logg_add(1100, currentPage(), c.x1, c.y1);
    }
    // 4.
    if (log && name.trimmed().isEmpty())
        logg_add(3108, currentPage(), c.x1, c.y1);
    // 5. Its display object owns itself, so the symbol's objects that copy it follow it.
    OpenPageState& open = doc().openPage;
    objektRecord g;
    g.aktiv = true;
    g.lock = true;
    g.typ = c.typ;
    g.x1 = c.x1;
    g.y1 = c.y1;
    g.x2 = c.undoID;
    g.y2 = logicRow;
    g.refID = open.objektNasta;
    g.filID = row;
    const int owner = append_objektRecord(g);
    if (owner < 0)
        return;
    // 6. Its texts belong to the connection's row and display object.
    open.currentOwnerFilID = row;
    open.currentOwnerRefID = owner;
    if (slot > 0) {
        expandConnectionSymbol(slot, c, name, endIndex, log);
        return;
    }
    TerrorMsg& msg = errorMsg();
    msg.text1.clear();
    msg.text2 = get_page_designation(currentPage(), -1, -1, true) + QStringLiteral("  xy(")
        + shown_number_text(c.x1 / 10000.0) + QStringLiteral(", ") + shown_number_text(c.y1 / 10000.0)
        + QStringLiteral(")");
    msg.visa(600, c.value1);
    addPlaceholder(c, name);
}

} // namespace

ConnKindGroup group_of_connKind(int kind)
{
    if (kind >= 32 && kind <= 51)
        return { pageLogic_group_connection, 1, doc().projectSetting.connection_Point_size - 1, false };
    if (kind == 53 || kind == 54)
        return { pageLogic_group_connection, 0, 0, false };
    if (kind == 52)
        return { 0, 0, 0, false };
    if (kind == 160)
        return { pageLogic_group_wireName, 0, 0, true };
    if (kind == 162)
        return { pageLogic_group_wireSpec, 0, 0, true };
    return {};
}

void add_connectionGraphic_ends(int kind, int x, int y, int row, int first, bool log)
{
    const ConnKindGroup g = group_of_connKind(kind);
    if (g.group == 0) {
        addBlockerEnds(x, y);
        return;
    }
    if (g.group < 0)
        return;
    LogicColumns logic;
    bool unpaired = false;
    forEachOwnLogicRow(logic, first, row, g.group, [&](int r) {
        const char16_t d = directionOf(logic.typ(r));
        connEndRecord e;
        e.logicRef = r;
        e.direction = d;
        const QPoint at = QPoint(x, y) + stepTowards(d, g.offset);
        const QPoint dot = stepTowards(d, g.dotLength);
        e.x = at.x();
        e.y = at.y();
        e.dotX = dot.x();
        e.dotY = dot.y();
        e.originX = x;
        e.originY = y;
        e.partnerRow = logic.connectionRef(r);
        e.wireObject = g.labelEnd;
        e.connectionLine = kind == 53 || kind == 54;
        e.lineType = logic.line_type_connection(r);
        unpaired = unpaired || e.partnerRow == 0;
        // A full list reports once and takes no more ends; nothing is written past it.
        return append_connEndRecord(e) >= 0;
    });
    if (log && unpaired)
        logg_add(3101, currentPage(), x, y);
}

qint32 find_blackBox_at_point(int x, int y)
{
    const OpenPageState& open = doc().openPage;
    for (int i = open.objektStart; i < open.objektNasta; ++i) {
        const objektRecord& e = open.e_gfx[i];
        if (e.typ != 10)
            continue;
        if (x >= std::min(e.x1, e.x2) && x <= std::max(e.x1, e.x2) && y >= std::min(e.y1, e.y2)
            && y <= std::max(e.y1, e.y2))
            return e.filID;
    }
    return 0;
}

void build_page_logic(bool log)
{
    forEachOnOpenPage<pageConnection>([log](int row, const pageConnection& c) {
        if (c.typ >= 32 && c.typ <= 54) {
            add_connectionGraphic_ends(c.typ, c.x1, c.y1, row, c.logicStart, log);
            addConnectionObject(c, row);
        } else if (c.typ >= 80 && c.typ <= 83) {
            addBlackBoxConnection(c, row, log);
        }
    });
    doc().openPage.currentOwnerFilID = 0;
    doc().openPage.currentOwnerRefID = 0;
}
