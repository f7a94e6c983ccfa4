// The record types of a symbol library: the graphic element, the object header, the 88-byte
// index record of the container file, and the table of library object type codes.
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

// Library object type codes (`symbibObjekt_typ`) of the objects that are not symbols.
inline constexpr qint32 symbibTyp_pageFormat = 189;
inline constexpr qint32 symbibTyp_company = 190;
inline constexpr qint32 symbibTyp_component = 191;
inline constexpr qint32 symbibTyp_currency = 192;
inline constexpr qint32 symbibTyp_componentGroup = 193;
inline constexpr qint32 symbibTyp_engraving = 194;
inline constexpr qint32 symbibTyp_cableType = 195;
inline constexpr qint32 symbibTyp_unit = 196;
inline constexpr qint32 symbibTyp_wireType = 197;
inline constexpr qint32 symbibTyp_drawingHeader = 198;
inline constexpr qint32 symbibTyp_picture = 199;
inline constexpr qint32 symbibTyp_layoutSymbol = 200;
inline constexpr qint32 symbibTyp_dinRail = 210;
inline constexpr qint32 symbibTyp_cableDuct = 216;

// Codes and marks of the library formats.
inline constexpr qint32 symbib_header = 57235232; // type code of the library header object
inline constexpr qint32 symbib_container_magic = 1745619922; // `status` of index record 0
inline constexpr qint32 symbib_inUse_mark = 99999999; // record 1 while open for editing
inline constexpr quint8 symbib_stream_first_byte = 250; // byte 0 of every slot stream
inline constexpr quint8 library_object_end_marker[2] = { 178, 96 };
inline constexpr quint8 translation_block_marker[2] = { 230, 111 };
inline constexpr int symbib_index_record_size = 88;
inline constexpr int symbib_slot_count = 10;
inline constexpr int symbib_translation_slots = 16;

// The library version that every save from library mode writes.
inline constexpr qint32 symbib_version_major = 2;
inline constexpr qint32 symbib_version_minor = 3;
inline constexpr qint32 symbib_version_build = 2;

// A text in the 16 translation slots of a library; slot 0 is the base language.
using symbibTexts16 = std::array<QString, symbib_translation_slots>;

// One drawing element of a library symbol variant. Type 0 ends an element list.
struct symbolFil {
    qint32 typ = 0;
    qint32 x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    QString text;
    QString beskrivning;
    qint32 textH = 0;
    qint32 textJust = 0;
    qint32 textRot = 0;
    qint32 ref_ID = 0;

    bool operator==(const symbolFil&) const = default;
};

void reset_symbolFil(symbolFil& element);

// The header of one library object as the program uses it. The arrays keep the numbering of
// the stored format: `info_groupAntal`[1..50] and `start_E1`[1..8]; element 0 is unused.
// Dates are day counts with the time of day as fraction, counted from 30 December 1899.
struct symbolBib_v200 {
    qint32 revision = 0;
    qint32 info_symID = 0;
    qint32 info_connections = 0;
    qint32 info_groups = 0;
    std::array<qint32, 51> info_groupAntal {};
    qint32 info_editable = 0;
    qint32 info_ioPunkter2 = 0;
    qint32 info_ioAnslutningar = 0;
    qint32 typ = 0;
    QString symbolNamn;
    symbibTexts16 beskrivning;
    QString info_symbolID;
    qint32 edit_XSize = 0;
    qint32 edit_ySize = 0;
    qint32 edit_gridSetting = 0;
    bool edit_gridOn = false;
    qint32 origoX = 0;
    qint32 origoY = 0;
    std::array<qint32, 9> start_E1 {};
    qint32 status = 0;
    qint32 alternativ = 0;
    bool edit_changed = false;
    double created = 0;
    double modified = 0;
    double extra_datum = 0;
    qint32 info_DIPswitchar = 0;
    bool plint_allowMultilple = false;
    bool IO_parent_suppress_info_text = false;

    bool operator==(const symbolBib_v200&) const = default;
};

// Sets every field of a header to zero, false or empty.
void tom_cacheSymbolBib(symbolBib_v200& header);

// One 88-byte index record of a container file (field order of the file).
struct indexObjekt_record {
    qint32 revision = 0;
    qint32 typ = 0;
    qint32 status = 0;
    qint32 alternativ = 0;
    qint32 streamPosition = 0;
    qint32 info_symID = 0;
    std::array<qint32, 9> start_E1 {}; // [1..8]
    qint32 edit_gridSetting = 0;
    quint8 edit_gridOn = 0;
    double created = 0;
    double modified = 0;
    double extra_datum = 0;

    bool operator==(const indexObjekt_record&) const = default;
};

void container_clear_header(indexObjekt_record& record);

// How many of `start_E1`[1..8] are stream positions of variant graphics blocks for a type.
int symbib_count_variants(qint32 typ);

// Number of the language text that names a library object type; 0 for types without a name.
int get_symbibObjekt_typ_name_textNr(qint32 typ);

// Texts of companies, components and engravings that have no field in `symbolBib_v200`: the
// object reader fills them, the object writer takes them (16 translation slots each).
struct symbibObjectTexts {
    symbibTexts16 foretagText_telefon, foretagText_fax, foretagText_webAdress, foretagText_kontakt,
        foretagText_email, foretagText_telefonPers, foretagText_adress1, foretagText_adress2,
        foretagText_adress3, foretagText_ovrigt;
    QString komponentText_partNummer;
    symbibTexts16 komponentText_tech1, komponentText_tech2;
    symbibTexts16 gravyrText_skyltFarg, gravyrText_textFarg, gravyrText_textFont;
};
