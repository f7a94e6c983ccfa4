// Reference texts and component blocks of placed symbols: element 145 places the address of the
// designation's main symbol, element 400 starts a block whose elements are copied once per
// component, each copy a step further along the block's direction.
#include "analysis/component_blocks.h"

#include "analysis/display_objects.h"
#include "analysis/symbol_objects.h"
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_items.h"
#include "formats/library/symbib_lookups.h"
#include "model/bib_id.h"
#include "model/crossref_addresses.h"
#include "model/number_helpers.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "model/time_stamps.h"
#include "model/translation_slots.h"
#include "render/check_display.h"

#include <QPoint>
#include <vector>

namespace
{

constexpr int kComponentType = 191;
constexpr int kQuantityField = 416;
constexpr int kSpareField = 417;

bool isBlockGraphic(int typ)
{
    return (typ >= 1 && typ <= 5) || (typ >= 7 && typ <= 9) || typ == 18;
}

bool sameDesignation(const pageSymbol_Memory& a, const pageSymbol_Memory& b)
{
    return a.inst_Ref == b.inst_Ref && a.loc_Ref == b.loc_Ref && a.symbolID == b.symbolID;
}

// Rows of the active, online placed symbols of the designation, in row order.
template <class F> void forEachOfDesignation(const pageSymbol_Memory& symbol, F f)
{
    const columnTable& table = doc().store.table(StoreFamily::pageSymbol_Memory);
    for (int row = 1; row < table.rowCount(); ++row) {
        if (!table.isActiveRecord(row))
            continue;
        const pageSymbol_Memory s = get_pageSymbol_Memory(row);
        if (!s.offline && sameDesignation(s, symbol))
            f(row, s);
    }
}

// One copy of a block: where it starts in the elements, its identifier and direction, and the
// offset of the next copy.
struct Block {
    const symbolGraphicsCacheSlot* cached = nullptr;
    int first = 0;
    qint32 id = 0;
    int direction = 0; // 0 down, 1 right, 2 up, 3 left
    int step = 0;
    int offset = 0;
};

QPoint shifted(const Block& b, QPoint p)
{
    switch (b.direction) {
    case 0:
        return p + QPoint(0, b.offset);
    case 1:
        return p + QPoint(b.offset, 0);
    case 2:
        return p - QPoint(0, b.offset);
    default:
        return p - QPoint(b.offset, 0);
    }
}

void addComponentBlock(
    Block& b, const pageSymbol_Memory& symbol, qint32 component, qint32 quantity, qint32 spare)
{
    OpenPageState& open = doc().openPage;
    const QPoint at(symbol.x1, symbol.y1);
    for (int k = b.first; k < b.cached->elementCount; ++k) {
        const symbolFil& e = b.cached->elements[size_t(k)];
        if (e.ref_ID != b.id)
            continue;
        if (isBlockGraphic(e.typ)) {
            objektRecord g;
            g.aktiv = true;
            g.lock = true;
            g.typ = e.typ;
            set_object_points(g, shifted(b, at + QPoint(e.x1, e.y1)), shifted(b, at + QPoint(e.x2, e.y2)),
                shifted(b, at + QPoint(e.x3, e.y3)));
            g.refID = open.currentOwnerRefID;
            g.filID = open.currentOwnerFilID;
            append_objektRecord(g);
        } else if (e.typ >= 401 && e.typ <= 449) {
            const QPoint p = shifted(b, at + QPoint(e.x1, e.y1));
            textRecord t;
            t.Aktiv = true;
            t.Lock = true;
            t.typ = 2;
            t.X1 = p.x();
            t.Y1 = p.y();
            t.Size = e.textH;
            t.Just = e.textJust;
            t.Rot = e.textRot;
            t.FilID = open.currentOwnerFilID;
            t.RefID = open.currentOwnerRefID;
            t.refX = component;
            t.refY = e.typ;
            t.Text[0] = component_field_text(e.typ, component, quantity, spare);
            append_textRecord(t);
        }
    }
    b.offset += b.step;
}

// Adds `amount` to the number a block text of this call shows for `component` in `field`;
// false when no block of this call shows the component yet.
bool addToShownQuantity(int firstText, qint32 component, int field, qint32 amount)
{
    OpenPageState& open = doc().openPage;
    bool shown = false;
    for (int t = firstText; t < open.textNasta; ++t) {
        textRecord& text = open.e_txt[t];
        if (text.refX != component || text.refY < 401 || text.refY > 449)
            continue;
        shown = true;
        if (text.refY == field)
            text.Text[0] = QString::number(text.Text[0].toInt() + amount);
    }
    return shown;
}

// The blocks of the components of one placed symbol.
void addComponentsOf(Block& b, int firstText, const pageSymbol_Memory& owner, const pageSymbol_Memory& symbol)
{
    for (size_t k = 0; k < owner.kompLista.size() && owner.kompLista[k] > 0; ++k) {
        const qint32 component = owner.kompLista[k];
        if (komponent_get_refs(0, component).typ != kComponentType)
            continue;
        if (addToShownQuantity(firstText, component, kQuantityField, owner.kompAntal[k])) {
            addToShownQuantity(firstText, component, kSpareField, owner.spareAntal[k]);
            continue;
        }
        addComponentBlock(b, symbol, component, owner.kompAntal[k], owner.spareAntal[k]);
    }
}

QString decimal(double v)
{
    return shown_number_text(v);
}

} // namespace

QString component_field_text(int code, qint32 bibID, qint32 quantity, qint32 spare)
{
    const symbolBib_v200 h = komponent_get_refs(0, bibID);
    const ComponentRefs& refs = componentRefs();
    const int library = bibID_get_library(bibID);
    const int slot = projectTranslationSlot();
    const auto& n = h.info_groupAntal; // 1 price, 2 discount, 3 a count, 4 package quantity
    switch (code) {
    case 401:
        return translation_get_text(library, slot, h.beskrivning);
    case 403:
        return h.symbolNamn;
    case 404:
        return translation_get_text(library, slot, refs.komponentRef_tillverkare);
    case 405:
        return translation_get_text(library, slot, refs.komponentRef_leverantor);
    case 408:
        return decimal(n[4] / 10000.0) + symbib_get_default_enhet2_name(library);
    case 409:
        return date_text(symbib_dateTime(h.created));
    case 410:
        return date_text(symbib_dateTime(h.modified));
    case 411:
        return date_text(symbib_dateTime(h.extra_datum));
    case 412:
        return refs.komponentRef_gruppNamn;
    case 413:
        return decimal(n[1] / 100.0);
    case 414:
        return QString::number(n[2]);
    case 415:
        return QString::number(n[3]);
    case 416:
        return QString::number(quantity);
    case 417:
        return QString::number(spare);
    case 418:
        return refs.komponentRef_valutaNamn;
    case 419:
        symbib_read_default_valuta(library);
        return price_per_unit_text(n[4], n[1], n[2], valuta_get_rate(library, h.info_editable)) + u' '
            + componentRefs().defaultValuta_namn;
    default:
        // The further texts of a component record (codes 402, 406 and 407) are not kept by the
        // component references; they and the unused codes show nothing.
        return QString();
    }
}

void add_symbol_fieldTexts(int slot, const pageSymbol_Memory& symbol)
{
    const symbolGraphicsCacheSlot& cached = symbolGraphicsCache().slots[size_t(slot)];
    OpenPageState& open = doc().openPage;
    const int firstText = open.textNasta;
    // Most symbols have neither element: they are spared the search through the project.
    bool wanted = false;
    for (int k = 0; k < cached.elementCount && !wanted; ++k)
        wanted = cached.elements[size_t(k)].typ == 145 || cached.elements[size_t(k)].typ == 400;
    if (!wanted)
        return;
    // 1. The main symbol of the designation.
    int mainRow = 0;
    pageSymbol_Memory main;
    forEachOfDesignation(symbol, [&](int row, const pageSymbol_Memory& s) {
        if (mainRow == 0 && (s.typ == 10 || s.typ == 140 || s.typ == 148)) {
            mainRow = row;
            main = s;
        }
    });
    // 2.
    for (int k = 0; k < cached.elementCount; ++k) {
        const symbolFil& e = cached.elements[size_t(k)];
        if (e.typ == 145 && mainRow > 0) {
            add_symbol_crossRef_text(mainRow, QPoint(symbol.x1 + e.x2, symbol.y1 + e.y2), e);
        } else if (e.typ == 400) {
            Block b { &cached, k, e.ref_ID, e.x2, e.textH, 0 };
            if (mainRow > 0)
                addComponentsOf(b, firstText, main, symbol);
            forEachOfDesignation(symbol, [&](int, const pageSymbol_Memory& s) {
                if ((s.typ == 142 || s.typ == 143) && s.kompLista[0] > 0)
                    addComponentsOf(b, firstText, s, symbol);
            });
            return;
        }
    }
}
