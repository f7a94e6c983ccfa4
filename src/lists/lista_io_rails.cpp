// The IO list: one row per IO list row of an IO symbol in scope, with where the symbol and its
// IO list symbol lie. The duct and DIN rail lists: one row per definition and length with the
// number of ducts or rails placed on the layout pages in scope.
#include "lists/lista_io_rails.h"

#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_object_reader.h"
#include "lists/lista_cell_rules.h"
#include "lists/lista_connections.h"
#include "lists/lista_fill_common.h"
#include "lists/lista_generate.h"
#include "lists/lista_generators.h"
#include "lists/lista_rows.h"
#include "lists/lista_walk.h"
#include "model/bib_id.h"
#include "model/crossref_addresses.h"
#include "model/designation_lookups.h"
#include "model/designations.h"
#include "model/lista_table.h"
#include "model/store_rows.h"
#include "model/symbib_types.h"
#include "model/text_helpers.h"
#include "model/translation_slots.h"

#include <QHash>
#include <QPair>
#include <optional>

namespace
{

// Placed-symbol kinds of the IO list.
constexpr qint32 kIOSymbol = 148;
constexpr qint32 kIOListSymbol = 149;

// The caller has already matched io to its placed symbol s. listPage is the page the list stands
// on, passed on so that the addresses and the designation are worked out as seen from there.
type1800 ioRow(const IOlistTyp& io, const pageSymbol_Memory& s, qint32 listPage)
{
    type1800 r;
    r.projID = doc().projectSetting.projID;
    r.t1800 = get_instSummary_name(s.inst_Ref);
    r.t1801 = get_locSummary_name(s.loc_Ref);
    r.t1802 = s.symbolID;
    // The address text travels with the page row and coordinates it was made from, because
    // lista18Reference needs all four to build the reference cell.
    r.t1803 = get_crossRef_address(0, s.page_Ref, listPage, s.x1, s.y1, 0);
    r.t1803_ref_EDP = s.page_Ref;
    r.t1803_x = s.x1;
    r.t1803_y = s.y1;
    r.t1805 = get_objekt_designation(io.ref_EDS, 0, 0, listPage, false);
    // Row 0 means that no IO list symbol is tied to the record, and a number at or beyond the row
    // count is not read.
    if (io.refIO_EDS > 0 && io.refIO_EDS < familyRowCount<pageSymbol_Memory>()) {
        const pageSymbol_Memory list = get_pageSymbol_Memory(io.refIO_EDS);
        // An inactive or offline symbol, or one of another kind, leaves the t1810 fields at their
        // defaults. The IO row itself is still listed.
        if (list.aktiv && !list.offline && list.typ == kIOListSymbol) {
            r.t1810 = get_crossRef_address(0, list.page_Ref, listPage, list.x1, list.y1, 0);
            r.t1810_ref_EDP = list.page_Ref;
            r.t1810_x = list.x1;
            r.t1810_y = list.y1;
        }
    }
    r.t1820 = io.IOplint;
    r.t1821 = io.IOplc;
    r.t1822 = io.IOsymbol;
    r.t1823 = io.IObeskrivning;
    return r;
}

} // namespace

// Walks the IO records, not the symbols, so a symbol with eight qualifying records gives eight
// rows. They are appended in record order, since the driver sorts this list type after the
// generator has returned.
ListaOutcome generate_lista18(bool checkMode, qint32 pageRow, qint32 inst, qint32 loc, bool progress)
{
    // This list has no findings to report. Returning before clear_listaTable leaves the rows
    // already in the table alone.
    if (checkMode)
        return ListaOutcome::done;
    const int ioRows = familyRowCount<IOlistTyp>();
    const int symbols = familyRowCount<pageSymbol_Memory>();
    // The walk starts at row 1, so ioRows - 1 is the number of steps it takes.
    ListaWalkProgress walk(progress, ioRows - 1);
    clear_listaTable();
    ListaPageScope scope(inst, loc);
    qint32 rows = 0;
    for (int row = 1; row < ioRows && !walk.cancelled(); ++row) {
        const IOlistTyp io = get_IOlistTyp(row);
        // ref_EDS is tested against the symbol count before it is used as a row number; a record
        // without a usable symbol is skipped.
        if (io.aktiv && io.ref_EDS > 0 && io.ref_EDS < symbols) {
            const pageSymbol_Memory s = get_pageSymbol_Memory(io.ref_EDS);
            if (s.typ == kIOSymbol && scope.containsSymbol(s)) {
                append_type1800_row(ioRow(io, s, pageRow));
                ++rows;
            }
        }
        // Skipped records step the bar too, otherwise it would stop short of its end.
        walk.step();
    }
    // After a cancel the table holds only part of the list, so the flag has to go along with the
    // count.
    return lista_finish_generation(pageRow, 18, rows, 0, walk.cancelled());
}

namespace
{

// A duct or rail definition as the lists show it; nullopt when it is of another type or
// withdrawn (status 2 or more).
struct Definition {
    QString name, unit;
    translationArray15 description;
    qint32 height = 0, width = 0;
};

// Reads the definitions of one type and remembers them for the length of one generation, so that
// many placements of the same duct or rail cost one library read.
class Definitions
{
public:
    explicit Definitions(qint32 typ)
        : m_typ(typ)
    {
    }
    // Gives null when the definition cannot be used. The pointer leads into the hash, and a later
    // read() may insert and move entries, so use it before calling read() again.
    const Definition* read(qint32 bibID)
    {
        auto it = m_read.find(bibID);
        if (it == m_read.end()) {
            // Stays empty when a check below fails, and is stored all the same: an unusable bibID
            // is then also looked up only once.
            std::optional<Definition> d;
            int library = 0;
            qint32 record = 0;
            if (bibID_valid(bibID, library, record)) {
                const symbolBib_v200 h = symbib_get_symbolBib(library, record);
                if (h.typ == m_typ && h.status < 2) {
                    d = Definition {};
                    d->name = h.symbolNamn;
                    // The unit is the default of the library, not a property of the single
                    // definition.
                    d->unit = symbib_get_default_enhet_name(library);
                    // Every language slot is copied, as the row carries the whole array and
                    // lista_slot_in_use picks from it when the cell is shown.
                    for (int k = 0; k < kTranslationSlots; ++k)
                        d->description[size_t(k)] = translation_get_text(library, k, h.beskrivning);
                    d->height = h.edit_ySize;
                    // The width of these definitions is taken from edit_gridSetting; only the duct
                    // list uses it.
                    d->width = h.edit_gridSetting;
                }
            }
            it = m_read.insert(bibID, d);
        }
        return it->has_value() ? &**it : nullptr;
    }

private:
    qint32 m_typ;
    QHash<qint32, std::optional<Definition>> m_read;
};

// A placed duct or rail: its page, definition and length.
struct Placed {
    bool aktiv = false;
    qint32 page = 0, bibID = 0, length = 0;
};

// Ducts and rails both hold the definition in value1, but the length lies in langd for a duct and
// in value2 for a rail. These two readers hide that from countPlacements.
Placed placedDuct(int row)
{
    const pageKanal k = get_pageKanal(row);
    return { k.aktiv, k.page_Ref, k.value1, k.langd };
}

Placed placedRail(int row)
{
    const pageSkena s = get_pageSkena(row);
    return { s.aktiv, s.page_Ref, s.value1, s.value2 };
}

// Counts the placements of one kind per definition and length; `append` makes a new row of
// count 1 and `addOne` adds one to a row.
template <class Append, class AddOne>
ListaOutcome countPlacements(qint32 listType, qint32 defTyp, int placements, Placed (*placed)(int),
    qint32 pageRow, qint32 inst, qint32 loc, bool progress, Append append, AddOne addOne)
{
    ListaWalkProgress walk(progress, placements - 1);
    clear_listaTable();
    ListaPageScope scope(inst, loc);
    Definitions definitions(defTyp);
    // Maps definition and length to the row's index in listaTable. The indexes hold because
    // nothing sorts or removes rows during the walk.
    QHash<QPair<qint32, qint32>, int> rows;
    for (int row = 1; row < placements && !walk.cancelled(); ++row) {
        const Placed p = placed(row);
        if (p.aktiv && scope.contains(p.page)) {
            // Placements (5, 20000), (5, 20000), (5, 10000) and (5, 20000) give two rows, the
            // first with count 3 and the second with count 1.
            const QPair<qint32, qint32> key(p.bibID, p.length);
            const auto it = rows.constFind(key);
            if (it != rows.cend()) {
                addOne(*it);
            } else if (const Definition* d = definitions.read(p.bibID)) {
                // The row count must be taken before append: at that moment it is the index the
                // new row will get. A placement without a usable definition gets no key and is
                // left out.
                rows.insert(key, listaTable().rowCount());
                append(p, *d);
            }
        }
        walk.step();
    }
    // Each key stands for one appended row, so the size of the hash is the row count of the list.
    return lista_finish_generation(pageRow, listType, qint32(rows.size()), 0, walk.cancelled());
}

} // namespace

ListaOutcome generate_lista19(bool checkMode, qint32 pageRow, qint32 inst, qint32 loc, bool progress)
{
    if (checkMode)
        return ListaOutcome::done;
    const qint32 projID = doc().projectSetting.projID;
    return countPlacements(
        19, symbibTyp_cableDuct, familyRowCount<pageKanal>(), &placedDuct, pageRow, inst, loc, progress,
        [&](const Placed& p, const Definition& d) {
            type1900 r;
            r.projID = projID;
            r.bibID = p.bibID;
            r.t1900 = 1;
            r.t1901 = p.length;
            r.t1902 = d.unit;
            r.t1910 = d.name;
            r.t1911 = d.description;
            r.t1912 = d.height;
            r.t1913 = d.width;
            append_type1900_row(r);
        },
        [](int row) {
            // r is a copy of the row, so the raised count must be put back.
            type1900 r = get_type1900_row(row);
            ++r.t1900;
            put_type1900_row(row, r);
        });
}

ListaOutcome generate_lista70(bool checkMode, qint32 pageRow, qint32 inst, qint32 loc, bool progress)
{
    if (checkMode)
        return ListaOutcome::done;
    const qint32 projID = doc().projectSetting.projID;
    return countPlacements(
        70, symbibTyp_dinRail, familyRowCount<pageSkena>(), &placedRail, pageRow, inst, loc, progress,
        [&](const Placed& p, const Definition& d) {
            type7000 r;
            r.projID = projID;
            r.bibID = p.bibID;
            r.t7000 = 1;
            r.t7001 = p.length;
            r.t7002 = d.unit;
            r.t7010 = d.name;
            r.t7011 = d.description;
            r.t7012 = d.height;
            append_type7000_row(r);
        },
        [](int row) {
            type7000 r = get_type7000_row(row);
            ++r.t7000;
            put_type7000_row(row, r);
        });
}

namespace
{

// A length in world units shown in its unit, also 0.
QString lengthText(qint32 value)
{
    return lista_decimal_text(value, 10000);
}

QString lengthWithUnit(qint32 value, const QString& unit)
{
    return lengthText(value) + QLatin1Char(' ') + unit;
}

} // namespace

// Turns a column code into the text of one cell; an unknown code gives an empty text.
QString lista18_cellText(qint32 code, const type1800& r)
{
    switch (code) {
    case 1800:
        return r.t1800;
    case 1801:
        return r.t1801;
    case 1802:
        return r.t1802;
    case 1803:
        return r.t1803;
    case 1804:
        // Not stored in the row but joined here from the three designation parts.
        return lista_designation_text(r.t1800, r.t1801, r.t1802, true, nullptr);
    case 1805:
        return r.t1805;
    case 1810:
        return r.t1810;
    case 1820:
        return r.t1820;
    case 1821:
        return r.t1821;
    case 1822:
        return r.t1822;
    case 1823:
        return lista_slot_text_or_base(r.t1823);
    case 1824:
        // The same text as code 1823, passed through text_marker_to_space.
        return text_marker_to_space(lista_slot_text_or_base(r.t1823));
    }
    return QString();
}

QString lista19_cellText(qint32 code, const type1900& r)
{
    switch (code) {
    case 1900:
        return QString::number(r.t1900);
    case 1901:
        return lengthWithUnit(r.t1901, r.t1902);
    case 1902:
        return r.t1902;
    case 1903:
        return lengthText(r.t1901);
    case 1910:
        return r.t1910;
    case 1911:
        return lista_slot_in_use(r.t1911);
    case 1912:
        return lengthWithUnit(r.t1912, r.t1902);
    case 1913:
        return lengthWithUnit(r.t1913, r.t1902);
    case 1914:
        return lengthText(r.t1912);
    case 1915:
        return lengthText(r.t1913);
    case 1920:
        // Width comes before height, and no unit is added: texts of 60 and 40 give "60x40". Code
        // 1921 adds the length last, as in "60x40x2000".
        return lengthText(r.t1913) + QLatin1Char('x') + lengthText(r.t1912);
    case 1921:
        return lengthText(r.t1913) + QLatin1Char('x') + lengthText(r.t1912) + QLatin1Char('x')
            + lengthText(r.t1901);
    }
    return QString();
}

// Rails carry no width in their rows, so there are no combined size codes as in the duct list.
QString lista70_cellText(qint32 code, const type7000& r)
{
    switch (code) {
    case 7000:
        return QString::number(r.t7000);
    case 7001:
        return lengthWithUnit(r.t7001, r.t7002);
    case 7002:
        return r.t7002;
    case 7003:
        return lengthText(r.t7001);
    case 7010:
        return r.t7010;
    case 7011:
        return lista_slot_in_use(r.t7011);
    case 7012:
        return lengthWithUnit(r.t7012, r.t7002);
    case 7013:
        return lengthText(r.t7012);
    }
    return QString();
}

namespace
{

// Only the two address columns lead to a place in the project; for other codes nullopt leaves the
// cell as plain text.
std::optional<ReferenceCell> lista18Reference(qint32 code, const type1800& r)
{
    if (code == 1803)
        return ReferenceCell { r.t1803, 12, r.t1803_ref_EDP, r.t1803_x, r.t1803_y, false };
    if (code == 1810)
        return ReferenceCell { r.t1810, 12, r.t1810_ref_EDP, r.t1810_x, r.t1810_y, false };
    return std::nullopt;
}

} // namespace

bool fill_lista18_page(qint32 sheetIndex)
{
    return lista_fill_common<type1800>(
        18, sheetIndex, &get_type1800_row, &lista18_cellText, &lista18Reference, true);
}

// No reference function is passed, because a row counts placements from possibly several pages and
// has no single place to lead to.
bool fill_lista19_page(qint32 sheetIndex)
{
    return lista_fill_common<type1900>(19, sheetIndex, &get_type1900_row, &lista19_cellText, nullptr, true);
}

bool fill_lista70_page(qint32 sheetIndex)
{
    return lista_fill_common<type7000>(70, sheetIndex, &get_type7000_row, &lista70_cellText, nullptr);
}
