// The parts list: one item row per component with its summed quantity, under one head row per
// supplier, priced in the default currency of the component's library through the rate of the
// component's own currency; and the cells of the three supplier lists.
#include "lists/lista_parts.h"

#include "analysis/check_log.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_slot.h"
#include "lists/lista_cell_rules.h"
#include "lists/lista_component_columns.h"
#include "lists/lista_connections.h"
#include "lists/lista_fill_common.h"
#include "lists/lista_generate.h"
#include "lists/lista_generators.h"
#include "lists/lista_rows.h"
#include "lists/lista_sort.h"
#include "lists/lista_walk.h"
#include "model/bib_id.h"
#include "model/designations.h"
#include "model/lista_table.h"
#include "model/number_helpers.h"
#include "model/page_numbers.h"
#include "model/store_rows.h"
#include "model/symbib_types.h"
#include "model/time_stamps.h"
#include "model/translation_slots.h"
#include "render/page_frame.h"

#include <QHash>

namespace
{

// Check-log code of a symbol without a component slot.
constexpr qint32 kLogNoComponentSlot = 2301;

// The supplier head row of company `bibID`: its texts when it is a company, else empty ones.
type1700a supplierRow(qint32 projID, qint32 bibID, const ListaComponent& first)
{
    type1700a head;
    head.projID = projID;
    head.foretag_bibID = bibID;
    int library = 0;
    qint32 record = 0;
    if (bibID > 0 && bibID_valid(bibID, library, record)) {
        const symbolBib_v200 company = symbib_get_symbolBib(library, record);
        if (company.typ == symbibTyp_company) {
            const symbibObjectTexts& t = symbibState().texts;
            const symbibTexts16* texts[] = { &company.beskrivning, &t.foretagText_telefon, &t.foretagText_fax,
                &t.foretagText_webAdress, &t.foretagText_kontakt, &t.foretagText_email,
                &t.foretagText_telefonPers, &t.foretagText_adress1, &t.foretagText_adress2,
                &t.foretagText_adress3, &t.foretagText_ovrigt };
            for (size_t c = 0; c < head.t00_10.size(); ++c)
                for (int k = 0; k < kTranslationSlots; ++k)
                    head.t00_10[c][size_t(k)] = translation_get_text(library, k, (*texts[c]));
        }
    }
    head.t15 = first.priceStamp;
    head.t18 = first.columns.t28_valuta;
    head.t19 = first.defaultCurrencyText;
    return head;
}

type1700b itemRow(qint32 projID, const ListaComponent& c, qint32 quantity)
{
    const listaComponentFields& f = c.columns;
    type1700b r;
    r.projID = projID;
    r.komp_bibID = f.komp_bibID;
    r.foretag_bibID = c.supplierBibID;
    r.valuta_faktor = c.currencyFactor;
    r.t1720 = quantity;
    r.t1721 = f.t11;
    r.t1722 = f.t12;
    r.t1723 = f.t13;
    r.t1724 = f.t14;
    r.t1725 = f.t15;
    r.t1726 = f.t16;
    r.t1727 = f.t17;
    r.t1728 = f.t18;
    r.t1728_enhet = f.t18_enhet;
    r.t1729 = f.t19;
    r.t1730 = f.t20;
    r.t1731 = f.t21;
    r.t1732 = f.t22;
    r.t1733 = f.t23;
    r.t1734 = f.t24;
    r.t1735 = f.t25;
    r.t1736 = f.t26;
    r.t1737 = f.t27;
    r.t1739 = f.t29;
    r.t1740 = f.t30;
    r.t1741 = f.t31;
    r.t1742 = f.t32;
    r.t1742_enhet = f.t32_enhet;
    r.t1743 = f.t33;
    return r;
}

class Lista17
{
public:
    explicit Lista17(qint32 projID)
        : m_projID(projID)
    {
    }
    void add(qint32 component, qint32 quantity)
    {
        const auto item = m_items.constFind(component);
        if (item != m_items.cend()) {
            type1700b row = get_type1700b_row(*item);
            row.t1720 += quantity;
            put_type1700b_row(*item, row);
            return;
        }
        const ListaComponent* c = m_components.read(component);
        if (!c)
            return;
        const auto head = m_heads.constFind(c->supplierBibID);
        if (head == m_heads.cend()) {
            m_heads.insert(c->supplierBibID, listaTable().rowCount());
            append_type1700a_row(supplierRow(m_projID, c->supplierBibID, *c));
        } else {
            // The head row keeps the earliest price date of its items.
            type1700a row = get_type1700a_row(*head);
            if (parse_time_stamp_text(c->priceStamp) < parse_time_stamp_text(row.t15)) {
                row.t15 = c->priceStamp;
                put_type1700a_row(*head, row);
            }
        }
        m_items.insert(component, listaTable().rowCount());
        append_type1700b_row(itemRow(m_projID, *c, quantity));
    }
    // Sorts the head rows before the item rows and prices the items and their suppliers; false
    // when the user cancelled the sort.
    bool price(bool pollCancel);

private:
    qint32 m_projID;
    ListaComponentReader m_components;
    QHash<qint32, int> m_items; // component → item row
    QHash<qint32, int> m_heads; // supplier → head row
};

bool Lista17::price(bool pollCancel)
{
    const qint32 keys[4] = { kListaSortKeyRowKind, 0, 0, 0 };
    if (!sort_lista_rows(17, keys, pollCancel))
        return false;
    ListaTable& table = listaTable();
    const int n = table.rowCount();
    QHash<qint32, type1700a> heads;
    QHash<qint32, int> headRows;
    for (int r = 0; r < n && table.key(1, r) == kListaKindPartsSupplier; ++r) {
        const type1700a head = get_type1700a_row(r);
        if (!headRows.contains(head.foretag_bibID)) {
            headRows.insert(head.foretag_bibID, r);
            heads.insert(head.foretag_bibID, head);
        }
    }
    for (int r = 0; r < n; ++r) {
        if (table.key(1, r) != kListaKindPartsItem)
            continue;
        type1700b item = get_type1700b_row(r);
        const ListaComponent* c = m_components.read(item.komp_bibID);
        const QString currency = c ? QLatin1Char(' ') + c->columns.t28_valuta : QString();
        const qint32 pack = item.t1734;
        const double neededFactor = double(item.t1720) * item.valuta_faktor;
        item.t1744 = pack > 0 ? (item.t1720 - 1) / pack + 1 : 0;
        const double orderedFactor = double(item.t1744) * double(pack) * item.valuta_faktor;
        item.t1745 = price_per_unit_text(pack, item.t1732, item.t1733, orderedFactor) + currency;
        item.t1738 = price_per_unit_text(pack, item.t1732, item.t1733, neededFactor) + currency;
        const auto head = heads.find(item.foretag_bibID);
        if (head != heads.end()) {
            ++head->t11;
            head->t12_real += price_per_unit(pack, item.t1732, item.t1733, neededFactor);
            head->t13_real += price_per_unit(pack, item.t1732, item.t1733, orderedFactor);
        }
        put_type1700b_row(r, item);
    }
    for (auto it = heads.begin(); it != heads.end(); ++it) {
        type1700a& head = *it;
        head.t12 = price_amount_text(head.t12_real);
        head.t13 = price_amount_text(head.t13_real);
        head.t14 = price_amount_text(head.t13_real - head.t12_real);
        put_type1700a_row(headRows.value(it.key()), head);
    }
    return true;
}

} // namespace

ListaOutcome generate_lista17(bool checkMode, qint32 pageRow, qint32 inst, qint32 loc, bool progress)
{
    const int symbols = familyRowCount<pageSymbol_Memory>();
    const int layouts = familyRowCount<pageMacroLayoutTyp>();
    bool cancelled = false;
    Lista17 list(doc().projectSetting.projID);
    {
        ListaWalkProgress walk(progress && !checkMode, symbols + layouts - 2);
        clear_listaTable();
        ListaPageScope scope(inst, loc);
        for (int row = 1; row < symbols && !walk.cancelled(); ++row) {
            const pageSymbol_Memory s = get_pageSymbol_Memory(row);
            if (lista_carries_components(s.typ) && scope.containsSymbol(s)) {
                const int slots = lista_component_slots(s);
                if (checkMode && slots == 0)
                    logg_add(kLogNoComponentSlot, s.page_Ref, s.x1, s.y1,
                        get_objekt_designation(row, 0, 0, 0, false), lista_position_text(s.x1, s.y1));
                for (int k = 0; k < slots; ++k)
                    list.add(s.kompLista[size_t(k)], s.kompAntal[size_t(k)]);
            }
            walk.step();
        }
        for (int row = 1; row < layouts && !walk.cancelled(); ++row) {
            const pageMacroLayoutTyp l = get_pageMacroLayoutTyp(row);
            if (l.komp_till_lista && scope.containsLayoutComponent(l))
                list.add(l.komp_Ref, 1);
            walk.step();
        }
        cancelled = walk.cancelled();
    }
    // A cancel keeps the page's previous list: nothing is priced, stored or written.
    if (cancelled)
        return ListaOutcome::cancelled;
    if (checkMode)
        return ListaOutcome::done;
    if (!list.price(progress))
        return ListaOutcome::cancelled;
    return lista_finish_generation(pageRow, 17, count_lista_rows_of_kind(kListaKindPartsSupplier), 0, false);
}

namespace
{

// The head cells of the three supplier lists, codes base + 0 to base + 19.
QString supplierCellText(qint32 code, qint32 base, qint32 k, const listaSupplierRow& r)
{
    const qint32 n = code - base;
    if (n >= 0 && n <= 10)
        return lista_slot_in_use(r.t00_10[size_t(n)]);
    switch (n) {
    case 11:
        return QString::number(r.t11);
    case 12:
        return r.t12;
    case 13:
        return r.t13;
    case 14:
        return r.t14;
    case 15:
        return lista_stamp_date_text(r.t15);
    case 16:
        return QString::number(k);
    case 17: {
        const symbolBib_v200& h = pageFrameState().lastFrameHeader.header;
        return QString::number(
            lista_count_pages(r.t11, h.info_groupAntal[1], h.info_groupAntal[11], h.info_groupAntal[9] == 1));
    }
    case 18:
        return r.t18;
    case 19:
        return r.t19;
    }
    return QString();
}

QString positiveInt(qint32 value)
{
    return value > 0 ? QString::number(value) : QString();
}

} // namespace

QString lista17a_cellText(qint32 code, qint32 k, const type1700a& row)
{
    return supplierCellText(code, 1700, k, row);
}

QString lista71a_cellText(qint32 code, qint32 k, const type7100a& row)
{
    return supplierCellText(code, 7100, k, row);
}

QString lista72a_cellText(qint32 code, qint32 k, const type7200a& row)
{
    return supplierCellText(code, 7200, k, row);
}

QString lista17b_cellText(qint32 code, qint32 s, const type1700b& r)
{
    switch (code) {
    case 1720:
        return QString::number(r.t1720);
    case 1721:
        return lista_slot_in_use(r.t1721);
    case 1722:
        return r.t1722;
    case 1723:
        return r.t1723;
    case 1724:
        return lista_slot_in_use(r.t1724);
    case 1725:
        return lista_slot_in_use(r.t1725);
    case 1726:
        return lista_slot_in_use(r.t1726);
    case 1727:
        return lista_slot_in_use(r.t1727);
    case 1728:
        return lista_positive_amount_text(r.t1728, 10000, r.t1728_enhet);
    case 1729:
        return lista_stamp_date_text(r.t1729);
    case 1730:
        return lista_stamp_date_text(r.t1730);
    case 1731:
        return lista_stamp_date_text(r.t1731);
    case 1732:
        return lista_positive_number_text(r.t1732, 100);
    case 1733:
        return lista_positive_number_text(r.t1733, 100);
    case 1734:
        return positiveInt(r.t1734);
    case 1735:
        return r.t1735;
    case 1736:
        return r.t1736;
    case 1737:
        return r.t1737;
    case 1738:
        return r.t1738;
    case 1739:
        return r.t1739;
    case 1740:
        return r.t1740;
    case 1741:
        return lista_positive_amount_text(r.t1741, 10000, r.t1742_enhet);
    case 1742:
        return lista_positive_amount_text(r.t1742, 10000, r.t1742_enhet);
    case 1743:
        return r.t1743;
    case 1744:
        return QString::number(r.t1744);
    case 1745:
        return r.t1745;
    case 1746:
        return QString::number(s + 1);
    }
    return QString();
}

QString lista71b_cellText(qint32 code, qint32 s, const type7100b& r)
{
    switch (code) {
    case 7120:
        return lista_positive_number_text(r.t7120, 10);
    case 7121:
        return r.t7121;
    case 7122:
        return r.t7122;
    case 7123:
        return r.t7123;
    case 7124:
        return r.t7124;
    case 7125:
        return r.t7125;
    case 7126:
        return r.t7126;
    case 7127:
        return r.t7126 + r.t7125;
    case 7128:
        return r.t7128;
    case 7129:
        return lista_positive_number_text(r.t7129, 100);
    case 7130:
        return lista_positive_number_text(r.t7130, 100);
    case 7131:
        return positiveInt(r.t7131);
    case 7132:
        return r.t7132;
    case 7133:
        return r.t7133;
    case 7134:
        return r.t7134;
    case 7135:
        return r.t7135;
    case 7136:
        return lista_stamp_date_text(r.t7136);
    case 7137:
        return QString::number(r.t7137);
    case 7138:
        return r.t7138;
    case 7139:
        return QString::number(s + 1);
    case 7140:
        return lista_slot_in_use(r.t7140);
    case 7141:
        return r.t7141;
    }
    return QString();
}

QString lista72b_cellText(qint32 code, qint32 s, const type7200b& r)
{
    switch (code) {
    case 7220:
        return lista_positive_number_text(r.t7220, 10);
    case 7221:
        return r.t7221;
    case 7222:
        return r.t7222;
    case 7223:
        return r.t7223;
    case 7224:
        return r.t7224;
    case 7225:
        return QString::number(r.t7225);
    case 7226:
        return r.t7226;
    case 7227:
        return r.t7227;
    case 7228:
        return r.t7224 + r.t7240;
    case 7229:
        return lista_slot_in_use(r.t7229);
    case 7230:
        return lista_slot_in_use(r.t7230);
    case 7231:
        return r.t7231;
    case 7232:
        return lista_positive_number_text(r.t7232, 100);
    case 7233:
        return lista_positive_number_text(r.t7233, 100);
    case 7234:
        return positiveInt(r.t7234);
    case 7235:
        return r.t7235;
    case 7236:
        return r.t7236;
    case 7237:
        return r.t7237;
    case 7238:
        return r.t7238;
    case 7239:
        return lista_stamp_date_text(r.t7239);
    case 7240:
        return r.t7240;
    case 7241:
        return QString::number(r.t7241);
    case 7242:
        return r.t7242;
    case 7243:
        return QString::number(s + 1);
    case 7244:
        return r.t7244;
    }
    return QString();
}

namespace
{

// One supplier on its sheets: the head cells written into the template's own cell objects, the
// supplier's items of the sheet listed below.
template <class Head, class Item>
bool fillSupplierSheet(qint32 listType, qint32 supplierIndex, qint32 k, Head (*getHead)(int),
    QString (*headText)(qint32, qint32, const Head&), Item (*getItem)(int),
    QString (*itemText)(qint32, qint32, const Item&))
{
    pageSetting_Memory& p = doc().pageSetting;
    qint32 magic = 0;
    const qint32 count = read_lista_file(p.ref_nuSida, listType, magic);
    if (p.listRaderMax == 0 && !p.listfirstPage)
        return false;
    const symbolBib_v200& h = pageFrameState().lastFrameHeader.header;
    qint32 s = supplierIndex;
    qint64 itemFirst = 0;
    if (h.info_groupAntal[9] == 1) {
        if (k == 1 && p.listfirstPage && p.listRaderMax == 0)
            s = -1;
        else if (k >= 2)
            itemFirst = qint64(h.info_groupAntal[1]) * (k - 2) + h.info_groupAntal[11];
    } else {
        itemFirst = qint64(h.info_groupAntal[1]) * (k - 1);
    }
    if (count <= 0)
        return true;
    const Head head = s >= 0 ? getHead(s) : Head { -1 };
    const qint32 repeatCode = listType * 100 + 99;
    const qint32 itemKind = listType * 1000 + 2;
    OpenPageState& open = doc().openPage;
    for (int i = 0; i < open.textStart; ++i) {
        textRecord& cell = open.e_txt[i];
        if (cell.typ / 100 != listType)
            continue;
        const QString text = headText(cell.typ, k, head);
        if (!text.isEmpty()) {
            cell.Aktiv = true;
            cell.Text[0] = text;
        }
    }
    const std::vector<textRecord> cells = lista_frame_cells(listType);
    const ListaTable& table = listaTable();
    const int rows = table.rowCount();
    qint32 y = 0, filled = 0, inGroup = 0;
    qint64 seen = -1;
    for (int r = s >= 0 ? count : rows; r < rows && filled < p.listRaderMax; ++r) {
        if (table.key(1, r) != itemKind || table.key(2, r) != head.foretag_bibID)
            continue;
        ++seen;
        if (seen < itemFirst)
            continue;
        const Item item = getItem(r);
        for (const textRecord& cell : cells) {
            const QString text
                = cell.typ == repeatCode ? cell.Text[0] : itemText(cell.typ, qint32(seen), item);
            if (!text.isEmpty() && !lista_append_cell(cell, y, text, nullptr))
                return false;
        }
        ++filled;
        lista_next_row_offset(y, inGroup);
    }
    return true;
}

} // namespace

bool fill_lista17_page(qint32 supplierIndex, qint32 sheet)
{
    return fillSupplierSheet<type1700a, type1700b>(17, supplierIndex, sheet, &get_type1700a_row,
        &lista17a_cellText, &get_type1700b_row, &lista17b_cellText);
}

bool fill_lista71_page(qint32 supplierIndex, qint32 sheet)
{
    return fillSupplierSheet<type7100a, type7100b>(71, supplierIndex, sheet, &get_type7100a_row,
        &lista71a_cellText, &get_type7100b_row, &lista71b_cellText);
}

bool fill_lista72_page(qint32 supplierIndex, qint32 sheet)
{
    return fillSupplierSheet<type7200a, type7200b>(72, supplierIndex, sheet, &get_type7200a_row,
        &lista72a_cellText, &get_type7200b_row, &lista72b_cellText);
}
