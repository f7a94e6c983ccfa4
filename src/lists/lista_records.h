// The row records of every list type, which the generators fill and the list page filling reads
// back; a field named t and four digits holds what the template field code of that number shows.
#pragma once

#include "model/translation_array.h"

#include <QString>
#include <QtGlobal>
#include <array>

// projID of a row that was not read (outside the table, or of another row kind).
inline constexpr qint32 kListaNoRow = -1;

// A connection row (list types 10 and 16): the from end (t1010 to t1018), the to end (t1020 to
// t1028) and the wire with its wire specification (t1030 to t1050).
struct type1000 {
    qint32 projID = 0;
    QString t1010;
    qint32 t1010_filID_EDS = 0, t1010_infoRefID = 0, t1010_anslutTyp = 0, t1010_symbol_bibID = 0;
    QString t1011, t1012;
    qint32 t1012_ref_EDP = 0, t1012_x = 0, t1012_y = 0;
    QString t1014, t1015, t1016, t1018, t1020;
    qint32 t1020_filID_EDS = 0, t1020_infoRefID = 0, t1020_anslutTyp = 0, t1020_symbol_bibID = 0;
    QString t1021, t1022;
    qint32 t1022_ref_EDP = 0, t1022_x = 0, t1022_y = 0;
    QString t1024, t1025, t1026, t1028, t1030, t1031;
    qint32 t1031_edz = 0; // kept in the table for the generator; not stored in the file
    QString t1032, t1033, t1034;
    translationArray15 t1035, t1036;
    qint32 t1037 = 0; // wire length
    QString t1038;
    translationArray15 t1039;
    QString t1040, t1041, t1042, t1043, t1044, t1045, t1046, t1047, t1048, t1049, t1050;
    bool operator==(const type1000&) const = default;
};

// The cable data shared by the cable core list (field numbers 11NN) and the cable list
// (12NN): the member tNN is field 11NN or 12NN.
struct listaCableFields {
    QString t00, t01, t02, t03;
    translationArray15 t05; // comment
    qint32 t06 = 0; // length
    QString t10, t11, t12, t13;
    qint32 t14 = 0; // number of cores; -1 when the cable type cannot be read
    QString t15, t16;
    translationArray15 t17, t18, t19;
    QString t20, t21, t22, t23, t24, t25, t26, t27, t28;
    qint32 t29 = 0; // placed cable parts
    QString t30, t31, t32, t33;
    bool operator==(const listaCableFields&) const = default;
};

// A cable core list row (list type 11, kind 11): the cable, where it stands in the cable list
// and the two ends of its lowest-numbered placed core.
struct type1100 : listaCableFields {
    qint32 projID = 0;
    QString t1107;
    qint32 t1107_page_Ref = 0, tll07_page_Lista = 0;
    QString t1140, t1141, t1143, t1144;
    qint32 t1144_ref_EDP = 0, t1144_x = 0, t1144_y = 0;
    QString t1150, t1151, t1153, t1154;
    qint32 t1154_ref_EDP = 0, t1154_x = 0, t1154_y = 0;
    bool operator==(const type1100&) const = default;
};

// A cable list sub-table A row (kind 12001): one cable. Its tNN members are the fields 12NN.
struct type1200a : listaCableFields {
    qint32 projID = 0;
    qint32 kabel_bibID = 0, kabel_bibID_ID = 0;
    // Main row: the cable's row; sub-table A: the index of this row among the A rows.
    qint32 EC1_ref = 0;
    bool operator==(const type1200a&) const = default;
};

// One core of a cable with its two ends and its placed cable part.
struct listaCableCoreFields {
    QString t1240, t1241, t1242, t1243, t1245, t1246;
    qint32 t1246_ref_EDP = 0, t1246_x = 0, t1246_y = 0;
    QString t1248, t1250, t1251, t1252, t1253, t1255, t1256;
    qint32 t1256_ref_EDP = 0, t1256_x = 0, t1256_y = 0;
    QString t1258, t1260, t1261, t1262;
    qint32 t1262_ref_EDP = 0, t1262_x = 0, t1262_y = 0;
    bool operator==(const listaCableCoreFields&) const = default;
};

// A cable list main row (kind 12): the cable and one of its cores.
struct type1200 : type1200a, listaCableCoreFields {
    qint32 t1260_partNr = 0; // core 1 to 100, 101 earth conductor, 102 screen
    bool operator==(const type1200&) const = default;
};

// A cable list sub-table B row (kind 12002): one core with its ends.
struct type1200b : listaCableCoreFields {
    qint32 projID = 0;
    qint32 refFilID = -1; // index of the A row heading the core's sheet
    bool operator==(const type1200b&) const = default;
};

// The component data shared by the component list (13NN), the spare-parts list (74NN) and the
// bill of materials by placement (75NN): the member tNN is field 13NN, 74NN or 75NN.
struct listaComponentFields {
    qint32 komp_bibID = 0; // t1311_komp_bibID, t7411_komp_bibID, t7511_komp_bibID
    translationArray15 t11; // description
    QString t12, t13; // part number, order number
    translationArray15 t14, t15, t16, t17; // maker, supplier, two technical texts
    qint32 t18 = 0; // weight in ten-thousandths
    QString t18_enhet, t19, t20, t21;
    qint32 t22 = 0, t23 = 0, t24 = 0; // list price (hundredths), discount, pack size
    QString t25, t26, t27;
    double t27_real = 0; // price per unit
    QString t28;
    QString t28_valuta; // t1328_valutaNamn, t7428_valuta, t7528_valuta
    QString t29, t30;
    qint32 t31 = 0, t32 = 0; // width, height in ten-thousandths
    QString t32_enhet, t33;
    bool operator==(const listaComponentFields&) const = default;
};

// A component list row (list type 13).
struct type1300 : listaComponentFields {
    qint32 projID = 0;
    QString t1300, t1301, t1302, t1303;
    qint32 t1303_pageNo = 0, t1303_ref_EDP = 0, t1303_x = 0, t1303_y = 0;
    QString t1305;
    qint32 t1310 = 0; // quantity
    bool operator==(const type1300&) const = default;
};

// A revision list row (list type 14).
struct type1400 {
    qint32 projID = 0;
    QString t1400;
    translationArray15 t1401, t1402;
    QString t1403, t1404, t1405;
    qint32 t1406_int = 0;
    QString t1406, t1407;
    qint32 t1407_ref_EDP = 0, t1407_x = 0, t1407_y = 0;
    QString t1408;
    bool operator==(const type1400&) const = default;
};

// An engraving list row (list type 15): one plate with its definition and its place on the
// list pages. Text row r (1 to 15) is element r - 1 of the arrays.
struct type1500 {
    qint32 projID = 0;
    qint32 tX = 0, tY = 0, tSida = 0, bibID = 0, startX = 0, startY = 0, editX = 0, editY = 0;
    qint32 filID_EDS = 0, gravyrID = 0;
    bool visaRektangel = false;
    QString t1500, t1501, t1502, t1503, t1504;
    qint32 t1504_ref_EDP = 0, t1504_x = 0, t1504_y = 0;
    translationArray15 t1505;
    qint32 t1506 = 0; // number of plates
    std::array<translationArray15, 15> t1507;
    QString t1520;
    translationArray15 t1521, t1522;
    qint32 t1523 = 0, t1524 = 0;
    QString t1523_enhet;
    translationArray15 t1525, t1526;
    std::array<qint32, 15> t1530 {}, t1531 {}, t1532 {}, t1533 {};
    bool operator==(const type1500&) const = default;
};

// A supplier row of the parts list (type1700a, kind 17001), the wire bill (type7100a, 71001) and
// the cable bill (type7200a, 72001): the member tNN is field 17NN, 71NN or 72NN.
struct listaSupplierRow {
    qint32 projID = 0;
    qint32 foretag_bibID = 0;
    // t00 the company's name, t01 to t10 its phone, fax, web address, contact person, e-mail,
    // contact's phone, three address lines and other information.
    std::array<translationArray15, 11> t00_10;
    qint32 t11 = 0; // item rows of this supplier
    double t12_real = 0; // sum of the needed quantities' prices
    QString t12;
    double t13_real = 0; // sum of the ordered quantities' prices
    QString t13, t14, t15, t18, t19;
    bool operator==(const listaSupplierRow&) const = default;
};
using type1700a = listaSupplierRow;
using type7100a = listaSupplierRow;
using type7200a = listaSupplierRow;

// A parts list component row (kind 17002).
struct type1700b {
    qint32 projID = 0;
    qint32 komp_bibID = 0, foretag_bibID = 0;
    double valuta_faktor = 0;
    qint32 t1720 = 0; // quantity
    translationArray15 t1721;
    QString t1722, t1723;
    translationArray15 t1724, t1725, t1726, t1727;
    qint32 t1728 = 0;
    QString t1728_enhet, t1729, t1730, t1731;
    qint32 t1732 = 0, t1733 = 0, t1734 = 0;
    QString t1735, t1736, t1737, t1738, t1739, t1740;
    qint32 t1741 = 0, t1742 = 0;
    QString t1742_enhet, t1743;
    qint32 t1744 = 0; // packs
    QString t1745;
    bool operator==(const type1700b&) const = default;
};

// An IO list row (list type 18).
struct type1800 {
    qint32 projID = 0;
    QString t1800, t1801, t1802, t1803;
    qint32 t1803_ref_EDP = 0, t1803_x = 0, t1803_y = 0;
    QString t1805, t1810;
    qint32 t1810_ref_EDP = 0, t1810_x = 0, t1810_y = 0;
    QString t1820, t1821, t1822;
    translationArray15 t1823;
    bool operator==(const type1800&) const = default;
};

// A cable duct list row (list type 19): a duct definition and length with its count.
struct type1900 {
    qint32 projID = 0;
    qint32 t1900 = 0, t1901 = 0;
    QString t1902;
    qint32 bibID = 0;
    QString t1910;
    translationArray15 t1911;
    qint32 t1912 = 0, t1913 = 0;
    bool operator==(const type1900&) const = default;
};

// A DIN rail list row (list type 70).
struct type7000 {
    qint32 projID = 0;
    qint32 t7000 = 0, t7001 = 0;
    QString t7002;
    qint32 bibID = 0;
    QString t7010;
    translationArray15 t7011;
    qint32 t7012 = 0;
    bool operator==(const type7000&) const = default;
};

// A wire bill wire type row (kind 71002).
struct type7100b {
    qint32 projID = 0;
    qint32 wire_bibID = 0, wire_bibID_ID = 0, foretag_bibID = 0;
    double valuta_faktor = 0;
    qint32 logic_from = 0, logic_to = 0; // kept in the table only
    qint32 t7120 = 0; // total length
    QString t7121, t7122, t7123, t7124, t7125, t7126;
    qint32 t7126_int = 0;
    QString t7128;
    qint32 t7129 = 0, t7130 = 0, t7131 = 0;
    QString t7132, t7133, t7134, t7135, t7136;
    qint32 t7137 = 0;
    QString t7138;
    translationArray15 t7140;
    QString t7141;
    bool operator==(const type7100b&) const = default;
};

// A cable bill cable type row (kind 72002).
struct type7200b {
    qint32 projID = 0;
    qint32 kabel_bibID = 0, kabel_bibID_ID = 0, foretag_bibID = 0;
    double valuta_faktor = 0;
    qint32 t7220 = 0;
    QString t7221, t7222, t7223, t7224;
    qint32 t7224_int = 0, t7225 = 0;
    QString t7226, t7227;
    translationArray15 t7229, t7230;
    QString t7231;
    qint32 t7232 = 0, t7233 = 0, t7234 = 0;
    QString t7235, t7236, t7237, t7238, t7239, t7240;
    qint32 t7241 = 0;
    QString t7242, t7244;
    bool operator==(const type7200b&) const = default;
};

// A table of pages row (list type 73): a drawing page or one sheet of a list page.
struct type7300 {
    qint32 projID = 0;
    qint32 grafik_filePos = 0, sidTyp = 0;
    QString t7300, t7301, t7302;
    qint32 t7303_int = 0;
    QString t7303;
    qint32 t7303filID = 0, t7303listaID = 0, t7303listaID17 = 0;
    translationArray15 t7307, t7308;
    QString t7309, t7310, t7311, t7312, t7313, t7314;
    bool operator==(const type7300&) const = default;
};

// A spare-parts list row (list type 74).
struct type7400 : listaComponentFields {
    qint32 projID = 0;
    qint32 t7400 = 0, t7401 = 0; // spare and installed totals
    bool operator==(const type7400&) const = default;
};

// A row of the bill of materials by placement (list type 75): a head row (t7500 the installed
// total, kind 75001) or a placement row (t7500 -1, kind 75002).
struct type7500 : listaComponentFields {
    qint32 projID = 0;
    qint32 t7500 = 0, t7501 = 0;
    QString t7502, t7503, t7504, t7505;
    qint32 t7505_pageNo = 0, t7505_ref_EDP = 0, t7505_x = 0, t7505_y = 0;
    QString t7507;
    qint32 t7508 = 0, t7509 = 0;
    bool operator==(const type7500&) const = default;
};
