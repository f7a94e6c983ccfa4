// The agreement of wire names over a potential: its passes over the open page's names, the
// renames that carry a chosen designation over a potential, and question 40. The renames
// write straight into the columns: they follow from the analysis, not from an edit, but the
// undo step of the edit whose analysis makes them records them.
#include "analysis/wire_name_sync.h"

#include "analysis/logic_columns.h"
#include "analysis/wire_number_index.h"
#include "editor/undo_restores.h"
#include "model/designation_lookups.h"
#include "model/open_page_rows.h"
#include "model/question_service.h"
#include "model/record_families_pages.h"
#include "model/wire_numbers.h"

#include <algorithm>
#include <vector>

namespace
{

// Writes name `row` with its new designation; the edit whose analysis renames it takes the
// rename into its undo step.
void storeRenamed(int row, const pageWire& w)
{
    undo_save_wireName_rename(row, get_pageWire(row), w);
    putRecord(row, w, false);
}

WireDesignation designationOf(const pageWire& w)
{
    return { w.inst_Ref, w.loc_Ref, w.wireNumber };
}

void setDesignation(pageWire& w, const WireDesignation& d)
{
    w.inst_Ref = d.inst;
    w.loc_Ref = d.loc;
    w.wireNumber = d.number;
}

qint32 wirePotGroup(int row)
{
    const columnTable& t = doc().store.table(StoreFamily::pageWire);
    return row > 0 && row < t.rowCount() ? t.ints(kPageWireAnalysisColumn)[size_t(row)] : 0;
}

bool isTemporary(const QString& number)
{
    return number.startsWith(u'?');
}

// The designation as question 40 shows it: installation, location and number with their signs.
QString designationText(const pageWire& w)
{
    const projectSetting_Memory& s = doc().projectSetting;
    QString text;
    if (w.inst_Ref > 0)
        text += s.sign_inst + get_instSummary_name(w.inst_Ref);
    if (w.loc_Ref > 0)
        text += s.sign_loc + get_locSummary_name(w.loc_Ref);
    if (!text.isEmpty())
        text += s.sign_sID;
    return text + w.wireNumber;
}

// A fresh number for name `row` from its own numbering mode, or a temporary one.
QString newNumber(int row, const pageWire& w)
{
    return make_wireNumber(w.wireNameDef > 0 ? w.wireNameDef : -1, w.x1, w.y1, row);
}

// Every active, online name anywhere in the project designated `d`, in row order. The number
// column is compared first: the names of a large project mostly differ in it, and those are
// not read whole.
// The wire table's number column.
const TextColumn& wireNumberColumn()
{
    const columnTable& table = doc().store.table(StoreFamily::pageWire);
    return table.texts(table.columnIndex("wireNumber"));
}

// Whether `number` is `wanted`. The length and the last character (where numbers of one series
// differ) are compared first, the whole number only for the few that pass.
bool sameNumber(QStringView number, QStringView wanted)
{
    const qsizetype length = wanted.size();
    return number.size() == length && (length == 0 || number.back() == wanted.back()) && number == wanted;
}

// Calls f(row, name) for each of `rows` (in row order) that is an active, online name designated
// `d`.
template <class Rows, class F> void forEachOnlineNameIn(const Rows& rows, const WireDesignation& d, F f)
{
    const columnTable& table = doc().store.table(StoreFamily::pageWire);
    const TextColumn& numbers = wireNumberColumn();
    for (const int row : rows) {
        if (!sameNumber(numbers[size_t(row)], d.number) || !table.isActiveRecord(row))
            continue;
        pageWire w = get_pageWire(row);
        if (!w.offline && designationOf(w) == d)
            f(row, w);
    }
}

// The rows 1 to the wire table's end, as forEachOnlineNameIn walks them.
struct AllWireRows {
    struct Iterator {
        int row;
        int operator*() const { return row; }
        Iterator& operator++()
        {
            ++row;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return row != other.row; }
    };
    Iterator begin() const { return { 1 }; }
    Iterator end() const { return { std::max(doc().store.table(StoreFamily::pageWire).rowCount(), 1) }; }
};

// Every active, online name anywhere in the project designated `d`, in row order. The number
// column is compared first: the names of a large project mostly differ in it, and those are
// not read whole.
template <class F> void forEachOnlineNameOf(const WireDesignation& d, F f)
{
    forEachOnlineNameIn(AllWireRows(), d, f);
}

// The rows of the project's wire names that carry one of the open page's numbers: from the index a job
// over many pages holds, else found in one walk over the number column instead of one walk for
// each name of the page. The caller says when it changed a number: the index is then brought up
// to date at the next look-up, and without one every look-up walks the whole column again.
class NamesByNumber
{
public:
    NamesByNumber()
        : m_index(heldWireNumberIndex())
    {
        if (m_index) {
            m_index->update();
            return;
        }
        forEachOnOpenPage<pageWire>([&](int, pageWire& w) {
            if (std::find(m_numbers.begin(), m_numbers.end(), w.wireNumber) == m_numbers.end())
                m_numbers.push_back(w.wireNumber);
        });
        m_rows.resize(m_numbers.size());
        const TextColumn& numbers = wireNumberColumn();
        const int rows = m_numbers.empty() ? 0 : int(numbers.size());
        for (int row = 1; row < rows; ++row) {
            const QStringView number(numbers[size_t(row)]);
            for (size_t k = 0; k < m_numbers.size(); ++k)
                if (sameNumber(number, m_numbers[k]))
                    m_rows[k].push_back(row);
        }
    }
    // Calls f(row, name) for every active, online name designated `d`, in row order.
    template <class F> void forEachOnlineNameOf(const WireDesignation& d, F f)
    {
        if (m_index) {
            if (m_numbersChanged)
                m_index->update();
            m_numbersChanged = false;
            forEachOnlineNameIn(m_index->rowsOf(d.number), d, f);
            return;
        }
        const auto known = std::find(m_numbers.begin(), m_numbers.end(), d.number);
        if (m_numbersChanged || known == m_numbers.end())
            ::forEachOnlineNameOf(d, f);
        else
            forEachOnlineNameIn(m_rows[size_t(known - m_numbers.begin())], d, f);
    }
    // A name's number changed.
    void numbersChanged() { m_numbersChanged = true; }

private:
    WireNumberIndex* m_index; // the index held, or nullptr
    std::vector<QString> m_numbers; // without an index: each number once
    std::vector<std::vector<int>> m_rows; // by number, the rows that carried it at the walk
    bool m_numbersChanged = false;
};

} // namespace

void rename_wireNames_on_page(qint32 page, const WireDesignation& from, const WireDesignation& to)
{
    forEachOnlineNameOf(from, [&](int row, pageWire& w) {
        if (w.page_Ref == page) {
            setDesignation(w, to);
            storeRenamed(row, w);
        }
    });
}

void rename_wireName_group(qint32 group, const WireDesignation& to)
{
    forEachOnOpenPage<pageWire>([&](int row, pageWire& w) {
        if (wirePotGroup(row) == group) {
            setDesignation(w, to);
            storeRenamed(row, w);
        }
    });
    // The names on other pages that the potential reaches through cross references.
    LogicColumns logic;
    for (int r = 1; r < logic.rowCount(); ++r) {
        if (!logic.active(r) || logic.wireRef_subPage(r) != group || logic.wireRef(r) <= 0)
            continue;
        const pageWire there = get_pageWire(logic.wireRef(r));
        if (there.aktiv && there.wireNumber != to.number)
            rename_wireNames_on_page(there.page_Ref, designationOf(there), to);
    }
}

namespace
{

// A name on no complete wire that repeats another name's designation gets a new number.
void renumberRepeatedNamesOffWires()
{
    forEachOnOpenPage<pageWire>([](int row, pageWire& w) {
        if (w.offline || (w.logic_back != 0 && w.logic_forw != 0))
            return;
        bool repeated = false;
        forEachOnlineNameOf(
            designationOf(w), [&](int other, const pageWire&) { repeated = repeated || other != row; });
        if (repeated) {
            w.wireNumber = newNumber(row, w);
            storeRenamed(row, w);
        }
    });
}

} // namespace

void sync_wireNames()
{
    // 1. A name on no complete wire that repeats another name's designation gets a new number.
    renumberRepeatedNamesOffWires();
    // 2. A second name on a potential agrees with the name that labels it.
    forEachOnOpenPage<pageWire>([](int row, pageWire& i) {
        const qint32 g = wirePotGroup(row);
        if (i.offline || g <= 0 || g == row)
            return;
        const pageWire first = get_pageWire(g);
        if (designationOf(i) == designationOf(first))
            return;
        bool keepOwn = false;
        const bool bothNumbered = !i.wireNumber.isEmpty() && !first.wireNumber.isEmpty();
        if (bothNumbered && isTemporary(i.wireNumber) != isTemporary(first.wireNumber)) {
            keepOwn = !isTemporary(i.wireNumber); // a real number wins over a temporary one
        } else if (bothNumbered && isTemporary(i.wireNumber)) {
            keepOwn = true;
        } else if (first.moved || i.moved) {
            keepOwn = first.moved; // the name that was not just moved wins
        } else {
            TeMessage& q = eMessage();
            q.questionNr = 40;
            q.str3 = designationText(i);
            q.str4 = designationText(first);
            q.visashowmodal();
            keepOwn = q.svar == 1;
        }
        rename_wireName_group(g, designationOf(keepOwn ? i : first));
    });
    // 3. Two names labelling different potentials on one page must differ. The page's names are
    // found once (renames change no name's page); each is read afresh where it is compared.
    std::vector<int> pageNames;
    forEachOnOpenPage<pageWire>([&](int row, pageWire&) { pageNames.push_back(row); });
    for (const int row : pageNames) {
        const pageWire i = get_pageWire(row);
        if (i.offline || i.typ != 160)
            continue;
        for (const int other : pageNames) {
            pageWire j = get_pageWire(other);
            if (other == row || j.offline || j.typ != 160
                || !(designationOf(j) == designationOf(get_pageWire(row))))
                continue;
            j.wireNumber = newNumber(other, j);
            storeRenamed(other, j);
            rename_wireName_group(wirePotGroup(other), designationOf(j));
        }
    }
    // A new number counts only the leading names (kind 160): one given in step 3 may be the
    // number that step 1 gave a further name on no complete wire. That name is numbered again
    // now, so that the page leaves the analysis with no repeat which the next analysis (the
    // reopen after undo, or after a refused edit) would renumber outside any step.
    renumberRepeatedNamesOffWires();
}

void resolve_wireName_conflicts()
{
    const qint32 openPage = doc().pageSetting.ref_nuSida;
    LogicColumns logic;
    // The logic rows that lead to a name, by the row of the name on this page that labels their
    // potential: one walk over the project's logic rather than one for every name of the page,
    // finding each row's name by index (every page the check opens walks the whole logic).
    const int wireRows = std::max(doc().store.table(StoreFamily::pageWire).rowCount(), 0);
    std::vector<int> slotOfName(size_t(wireRows), -1);
    std::vector<std::vector<int>> potentialRows;
    forEachOnOpenPage<pageWire>([&](int row, pageWire&) {
        if (row > 0 && row < wireRows && slotOfName[size_t(row)] < 0) {
            slotOfName[size_t(row)] = int(potentialRows.size());
            potentialRows.emplace_back();
        }
    });
    // Only the rows linked to a name on another page are read whole.
    forEachNonZeroRow(
        [&](int r) {
            const qint32 name = logic.wireRef_subPage(r);
            if (name <= 0 || name >= wireRows || slotOfName[size_t(name)] < 0 || !logic.active(r)
                || logic.wireRef(r) <= 0)
                return;
            potentialRows[size_t(slotOfName[size_t(name)])].push_back(r);
        },
        logic.wireRef_subPageColumn());
    NamesByNumber named;
    forEachOnOpenPage<pageWire>([&](int row, pageWire&) {
        const pageWire i = get_pageWire(row);
        if (i.offline || i.typ != 160)
            return;
        // 1. The same designation on another page, on another potential: renumbered, all of
        // them with one new number.
        QString renumbered;
        named.forEachOnlineNameOf(designationOf(i), [&](int other, pageWire& j) {
            if (j.page_Ref == openPage)
                return;
            const bool onPotential = j.logic_back != 0
                && (logic.wireRef_subPage(j.logic_back) == row || logic.wireRef_subPage(j.logic_forw) == row);
            if (onPotential)
                return;
            if (renumbered.isEmpty())
                renumbered = newNumber(other, j);
            j.wireNumber = renumbered;
            storeRenamed(other, j);
            named.numbersChanged();
        });
        // 2. The names of other pages on this potential take this name's designation, unless
        // theirs is real and this one's temporary.
        bool decided = false;
        const int slot = row < wireRows ? slotOfName[size_t(row)] : -1;
        const std::vector<int> none;
        for (const int r : slot >= 0 ? potentialRows[size_t(slot)] : none) {
            const pageWire w = get_pageWire(logic.wireRef(r));
            if (designationOf(w) == designationOf(i))
                continue;
            if (!decided && !w.wireNumber.isEmpty() && !i.wireNumber.isEmpty() && !isTemporary(w.wireNumber)
                && isTemporary(i.wireNumber)) {
                rename_wireNames_on_page(openPage, designationOf(i), designationOf(w));
                named.numbersChanged();
                return;
            }
            decided = true;
            rename_wireNames_on_page(w.page_Ref, designationOf(w), designationOf(i));
            named.numbersChanged();
        }
    });
}
