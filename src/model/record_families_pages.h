// Record families of the column store, first group: the three designation families, the pages,
// the placed symbols, the texts and pictures, the cross references, the wire names and the wire
// specifications. Each record type lists its stored fields once, in column order, in its
// visitColumns function; default construction gives the empty record.
#pragma once

#include "model/column_store.h"
#include "model/translation_array.h"

#include <QDateTime>
#include <QString>
#include <array>

// ---- Installation, location and function designations (19 columns each) ----

struct instSummary {
    static constexpr StoreFamily family = StoreFamily::instSummary;
    bool aktiv = false;
    QString installation;
    translationArray15 beskrivning1;
    QString guid;
    bool operator==(const instSummary&) const = default;
};

struct locSummary {
    static constexpr StoreFamily family = StoreFamily::locSummary;
    bool aktiv = false;
    QString location;
    translationArray15 beskrivning1;
    QString guid;
    bool operator==(const locSummary&) const = default;
};

struct funcSummary {
    static constexpr StoreFamily family = StoreFamily::funcSummary;
    bool aktiv = false;
    QString func;
    translationArray15 beskrivning1;
    QString guid;
    bool operator==(const funcSummary&) const = default;
};

template <class V> void visitColumns(instSummary& r, V& v)
{
    v.boolean("aktiv", r.aktiv);
    v.text("installation", r.installation);
    v.translation("beskrivning1", r.beskrivning1);
    v.text("guid", r.guid);
}

template <class V> void visitColumns(locSummary& r, V& v)
{
    v.boolean("aktiv", r.aktiv);
    v.text("location", r.location);
    v.translation("beskrivning1", r.beskrivning1);
    v.text("guid", r.guid);
}

template <class V> void visitColumns(funcSummary& r, V& v)
{
    v.boolean("aktiv", r.aktiv);
    v.text("func", r.func);
    v.translation("beskrivning1", r.beskrivning1);
    v.text("guid", r.guid);
}

// ---- Pages (381 columns) ----

inline constexpr int kPageOwnTexts = 20;

struct pageSummary {
    static constexpr StoreFamily family = StoreFamily::pageSummary;
    bool aktiv = false;
    bool printSelekt = false;
    qint32 inst_Ref = 0;
    qint32 loc_Ref = 0;
    qint32 func_Ref = 0;
    qint32 sidnummer = 0; // kept in its column as decimal text
    qint32 typ = 0; // page type (sidaTyp)
    qint32 header_bibID = 0;
    qint32 lista_Antal = 0;
    qint32 lista_Max = 0;
    qint32 lista_Max_ForstaSida = 0;
    qint32 lista_Sort_1 = 0;
    qint32 lista_Sort_2 = 0;
    qint32 lista_Sort_3 = 0;
    qint32 lista_Sort_4 = 0;
    translationArray15 beskrivning1;
    translationArray15 beskrivning2;
    bool gridSettingOn = false;
    qint32 gridSetting = 0;
    QDateTime created; // the three dates are kept in their columns as YYYYMMDDhhmmss text
    QDateTime modified;
    QDateTime list_created;
    QString created_anvandare_initialer;
    QString modified_anvandare_initialer;
    QString list_created_anvandare_initialer;
    qint32 layoutX = 0;
    qint32 layoutY = 0;
    qint32 PDFobjectNumber = 0;
    qint32 pageStatus = 0;
    qint32 list_infoMisc = 0;
    qint32 sp2are2 = 0; // not stored: always 0 after a get
    std::array<translationArray15, kPageOwnTexts> sidTexter;
    QString guid;
    bool operator==(const pageSummary&) const = default;
};

template <class V> void visitColumns(pageSummary& r, V& v)
{
    v.boolean("aktiv", r.aktiv);
    v.boolean("printSelekt", r.printSelekt);
    v.integer("inst_Ref", r.inst_Ref);
    v.integer("loc_Ref", r.loc_Ref);
    v.integer("func_Ref", r.func_Ref);
    v.pageNumber("sidnummer", r.sidnummer);
    v.integer("typ", r.typ);
    v.integer("header_bibID", r.header_bibID);
    v.integer("lista_Antal", r.lista_Antal);
    v.integer("lista_Max", r.lista_Max);
    v.integer("lista_Max_ForstaSida", r.lista_Max_ForstaSida);
    v.integer("lista_Sort_1", r.lista_Sort_1);
    v.integer("lista_Sort_2", r.lista_Sort_2);
    v.integer("lista_Sort_3", r.lista_Sort_3);
    v.integer("lista_Sort_4", r.lista_Sort_4);
    v.translation("beskrivning1", r.beskrivning1);
    v.translation("beskrivning2", r.beskrivning2);
    v.boolean("gridSettingOn", r.gridSettingOn);
    v.integer("gridSetting", r.gridSetting);
    v.dateTime("created", r.created);
    v.dateTime("modified", r.modified);
    v.dateTime("list_created", r.list_created);
    v.text("created_anvandare_initialer", r.created_anvandare_initialer);
    v.text("modified_anvandare_initialer", r.modified_anvandare_initialer);
    v.text("list_created_anvandare_initialer", r.list_created_anvandare_initialer);
    v.integer("layoutX", r.layoutX);
    v.integer("layoutY", r.layoutY);
    v.integer("PDFobjectNumber", r.PDFobjectNumber);
    v.integer("pageStatus", r.pageStatus);
    v.integer("list_infoMisc", r.list_infoMisc);
    v.translations("sidTexter", r.sidTexter);
    v.text("guid", r.guid);
}

// ---- Placed symbols (196 columns) ----

struct pageSymbol_Memory {
    static constexpr StoreFamily family = StoreFamily::pageSymbol_Memory;
    bool aktiv = false;
    bool visaSymbolID = false;
    bool analys = false;
    bool plint120 = false;
    bool plint121 = false;
    bool plint122 = false;
    bool plint123 = false;
    bool visaKorsreferens = false;
    qint32 inst_Ref = 0;
    qint32 loc_Ref = 0;
    qint32 page_Ref = 0;
    QString symbolID;
    qint32 symbolNameDef = 0;
    qint32 typ = 0;
    qint32 x1 = 0;
    qint32 y1 = 0;
    qint32 symbol_bibID = 0;
    qint32 symbol_bibID_ID = 0;
    qint32 symbol_bibID_revision = 0;
    qint32 logicStart = 0;
    qint32 IOStart = 0;
    std::array<qint32, 20> kompAntal {}; // elements 1 to 20 at indexes 0 to 19
    std::array<qint32, 20> kompLista {};
    std::array<qint32, 4> gravyrID {};
    QString plintNr;
    qint32 connections = 0;
    qint32 groups = 0;
    std::array<qint32, 50> groupAntal {};
    qint32 editableText = 0;
    qint32 ioPunkter2 = 0;
    qint32 ioAnslutningar = 0;
    qint32 symbolUndoID = 0;
    qint32 info_DIP_switchar = 0;
    std::array<bool, 50> DIP_setting {};
    std::array<qint32, 20> spareAntal {};
    bool offline = false;
    QString guid;
    bool bbChild = false;
    bool operator==(const pageSymbol_Memory&) const = default;
};

template <class V> void visitColumns(pageSymbol_Memory& r, V& v)
{
    v.boolean("aktiv", r.aktiv);
    v.boolean("visaSymbolID", r.visaSymbolID);
    v.boolean("analys", r.analys);
    v.boolean("plint120", r.plint120);
    v.boolean("plint121", r.plint121);
    v.boolean("plint122", r.plint122);
    v.boolean("plint123", r.plint123);
    v.boolean("visaKorsreferens", r.visaKorsreferens);
    v.integer("inst_Ref", r.inst_Ref);
    v.integer("loc_Ref", r.loc_Ref);
    v.integer("page_Ref", r.page_Ref);
    v.text("symbolID", r.symbolID);
    v.integer("symbolNameDef", r.symbolNameDef);
    v.integer("typ", r.typ);
    v.integer("x1", r.x1);
    v.integer("y1", r.y1);
    v.integer("symbol_bibID", r.symbol_bibID);
    v.integer("symbol_bibID_ID", r.symbol_bibID_ID);
    v.integer("symbol_bibID_revision", r.symbol_bibID_revision);
    v.integer("logicStart", r.logicStart);
    v.integer("IOStart", r.IOStart);
    v.integers("kompAntal", r.kompAntal);
    v.integers("kompLista", r.kompLista);
    v.integers("gravyrID", r.gravyrID);
    v.text("plintNr", r.plintNr);
    v.integer("connections", r.connections);
    v.integer("groups", r.groups);
    v.integers("groupAntal", r.groupAntal);
    v.integer("editableText", r.editableText);
    v.integer("ioPunkter2", r.ioPunkter2);
    v.integer("ioAnslutningar", r.ioAnslutningar);
    v.integer("symbolUndoID", r.symbolUndoID);
    v.integer("info_DIP_switchar", r.info_DIP_switchar);
    v.booleans("DIP_setting", r.DIP_setting);
    v.integers("spareAntal", r.spareAntal);
    v.boolean("offline", r.offline);
    v.text("guid", r.guid);
    v.boolean("bbChild", r.bbChild);
}

// ---- Texts and pictures of pages (27 columns) ----

struct pageText {
    static constexpr StoreFamily family = StoreFamily::pageText;
    bool aktiv = false;
    qint32 page_Ref = 0;
    qint32 typ = 0; // 1 a text object, 11 a picture
    qint32 x1 = 0;
    qint32 y1 = 0;
    translationArray15 text;
    qint32 textH = 0;
    qint32 textJust = 0;
    qint32 textRot = 0;
    qint32 symbol_Ref = 0; // owning placed symbol; 0 for the page's own texts and pictures
    qint32 textUndoID = 0;
    QString guid;
    bool operator==(const pageText&) const = default;
};

template <class V> void visitColumns(pageText& r, V& v)
{
    v.boolean("aktiv", r.aktiv);
    v.integer("page_Ref", r.page_Ref);
    v.integer("typ", r.typ);
    v.integer("x1", r.x1);
    v.integer("y1", r.y1);
    v.translation("text", r.text);
    v.integer("textH", r.textH);
    v.integer("textJust", r.textJust);
    v.integer("textRot", r.textRot);
    v.integer("symbol_Ref", r.symbol_Ref);
    v.integer("textUndoID", r.textUndoID);
    v.text("guid", r.guid);
}

// ---- Cross references (16 columns) ----

struct crossRefSymbol {
    static constexpr StoreFamily family = StoreFamily::crossRefSymbol;
    bool aktiv = false;
    bool analys = false;
    bool bool_spare1 = false;
    bool bool_spare2 = false;
    qint32 inst_Ref_not_used = 0;
    qint32 loc_Ref_not_used = 0;
    qint32 page_Ref = 0;
    QString symbolID;
    qint32 typ = 0;
    qint32 x1 = 0;
    qint32 y1 = 0;
    qint32 symbol_bibID = 0;
    qint32 symbol_bibID_ID = 0;
    qint32 logicStart = 0;
    qint32 symbolUndoID = 0;
    bool offline = false;
    bool operator==(const crossRefSymbol&) const = default;
};

template <class V> void visitColumns(crossRefSymbol& r, V& v)
{
    v.boolean("aktiv", r.aktiv);
    v.boolean("analys", r.analys);
    v.boolean("bool_spare1", r.bool_spare1);
    v.boolean("bool_spare2", r.bool_spare2);
    v.integer("inst_Ref_not_used", r.inst_Ref_not_used);
    v.integer("loc_Ref_not_used", r.loc_Ref_not_used);
    v.integer("page_Ref", r.page_Ref);
    v.text("symbolID", r.symbolID);
    v.integer("typ", r.typ);
    v.integer("x1", r.x1);
    v.integer("y1", r.y1);
    v.integer("symbol_bibID", r.symbol_bibID);
    v.integer("symbol_bibID_ID", r.symbol_bibID_ID);
    v.integer("logicStart", r.logicStart);
    v.integer("symbolUndoID", r.symbolUndoID);
    v.boolean("offline", r.offline);
}

// ---- Wire names (17 columns; column 14 is the circuit analysis's own) ----

// The column of pageWire that belongs to the circuit analysis: no record field carries it,
// add appends 0 to it, get and put leave it alone.
inline constexpr int kPageWireAnalysisColumn = 13;

struct pageWire {
    static constexpr StoreFamily family = StoreFamily::pageWire;
    bool aktiv = false;
    bool moved = false;
    qint32 wireNameDef = 0;
    qint32 typ = 0; // 160 a wire name, 161 a further name on a named potential
    qint32 page_Ref = 0;
    qint32 x1 = 0;
    qint32 y1 = 0;
    QString wireNumber;
    qint32 symbol_bibID = 0;
    qint32 symbol_bibID_ID = 0; // orientation, 1 or 2
    qint32 logic_back = 0;
    qint32 logic_forw = 0;
    qint32 symbolUndoID = 0;
    qint32 inst_Ref = 0;
    qint32 loc_Ref = 0;
    bool offline = false;
    bool operator==(const pageWire&) const = default;
};

template <class V> void visitColumns(pageWire& r, V& v)
{
    v.boolean("aktiv", r.aktiv);
    v.boolean("moved", r.moved);
    v.integer("wireNameDef", r.wireNameDef);
    v.integer("typ", r.typ);
    v.integer("page_Ref", r.page_Ref);
    v.integer("x1", r.x1);
    v.integer("y1", r.y1);
    v.text("wireNumber", r.wireNumber);
    v.integer("symbol_bibID", r.symbol_bibID);
    v.integer("symbol_bibID_ID", r.symbol_bibID_ID);
    v.integer("logic_back", r.logic_back);
    v.integer("logic_forw", r.logic_forw);
    v.integer("symbolUndoID", r.symbolUndoID);
    v.notInRecord("analysisLink", 0);
    v.integer("inst_Ref", r.inst_Ref);
    v.integer("loc_Ref", r.loc_Ref);
    v.boolean("offline", r.offline);
}

// ---- Wire specifications (34 columns) ----

struct pageWireSpec {
    static constexpr StoreFamily family = StoreFamily::pageWireSpec;
    bool aktiv = false;
    bool moved = false;
    qint32 typ = 0;
    qint32 page_Ref = 0;
    qint32 x1 = 0;
    qint32 y1 = 0;
    qint32 wire_bibID = 0;
    qint32 wire_bibID_ID = 0;
    qint32 wireLength = 0;
    translationArray15 wireKommentar;
    qint32 symbol_bibID = 0;
    qint32 symbol_bibID_ID = 0; // orientation, 1 or 2
    qint32 symbolUndoID = 0;
    qint32 info_storlek = 0;
    qint32 info_storlek_enhet = 0;
    qint32 wireNumberChange = 0;
    qint32 logic_back = 0;
    qint32 logic_forw = 0;
    QString guid;
    bool operator==(const pageWireSpec&) const = default;
};

template <class V> void visitColumns(pageWireSpec& r, V& v)
{
    v.boolean("aktiv", r.aktiv);
    v.boolean("moved", r.moved);
    v.integer("typ", r.typ);
    v.integer("page_Ref", r.page_Ref);
    v.integer("x1", r.x1);
    v.integer("y1", r.y1);
    v.integer("wire_bibID", r.wire_bibID);
    v.integer("wire_bibID_ID", r.wire_bibID_ID);
    v.integer("wireLength", r.wireLength);
    v.translation("wireKommentar", r.wireKommentar);
    v.integer("symbol_bibID", r.symbol_bibID);
    v.integer("symbol_bibID_ID", r.symbol_bibID_ID);
    v.integer("symbolUndoID", r.symbolUndoID);
    v.integer("info_storlek", r.info_storlek);
    v.integer("info_storlek_enhet", r.info_storlek_enhet);
    v.integer("wireNumberChange", r.wireNumberChange);
    v.integer("logic_back", r.logic_back);
    v.integer("logic_forw", r.logic_forw);
    v.text("guid", r.guid);
}

// ---- Operations. A get of a negative row or one at or past the end answers the empty record
// with `aktiv` false; a put there does nothing. Every put and add reports the change. ----

instSummary get_instSummary(int i);
void put_instSummary(int i, const instSummary& record);
int add_instSummary(const instSummary& record);
// Puts the record into the first row from 1 whose `aktiv` does not hold 1, else appends it.
int add_or_reuse_instSummary(const instSummary& record);
// Stores an active designation of the trimmed name with a new GUID; 0 for an empty name.
int create_installation_by_name(const QString& name);

locSummary get_locSummary(int i);
void put_locSummary(int i, const locSummary& record);
int add_locSummary(const locSummary& record);
int add_or_reuse_locSummary(const locSummary& record);
int create_location_by_name(const QString& name);

funcSummary get_funcSummary(int i);
void put_funcSummary(int i, const funcSummary& record);
int add_funcSummary(const funcSummary& record);
int add_or_reuse_funcSummary(const funcSummary& record);
int create_function_by_name(const QString& name);

pageSummary get_pageSummary(int i);
// The page's numbers only: its designations, number, type, header, list counts and sizes; its
// descriptions, texts, dates, users and GUID stay empty. For lookups by the thousand.
pageSummary get_pageSummary_numbers(int i);
// The page list editor passes markModified false; every other caller true.
void put_pageSummary(int i, const pageSummary& record, bool markModified);
int add_pageSummary(const pageSummary& record);

pageSymbol_Memory get_pageSymbol_Memory(int i);
void put_pageSymbol_Memory(int i, const pageSymbol_Memory& record);
int add_pageSymbol_Memory(const pageSymbol_Memory& record);

pageText get_pageText(int i);
void put_pageText(int i, const pageText& record);
int add_pageText(const pageText& record);

crossRefSymbol get_crossRefSymbol(int i);
void put_crossRefSymbol(int i, const crossRefSymbol& record);
// Puts the record into row `wanted` when it is not active, else into the first row from 1 whose
// `aktiv` does not hold 1, else appends it.
int add_crossRefSymbol(const crossRefSymbol& record, int wanted = 0);

pageWire get_pageWire(int i);
void put_pageWire(int i, const pageWire& record);
int add_pageWire(const pageWire& record);

pageWireSpec get_pageWireSpec(int i);
void put_pageWireSpec(int i, const pageWireSpec& record);
int add_pageWireSpec(const pageWireSpec& record);
