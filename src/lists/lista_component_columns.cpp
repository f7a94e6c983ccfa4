// The component columns of the component lists and the parts list.
#include "lists/lista_component_columns.h"

#include "formats/library/symbib_items.h"
#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_slot.h"
#include "lists/lista_cell_rules.h"
#include "lists/lista_connections.h"
#include "model/bib_id.h"
#include "model/number_helpers.h"
#include "model/symbib_types.h"
#include "model/time_stamps.h"
#include "model/translation_slots.h"

namespace
{

// Keeps the texts of all slots, with slot k at index k, so that the choice of slot can wait until
// lista_component_cellText builds a cell.
translationArray15 librarySlots(int library, const symbibTexts16& texts)
{
    translationArray15 out;
    for (int k = 0; k < kTranslationSlots; ++k)
        out[size_t(k)] = translation_get_text(library, k, texts);
    return out;
}

QString stampOf(double dayCount)
{
    return make_time_stamp_text(symbib_dateTime(dayCount));
}

// Combines the record h with names and texts from the shared componentRefs() and symbibState(),
// which h does not carry. Call it straight after the komponent_get_refs that returned h, before
// another lookup can change that state.
ListaComponent componentOf(const symbolBib_v200& h, int library)
{
    const ComponentRefs& refs = componentRefs();
    const symbibObjectTexts& texts = symbibState().texts;
    ListaComponent c;
    listaComponentFields& f = c.columns;
    f.t11 = librarySlots(library, h.beskrivning);
    f.t12 = texts.komponentText_partNummer;
    f.t13 = h.symbolNamn;
    f.t14 = librarySlots(library, refs.komponentRef_tillverkare);
    f.t15 = librarySlots(library, refs.komponentRef_leverantor);
    f.t16 = librarySlots(library, texts.komponentText_tech1);
    f.t17 = librarySlots(library, texts.komponentText_tech2);
    f.t18 = h.info_groupAntal[4];
    f.t18_enhet = symbib_get_default_enhet2_name(library);
    f.t19 = stampOf(h.created);
    f.t20 = stampOf(h.modified);
    f.t21 = stampOf(h.extra_datum);
    f.t22 = h.info_groupAntal[1];
    f.t23 = h.info_groupAntal[2];
    f.t24 = h.info_groupAntal[3];
    f.t25 = refs.komponentRef_valutaNamn;
    f.t26 = refs.komponentRef_valutaText;
    c.currencyFactor = valuta_get_rate(library, h.info_editable);
    f.t28_valuta = refs.defaultValuta_namn;
    // The price is kept twice from the same inputs: t27_real as a number for
    // lista_component_total_text to multiply, t27 as the text for the cell. Both need
    // currencyFactor, and t27 also needs t28_valuta, so those are set first.
    f.t27_real = price_per_unit(f.t24, f.t22, f.t23, c.currencyFactor);
    f.t27 = price_per_unit_text(f.t24, f.t22, f.t23, c.currencyFactor) + QLatin1Char(' ') + f.t28_valuta;
    f.t29 = refs.komponentRef_symbolNamn;
    f.t30 = refs.komponentRef_layoutSymbolNamn;
    f.t31 = h.info_groupAntal[5];
    f.t32 = h.info_groupAntal[6];
    f.t32_enhet = symbib_get_default_enhet_name(library);
    f.t33 = refs.komponentRef_gruppNamn;
    // 0 marks a component without a supplier reference; otherwise the supplier is looked for in
    // the component's own library.
    c.supplierBibID = h.info_connections > 0 ? bibID_make(library, h.info_connections) : 0;
    c.priceStamp = f.t21;
    c.defaultCurrencyText = refs.defaultValuta_text;
    return c;
}

} // namespace

// Looks each bibID up once and keeps the outcome in m_read, including a failed one, so later calls
// repeat neither the lookup nor the building of cells. The returned pointer refers to the entry in
// m_read, so it must not outlive the reader; null means that the id gave no component.
const ListaComponent* ListaComponentReader::read(qint32 bibID)
{
    auto it = m_read.find(bibID);
    if (it == m_read.end()) {
        std::optional<ListaComponent> component;
        const symbolBib_v200 h = komponent_get_refs(0, bibID);
        if (h.typ == symbibTyp_component) {
            component = componentOf(h, bibID_get_library(bibID));
            // Set before the cells are made, since lista_component_cells gets its input from these
            // columns.
            component->columns.komp_bibID = bibID;
            component->cells = lista_component_cells(component->columns);
        }
        // An id whose record is not a component is stored as an empty optional, which is what
        // makes the next call return null without a new lookup.
        it = m_read.emplace(bibID, std::move(component)).first;
    }
    return it->second.has_value() ? &*it->second : nullptr;
}

QString lista_component_total_text(const listaComponentFields& columns, qint64 quantity)
{
    // Multiplies the numeric unit price, not its text: a quantity of 3 at 2.5 is formatted from
    // 7.5. The currency is the one that t27 shows.
    return price_amount_text(double(quantity) * columns.t27_real) + QLatin1Char(' ') + columns.t28_valuta;
}

QString lista_component_cellText(qint32 n, const listaComponentFields& f)
{
    switch (n) {
    case 11:
        return lista_slot_in_use(f.t11);
    case 12:
        return f.t12;
    case 13:
        return f.t13;
    case 14:
        return lista_slot_in_use(f.t14);
    case 15:
        return lista_slot_in_use(f.t15);
    case 16:
        return lista_slot_in_use(f.t16);
    case 17:
        return lista_slot_in_use(f.t17);
    case 18:
        // Stored in ten-thousandths: 15000 shows as 1.5 and the unit.
        return lista_positive_amount_text(f.t18, 10000, f.t18_enhet);
    case 19:
        return lista_stamp_date_text(f.t19);
    case 20:
        return lista_stamp_date_text(f.t20);
    case 21:
        return lista_stamp_date_text(f.t21);
    case 22:
        // Stored in hundredths: 250 shows as 2.5. The division is for display only, as
        // price_per_unit is given the raw t22 and t23.
        return lista_positive_number_text(f.t22, 100);
    case 23:
        return lista_positive_number_text(f.t23, 100);
    case 24:
        return f.t24 > 0 ? QString::number(f.t24) : QString();
    case 25:
        return f.t25;
    case 26:
        return f.t26;
    case 27:
        return f.t27;
    case 28:
        return f.t28;
    case 29:
        return f.t29;
    case 30:
        return f.t30;
    case 31:
        // Codes 31 and 32 share the unit in t32_enhet, so changing that field alters both cells.
        return lista_positive_amount_text(f.t31, 10000, f.t32_enhet);
    case 32:
        return lista_positive_amount_text(f.t32, 10000, f.t32_enhet);
    case 33:
        return f.t33;
    }
    // A code outside 11 to 33 gives an empty cell rather than an error.
    return QString();
}
