// The list data table's rows as row records: one field list per record says which column holds
// each field, and drives both the put and the get.
#include "lists/lista_rows.h"

#include "model/lista_table.h"
#include "model/number_helpers.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <utility>

namespace
{

// Prices are kept in hundredths and currency factors in ten-thousandths, rounded to the
// nearest with ties to even (the default rounding mode); a value beyond the 32-bit range keeps
// the nearest end of it, one that is no number is kept as 0.
qint32 scaled(double value, double factor)
{
    // Rounding comes before the range check, so the clamp sees a whole number. With a factor of
    // 100, 0.125 becomes 12.5 and is kept as 12, while 0.375 becomes 37.5 and is kept as 38, both
    // ties going to the even neighbour.
    const double v = std::nearbyint(value * factor);
    // This test has to come before the clamp: comparisons with a NaN are false, so std::clamp
    // would hand it back unchanged, and converting it to an integer is undefined.
    if (std::isnan(v))
        return 0;
    // The limits are applied while the value is still a double, because casting a double outside
    // the 32-bit range is undefined. Both limits are exact as doubles, and an infinity ends up at
    // the nearer one.
    return qint32(std::clamp(
        v, double(std::numeric_limits<qint32>::min()), double(std::numeric_limits<qint32>::max())));
}

// Writes the fields of a record into one row.
struct PutFields {
    // Keys, numbers, texts and translated texts are separate groups of columns, each with its own
    // numbering. Key 2, number 2 and text 2 of a row are three different cells, so a column number
    // means something only together with the method it is passed to.
    ListaTable& t;
    int row;
    void key(int c, qint32 v) { t.setKey(c, row, v); }
    // Writes exactly as key does. The separate name exists for the field lists, where it marks a
    // value that GetFields skips.
    void keyOnly(int c, qint32 v) { key(c, v); }
    void num(int c, qint32 v) { t.setNum(c, row, v); }
    void numOnly(int c, qint32 v) { num(c, v); }
    void text(int c, const QString& v) { t.setText(c, row, v); }
    // Some integers lie in text columns as decimal digits. A zero is written as "0", so the cell
    // is not empty afterwards.
    void intText(int c, qint32 v) { t.setText(c, row, QString::number(v)); }
    void leadingIntText(int c, qint32 v) { intText(c, v); }
    void trans(int c, const translationArray15& v) { t.setTrans(c, row, v); }
    // Only hundredths survive the table: 12.346 is stored as 1235 and read back as 12.35. A record
    // that was put and then got can therefore differ from the original in its price fields.
    void price(int c, double v) { t.setNum(c, row, scaled(v, 100)); }
    void factor(int c, double v) { t.setNum(c, row, scaled(v, 10000)); }
    void flag(int c, bool v) { t.setKey(c, row, v ? 1 : 0); }
    void gravyrText(int line, const translationArray15& v) { t.setGravyrText(line, row, v); }
    void gravyrNum(int group, int line, qint32 v) { t.setGravyrNum(group, line, row, v); }
};

// Reads the fields of a record back from one row; the values kept only for the generators
// (keyOnly, numOnly) are not read back.
struct GetFields {
    // This has the same method names as PutFields but takes the values by mutable reference, so a
    // field list instantiated with it assigns to the record instead of reading it.
    const ListaTable& t;
    int row;
    void key(int c, qint32& v) { v = t.key(c, row); }
    // The field keeps whatever the record held before the call, which is its default of 0 when
    // getRow starts from a new record.
    void keyOnly(int, qint32&) { }
    void num(int c, qint32& v) { v = t.num(c, row); }
    void numOnly(int, qint32&) { }
    void text(int c, QString& v) { v = t.text(c, row); }
    // Undoes PutFields::intText. A text that does not parse as a number yields 0, so it cannot be
    // told from a stored zero.
    void intText(int c, qint32& v) { v = parse_lista_decimal(t.text(c, row)).value_or(0); }
    // The cable's length, cores and parts: the digits up to the first other character.
    void leadingIntText(int c, qint32& v) { v = get_number_value(t.text(c, row)); }
    void trans(int c, translationArray15& v) { v = t.trans(c, row).toArray(); }
    void price(int c, double& v) { v = t.num(c, row) / 100.0; }
    void factor(int c, double& v) { v = t.num(c, row) / 10000.0; }
    // Only a stored 1 counts as true; every other key value reads as false.
    void flag(int c, bool& v) { v = t.key(c, row) == 1; }
    void gravyrText(int line, translationArray15& v) { v = t.gravyrText(line, row).toArray(); }
    void gravyrNum(int group, int line, qint32& v) { v = t.gravyrNum(group, line, row); }
};

// Keeps the cells of a record that are not empty, as PutFields would write them.
struct KeepCells {
    // Only the methods that componentFields calls exist here. If that field list starts using
    // another kind of column, a matching method has to be added or lista_component_cells no longer
    // compiles.
    ListaComponentCells& cells;
    void key(int c, qint32 v)
    {
        // Leaving out zeros is only right because the cells go into a newly appended row, where an
        // absent cell has to mean an empty one. Applied over a filled row, they would leave old
        // values standing.
        if (v != 0)
            cells.keys.emplace_back(c, v);
    }
    void num(int c, qint32 v)
    {
        if (v != 0)
            cells.nums.emplace_back(c, v);
    }
    void text(int c, const QString& v)
    {
        if (!v.isEmpty())
            cells.texts.emplace_back(c, v);
    }
    // A zero becomes the text "0", which is not empty, so unlike a zero in a number column it is
    // kept. This matches what PutFields writes for the same field.
    void intText(int c, qint32 v) { text(c, QString::number(v)); }
    void trans(int c, const translationArray15& v)
    {
        // A translated text counts as empty only when the whole array equals a default one, so a
        // text in just one language is enough to keep the cell.
        if (v == translationArray15 {})
            return;
        ListaTransCell cell;
        cell.assign(v);
        cells.trans.emplace_back(c, std::move(cell));
    }
    // The zero test in num applies to the scaled value: 0.004 scales to 0.4, rounds to 0 and is
    // dropped, just as PutFields would have stored 0.
    void price(int c, double v) { num(c, scaled(v, 100)); }
};

using TextColumns = std::initializer_list<std::pair<int, QString*>>;
using IntColumns = std::initializer_list<std::pair<int, qint32*>>;
using TransColumns = std::initializer_list<std::pair<int, translationArray15*>>;

// The columns come as pointers to the record's members, so one list serves both directions:
// PutFields reads through the pointer and GetFields assigns through it. Because *v is the member
// itself and not a copy, NamedFields can also recognise it by its address.
template <class F> void texts(F& f, TextColumns columns)
{
    for (auto [c, v] : columns)
        f.text(c, *v);
}

template <class F> void nums(F& f, IntColumns columns)
{
    for (auto [c, v] : columns)
        f.num(c, *v);
}

template <class F> void intTexts(F& f, IntColumns columns)
{
    for (auto [c, v] : columns)
        f.intText(c, *v);
}

template <class F> void transTexts(F& f, TransColumns columns)
{
    for (auto [c, v] : columns)
        f.trans(c, *v);
}

// The cable data; `comment` and `texts17` are the translated columns of t05 and of t17 to t19,
// which differ between the cable core list and the cable list.
template <class F> void cableFields(F& f, listaCableFields& r, int comment, int texts17, bool leadingDigits)
{
    // For these texts the column equals the last two digits of the field number, so t21 is in
    // column 21. The gaps at 6, 14 and 29 belong to the integers written below as digits, and
    // column 7 is left for t1107 of the cable core list.
    texts(f,
        { { 0, &r.t00 }, { 1, &r.t01 }, { 2, &r.t02 }, { 3, &r.t03 }, { 10, &r.t10 }, { 11, &r.t11 },
            { 12, &r.t12 }, { 13, &r.t13 }, { 15, &r.t15 }, { 16, &r.t16 }, { 20, &r.t20 }, { 21, &r.t21 },
            { 22, &r.t22 }, { 23, &r.t23 }, { 24, &r.t24 }, { 25, &r.t25 }, { 26, &r.t26 }, { 27, &r.t27 },
            { 28, &r.t28 }, { 30, &r.t30 }, { 31, &r.t31 }, { 32, &r.t32 }, { 33, &r.t33 } });
    // The cable core list passes 1 and 2, which puts the comment in column 1 and t17 to t19 in 2
    // to 4. The cable list passes 3 and 0, which puts t17 to t19 in 0 to 2 and the comment in 3.
    transTexts(
        f, { { comment, &r.t05 }, { texts17, &r.t17 }, { texts17 + 1, &r.t18 }, { texts17 + 2, &r.t19 } });
    for (auto [c, v] : IntColumns { { 6, &r.t06 }, { 14, &r.t14 }, { 29, &r.t29 } }) {
        // The choice matters only on reading, since PutFields writes the same digits either way.
        // The cable list accepts a text with something after its digits, while the cable core list
        // needs one that parse_lista_decimal takes.
        if (leadingDigits)
            f.leadingIntText(c, *v);
        else
            f.intText(c, *v);
    }
}

template <class F> void coreFields(F& f, listaCableCoreFields& r)
{
    // Text columns 40 to 62 lie above those of cableFields, which end at 33. A main cable list row
    // can therefore hold the cable and a core side by side.
    texts(f,
        { { 40, &r.t1240 }, { 41, &r.t1241 }, { 42, &r.t1242 }, { 43, &r.t1243 }, { 45, &r.t1245 },
            { 46, &r.t1246 }, { 48, &r.t1248 }, { 50, &r.t1250 }, { 51, &r.t1251 }, { 52, &r.t1252 },
            { 53, &r.t1253 }, { 55, &r.t1255 }, { 56, &r.t1256 }, { 58, &r.t1258 }, { 60, &r.t1260 },
            { 61, &r.t1261 }, { 62, &r.t1262 } });
    // Three groups of reference, x and y, in number columns 8 to 10, 11 to 13 and 14 to 16. Number
    // column 0 stays free for t1260_partNr, which only the main row has.
    nums(f,
        { { 8, &r.t1246_ref_EDP }, { 9, &r.t1246_x }, { 10, &r.t1246_y }, { 11, &r.t1256_ref_EDP },
            { 12, &r.t1256_x }, { 13, &r.t1256_y }, { 14, &r.t1262_ref_EDP }, { 15, &r.t1262_x },
            { 16, &r.t1262_y } });
}

// The component data of the component, spare-parts and placement lists.
template <class F> void componentFields(F& f, listaComponentFields& r)
{
    // Key column 2 holds the component's id here, while in the supplier lists it holds the
    // supplier's id. Code that looks rows up by key 2 has to know which list is in the table.
    f.key(2, r.komp_bibID);
    f.key(3, r.t18);
    // Text column 24 carries the currency t28_valuta and not t24: the pack size t24 is a number
    // and goes to number column 2 below. In the same way t18 is in key column 3 and t32 in number
    // column 3, while their units use text columns 18 and 32.
    texts(f,
        { { 12, &r.t12 }, { 13, &r.t13 }, { 18, &r.t18_enhet }, { 19, &r.t19 }, { 20, &r.t20 },
            { 21, &r.t21 }, { 25, &r.t25 }, { 26, &r.t26 }, { 27, &r.t27 }, { 28, &r.t28 },
            { 24, &r.t28_valuta }, { 29, &r.t29 }, { 30, &r.t30 }, { 32, &r.t32_enhet }, { 33, &r.t33 } });
    f.price(1, r.t27_real);
    nums(f, { { 2, &r.t24 }, { 3, &r.t32 } });
    // The translated columns do not follow the field order: t16 and t17 come before t14 and t15.
    // The parts list uses the same order for t1726, t1727, t1724 and t1725.
    transTexts(f, { { 1, &r.t11 }, { 2, &r.t16 }, { 3, &r.t17 }, { 4, &r.t14 }, { 5, &r.t15 } });
    intTexts(f, { { 22, &r.t22 }, { 23, &r.t23 }, { 31, &r.t31 } });
}

template <class F> void fields(F& f, type1000& r)
{
    texts(f,
        { { 10, &r.t1010 }, { 11, &r.t1011 }, { 12, &r.t1012 }, { 14, &r.t1014 }, { 15, &r.t1015 },
            { 16, &r.t1016 }, { 18, &r.t1018 }, { 20, &r.t1020 }, { 21, &r.t1021 }, { 22, &r.t1022 },
            { 24, &r.t1024 }, { 25, &r.t1025 }, { 26, &r.t1026 }, { 28, &r.t1028 }, { 30, &r.t1030 },
            { 31, &r.t1031 }, { 32, &r.t1032 }, { 33, &r.t1033 }, { 34, &r.t1034 }, { 38, &r.t1038 },
            { 40, &r.t1040 }, { 41, &r.t1041 }, { 42, &r.t1042 }, { 43, &r.t1043 }, { 44, &r.t1044 },
            { 45, &r.t1045 }, { 46, &r.t1046 }, { 47, &r.t1047 }, { 48, &r.t1048 }, { 49, &r.t1049 },
            { 50, &r.t1050 } });
    // Written to the table but not read back, so a record from get_type1000_row has 0 here
    // whatever the row holds.
    f.keyOnly(4, r.t1031_edz);
    // Number columns 8 to 10 hold the reference, x and y of the first position and 11 to 13 those
    // of the second. The cable core, cable and IO lists use the same columns for theirs.
    nums(f,
        { { 0, &r.t1010_filID_EDS }, { 1, &r.t1010_infoRefID }, { 2, &r.t1010_anslutTyp },
            { 3, &r.t1010_symbol_bibID }, { 4, &r.t1020_filID_EDS }, { 5, &r.t1020_infoRefID },
            { 6, &r.t1020_anslutTyp }, { 7, &r.t1020_symbol_bibID }, { 8, &r.t1012_ref_EDP },
            { 9, &r.t1012_x }, { 10, &r.t1012_y }, { 11, &r.t1022_ref_EDP }, { 12, &r.t1022_x },
            { 13, &r.t1022_y } });
    transTexts(f, { { 1, &r.t1039 }, { 2, &r.t1035 }, { 3, &r.t1036 } });
    f.intText(37, r.t1037);
}

template <class F> void fields(F& f, type1100& r)
{
    cableFields(f, r, 1, 2, false);
    texts(f,
        { { 7, &r.t1107 }, { 40, &r.t1140 }, { 41, &r.t1141 }, { 43, &r.t1143 }, { 44, &r.t1144 },
            { 50, &r.t1150 }, { 51, &r.t1151 }, { 53, &r.t1153 }, { 54, &r.t1154 } });
    // Number columns 17 and 18 are clear of the two position groups in 8 to 13. Text column 7,
    // which cableFields leaves free, takes t1107.
    nums(f,
        { { 8, &r.t1144_ref_EDP }, { 9, &r.t1144_x }, { 10, &r.t1144_y }, { 11, &r.t1154_ref_EDP },
            { 12, &r.t1154_x }, { 13, &r.t1154_y }, { 17, &r.t1107_page_Ref }, { 18, &r.tll07_page_Lista } });
}

template <class F> void fields(F& f, type1200a& r)
{
    cableFields(f, r, 3, 0, true);
    f.key(2, r.kabel_bibID);
    f.key(3, r.kabel_bibID_ID);
    // Key column 4 has two meanings in the cable list: EC1_ref in main and A rows, refFilID in B
    // rows. The row kind in key column 1 tells them apart.
    f.key(4, r.EC1_ref);
}

template <class F> void fields(F& f, type1200& r)
{
    // The cast picks the type1200a overload; passing r itself would call this function again
    // without end. The cable part thus lies in the same columns in main rows and A rows, and a
    // change to the A row's list changes both.
    fields(f, static_cast<type1200a&>(r));
    coreFields(f, r);
    f.num(0, r.t1260_partNr);
}

template <class F> void fields(F& f, type1200b& r)
{
    f.key(4, r.refFilID);
    coreFields(f, r);
}

// The fields of a component list row besides its component columns.
template <class F> void placementFields(F& f, type1300& r)
{
    // These columns must stay clear of those in componentFields, because appendComponentRow writes
    // the component cells first and this list over them. The quantity fits in text column 10, as
    // the component texts start at 12.
    texts(f, { { 0, &r.t1300 }, { 1, &r.t1301 }, { 2, &r.t1302 }, { 3, &r.t1303 }, { 5, &r.t1305 } });
    nums(f, { { 0, &r.t1303_pageNo }, { 8, &r.t1303_ref_EDP }, { 9, &r.t1303_x }, { 10, &r.t1303_y } });
    f.intText(10, r.t1310);
}

template <class F> void fields(F& f, type1300& r)
{
    componentFields(f, r);
    placementFields(f, r);
}

template <class F> void fields(F& f, type1400& r)
{
    texts(f,
        { { 0, &r.t1400 }, { 3, &r.t1403 }, { 4, &r.t1404 }, { 5, &r.t1405 }, { 6, &r.t1406 },
            { 7, &r.t1407 }, { 8, &r.t1408 } });
    // The revision's t1406 is stored twice, as text in column 6 and as an integer in number column
    // 17. Nothing here derives one from the other, so the caller has to set both.
    nums(f, { { 8, &r.t1407_ref_EDP }, { 9, &r.t1407_x }, { 10, &r.t1407_y }, { 17, &r.t1406_int } });
    transTexts(f, { { 1, &r.t1401 }, { 2, &r.t1402 } });
}

template <class F> void fields(F& f, type1500& r)
{
    f.key(2, r.filID_EDS);
    f.key(3, r.gravyrID);
    f.flag(4, r.visaRektangel);
    // The engraving row fills number columns 0 to 11 without a gap. Column 11 is t1523 here, not
    // the reference of a second position as in the connection list.
    nums(f,
        { { 0, &r.tX }, { 1, &r.tY }, { 2, &r.tSida }, { 3, &r.bibID }, { 4, &r.startX }, { 5, &r.startY },
            { 6, &r.editX }, { 7, &r.editY }, { 8, &r.t1504_ref_EDP }, { 9, &r.t1504_x }, { 10, &r.t1504_y },
            { 11, &r.t1523 } });
    texts(f,
        { { 0, &r.t1500 }, { 1, &r.t1501 }, { 2, &r.t1502 }, { 3, &r.t1503 }, { 4, &r.t1504 },
            { 20, &r.t1520 }, { 23, &r.t1523_enhet } });
    transTexts(f, { { 1, &r.t1505 }, { 2, &r.t1521 }, { 3, &r.t1522 }, { 4, &r.t1525 }, { 5, &r.t1526 } });
    intTexts(f, { { 6, &r.t1506 }, { 24, &r.t1524 } });
    for (int line = 1; line <= kListaGravyrRows; ++line) {
        f.gravyrText(line, r.t1507[line - 1]);
        f.gravyrNum(0, line, r.t1530[line - 1]);
        f.gravyrNum(1, line, r.t1531[line - 1]);
        f.gravyrNum(2, line, r.t1532[line - 1]);
        f.gravyrNum(3, line, r.t1533[line - 1]);
    }
}

template <class F> void fields(F& f, listaSupplierRow& r)
{
    // Supplier rows and their item rows both keep the supplier's id in key column 2, which is what
    // ties an item to its head row. The row kind in key column 1 separates the two.
    f.key(2, r.foretag_bibID);
    f.price(0, r.t12_real);
    f.price(1, r.t13_real);
    // The index in t00_10 is also the translated column, so the company's name is in column 0 and
    // the last text in column 10.
    for (int c = 0; c < int(r.t00_10.size()); ++c)
        f.trans(c, r.t00_10[c]);
    f.intText(11, r.t11);
    texts(f,
        { { 12, &r.t12 }, { 13, &r.t13 }, { 14, &r.t14 }, { 15, &r.t15 }, { 18, &r.t18 }, { 19, &r.t19 } });
}

template <class F> void fields(F& f, type1700b& r)
{
    f.key(2, r.foretag_bibID);
    // The component's id moves to number column 0, since key column 2 is taken by the supplier.
    // For the same reason the wire and cable ids of the other two bills are in number column 0.
    nums(f, { { 0, &r.komp_bibID }, { 2, &r.t1728 }, { 3, &r.t1742 } });
    // Kept to four decimals: a factor of 1.23456 is stored as 12346 and comes back as 1.2346.
    f.factor(1, r.valuta_faktor);
    transTexts(f, { { 1, &r.t1721 }, { 2, &r.t1726 }, { 3, &r.t1727 }, { 4, &r.t1724 }, { 5, &r.t1725 } });
    intTexts(f,
        { { 20, &r.t1720 }, { 32, &r.t1732 }, { 33, &r.t1733 }, { 34, &r.t1734 }, { 41, &r.t1741 },
            { 44, &r.t1744 } });
    texts(f,
        { { 22, &r.t1722 }, { 23, &r.t1723 }, { 28, &r.t1728_enhet }, { 29, &r.t1729 }, { 30, &r.t1730 },
            { 31, &r.t1731 }, { 35, &r.t1735 }, { 36, &r.t1736 }, { 37, &r.t1737 }, { 38, &r.t1738 },
            { 39, &r.t1739 }, { 40, &r.t1740 }, { 42, &r.t1742_enhet }, { 43, &r.t1743 }, { 45, &r.t1745 } });
}

template <class F> void fields(F& f, type1800& r)
{
    texts(f,
        { { 0, &r.t1800 }, { 1, &r.t1801 }, { 2, &r.t1802 }, { 3, &r.t1803 }, { 5, &r.t1805 },
            { 10, &r.t1810 }, { 20, &r.t1820 }, { 21, &r.t1821 }, { 22, &r.t1822 } });
    nums(f,
        { { 8, &r.t1803_ref_EDP }, { 9, &r.t1803_x }, { 10, &r.t1803_y }, { 11, &r.t1810_ref_EDP },
            { 12, &r.t1810_x }, { 13, &r.t1810_y } });
    f.trans(1, r.t1823);
}

template <class F> void fields(F& f, type1900& r)
{
    // The cable duct and DIN rail lists share one layout for their common fields: key 2,
    // translated 1, and texts 0, 1, 2, 10 and 12. Only the duct row has a further count in text
    // column 13.
    f.key(2, r.bibID);
    f.trans(1, r.t1911);
    intTexts(f, { { 0, &r.t1900 }, { 1, &r.t1901 }, { 12, &r.t1912 }, { 13, &r.t1913 } });
    texts(f, { { 2, &r.t1902 }, { 10, &r.t1910 } });
}

template <class F> void fields(F& f, type7000& r)
{
    f.key(2, r.bibID);
    f.trans(1, r.t7011);
    intTexts(f, { { 0, &r.t7000 }, { 1, &r.t7001 }, { 12, &r.t7012 } });
    texts(f, { { 2, &r.t7002 }, { 10, &r.t7010 } });
}

template <class F> void fields(F& f, type7100b& r)
{
    f.key(2, r.foretag_bibID);
    nums(f, { { 0, &r.wire_bibID }, { 2, &r.t7126_int }, { 4, &r.wire_bibID_ID } });
    // The two logic values reach the table but are skipped on reading, so a record that is got and
    // then put back writes zeros over them.
    f.numOnly(1, r.logic_from);
    f.numOnly(5, r.logic_to);
    // The currency factor is in number column 6 here, because column 1 holds logic_from. The parts
    // list and the cable bill keep theirs in column 1, so code that reads the column directly must
    // not treat the three lists alike.
    f.factor(6, r.valuta_faktor);
    f.trans(1, r.t7140);
    intTexts(f, { { 20, &r.t7120 }, { 29, &r.t7129 }, { 30, &r.t7130 }, { 31, &r.t7131 }, { 37, &r.t7137 } });
    texts(f,
        { { 21, &r.t7121 }, { 22, &r.t7122 }, { 23, &r.t7123 }, { 24, &r.t7124 }, { 25, &r.t7125 },
            { 26, &r.t7126 }, { 28, &r.t7128 }, { 32, &r.t7132 }, { 33, &r.t7133 }, { 34, &r.t7134 },
            { 35, &r.t7135 }, { 36, &r.t7136 }, { 38, &r.t7138 }, { 41, &r.t7141 } });
}

template <class F> void fields(F& f, type7200b& r)
{
    f.key(2, r.foretag_bibID);
    nums(f, { { 0, &r.kabel_bibID }, { 4, &r.kabel_bibID_ID }, { 5, &r.t7224_int } });
    f.factor(1, r.valuta_faktor);
    transTexts(f, { { 1, &r.t7229 }, { 2, &r.t7230 } });
    intTexts(f,
        { { 20, &r.t7220 }, { 25, &r.t7225 }, { 32, &r.t7232 }, { 33, &r.t7233 }, { 34, &r.t7234 },
            { 41, &r.t7241 } });
    texts(f,
        { { 21, &r.t7221 }, { 22, &r.t7222 }, { 23, &r.t7223 }, { 24, &r.t7224 }, { 26, &r.t7226 },
            { 27, &r.t7227 }, { 31, &r.t7231 }, { 35, &r.t7235 }, { 36, &r.t7236 }, { 37, &r.t7237 },
            { 38, &r.t7238 }, { 39, &r.t7239 }, { 40, &r.t7240 }, { 42, &r.t7242 }, { 44, &r.t7244 } });
}

// The table of pages; its translated fields lie in columns 1 and 2 of listaTable and in the
// two translated columns 0 and 1 of listaTable73.
template <class F> void fields(F& f, type7300& r)
{
    // This reads the table through f.t, which PutFields and GetFields have but NamedFields and
    // KeepCells do not. Reading or writing only named fields of this record would need another way
    // to reach the table.
    const int trans = f.t.transColumns() == 2 ? 0 : 1;
    f.key(2, r.sidTyp);
    f.key(4, r.grafik_filePos);
    nums(f, { { 0, &r.t7303_int }, { 1, &r.t7303filID }, { 2, &r.t7303listaID }, { 3, &r.t7303listaID17 } });
    transTexts(f, { { trans, &r.t7307 }, { trans + 1, &r.t7308 } });
    texts(f,
        { { 0, &r.t7300 }, { 1, &r.t7301 }, { 2, &r.t7302 }, { 3, &r.t7303 }, { 9, &r.t7309 },
            { 10, &r.t7310 }, { 11, &r.t7311 }, { 12, &r.t7312 }, { 13, &r.t7313 }, { 14, &r.t7314 } });
}

template <class F> void fields(F& f, type7400& r)
{
    componentFields(f, r);
    intTexts(f, { { 0, &r.t7400 }, { 1, &r.t7401 } });
}

// The fields of a bill by placement row besides its component columns.
template <class F> void placementFields(F& f, type7500& r)
{
    // The component texts start at column 12, so columns 0 to 9 are free for the placement. Number
    // columns 0 and 8 to 10 likewise avoid 1 to 3, which componentFields uses.
    intTexts(f, { { 0, &r.t7500 }, { 1, &r.t7501 }, { 8, &r.t7508 }, { 9, &r.t7509 } });
    texts(f, { { 2, &r.t7502 }, { 3, &r.t7503 }, { 4, &r.t7504 }, { 5, &r.t7505 }, { 7, &r.t7507 } });
    nums(f, { { 0, &r.t7505_pageNo }, { 8, &r.t7505_ref_EDP }, { 9, &r.t7505_x }, { 10, &r.t7505_y } });
}

template <class F> void fields(F& f, type7500& r)
{
    componentFields(f, r);
    placementFields(f, r);
}

// A head row carries the installed total (1 or more); a placement row -1 (or 0).
qint32 placementKind(const type7500& r)
{
    return r.t7500 >= 1 ? kListaKindPlacementHead : kListaKindPlacementRow;
}

// Writes every field of `record` into `row`, with the row kind where the record has one.
template <class R> void putRow(ListaTable& table, int row, const R& record, std::optional<qint32> kind)
{
    PutFields f { table, row };
    // The field lists take the record to read and to fill alike; a put only reads it.
    fields(f, const_cast<R&>(record));
    // Key columns 0 and 1 are reserved for the project id and the row kind; no field list uses
    // them. A new key field has to take column 2 or higher, or these two writes would replace it.
    table.setKey(0, row, record.projID);
    // Without a kind, key column 1 is left as it was, also when an existing row is overwritten.
    if (kind)
        table.setKey(1, row, *kind);
}

// Appends `record` as putRow writes it, but with the component cells of `component` in place of
// the record's own component columns, all but the total text t28, which is the record's.
template <class R>
void appendComponentRow(
    ListaTable& table, const R& record, const ListaComponentCells& component, std::optional<qint32> kind)
{
    // The row must be a new one: `component` lists only filled cells, so nothing here clears a
    // column it does not mention.
    const int row = table.appendRow();
    for (const auto& [c, v] : component.keys)
        table.key(c, row) = v;
    for (const auto& [c, v] : component.nums)
        table.num(c, row) = v;
    for (const auto& [c, v] : component.texts)
        table.text(c, row) = v;
    for (const auto& [c, v] : component.trans)
        table.trans(c, row) = v;
    PutFields f { table, row };
    // This follows the component cells on purpose. `component` may hold a total text of its own in
    // column 28, and the record's text has to replace it, even with an empty one.
    f.text(28, record.t28);
    // Only the placement fields are taken from the record. Its other component members are
    // ignored, so the caller may leave them unset.
    placementFields(f, const_cast<R&>(record));
    table.setKey(0, row, record.projID);
    if (kind)
        table.setKey(1, row, *kind);
}

// Reads `row` back; an empty record with projID kListaNoRow outside the rows or when `kind`
// is given and the row is of another kind.
template <class R> R getRow(const ListaTable& table, int row, std::optional<qint32> kind)
{
    R record;
    // Set before the checks, so the early return already carries the marker. The other members
    // keep their defaults, for example -1 in refFilID of a type1200b.
    record.projID = kListaNoRow;
    // The order of the tests matters: the kind is looked up only once the row number is known to
    // lie inside the table.
    if (row < 0 || row >= table.rowCount() || (kind && table.key(1, row) != *kind))
        return record;
    GetFields f { table, row };
    fields(f, record);
    // The field lists leave the project id out, so it replaces the marker here as the last step.
    record.projID = table.key(0, row);
    return record;
}

// Passes on to `F` only the fields of a record that `named` holds the addresses of: a few
// fields of a row read or written by the one field list, without the others.
template <class F> struct NamedFields {
    F f;
    ListaFieldNames named;
    // Calls `pass` when `field` is one of the named ones.
    template <class P> void passOn(const void* field, P pass)
    {
        // Fields are matched by address, not by name or column, so `named` has to point into the
        // very record that is passed on. Addresses taken from a copy match nothing, and the call
        // then does nothing without any sign of it.
        if (std::find(named.begin(), named.end(), field) != named.end())
            pass();
    }
    // The value has to come in by reference here and in the methods below. A by-value parameter
    // would have an address of its own and never match a named field.
    void key(int c, auto& v)
    {
        passOn(&v, [&] { f.key(c, v); });
    }
    void keyOnly(int c, auto& v)
    {
        passOn(&v, [&] { f.keyOnly(c, v); });
    }
    void num(int c, auto& v)
    {
        passOn(&v, [&] { f.num(c, v); });
    }
    void numOnly(int c, auto& v)
    {
        passOn(&v, [&] { f.numOnly(c, v); });
    }
    void text(int c, auto& v)
    {
        passOn(&v, [&] { f.text(c, v); });
    }
    void intText(int c, auto& v)
    {
        passOn(&v, [&] { f.intText(c, v); });
    }
    void leadingIntText(int c, auto& v)
    {
        passOn(&v, [&] { f.leadingIntText(c, v); });
    }
    void trans(int c, auto& v)
    {
        passOn(&v, [&] { f.trans(c, v); });
    }
    void price(int c, auto& v)
    {
        passOn(&v, [&] { f.price(c, v); });
    }
    void factor(int c, auto& v)
    {
        passOn(&v, [&] { f.factor(c, v); });
    }
    void flag(int c, auto& v)
    {
        passOn(&v, [&] { f.flag(c, v); });
    }
    void gravyrText(int line, auto& v)
    {
        passOn(&v, [&] { f.gravyrText(line, v); });
    }
    void gravyrNum(int group, int line, auto& v)
    {
        passOn(&v, [&] { f.gravyrNum(group, line, v); });
    }
};

template <class R> void putNamed(int row, const R& record, ListaFieldNames named)
{
    // Only the named cells are written. The project id and the row kind stay as they are, and the
    // row number goes to the table without the range check that getRow makes.
    NamedFields<PutFields> f { { listaTable(), row }, named };
    fields(f, const_cast<R&>(record));
}

template <class R> void getNamed(int row, R& record, ListaFieldNames named)
{
    // Members that are not named keep their values, so one record can be reused over many rows. It
    // also means that projID is not updated and does not turn into kListaNoRow for a row outside
    // the table.
    NamedFields<GetFields> f { { listaTable(), row }, named };
    fields(f, record);
}

} // namespace

ListaComponentCells lista_component_cells(const listaComponentFields& component)
{
    ListaComponentCells cells;
    KeepCells f { cells };
    // KeepCells only reads the component, so dropping the const changes nothing. The result can be
    // passed to the append functions for several rows with the same component, which saves
    // converting its fields for each row.
    componentFields(f, const_cast<listaComponentFields&>(component));
    return cells;
}

void put_type1000_row(int row, const type1000& record)
{
    putRow(listaTable(), row, record, std::nullopt);
}

void append_type1000_row(const type1000& record)
{
    put_type1000_row(listaTable().appendRow(), record);
}

type1000 get_type1000_row(int row)
{
    return getRow<type1000>(listaTable(), row, std::nullopt);
}

void put_type1100_row(int row, const type1100& record)
{
    putRow(listaTable(), row, record, kListaKindCableCore);
}

void append_type1100_row(const type1100& record)
{
    put_type1100_row(listaTable().appendRow(), record);
}

type1100 get_type1100_row(int row)
{
    // The kind written by put_type1100_row is not checked here, so any row inside the table is
    // read as a cable core row. The cable list getters below do the same, and their callers have
    // to choose the right rows.
    return getRow<type1100>(listaTable(), row, std::nullopt);
}

void put_type1200_row(int row, const type1200& record)
{
    putRow(listaTable(), row, record, kListaKindCableMain);
}

void append_type1200_row(const type1200& record)
{
    put_type1200_row(listaTable().appendRow(), record);
}

type1200 get_type1200_row(int row)
{
    return getRow<type1200>(listaTable(), row, std::nullopt);
}

void put_type1200a_row(int row, const type1200a& record)
{
    putRow(listaTable(), row, record, kListaKindCableA);
}

void append_type1200a_row(const type1200a& record)
{
    put_type1200a_row(listaTable().appendRow(), record);
}

type1200a get_type1200a_row(int row)
{
    return getRow<type1200a>(listaTable(), row, std::nullopt);
}

void put_type1200b_row(int row, const type1200b& record)
{
    putRow(listaTable(), row, record, kListaKindCableB);
}

void append_type1200b_row(const type1200b& record)
{
    put_type1200b_row(listaTable().appendRow(), record);
}

type1200b get_type1200b_row(int row)
{
    return getRow<type1200b>(listaTable(), row, std::nullopt);
}

void put_type1300_row(int row, const type1300& record)
{
    putRow(listaTable(), row, record, std::nullopt);
}

void append_type1300_row(const type1300& record)
{
    put_type1300_row(listaTable().appendRow(), record);
}

void append_type1300_row(const type1300& record, const ListaComponentCells& component)
{
    // The component columns come from `component`, which should be made by lista_component_cells
    // from the same component. From the record come the placement fields, the total text t28 and
    // the project id.
    appendComponentRow(listaTable(), record, component, std::nullopt);
}

type1300 get_type1300_row(int row)
{
    return getRow<type1300>(listaTable(), row, std::nullopt);
}

void put_type1300_fields(int row, const type1300& record, ListaFieldNames named)
{
    putNamed(row, record, named);
}

void get_type1300_fields(int row, type1300& record, ListaFieldNames named)
{
    getNamed(row, record, named);
}

void put_type1400_row(int row, const type1400& record)
{
    putRow(listaTable(), row, record, std::nullopt);
}

void append_type1400_row(const type1400& record)
{
    put_type1400_row(listaTable().appendRow(), record);
}

type1400 get_type1400_row(int row)
{
    return getRow<type1400>(listaTable(), row, std::nullopt);
}

void get_type1400_fields(int row, type1400& record, ListaFieldNames named)
{
    getNamed(row, record, named);
}

void put_type1500_row(int row, const type1500& record)
{
    putRow(listaTable(), row, record, std::nullopt);
}

void append_type1500_row(const type1500& record)
{
    put_type1500_row(listaTable().appendRow(), record);
}

type1500 get_type1500_row(int row)
{
    return getRow<type1500>(listaTable(), row, std::nullopt);
}

void put_type1700a_row(int row, const type1700a& record)
{
    putRow(listaTable(), row, record, kListaKindPartsSupplier);
}

void append_type1700a_row(const type1700a& record)
{
    put_type1700a_row(listaTable().appendRow(), record);
}

type1700a get_type1700a_row(int row)
{
    // Unlike the getters above, this one checks the kind: supplier and item rows share one table
    // and reuse columns for different fields. A row of the other kind gives projID kListaNoRow,
    // which a caller can use to find where a supplier's items end.
    return getRow<type1700a>(listaTable(), row, kListaKindPartsSupplier);
}

void put_type1700b_row(int row, const type1700b& record)
{
    putRow(listaTable(), row, record, kListaKindPartsItem);
}

void append_type1700b_row(const type1700b& record)
{
    put_type1700b_row(listaTable().appendRow(), record);
}

type1700b get_type1700b_row(int row)
{
    return getRow<type1700b>(listaTable(), row, kListaKindPartsItem);
}

void put_type1800_row(int row, const type1800& record)
{
    putRow(listaTable(), row, record, std::nullopt);
}

void append_type1800_row(const type1800& record)
{
    put_type1800_row(listaTable().appendRow(), record);
}

type1800 get_type1800_row(int row)
{
    return getRow<type1800>(listaTable(), row, std::nullopt);
}

void put_type1900_row(int row, const type1900& record)
{
    putRow(listaTable(), row, record, std::nullopt);
}

void append_type1900_row(const type1900& record)
{
    put_type1900_row(listaTable().appendRow(), record);
}

type1900 get_type1900_row(int row)
{
    return getRow<type1900>(listaTable(), row, std::nullopt);
}

void put_type7000_row(int row, const type7000& record)
{
    putRow(listaTable(), row, record, std::nullopt);
}

void append_type7000_row(const type7000& record)
{
    put_type7000_row(listaTable().appendRow(), record);
}

type7000 get_type7000_row(int row)
{
    return getRow<type7000>(listaTable(), row, std::nullopt);
}

void put_type7100a_row(int row, const type7100a& record)
{
    putRow(listaTable(), row, record, kListaKindWireSupplier);
}

void append_type7100a_row(const type7100a& record)
{
    put_type7100a_row(listaTable().appendRow(), record);
}

type7100a get_type7100a_row(int row)
{
    return getRow<type7100a>(listaTable(), row, kListaKindWireSupplier);
}

void put_type7100b_row(int row, const type7100b& record)
{
    putRow(listaTable(), row, record, kListaKindWireItem);
}

void append_type7100b_row(const type7100b& record)
{
    put_type7100b_row(listaTable().appendRow(), record);
}

type7100b get_type7100b_row(int row)
{
    return getRow<type7100b>(listaTable(), row, kListaKindWireItem);
}

void put_type7200a_row(int row, const type7200a& record)
{
    putRow(listaTable(), row, record, kListaKindCableSupplier);
}

void append_type7200a_row(const type7200a& record)
{
    put_type7200a_row(listaTable().appendRow(), record);
}

type7200a get_type7200a_row(int row)
{
    return getRow<type7200a>(listaTable(), row, kListaKindCableSupplier);
}

void put_type7200b_row(int row, const type7200b& record)
{
    putRow(listaTable(), row, record, kListaKindCableItem);
}

void append_type7200b_row(const type7200b& record)
{
    put_type7200b_row(listaTable().appendRow(), record);
}

type7200b get_type7200b_row(int row)
{
    return getRow<type7200b>(listaTable(), row, kListaKindCableItem);
}

void put_type7400_row(int row, const type7400& record)
{
    putRow(listaTable(), row, record, std::nullopt);
}

void append_type7400_row(const type7400& record)
{
    put_type7400_row(listaTable().appendRow(), record);
}

type7400 get_type7400_row(int row)
{
    return getRow<type7400>(listaTable(), row, std::nullopt);
}

void put_type7500_row(int row, const type7500& record)
{
    // The kind follows from t7500: a record with 5 is written as a head row, one with -1 as a
    // placement row.
    putRow(listaTable(), row, record, placementKind(record));
}

void append_type7500_row(const type7500& record)
{
    put_type7500_row(listaTable().appendRow(), record);
}

void append_type7500_row(const type7500& record, const ListaComponentCells& component)
{
    appendComponentRow(listaTable(), record, component, placementKind(record));
}

type7500 get_type7500_row(int row)
{
    return getRow<type7500>(listaTable(), row, std::nullopt);
}

void put_type7500_fields(int row, const type7500& record, ListaFieldNames named)
{
    putNamed(row, record, named);
    // The kind depends on t7500, so it is renewed whenever that field is among the written ones;
    // otherwise a row could keep the kind of its old total. If t7500 is not named, the record's
    // value may be unset and the kind is left alone.
    if (std::find(named.begin(), named.end(), &record.t7500) != named.end())
        listaTable().setKey(1, row, placementKind(record));
}

void get_type7500_fields(int row, type7500& record, ListaFieldNames named)
{
    getNamed(row, record, named);
}

void put_type7300_row(int row, const type7300& record, qint32 extra)
{
    putRow(listaTable(), row, record, std::nullopt);
    // `extra` goes into key column 3, which the field list of this record does not use.
    // get_type7300_row does not return it, so it has to be read from the table directly.
    listaTable().key(3, row) = extra;
}

void put_type7300_row73(int row, const type7300& record)
{
    // The same field list serves this separate table, and finds the right translated columns from
    // the table's own column count.
    putRow(listaTables().listaTable73, row, record, std::nullopt);
}

void append_type7300_row73(const type7300& record)
{
    put_type7300_row73(listaTables().listaTable73.appendRow(), record);
}

type7300 get_type7300_row(int row)
{
    return getRow<type7300>(listaTable(), row, std::nullopt);
}

type1200 reset_type1200(const type1200& source)
{
    type1200 record = source;
    // Assigning through the base reference clears only the core's members. The cable data, the
    // project id, EC1_ref and also t1260_partNr are kept, so the caller has to set the part number
    // for the next core.
    static_cast<listaCableCoreFields&>(record) = listaCableCoreFields {};
    return record;
}

type1200b reset_type1200b()
{
    return type1200b {};
}
