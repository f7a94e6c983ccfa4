// The sort of a generated list by its keys: each row's key values are read once, each key's
// distinct texts are put in text order once and the rows then compare by a text's place in
// that order, the row order is found by a stable sort of row indexes, and the table's rows are
// then moved into it.
#include "lists/lista_sort.h"

#include "formats/list_page_file.h"
#include "lists/lista_rows.h"
#include "lists/lista_walk.h"
#include "model/filters.h"
#include "model/lista_table.h"
#include "model/number_helpers.h"
#include "model/progress_service.h"
#include "model/record_families_pages.h"
#include "render/project_tree.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <vector>

namespace
{

// How a key compares two rows.
enum class Mode { none, text, numericText, position, numbersByValue };

// One key's value of one row. An integer key is numeric text with an empty text.
struct KeyValue {
    Mode mode = Mode::none;
    QString text; // text and numeric text: the text as stored
    QString folded; // text and numbers by value: the text trimmed and lower-cased (text: until it is ranked)
    bool ranked = false; // text mode: `rank` holds the text's place in text order
    qint32 rank = 0; // the place of `folded` among the key's distinct texts in text order
    qint32 value = 0; // numeric text: the text's value; integer: the integer
    qint32 node = 0, x = 0, y = 0; // position: tree place of the page, then x, y
};

// Thrown out of the comparison when the user cancels; the row order found so far is dropped.
struct SortCancelled {
};

constexpr int kCancelPollComparisons = 4096;
// A sort inside a running job keeps its progress window alive every so many comparisons or rows
// read, as a step of the job would: a long list's sort is no step of its own.
constexpr int kHoldBarsComparisons = 256;
constexpr int kHoldBarsRows = 64;
// The row kind of a bill by placement's head row (a component with its totals).
constexpr qint32 kRowKindHead = 75001;

class KeyReader
{
public:
    KeyValue text(const QString& t) const
    {
        KeyValue v;
        v.mode = Mode::text;
        v.text = t;
        v.folded = text_sort_fold(t);
        return v;
    }
    KeyValue numeric(const QString& t) const
    {
        KeyValue v = text(t);
        v.mode = Mode::numericText;
        v.value = get_number_value(t);
        return v;
    }
    KeyValue numbersByValue(const QString& t) const
    {
        KeyValue v;
        v.mode = Mode::numbersByValue;
        v.folded = text_sort_fold(t);
        return v;
    }
    KeyValue integer(qint32 n) const
    {
        KeyValue v;
        v.mode = Mode::numericText;
        v.value = n;
        return v;
    }
    KeyValue position(qint32 page, qint32 x, qint32 y)
    {
        KeyValue v;
        v.mode = Mode::position;
        v.node = nodeOf(page);
        v.x = x;
        v.y = y;
        return v;
    }
    KeyValue pageOrder(qint32 page) { return position(page, 0, 0); }
    // A bill by placement row whose fields a key reads one at a time: one record for every
    // row, as a key reads only its own field of it.
    type7500 placementRow;

private:
    // The tree place of a page, looked up once per page.
    qint32 nodeOf(qint32 page)
    {
        auto it = m_nodes.find(page);
        if (it == m_nodes.end())
            it = m_nodes.insert(page, page > 0 ? find_page_node_index(page) : 0);
        return *it;
    }
    QHash<qint32, qint32> m_nodes;
};

// The value of `key` of row `row` for list type `type`; mode none for a key the type does not
// sort by (it counts as equal).
KeyValue keyValue(KeyReader& r, qint32 type, qint32 key, int row)
{
    const ListaTable& table = listaTable();
    if (key == kListaSortKeyRowKind)
        return r.integer(table.key(1, row));
    switch (type) {
    case 10:
    case 16: {
        const type1000 c = get_type1000_row(row);
        const auto end1 = [&] { return r.position(c.t1012_ref_EDP, c.t1012_x, c.t1012_y); };
        const auto end2 = [&] { return r.position(c.t1022_ref_EDP, c.t1022_x, c.t1022_y); };
        if (type == 10) {
            switch (key) {
            case 1:
                return r.text(c.t1016);
            case 2:
                return r.text(c.t1026);
            case 3:
                return end1();
            case 4:
                return end2();
            case 5:
                return r.text(c.t1030);
            case 6:
                return r.text(c.t1031);
            case 7:
                return r.numeric(c.t1011);
            case 8:
                return r.numeric(c.t1021);
            }
            return {};
        }
        switch (key) {
        case 1:
            return r.text(c.t1014);
        case 2:
            return r.text(c.t1015);
        case 3:
            return r.text(c.t1016);
        case 4:
            return r.text(c.t1010);
        case 5:
            return end1();
        case 6:
            return r.text(c.t1024);
        case 7:
            return r.text(c.t1025);
        case 8:
            return r.text(c.t1026);
        case 9:
            return r.text(c.t1020);
        case 10:
            return end2();
        case 11:
            return r.text(c.t1030);
        case 12:
            return r.text(c.t1031);
        case 13:
            return r.numeric(c.t1011);
        case kListaSortKeyTerminalsInOrder:
            return r.numbersByValue(c.t1016);
        }
        return {};
    }
    case 11: {
        const type1100 c = get_type1100_row(row);
        switch (key) {
        case 1:
            return r.text(c.t01);
        case 2:
            return r.text(c.t02);
        case 3:
            return r.text(c.t03);
        case 4:
            return r.text(c.t00);
        case 5:
            return r.text(c.t10);
        case 6:
            return r.text(c.t11);
        case 7:
            return r.text(c.t12);
        case 8:
            return r.text(c.t13);
        case 11:
            return r.text(c.t1140);
        case 12:
            return r.text(c.t1141);
        case 13:
            return r.text(c.t1150);
        case 14:
            return r.text(c.t1151);
        case 15:
            return r.numeric(c.t00);
        }
        return {};
    }
    case 12: {
        // Main rows and sub-table A rows carry the same cable fields.
        const listaCableFields c = table.key(1, row) == kListaKindCableA
            ? static_cast<const listaCableFields&>(get_type1200a_row(row))
            : static_cast<const listaCableFields&>(get_type1200_row(row));
        switch (key) {
        case 1:
            return r.text(c.t01);
        case 2:
            return r.text(c.t02);
        case 3:
            return r.text(c.t03);
        case 4:
            return r.text(c.t00);
        case 5:
            return r.text(c.t10);
        case 6:
            return r.text(c.t11);
        case 7:
            return r.text(c.t12);
        case 8:
            return r.text(c.t13);
        case 9:
            return r.text(c.t17[0]);
        case 10:
            return r.text(c.t18[0]);
        case 11:
            return r.integer(get_number_value(c.t00));
        case kListaSortKeyCablesInOrder:
            return r.numbersByValue(c.t03);
        }
        return {};
    }
    case 13: {
        const type1300 c = get_type1300_row(row);
        switch (key) {
        case 1:
            return r.text(c.t1300);
        case 2:
            return r.text(c.t1301);
        case 3:
            return r.text(c.t1305);
        case 4:
            return r.text(c.t1302);
        case 5:
            return r.position(c.t1303_ref_EDP, c.t1303_x, c.t1303_y);
        case 7:
            return r.text(c.t12);
        case 8:
            return r.text(c.t13);
        case 11:
            return r.numeric(c.t1302);
        case 12:
            return r.integer(c.t1303_pageNo);
        }
        return {};
    }
    case 14: {
        // A key reads only its own fields of the row.
        type1400 c;
        const auto field = [&](auto& f) -> auto&
        {
            get_type1400_fields(row, c, { &f });
            return f;
        };
        switch (key) {
        case 1:
            return r.text(field(c.t1400));
        case 2:
            return r.text(field(c.t1403));
        case 3:
            return r.text(field(c.t1404));
        case 4:
            return r.text(field(c.t1405));
        case 5:
            return r.integer(field(c.t1406_int));
        case 6:
            get_type1400_fields(row, c, { &c.t1407_ref_EDP, &c.t1407_x, &c.t1407_y });
            return r.position(c.t1407_ref_EDP, c.t1407_x, c.t1407_y);
        case 7:
            return r.pageOrder(field(c.t1407_ref_EDP));
        }
        return {};
    }
    case 15: {
        const type1500 c = get_type1500_row(row);
        switch (key) {
        case 1:
            return r.text(c.t1500);
        case 2:
            return r.text(c.t1501);
        case 3:
            return r.text(c.t1502);
        case 4:
            return r.position(c.t1504_ref_EDP, c.t1504_x, c.t1504_y);
        case 5:
            return r.text(c.t1520);
        }
        return {};
    }
    case 17: {
        const type1700b c = get_type1700b_row(row);
        switch (key) {
        case 2:
            return r.text(c.t1722);
        case 3:
            return r.text(c.t1723);
        }
        return {};
    }
    case 18: {
        const type1800 c = get_type1800_row(row);
        switch (key) {
        case 1:
            return r.text(c.t1800);
        case 2:
            return r.text(c.t1801);
        case 3:
            return r.text(c.t1805);
        case 4:
            return r.text(c.t1802);
        case 5:
            return r.position(c.t1803_ref_EDP, c.t1803_x, c.t1803_y);
        case 6:
            return r.text(c.t1820);
        case 7:
            return r.text(c.t1821);
        case 8:
            return r.text(c.t1822);
        }
        return {};
    }
    case 19: {
        // The sizes are kept as decimal text and compared as numeric text.
        const type1900 c = get_type1900_row(row);
        switch (key) {
        case 1:
            return r.numeric(QString::number(c.t1900));
        case 2:
            return r.numeric(QString::number(c.t1901));
        case 3:
            return r.text(c.t1910);
        case 5:
            return r.numeric(QString::number(c.t1912));
        case 6:
            return r.numeric(QString::number(c.t1913));
        }
        return {};
    }
    case 70: {
        // The length is kept as decimal text and compared as text, as stored lists expect.
        const type7000 c = get_type7000_row(row);
        switch (key) {
        case 1:
            return r.numeric(QString::number(c.t7000));
        case 2:
            return r.numeric(QString::number(c.t7001));
        case 3:
            return r.text(c.t7010);
        case 5:
            return r.text(QString::number(c.t7012));
        }
        return {};
    }
    case 71: {
        const type7100b c = get_type7100b_row(row);
        switch (key) {
        case 1:
            return r.text(c.t7121);
        case 2:
            return r.integer(c.t7126_int);
        case 3:
            return r.text(c.t7122);
        }
        return {};
    }
    case 72: {
        const type7200b c = get_type7200b_row(row);
        switch (key) {
        case 1:
            return r.text(c.t7221);
        case 2:
            return r.text(c.t7222);
        case 3:
            return r.integer(c.t7224_int);
        case 4:
            return r.text(c.t7223);
        }
        return {};
    }
    case 74: {
        const type7400 c = get_type7400_row(row);
        switch (key) {
        case 2:
            return r.text(c.t12);
        case 3:
            return r.text(c.t13);
        }
        return {};
    }
    case 75: {
        type7500& c = r.placementRow;
        const auto field = [&](auto& f) -> auto&
        {
            get_type7500_fields(row, c, { &f });
            return f;
        };
        switch (key) {
        case 1:
            return r.text(field(c.t11)[0]);
        case 2:
            return r.text(field(c.t12));
        case 3:
            return r.text(field(c.t13));
        case 997:
            return r.integer(table.num(14, row));
        case 998:
            return r.integer(table.key(2, row));
        case 999:
            return r.text(field(c.t7507));
        }
        return {};
    }
    }
    return {};
}

int compareInts(qint32 a, qint32 b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Texts in the order text_sorts_before gives them; texts that fold to the same text are equal
// here, so that the next key decides and the order stays a strict one. Ranked texts compare by
// their ranks, which give the same order.
int compareTexts(const KeyValue& a, const KeyValue& b)
{
    if (a.ranked)
        return compareInts(a.rank, b.rank);
    if (a.folded == b.folded)
        return 0;
    const int order = QString::localeAwareCompare(a.folded, b.folded);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// Lets the user cancel a long sort through the progress window while `pollCancel` is set:
// throws SortCancelled once the window's cancel button was pressed.
class CancelPoll
{
public:
    explicit CancelPoll(bool pollCancel)
        : m_poll(pollCancel)
    {
    }
    void operator()()
    {
        ++m_comparisons;
        if (m_comparisons % kHoldBarsComparisons == 0)
            utskriftProgress().holdBars();
        if (m_poll && m_comparisons % kCancelPollComparisons == 0) {
            QCoreApplication::processEvents();
            if (utskriftProgress().isCancelled())
                throw SortCancelled {};
        }
    }

private:
    bool m_poll;
    int m_comparisons = 0;
};

// The ranks of `distinct` folded texts: their places in the locale's order, from 0, texts the
// locale holds equal sharing a place (a merge sort, quick where the texts come mostly in order,
// as generated rows often do).
std::vector<qint32> rankDistinct(const std::vector<QString>& distinct, CancelPoll& poll)
{
    std::vector<qint32> order(distinct.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qint32 a, qint32 b) {
        poll();
        return QString::localeAwareCompare(distinct[size_t(a)], distinct[size_t(b)]) < 0;
    });
    std::vector<qint32> rankOf(distinct.size());
    qint32 rank = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        if (i > 0
            && QString::localeAwareCompare(distinct[size_t(order[i - 1])], distinct[size_t(order[i])]) != 0)
            ++rank;
        rankOf[size_t(order[i])] = rank;
    }
    return rankOf;
}

// Gives the values of key `k` their ranks: the key's distinct folded texts are ranked once
// (comparisons of distinct texts in place of comparisons of rows). That pays where most rows
// share their texts with others: a key whose rows hold more than a quarter distinct texts keeps
// comparing its texts.
void rankTexts(std::vector<KeyValue>& values, int keyCount, int k, CancelPoll& poll)
{
    if (values[size_t(k)].mode != Mode::text && values[size_t(k)].mode != Mode::numericText)
        return;
    const size_t mostDistinct = values.size() / size_t(keyCount) / 4;
    QHash<QString, qint32> index;
    std::vector<QString> distinct;
    for (size_t i = size_t(k); i < values.size(); i += size_t(keyCount)) {
        KeyValue& v = values[i];
        auto it = index.constFind(v.folded);
        if (it == index.cend()) {
            if (distinct.size() == mostDistinct)
                return;
            it = index.insert(v.folded, qint32(distinct.size()));
            distinct.push_back(v.folded);
        }
        v.rank = *it;
    }
    const std::vector<qint32> rankOf = rankDistinct(distinct, poll);
    for (size_t i = size_t(k); i < values.size(); i += size_t(keyCount)) {
        KeyValue& v = values[i];
        v.rank = rankOf[size_t(v.rank)];
        v.ranked = true;
        v.folded = QString();
    }
}

// Empty texts first, then texts that do not start with a digit in text order, then the others
// by value and, for equal values, in text order.
int compareNumericTexts(const KeyValue& a, const KeyValue& b)
{
    const bool aEmpty = a.text.isEmpty();
    const bool bEmpty = b.text.isEmpty();
    if (aEmpty && bEmpty)
        return compareInts(a.value, b.value);
    if (aEmpty != bEmpty)
        return aEmpty ? -1 : 1;
    const bool aDigit = !text_is_not_numeric(a.text);
    const bool bDigit = !text_is_not_numeric(b.text);
    if (aDigit != bDigit)
        return aDigit ? 1 : -1;
    if (aDigit && a.value != b.value)
        return compareInts(a.value, b.value);
    return compareTexts(a, b);
}

// Two folded texts in the order of compare_texts_numbers_by_value.
int compareFoldedNumbersByValue(const QString& x, const QString& y)
{
    const auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    // The end of the run that starts at `i`: digits or other characters.
    const auto runEnd = [&](const QString& t, qsizetype i) {
        const bool digits = isDigit(t.at(i));
        while (i < t.size() && isDigit(t.at(i)) == digits)
            ++i;
        return i;
    };
    qsizetype i = 0, j = 0;
    while (i < x.size() && j < y.size()) {
        const qsizetype iEnd = runEnd(x, i);
        const qsizetype jEnd = runEnd(y, j);
        const QStringView runX = QStringView(x).mid(i, iEnd - i);
        const QStringView runY = QStringView(y).mid(j, jEnd - j);
        const bool digitsX = isDigit(runX.front());
        const bool digitsY = isDigit(runY.front());
        int order = 0;
        if (digitsX && digitsY) {
            // By value, however long: without leading zeros, the longer number is the larger.
            const auto withoutZeros = [](QStringView run) {
                while (run.size() > 1 && run.front() == QLatin1Char('0'))
                    run = run.mid(1);
                return run;
            };
            const QStringView valueX = withoutZeros(runX);
            const QStringView valueY = withoutZeros(runY);
            order = valueX.size() != valueY.size() ? (valueX.size() < valueY.size() ? -1 : 1)
                                                   : valueX.compare(valueY);
        } else if (digitsX != digitsY) {
            // A number stands before a text, as "X1" before "X1A" and "1" before "A".
            order = digitsX ? -1 : 1;
        } else {
            order = QString::localeAwareCompare(runX.toString(), runY.toString());
        }
        if (order != 0)
            return order < 0 ? -1 : 1;
        i = iEnd;
        j = jEnd;
    }
    if (i < x.size() || j < y.size())
        return i < x.size() ? 1 : -1;
    // Equal by value ("X01" and "X1"): the texts decide, so that the order stays a strict one.
    return compareInts(x.compare(y), 0);
}

int compareValues(const KeyValue& a, const KeyValue& b)
{
    switch (a.mode) {
    case Mode::text:
        return compareTexts(a, b);
    case Mode::numericText:
        return compareNumericTexts(a, b);
    case Mode::numbersByValue:
        return compareFoldedNumbersByValue(a.folded, b.folded);
    case Mode::position:
        if (a.node != b.node)
            return compareInts(a.node, b.node);
        if (a.x != b.x)
            return compareInts(a.x, b.x);
        return compareInts(a.y, b.y);
    case Mode::none:
        break;
    }
    return 0;
}

// The exchange sort of a bill by placement's head rows: two neighbouring rows of kind 75001 in
// the wrong order by the keys' values change places.
void sortNeighbouringHeadRows(std::vector<KeyValue>& values, int keyCount, CancelPoll& poll)
{
    const ListaTable& table = listaTable();
    const int n = table.rowCount();
    const auto valueAt = [&](int row, int k) -> KeyValue& { return values[size_t(row) * size_t(keyCount) + size_t(k)]; };
    const auto after = [&](int a, int b) {
        for (int k = 0; k < keyCount; ++k) {
            const int c = compareValues(valueAt(a, k), valueAt(b, k));
            if (c != 0)
                return c > 0;
        }
        return false;
    };
    for (bool exchanged = true; exchanged;) {
        exchanged = false;
        for (int row = 0; row + 1 < n; ++row) {
            poll();
            if (table.key(1, row) != kRowKindHead || table.key(1, row + 1) != kRowKindHead || !after(row, row + 1))
                continue;
            swap_lista_rows(row, row + 1);
            for (int k = 0; k < keyCount; ++k)
                std::swap(valueAt(row, k), valueAt(row + 1, k));
            exchanged = true;
        }
    }
}

bool fixedKeys(qint32 id, qint32 (&keys)[4])
{
    switch (id) {
    case kListaSortPartsByKind:
    case kListaSortWireBillByKind:
    case kListaSortCableBillByKind:
    case kListaSortPlacementByKind:
        keys[0] = kListaSortKeyRowKind;
        return true;
    case kListaSortPlacementByComponent:
        keys[0] = 998;
        keys[1] = 999;
        return true;
    case kListaSortPlacementByPosition:
        keys[0] = 997;
        return true;
    }
    return false;
}

} // namespace

int compare_texts_numbers_by_value(const QString& a, const QString& b)
{
    return compareFoldedNumbersByValue(text_sort_fold(a), text_sort_fold(b));
}

bool text_is_not_numeric(const QString& text)
{
    return text.isEmpty() || text.at(0) < QLatin1Char('0') || text.at(0) > QLatin1Char('9');
}

std::vector<qint32> lista_text_ranks(const std::vector<QString>& texts)
{
    // Each text is folded once however often it occurs, and ranked once per folded text.
    QHash<QString, qint32> ofText;
    QHash<QString, qint32> ofFolded;
    std::vector<QString> distinct;
    std::vector<qint32> ranks;
    ranks.reserve(texts.size());
    for (const QString& t : texts) {
        auto it = ofText.constFind(t);
        if (it == ofText.cend()) {
            const QString folded = text_sort_fold(t);
            auto f = ofFolded.constFind(folded);
            if (f == ofFolded.cend()) {
                f = ofFolded.insert(folded, qint32(distinct.size()));
                distinct.push_back(folded);
            }
            it = ofText.insert(t, *f);
        }
        ranks.push_back(*it);
    }
    CancelPoll noPoll(false);
    const std::vector<qint32> rankOf = rankDistinct(distinct, noPoll);
    for (qint32& r : ranks)
        r = rankOf[size_t(r)];
    return ranks;
}

bool sort_lista_rows(qint32 listType, const qint32 (&keys)[4], bool pollCancel)
{
    int keyCount = 0;
    while (keyCount < 4 && keys[keyCount] > 0)
        ++keyCount;
    const int n = listaTable().rowCount();
    if (n < 2 || keyCount == 0)
        return true;
    KeyReader reader;
    std::vector<KeyValue> values(static_cast<size_t>(n) * static_cast<size_t>(keyCount));
    for (int row = 0; row < n; ++row) {
        for (int k = 0; k < keyCount; ++k)
            values[size_t(row) * size_t(keyCount) + size_t(k)] = keyValue(reader, listType, keys[k], row);
        if ((row + 1) % kHoldBarsRows == 0)
            utskriftProgress().holdBars();
    }
    // A bill by placement sorted by its page keys (1 to 3; the fixed sorts use 997-999 and the
    // row kind) compares only two head rows (kind 75001): such a key is no order of the whole
    // table, so neighbouring head rows are exchanged until none is out of order, and any other
    // row stays where it is.
    const bool headRowsOnly
        = listType == 75 && std::any_of(keys, keys + keyCount, [](qint32 k) { return k < 997; });
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    CancelPoll poll(pollCancel);
    const auto before = [&](int a, int b) {
        poll();
        for (int k = 0; k < keyCount; ++k) {
            const int c = compareValues(values[size_t(a) * size_t(keyCount) + size_t(k)],
                values[size_t(b) * size_t(keyCount) + size_t(k)]);
            if (c != 0)
                return c < 0;
        }
        return false;
    };
    try {
        for (int k = 0; k < keyCount; ++k)
            rankTexts(values, keyCount, k, poll);
        if (headRowsOnly) {
            sortNeighbouringHeadRows(values, keyCount, poll);
            return true;
        }
        std::stable_sort(order.begin(), order.end(), before);
    } catch (const SortCancelled&) {
        return false;
    }
    listaTable().permuteRows(order);
    return true;
}

bool sort_lista(qint32 pageOrId, qint32 listType, bool& cancelled, bool showProgress)
{
    qint32 keys[4] = { 0, 0, 0, 0 };
    if (fixedKeys(pageOrId, keys)) {
        if (!sort_lista_rows(listType, keys, showProgress))
            cancelled = true;
        return true;
    }
    qint32 magic = 0;
    const qint32 n = read_lista_file(pageOrId, listType, magic);
    if (n <= 1)
        return true;
    TutskriftProgress& progress = utskriftProgress();
    const bool ownWindow = lista_opens_own_window(showProgress);
    if (ownWindow) {
        progress.utskriftTyp = 9;
        progress.visaForm();
    }
    const pageSummary page = get_pageSummary(pageOrId);
    const qint32 pageKeys[4] = { page.lista_Sort_1, page.lista_Sort_2, page.lista_Sort_3, page.lista_Sort_4 };
    if (!sort_lista_rows(listType, pageKeys, showProgress))
        cancelled = true;
    if (ownWindow)
        progress.taBortForm();
    return true;
}
