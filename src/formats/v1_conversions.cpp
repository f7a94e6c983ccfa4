// The version-1 conversions: each builds today's record from an old one and stores it through
// the family's ordinary add or put, so every column of the table gets exactly one value.
#include "formats/v1_conversions.h"

#include "model/number_helpers.h"
#include "platform/cp1252.h"

#include <cmath>

namespace
{

// Carries records of the old format over to the current tables. Numbers and flags are copied,
// short Windows-1252 strings become Unicode here, texts that can now be translated land in the
// first language slot, and day counts become date-times. Most entry points fill a fresh record and
// hand it straight to the table's add function, returning its result. Page symbols are the
// exception: their converted record goes back to the caller, who has to store it. A column not
// assigned in a conversion keeps the value its record type starts with.
QString widen(const ShortString& text)
{
    return cp1252ToUnicode(text);
}

// The old format held one text where the new one has a text per language. That text goes to index
// 0, and the other slots stay as the array type creates them.
translationArray15 inBaseSlot(const ShortString& text)
{
    translationArray15 texts;
    texts[0] = widen(text);
    return texts;
}

// Installations, locations and functions share one old record shape, but their new types name the
// main column differently. The member pointer says which column receives the old name, so one body
// serves all three. The name is a plain text, while the description becomes a translation array.
template <class Designation>
Designation designationFromV1(const designation_v1& old, QString Designation::*name)
{
    Designation record;
    record.aktiv = old.aktiv;
    record.*name = widen(old.name);
    record.beskrivning1 = inBaseSlot(old.beskrivning1);
    // A new identifier is made on each call, so converting the same old record twice gives two
    // records that differ in guid.
    record.guid = new_guid_text();
    return record;
}

// Used by both the add and the put function below, so that a cross reference gets the same columns
// whichever way it is stored. A field added to the record needs its line here once.
crossRefSymbol crossRefFromV1(const crossRefSymbol_v1& old)
{
    crossRefSymbol record;
    record.aktiv = old.aktiv;
    record.analys = old.analys;
    record.bool_spare1 = old.bool_spare1;
    record.bool_spare2 = old.bool_spare2;
    record.inst_Ref_not_used = old.inst_Ref_not_used;
    record.loc_Ref_not_used = old.loc_Ref_not_used;
    record.page_Ref = old.page_Ref;
    record.symbolID = widen(old.symbolID);
    record.typ = old.typ;
    record.x1 = old.x1;
    record.y1 = old.y1;
    record.symbol_bibID = old.symbol_bibID;
    record.symbol_bibID_ID = old.symbol_bibID_ID;
    record.logicStart = old.logicStart;
    record.symbolUndoID = old.symbolUndoID;
    // Set to a fixed value, not taken from the old record.
    record.offline = false;
    return record;
}

} // namespace

// Converts a count of days from 30 December 1899, with the time of day as the fraction. A value
// that is not finite or lies outside the years 1 to 9999 gives a null QDateTime. Zero is a valid
// date here, midnight of 30 December 1899, and does not mean "no date".
QDateTime dateTimeFromV1(double days)
{
    constexpr double kFirstDay = -693593; // 1 January 0001
    constexpr double kDayAfterLast = 2958466; // 1 January 10000
    constexpr qint64 kMsPerDay = 86400000;
    // The finite test has to be there for NaN: both range comparisons are false for it, so it
    // would otherwise reach the integer conversions.
    if (!std::isfinite(days) || days < kFirstDay || days >= kDayAfterLast)
        return {};
    // The whole days count from the epoch in either direction; the fraction is the time of
    // day even for dates before the epoch.
    const double whole = std::trunc(days);
    // A fraction just below 1 can round up to 86400000 ms, which is no valid QTime. The cap makes
    // it the last millisecond of the same day.
    const qint64 ms = qMin(qint64(std::llround(std::fabs(days - whole) * kMsPerDay)), kMsPerDay - 1);
    const QDate date = QDate(1899, 12, 30).addDays(qint64(whole));
    // No time zone is passed, so Qt takes the result as local time.
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(ms)));
}

// The old name goes to the `installation` column.
int add_instSummary_from_v1(const designation_v1& record)
{
    return add_instSummary(designationFromV1(record, &instSummary::installation));
}

// The old name goes to the `location` column.
int add_locSummary_from_v1(const designation_v1& record)
{
    return add_locSummary(designationFromV1(record, &locSummary::location));
}

// The old name goes to the `func` column.
int add_funcSummary_from_v1(const designation_v1& record)
{
    return add_funcSummary(designationFromV1(record, &funcSummary::func));
}

// The two descriptions become translation arrays, while the user initials stay plain texts.
int add_pageSummary_from_v1(const pageSummary_v1& old)
{
    pageSummary record;
    record.aktiv = old.aktiv;
    record.printSelekt = old.printSelekt;
    record.inst_Ref = old.inst_Ref;
    record.loc_Ref = old.loc_Ref;
    record.func_Ref = old.func_Ref;
    record.sidnummer = old.sidnummer;
    record.typ = old.typ;
    record.header_bibID = old.header_bibID;
    record.lista_Antal = old.lista_Antal;
    record.lista_Max = old.lista_Max;
    record.lista_Max_ForstaSida = old.lista_Max_ForstaSida;
    record.lista_Sort_1 = old.lista_Sort_1;
    record.lista_Sort_2 = old.lista_Sort_2;
    record.lista_Sort_3 = old.lista_Sort_3;
    record.lista_Sort_4 = old.lista_Sort_4;
    record.beskrivning1 = inBaseSlot(old.beskrivning1);
    record.beskrivning2 = inBaseSlot(old.beskrivning2);
    record.gridSettingOn = old.gridSettingOn;
    record.gridSetting = old.gridSetting;
    // The three stamps are converted independently: one that is out of range becomes null and
    // leaves the other two and the rest of the page intact.
    record.created = dateTimeFromV1(old.created);
    record.modified = dateTimeFromV1(old.modified);
    record.list_created = dateTimeFromV1(old.list_created);
    record.created_anvandare_initialer = widen(old.created_anvandare_initialer);
    record.modified_anvandare_initialer = widen(old.modified_anvandare_initialer);
    record.list_created_anvandare_initialer = widen(old.list_created_anvandare_initialer);
    record.layoutX = old.layoutX;
    record.layoutY = old.layoutY;
    record.PDFobjectNumber = old.PDFobjectNumber;
    record.pageStatus = old.pageStatus;
    record.list_infoMisc = old.list_infoMisc;
    record.guid = new_guid_text();
    return add_pageSummary(record);
}

// Returns the record without storing it, unlike the add functions around it. As the guid is made
// here, a caller that needs the same symbol twice should keep the result and not convert again.
pageSymbol_Memory convert_pageSymbol_from_v1(const pageSymbol_v1& old)
{
    pageSymbol_Memory record;
    record.aktiv = old.aktiv;
    record.visaSymbolID = old.visaSymbolID;
    record.analys = old.analys;
    record.plint120 = old.plint120;
    record.plint121 = old.plint121;
    record.plint122 = old.plint122;
    record.plint123 = old.plint123;
    record.visaKorsreferens = old.visaKorsreferens;
    record.inst_Ref = old.inst_Ref;
    record.loc_Ref = old.loc_Ref;
    record.page_Ref = old.page_Ref;
    record.symbolID = widen(old.symbolID);
    record.symbolNameDef = old.symbolNameDef;
    record.typ = old.typ;
    record.x1 = old.x1;
    record.y1 = old.y1;
    record.symbol_bibID = old.symbol_bibID;
    record.symbol_bibID_ID = old.symbol_bibID_ID;
    record.symbol_bibID_revision = old.symbol_bibID_revision;
    record.logicStart = old.logicStart;
    record.IOStart = old.IOStart;
    record.kompAntal = old.kompAntal;
    record.kompLista = old.kompLista;
    record.gravyrID = old.gravyrID;
    record.plintNr = widen(old.plintNr);
    record.connections = old.connections;
    record.groups = old.groups;
    record.groupAntal = old.groupAntal;
    record.editableText = old.editableText;
    record.ioPunkter2 = old.ioPunkter2;
    record.ioAnslutningar = old.ioAnslutningar;
    record.symbolUndoID = old.symbolUndoID;
    record.info_DIP_switchar = old.info_DIP_switchar;
    record.DIP_setting = old.DIP_setting;
    record.spareAntal = old.spareAntal;
    // `offline` and `bbChild` get fixed starting values, not values from the old symbol.
    record.offline = false;
    record.guid = new_guid_text();
    record.bbChild = false;
    return record;
}

// The old record keeps its integers in one array, so position alone gives them meaning. The order
// below must follow that array: an index that is off by one would still compile and would put
// coordinates into the wrong columns.
int add_pageGrafik_from_v1(const pageGrafik_v1& old)
{
    pageGrafik record;
    record.aktiv = old.aktiv;
    record.page_Ref = old.values[0];
    record.typ = old.values[1];
    record.x1 = old.values[2];
    record.y1 = old.values[3];
    record.x2 = old.values[4];
    record.y2 = old.values[5];
    // x3, y3 and rot had no place in the old record.
    record.extra = old.values[6];
    return add_pageGrafik(record);
}

// The text goes to the base language slot; the other integer columns are copied as they are.
int add_pageText_from_v1(const pageText_v1& old)
{
    pageText record;
    record.aktiv = old.aktiv;
    record.page_Ref = old.page_Ref;
    record.typ = old.typ;
    record.x1 = old.x1;
    record.y1 = old.y1;
    record.text = inBaseSlot(old.text);
    record.textH = old.textH;
    record.textJust = old.textJust;
    record.textRot = old.textRot;
    record.symbol_Ref = old.symbol_Ref;
    record.textUndoID = old.textUndoID;
    record.guid = new_guid_text();
    return add_pageText(record);
}

int add_crossRefSymbol_from_v1(const crossRefSymbol_v1& record)
{
    return add_crossRefSymbol(crossRefFromV1(record));
}

// The record is built from the old one alone, and row `i` is not read first. Whatever that row
// held beyond the old fields is therefore not merged in.
void put_crossRefSymbol_from_v1(int i, const crossRefSymbol_v1& record)
{
    put_crossRefSymbol(i, crossRefFromV1(record));
}

// The wire number is an identifier and not a translated text, so it is widened into a plain
// string. This conversion assigns no guid.
int add_pageWire_from_v1(const pageWire_v1& old)
{
    pageWire record;
    record.aktiv = old.aktiv;
    record.moved = old.moved;
    record.wireNameDef = old.wireNameDef;
    record.typ = old.typ;
    record.page_Ref = old.page_Ref;
    record.x1 = old.x1;
    record.y1 = old.y1;
    record.wireNumber = widen(old.wireNumber);
    record.symbol_bibID = old.symbol_bibID;
    record.symbol_bibID_ID = old.symbol_bibID_ID;
    record.symbolUndoID = old.symbolUndoID;
    // logic_back, logic_forw, inst_Ref, loc_Ref and the analysis column start at 0.
    record.offline = false;
    return add_pageWire(record);
}

// Here the comment is the one text, and it is translatable, so it goes through inBaseSlot.
int add_pageWireSpec_from_v1(const pageWireSpec_v1& old)
{
    pageWireSpec record;
    record.aktiv = old.aktiv;
    record.moved = old.moved;
    record.typ = old.typ;
    record.page_Ref = old.page_Ref;
    record.x1 = old.x1;
    record.y1 = old.y1;
    record.wire_bibID = old.wire_bibID;
    record.wire_bibID_ID = old.wire_bibID_ID;
    record.wireLength = old.wireLength;
    record.wireKommentar = inBaseSlot(old.wireKommentar);
    record.symbol_bibID = old.symbol_bibID;
    record.symbol_bibID_ID = old.symbol_bibID_ID;
    record.symbolUndoID = old.symbolUndoID;
    record.info_storlek = old.info_storlek;
    record.info_storlek_enhet = old.info_storlek_enhet;
    // wireNumberChange, logic_back and logic_forw start at 0.
    record.guid = new_guid_text();
    return add_pageWireSpec(record);
}

// The cable's `symbolID` stays a single string, whereas `kommentar` gets a slot per language with
// the old text in the first.
int add_daraCable_from_v1(const daraCable_v1& old)
{
    daraCable record;
    record.aktiv = old.aktiv;
    record.kabellista = old.kabellista;
    record.inst_Ref = old.inst_Ref;
    record.loc_Ref = old.loc_Ref;
    record.symbolID = widen(old.symbolID);
    record.length = old.length;
    record.kabel_bibID = old.kabel_bibID;
    record.kabel_bibID_ID = old.kabel_bibID_ID;
    record.kommentar = inBaseSlot(old.kommentar);
    record.info_parter = old.info_parter;
    record.info_jord_finns = old.info_jord_finns;
    record.info_skarm_finns = old.info_skarm_finns;
    record.info_storlek = old.info_storlek;
    record.info_storlek_enhett = old.info_storlek_enhett;
    record.guid = new_guid_text();
    return add_daraCable(record);
}

// As with the page graphics, position in the old array decides the column. Entries 0 to 11 are
// used here, from the page reference to the undo number, while the two flags have fields of their
// own.
int add_pageKabelPart_from_v1(const pageKabelPart_v1& old)
{
    pageKabelPart record;
    record.aktiv = old.aktiv;
    record.visaKabelnamn = old.visaKabelnamn;
    record.page_Ref = old.values[0];
    record.x1 = old.values[1];
    record.y1 = old.values[2];
    record.value1 = old.values[3];
    record.value2 = old.values[4];
    record.cable_Ref = old.values[5];
    record.core = old.values[6];
    record.editableAntal = old.values[7];
    record.editableStart = old.values[8];
    record.symbol_bibID = old.values[9];
    record.symbol_bibID_ID = old.values[10];
    record.symbolUndoID = old.values[11];
    record.offline = false;
    return add_pageKabelPart(record);
}

// Each engraving line becomes a translation array of its own, so line k of the old record is found
// at textRad[k][0] of the new one. The loop needs both arrays to hold at least kEngravingLines
// entries.
int add_symbolGravyrTyp_v2_from_v1(const symbolGravyrTyp_v1& old)
{
    symbolGravyrTyp_v2 record;
    record.aktiv = old.aktiv;
    record.symbol_Ref = old.symbol_Ref;
    record.antal2 = old.antal2;
    record.gravyrID = old.gravyrID;
    for (int k = 0; k < kEngravingLines; ++k)
        record.textRad[k] = inBaseSlot(old.textRad[k]);
    record.gravyrKommentar = inBaseSlot(old.gravyrKommentar);
    record.guid = new_guid_text();
    return add_symbolGravyrTyp_v2(record);
}

// Three of the four texts are widened as plain strings; the description alone becomes a
// translation array. No guid is assigned.
int add_IOlistTyp_from_v1(const IOlistTyp_v1& old)
{
    IOlistTyp record;
    record.aktiv = old.aktiv;
    record.parent = old.parent;
    record.ref_EDS = old.ref_EDS;
    record.refIO_EDS = old.refIO_EDS;
    record.refIO_EDO = old.refIO_EDO;
    record.IOplint = widen(old.IOplint);
    record.IOplc = widen(old.IOplc);
    record.IOsymbol = widen(old.IOsymbol);
    record.IObeskrivning = inBaseSlot(old.IObeskrivning);
    return add_IOlistTyp(record);
}

// The fixed columns are copied first, then the block of texts one by one, because their element
// type differs between the two formats and the array cannot be assigned whole.
int add_pageMacroLayoutTyp_from_v1(const pageMacroLayoutTyp_v1& old)
{
    pageMacroLayoutTyp record;
    record.aktiv = old.aktiv;
    record.komp_till_lista = old.komp_till_lista;
    record.skena_bryt = old.skena_bryt;
    record.typ = old.typ;
    record.page_Ref = old.page_Ref;
    record.bibID = old.bibID;
    record.bibID_ID = old.bibID_ID;
    record.filID_EDS = old.filID_EDS;
    record.komp_Ref = old.komp_Ref;
    record.x1 = old.x1;
    record.y1 = old.y1;
    record.sizeX = old.sizeX;
    record.sizeY = old.sizeY;
    record.rotation = old.rotation;
    for (int k = 0; k < kMacroTexts; ++k) {
        const macroTextRecord_v1& from = old.texter[k];
        // A reference, so the assignments below write into the record that is stored afterwards; a
        // copy would lose them.
        macroTextRecord& to = record.texter[k];
        to.visas = from.visas;
        to.man = from.man;
        to.x = from.x;
        to.y = from.y;
        // The one member of the block that changes its form: the old text becomes slot 0 of a
        // translation array.
        to.manText = inBaseSlot(from.manText);
        to.textH = from.textH;
        to.textJust = from.textJust;
        to.textRot = from.textRot;
    }
    record.makroUndoID = old.makroUndoID;
    record.komp_till_spare2 = old.komp_till_spare2;
    record.guid = new_guid_text();
    return add_pageMacroLayoutTyp(record);
}

// The short and long revision texts become translatable, while number, initials and full name stay
// plain strings.
int add_revRefSymbol_from_v1(const revRefSymbol_v1& old)
{
    revRefSymbol record;
    record.aktiv = old.aktiv;
    record.typ = old.typ;
    record.page_Ref = old.page_Ref;
    record.x1 = old.x1;
    record.y1 = old.y1;
    record.symbol_bibID = old.symbol_bibID;
    // The date is a text in the old record and stays one. It does not pass through dateTimeFromV1,
    // so its content is not checked or reformatted.
    record.datum = widen(old.datum);
    record.anvandare_initialer = widen(old.anvandare_initialer);
    record.anvandare_fullname = widen(old.anvandare_fullname);
    record.revision_nr = widen(old.revision_nr);
    record.short_revision_text = inBaseSlot(old.short_revision_text);
    record.long_revision_text = inBaseSlot(old.long_revision_text);
    record.symbolUndoID = old.symbolUndoID;
    record.guid = new_guid_text();
    return add_revRefSymbol(record);
}
