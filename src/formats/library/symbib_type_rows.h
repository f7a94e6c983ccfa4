// The trailing parts of cable type (195) and wire type (197) blocks: the conductor colour list
// and the row records, with the values as stored (decimal columns already times 100, units as
// the ids of unit objects). Members are named after the grid columns they come from.
#pragma once

#include "formats/library/symbib_items.h"

#include <vector>

struct cableRowRecord {
    qint32 c0_rowId = 0;
    QString c1_text, c2_text;
    qint32 c3_x100 = 0;
    qint32 c4_unit = 0; // cable size unit
    quint8 c5_value = 0;
    bool c6_flag = false, c7_flag = false;
    qint32 c8_value = 0;
    qint32 c9_unit = 0; // cable package unit
    qint32 c10_x100 = 0, c11_x100 = 0;
    symbibDateFields c13_date;
    qint32 c14_x100 = 0;
    qint32 c15_unit = 0; // cable outer size unit

    bool operator==(const cableRowRecord&) const = default;
};

struct wireRowRecord {
    qint32 c0_rowId = 0;
    qint32 c1_x100 = 0;
    qint32 c2_unit = 0; // cable size unit
    QString c3_text, c4_text, c5_text;
    qint32 c6_value = 0;
    qint32 c7_unit = 0; // cable package unit
    qint32 c8_x100 = 0, c9_x100 = 0;
    symbibDateFields c11_date;
    qint32 c12_x100 = 0;
    qint32 c13_unit = 0; // cable outer size unit

    bool operator==(const wireRowRecord&) const = default;
};

// Core colours of a cable type whose cores are not numbered.
struct cableColourList {
    std::vector<QString> kabelFarger; // cores 1 to m
    bool kabelFarger_jordFinns = false;
    bool kabelFarger_skarmFinns = false;
    QString kabelFarger_jord; // earth core
    QString kabelFarger_skarm; // screen

    bool operator==(const cableColourList&) const = default;
};

void symbib_write_cable_row(ByteWriter& out, const cableRowRecord& row);
bool symbib_read_cable_row(ByteReader& in, cableRowRecord& row);
void symbib_write_wire_row(ByteWriter& out, const wireRowRecord& row);
bool symbib_read_wire_row(ByteReader& in, wireRowRecord& row);
void symbib_write_colour_list(ByteWriter& out, const cableColourList& list);
bool symbib_read_colour_list(ByteReader& in, cableColourList& list);
