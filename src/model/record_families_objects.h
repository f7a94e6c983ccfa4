// Record families of the column store, second group: graphic elements, circuit logic,
// connection graphics, cables and cable parts, engraving texts, dimensions, IO lists, layout
// objects, cable ducts, DIN rails, layout engravings and revision marks. Six of them
// (pageGrafik, pageConnection, pageKabelPart, pageKanal, pageSkena, pageGravyr) are a boolean
// `aktiv` followed by integers. Each record type lists its stored fields once, in column
// order, in its visitColumns function; default construction gives the empty record.
#pragma once

#include "model/column_store.h"
#include "model/translation_array.h"

#include <QString>
#include <array>

// ---- Graphic elements of pages (11 columns) ----

struct pageGrafik {
    // Ties the type to its family at compile time. The operations pass the shared templates only a
    // row and a record, so the type itself has to carry the family. A new struct copied from this
    // one with the constant left unchanged would still compile.
    static constexpr StoreFamily family = StoreFamily::pageGrafik;
    // Test this before using the other fields: in an empty record `page_Ref` is 0, which cannot be
    // told from a stored 0.
    bool aktiv = false;
    qint32 page_Ref = 0;
    qint32 typ = 0; // element kind (objektTyp)
    qint32 x1 = 0;
    qint32 y1 = 0;
    qint32 x2 = 0;
    qint32 y2 = 0;
    qint32 x3 = 0;
    qint32 y3 = 0;
    qint32 rot = 0; // the element's seventh value
    qint32 extra = 0; // carried, never interpreted
    // Compares every member, whether or not visitColumns names it. A new field joins the
    // comparison by itself, but it is stored only once visitColumns has a line for it.
    bool operator==(const pageGrafik&) const = default;
};

// The order of the calls is the column order, so inserting a line in the middle shifts every later
// column. The record is a non-const reference so that a visitor may either fill the fields or read
// them. V is a template parameter, so a visitor needs no base class, just the member functions
// called here.
template <class V> void visitColumns(pageGrafik& r, V& v)
{
    v.boolean("aktiv", r.aktiv);
    v.integer("page_Ref", r.page_Ref);
    v.integer("typ", r.typ);
    v.integer("x1", r.x1);
    v.integer("y1", r.y1);
    v.integer("x2", r.x2);
    v.integer("y2", r.y2);
    v.integer("x3", r.x3);
    v.integer("y3", r.y3);
    v.integer("rot", r.rot);
    v.integer("extra", r.extra);
}

// ---- Circuit logic (14 columns) ----

struct pageLogic {
    static constexpr StoreFamily family = StoreFamily::pageLogic;
    bool aktiv = false;
    bool analys = false;
    qint32 symbol_Ref = 0;
    qint32 typ = 0;
    QString text;
    qint32 group = 0; // 99999 chain, 99998 cross reference, 99995 end, 99996/99997 pair
    qint32 info_RefID = 0;
    qint32 connectionRef = 0;
    qint32 pageRef = 0;
    qint32 line_type_connection = 0;
    qint32 wireRef = 0;
    qint32 wireRef_subPage = 0;
    qint32 wireSpecRef = 0;
    qint32 wireSpecRef_subPage = 0;
    bool operator==(const pageLogic&) const = default;
};

// The name and the field are separate arguments and the compiler does not check that they belong
// together. Pairing "wireRef" with r.wireSpecRef would compile, since both are integers.
template <class V> void visitColumns(pageLogic& r, V& v)
{
    v.boolean("aktiv", r.aktiv);
    v.boolean("analys", r.analys);
    v.integer("symbol_Ref", r.symbol_Ref);
    v.integer("typ", r.typ);
    v.text("text", r.text);
    v.integer("group", r.group);
    v.integer("info_RefID", r.info_RefID);
    v.integer("connectionRef", r.connectionRef);
    v.integer("pageRef", r.pageRef);
    v.integer("line_type_connection", r.line_type_connection);
    v.integer("wireRef", r.wireRef);
    v.integer("wireRef_subPage", r.wireRef_subPage);
    v.integer("wireSpecRef", r.wireSpecRef);
    v.integer("wireSpecRef_subPage", r.wireSpecRef_subPage);
}

// ---- Connection graphics (9 columns) ----

struct pageConnection {
    static constexpr StoreFamily family = StoreFamily::pageConnection;
    bool aktiv = false;
    qint32 typ = 0;
    qint32 x1 = 0;
    qint32 y1 = 0;
    qint32 logicStart = 0;
    qint32 value1 = 0;
    qint32 value2 = 0;
    qint32 undoID = 0;
    qint32 page_Ref = 0;
    bool operator==(const pageConnection&) const = default;
};

// `page_Ref` is the ninth and last column here but the second in pageGrafik, so column positions
// cannot be carried over from one family to another.
template <class V> void visitColumns(pageConnection& r, V& v)
{
    v.boolean("aktiv", r.aktiv);
    v.integer("typ", r.typ);
    v.integer("x1", r.x1);
    v.integer("y1", r.y1);
    v.integer("logicStart", r.logicStart);
    v.integer("value1", r.value1);
    v.integer("value2", r.value2);
    v.integer("undoID", r.undoID);
    v.integer("page_Ref", r.page_Ref);
}

// ---- Cables (30 columns) ----

struct daraCable {
    static constexpr StoreFamily family = StoreFamily::daraCable;
    bool aktiv = false;
    bool kabellista = false;
    qint32 inst_Ref = 0;
    qint32 loc_Ref = 0;
    QString symbolID;
    qint32 length = 0;
    qint32 kabel_bibID = 0;
    qint32 kabel_bibID_ID = 0;
    translationArray15 kommentar;
    qint32 info_parter = 0;
    bool info_jord_finns = false;
    bool info_skarm_finns = false;
    qint32 info_storlek = 0;
    qint32 info_storlek_enhett = 0;
    // Starts empty: default construction makes no identifier, so the code that creates a cable has
    // to supply one.
    QString guid;
    bool operator==(const daraCable&) const = default;
};

template <class V> void visitColumns(daraCable& r, V& v)
{
    v.boolean("aktiv", r.aktiv);
    v.boolean("kabellista", r.kabellista);
    v.integer("inst_Ref", r.inst_Ref);
    v.integer("loc_Ref", r.loc_Ref);
    v.text("symbolID", r.symbolID);
    v.integer("length", r.length);
    v.integer("kabel_bibID", r.kabel_bibID);
    v.integer("kabel_bibID_ID", r.kabel_bibID_ID);
    // One call covers several columns. The 14 other fields take one each, so the total of 30
    // leaves 16 for a translation, one more than the 15 in its type name. It therefore fills
    // columns 9 to 24, and `info_parter` follows at 25.
    v.translation("kommentar", r.kommentar);
    v.integer("info_parter", r.info_parter);
    v.boolean("info_jord_finns", r.info_jord_finns);
    v.boolean("info_skarm_finns", r.info_skarm_finns);
    v.integer("info_storlek", r.info_storlek);
    v.integer("info_storlek_enhett", r.info_storlek_enhett);
    v.text("guid", r.guid);
}

// ---- Cable parts (15 columns) ----

struct pageKabelPart {
    static constexpr StoreFamily family = StoreFamily::pageKabelPart;
    bool aktiv = false;
    bool visaKabelnamn = false;
    qint32 page_Ref = 0;
    qint32 x1 = 0;
    qint32 y1 = 0;
    qint32 value1 = 0;
    qint32 value2 = 0;
    qint32 cable_Ref = 0;
    // The default 0 is outside these codes, so a default record names no core.
    qint32 core = 0; // 1 to 100 by number, 101 the earth core, 102 the screen
    qint32 editableAntal = 0;
    qint32 editableStart = 0;
    qint32 symbol_bibID = 0;
    qint32 symbol_bibID_ID = 0;
    qint32 symbolUndoID = 0;
    bool offline = false;
    bool operator==(const pageKabelPart&) const = default;
};

// Fifteen fields give 15 columns, one each. Booleans stand at both ends because the calls follow
// the columns and are not grouped by type.
template <class V> void visitColumns(pageKabelPart& r, V& v)
{
    v.boolean("aktiv", r.aktiv);
    v.boolean("visaKabelnamn", r.visaKabelnamn);
    v.integer("page_Ref", r.page_Ref);
    v.integer("x1", r.x1);
    v.integer("y1", r.y1);
    v.integer("value1", r.value1);
    v.integer("value2", r.value2);
    v.integer("cable_Ref", r.cable_Ref);
    v.integer("core", r.core);
    v.integer("editableAntal", r.editableAntal);
    v.integer("editableStart", r.editableStart);
    v.integer("symbol_bibID", r.symbol_bibID);
    v.integer("symbol_bibID_ID", r.symbol_bibID_ID);
    v.integer("symbolUndoID", r.symbolUndoID);
    v.boolean("offline", r.offline);
}

// ---- Engraving texts of placed symbols (261 columns) ----

inline constexpr int kEngravingLines = 15;

// The width is 5 single fields plus 16 translations (15 lines and one comment) of 16 columns: 5 +
// 256 = 261. It depends on kEngravingLines; a value of 14 would give 245 and no longer match rows
// stored with 261.
struct symbolGravyrTyp_v2 {
    static constexpr StoreFamily family = StoreFamily::symbolGravyrTyp_v2;
    bool aktiv = false;
    qint32 symbol_Ref = 0;
    qint32 antal2 = 0;
    qint32 gravyrID = 0;
    std::array<translationArray15, kEngravingLines> textRad; // lines 1 to 15 at indexes 0 to 14
    translationArray15 gravyrKommentar;
    QString guid;
    bool operator==(const symbolGravyrTyp_v2&) const = default;
};

template <class V> void visitColumns(symbolGravyrTyp_v2& r, V& v)
{
    v.boolean("aktiv", r.aktiv);
    v.integer("symbol_Ref", r.symbol_Ref);
    v.integer("antal2", r.antal2);
    v.integer("gravyrID", r.gravyrID);
    // The array goes over in a single call and fills columns 5 to 244. `gravyrKommentar` then
    // takes 245 to 260 and `guid` 261.
    v.translations("textRad", r.textRad);
    v.translation("gravyrKommentar", r.gravyrKommentar);
    v.text("guid", r.guid);
}

// ---- Dimensions (419 columns) ----

inline constexpr int kDimensionArrows = 100;

// The record has a fixed size whatever the number of arrows: 19 single fields plus four arrays of
// 100 give the 419 columns.
struct pageMattsattningTyp {
    static constexpr StoreFamily family = StoreFamily::pageMattsattningTyp;
    bool aktiv = false;
    qint32 typ = 0; // 221 horizontal, 224 vertical
    // Spelled with a small r, unlike `page_Ref` in the other records of this header, and the
    // column name follows that spelling. Template code that uses `page_Ref` does not compile for
    // this type.
    qint32 page_ref = 0;
    qint32 x1 = 0;
    qint32 y1 = 0;
    qint32 langd = 0;
    qint32 pilUtseende = 0;
    qint32 pilStorlekIndex = 0;
    bool mainTextPosition = false;
    bool mainTextAuto = false;
    qint32 mainTextRot = 0;
    qint32 mainTextX = 0;
    qint32 mainTextY = 0;
    qint32 mainTextHojd = 0;
    qint32 mainTextJustering = 0;
    qint32 startEndlinje = 0;
    qint32 stoppEndlinje = 0;
    // Valid from 0 to 100. Elements at or past this count are still stored and compared, so two
    // dimensions that differ only in an unused element are unequal.
    qint32 pilar = 0; // arrows in use; all 100 elements of each arrow array are stored
    // The braces on the four arrays matter: without them a plain local variable of this type would
    // hold indeterminate elements, and comparing or storing it would read them.
    std::array<bool, kDimensionArrows> pil_Auto {};
    std::array<qint32, kDimensionArrows> pil_Pos {};
    std::array<qint32, kDimensionArrows> pil_manTextPosX {};
    std::array<qint32, kDimensionArrows> pil_manTextPosY {};
    qint32 mattsattningUndoID = 0;
    bool operator==(const pageMattsattningTyp&) const = default;
};

// Holds a dimension's arrow count and size preset inside the arrays they index (stored rows and
// copy records may carry anything).
void clamp_dimension_counts(pageMattsattningTyp& record);

template <class V> void visitColumns(pageMattsattningTyp& r, V& v)
{
    v.boolean("aktiv", r.aktiv);
    v.integer("typ", r.typ);
    v.integer("page_ref", r.page_ref);
    v.integer("x1", r.x1);
    v.integer("y1", r.y1);
    v.integer("langd", r.langd);
    v.integer("pilUtseende", r.pilUtseende);
    v.integer("pilStorlekIndex", r.pilStorlekIndex);
    v.boolean("mainTextPosition", r.mainTextPosition);
    v.boolean("mainTextAuto", r.mainTextAuto);
    v.integer("mainTextRot", r.mainTextRot);
    v.integer("mainTextX", r.mainTextX);
    v.integer("mainTextY", r.mainTextY);
    v.integer("mainTextHojd", r.mainTextHojd);
    v.integer("mainTextJustering", r.mainTextJustering);
    v.integer("startEndlinje", r.startEndlinje);
    v.integer("stoppEndlinje", r.stoppEndlinje);
    // Visited as it stands, with no clamp, and it does not limit the array calls below: 3 arrows
    // and 100 arrows both visit all elements.
    v.integer("pilar", r.pilar);
    // With 18 columns before it, this array fills columns 19 to 118. The next three take 119 to
    // 218, 219 to 318 and 319 to 418, which leaves 419 for `mattsattningUndoID`.
    v.booleans("pil_Auto", r.pil_Auto);
    v.integers("pil_Pos", r.pil_Pos);
    v.integers("pil_manTextPosX", r.pil_manTextPosX);
    v.integers("pil_manTextPosY", r.pil_manTextPosY);
    v.integer("mattsattningUndoID", r.mattsattningUndoID);
}

// ---- IO lists (24 columns) ----

struct IOlistTyp {
    static constexpr StoreFamily family = StoreFamily::IOlistTyp;
    bool aktiv = false;
    bool parent = false;
    qint32 ref_EDS = 0;
    qint32 refIO_EDS = 0;
    qint32 refIO_EDO = 0;
    QString IOplint;
    QString IOplc;
    QString IOsymbol;
    translationArray15 IObeskrivning;
    bool operator==(const IOlistTyp&) const = default;
};

template <class V> void visitColumns(IOlistTyp& r, V& v)
{
    v.boolean("aktiv", r.aktiv);
    v.boolean("parent", r.parent);
    v.integer("ref_EDS", r.ref_EDS);
    v.integer("refIO_EDS", r.refIO_EDS);
    v.integer("refIO_EDO", r.refIO_EDO);
    v.text("IOplint", r.IOplint);
    v.text("IOplc", r.IOplc);
    v.text("IOsymbol", r.IOsymbol);
    // The eight fields above take one column each, and this translation takes 9 to 24, which
    // completes the 24.
    v.translation("IObeskrivning", r.IObeskrivning);
}

// ---- Layout and macro objects (224 columns) ----

// One of the nine texts of a layout object. The empty text is shown (`visas` true).
struct macroTextRecord {
    // This is the one flag here that starts out true, so an empty layout object is not all zeros:
    // its nine texts each have `visas` set. Clearing such a record by zeroing its fields would
    // give something unequal to the default.
    bool visas = true;
    bool man = false;
    qint32 x = 0;
    qint32 y = 0;
    translationArray15 manText;
    qint32 textH = 0;
    qint32 textJust = 0;
    qint32 textRot = 0;
    // Needed by the comparison of pageMacroLayoutTyp, because std::array compares its elements
    // with their own operator.
    bool operator==(const macroTextRecord&) const = default;
};

// Sets the array size and the length of all eight loops in visitColumns. A tenth text would add 7
// single columns and one translation of 16, turning 224 columns into 247 and moving most of the
// later ones.
inline constexpr int kMacroTexts = 9;

// The width is 17 single fields, plus nine texts of 7 single columns (63), plus nine translations
// of 16 (144), together 224.
struct pageMacroLayoutTyp {
    static constexpr StoreFamily family = StoreFamily::pageMacroLayoutTyp;
    bool aktiv = false;
    bool komp_till_lista = false;
    bool skena_bryt = false;
    qint32 typ = 0;
    qint32 page_Ref = 0;
    qint32 bibID = 0;
    qint32 bibID_ID = 0;
    qint32 filID_EDS = 0;
    qint32 komp_Ref = 0;
    qint32 x1 = 0;
    qint32 y1 = 0;
    qint32 sizeX = 0;
    qint32 sizeY = 0;
    qint32 rotation = 0;
    std::array<macroTextRecord, kMacroTexts> texter; // texts 1 to 9 at indexes 0 to 8
    qint32 makroUndoID = 0;
    bool komp_till_spare2 = false;
    QString guid;
    bool operator==(const pageMacroLayoutTyp&) const = default;
};

// The columns group the nine texts by member: all nine `visas`, then all nine `man`, ...
template <class V> void visitColumns(pageMacroLayoutTyp& r, V& v)
{
    v.boolean("aktiv", r.aktiv);
    v.boolean("komp_till_lista", r.komp_till_lista);
    v.boolean("skena_bryt", r.skena_bryt);
    v.integer("typ", r.typ);
    v.integer("page_Ref", r.page_Ref);
    v.integer("bibID", r.bibID);
    v.integer("bibID_ID", r.bibID_ID);
    v.integer("filID_EDS", r.filID_EDS);
    v.integer("komp_Ref", r.komp_Ref);
    v.integer("x1", r.x1);
    v.integer("y1", r.y1);
    v.integer("sizeX", r.sizeX);
    v.integer("sizeY", r.sizeY);
    v.integer("rotation", r.rotation);
    // The third argument is the text's number counted from 1, while the array counts from 0: k = 0
    // visits texter[0] as number 1. It tells apart nine columns that share one name. After the 14
    // leading fields, `visas` takes columns 15 to 23.
    for (int k = 0; k < kMacroTexts; ++k)
        v.boolean("texter.visas", r.texter[k].visas, k + 1);
    // A loop for each member keeps the grouped order. Merging them into one loop over whole texts
    // would put `man` of text 1 at column 16, where `visas` of text 2 belongs. As written, `man`
    // takes 24 to 32.
    for (int k = 0; k < kMacroTexts; ++k)
        v.boolean("texter.man", r.texter[k].man, k + 1);
    for (int k = 0; k < kMacroTexts; ++k)
        v.integer("texter.x", r.texter[k].x, k + 1);
    for (int k = 0; k < kMacroTexts; ++k)
        v.integer("texter.y", r.texter[k].y, k + 1);
    // The nine translations fill 144 columns, 51 to 194, so the `textH` group starts at 195.
    for (int k = 0; k < kMacroTexts; ++k)
        v.translation("texter.manText", r.texter[k].manText, k + 1);
    for (int k = 0; k < kMacroTexts; ++k)
        v.integer("texter.textH", r.texter[k].textH, k + 1);
    for (int k = 0; k < kMacroTexts; ++k)
        v.integer("texter.textJust", r.texter[k].textJust, k + 1);
    for (int k = 0; k < kMacroTexts; ++k)
        v.integer("texter.textRot", r.texter[k].textRot, k + 1);
    // The last three fields come after all the text groups, at columns 222, 223 and 224.
    v.integer("makroUndoID", r.makroUndoID);
    v.boolean("komp_till_spare2", r.komp_till_spare2);
    v.text("guid", r.guid);
}

// ---- Cable ducts (11 columns) ----

struct pageKanal {
    static constexpr StoreFamily family = StoreFamily::pageKanal;
    bool aktiv = false;
    qint32 typ = 0;
    qint32 page_Ref = 0;
    qint32 value1 = 0;
    qint32 x1 = 0;
    qint32 y1 = 0;
    qint32 langd = 0; // extent in x for rotation 0 or 180, else in y
    // In degrees. The default 0 makes `langd` an extent in x, while 90 or 270 makes it one in y,
    // so code that turns a duct also changes the axis its length applies to.
    qint32 rotation = 0;
    qint32 kanalUtseende = 0;
    qint32 textUtseende = 0;
    qint32 undoID = 0;
    bool operator==(const pageKanal&) const = default;
};

// Eleven fields give 11 columns. `value1` comes before the coordinates here, whereas
// pageConnection has it after them.
template <class V> void visitColumns(pageKanal& r, V& v)
{
    v.boolean("aktiv", r.aktiv);
    v.integer("typ", r.typ);
    v.integer("page_Ref", r.page_Ref);
    v.integer("value1", r.value1);
    v.integer("x1", r.x1);
    v.integer("y1", r.y1);
    v.integer("langd", r.langd);
    v.integer("rotation", r.rotation);
    v.integer("kanalUtseende", r.kanalUtseende);
    v.integer("textUtseende", r.textUtseende);
    v.integer("undoID", r.undoID);
}

// ---- DIN rails (9 columns) ----

struct pageSkena {
    static constexpr StoreFamily family = StoreFamily::pageSkena;
    bool aktiv = false;
    // Default construction gives 0 and not 210, so the code that creates a rail has to set it.
    qint32 typ = 0; // always 210
    qint32 page_Ref = 0;
    qint32 value1 = 0;
    qint32 x1 = 0;
    qint32 y1 = 0;
    qint32 value2 = 0;
    qint32 value3 = 0;
    qint32 undoID = 0;
    bool operator==(const pageSkena&) const = default;
};

// Nine fields give 9 columns. `value1` is separated from `value2` and `value3` by the coordinates,
// and that order has to stay as the columns have it.
template <class V> void visitColumns(pageSkena& r, V& v)
{
    v.boolean("aktiv", r.aktiv);
    v.integer("typ", r.typ);
    v.integer("page_Ref", r.page_Ref);
    v.integer("value1", r.value1);
    v.integer("x1", r.x1);
    v.integer("y1", r.y1);
    v.integer("value2", r.value2);
    v.integer("value3", r.value3);
    v.integer("undoID", r.undoID);
}

// ---- Engravings on layout pages (8 columns for 10 fields) ----

struct pageGravyr {
    static constexpr StoreFamily family = StoreFamily::pageGravyr;
    bool aktiv = false;
    qint32 page_Ref = 0;
    // Starts at 0 like the rail's `typ`, so the creating code sets 253 itself.
    qint32 typ = 0; // always 253
    qint32 x1 = 0;
    qint32 y1 = 0;
    qint32 symbol_Ref = 0;
    qint32 value1 = 0;
    // Still takes part in operator==: a record holding 5 here does not equal the copy read back
    // after a put, because that copy holds 0.
    qint32 value2 = 0; // not stored: always 0 after a get
    qint32 value3 = 0; // not stored: always 0 after a get
    qint32 undoID = 0;
    bool operator==(const pageGravyr&) const = default;
};

// Names 8 of the 10 fields, passing over `value2` and `value3`. Adding a line for either would add
// a column and move `undoID` from column 8 to 9.
template <class V> void visitColumns(pageGravyr& r, V& v)
{
    v.boolean("aktiv", r.aktiv);
    v.integer("page_Ref", r.page_Ref);
    v.integer("typ", r.typ);
    v.integer("x1", r.x1);
    v.integer("y1", r.y1);
    v.integer("symbol_Ref", r.symbol_Ref);
    v.integer("value1", r.value1);
    v.integer("undoID", r.undoID);
}

// ---- Revision marks (44 columns) ----

struct revRefSymbol {
    static constexpr StoreFamily family = StoreFamily::revRefSymbol;
    bool aktiv = false;
    // The four spare fields hold a value only in memory. As operator== includes them, a mark with
    // one set differs from its own stored copy.
    bool spare1 = false; // not stored
    bool spare2 = false; // not stored
    qint32 typ = 0; // 164
    qint32 page_Ref = 0;
    qint32 x1 = 0;
    qint32 y1 = 0;
    qint32 symbol_bibID = 0;
    // Held as text, so comparing two marks compares characters and not points in time. Nothing in
    // this type checks the format.
    QString datum;
    QString anvandare_initialer;
    QString anvandare_fullname;
    QString revision_nr;
    translationArray15 short_revision_text;
    translationArray15 long_revision_text;
    qint32 spare3 = 0; // not stored
    qint32 spare4 = 0; // not stored
    qint32 symbolUndoID = 0;
    QString guid;
    bool operator==(const revRefSymbol&) const = default;
};

// Twelve single fields and two translations of 16 columns give the 44. The short text takes
// columns 11 to 26, the long text 27 to 42, then come `symbolUndoID` at 43 and `guid` at 44. `typ`
// directly follows `aktiv` because the spare fields have no column.
template <class V> void visitColumns(revRefSymbol& r, V& v)
{
    v.boolean("aktiv", r.aktiv);
    v.integer("typ", r.typ);
    v.integer("page_Ref", r.page_Ref);
    v.integer("x1", r.x1);
    v.integer("y1", r.y1);
    v.integer("symbol_bibID", r.symbol_bibID);
    v.text("datum", r.datum);
    v.text("anvandare_initialer", r.anvandare_initialer);
    v.text("anvandare_fullname", r.anvandare_fullname);
    v.text("revision_nr", r.revision_nr);
    v.translation("short_revision_text", r.short_revision_text);
    v.translation("long_revision_text", r.long_revision_text);
    v.integer("symbolUndoID", r.symbolUndoID);
    v.text("guid", r.guid);
}

// ---- Operations. A get of a negative row or one at or past the end answers the empty record
// with `aktiv` false; a put there does nothing. Every put and add reports the change. ----

pageGrafik get_pageGrafik(int i);
// A put never extends the family, since a row at or past the end is ignored; new rows come from an
// add. The record is given whole, so to change one field, get the row, edit the copy and put it
// back.
void put_pageGrafik(int i, const pageGrafik& record);
int add_pageGrafik(const pageGrafik& record);

pageLogic get_pageLogic(int i);
void put_pageLogic(int i, const pageLogic& record);
int add_pageLogic(const pageLogic& record);

pageConnection get_pageConnection(int i);
void put_pageConnection(int i, const pageConnection& record);
int add_pageConnection(const pageConnection& record);

daraCable get_daraCable(int i);
void put_daraCable(int i, const daraCable& record);
int add_daraCable(const daraCable& record);

pageKabelPart get_pageKabelPart(int i);
void put_pageKabelPart(int i, const pageKabelPart& record);
int add_pageKabelPart(const pageKabelPart& record);

symbolGravyrTyp_v2 get_symbolGravyrTyp_v2(int i);
void put_symbolGravyrTyp_v2(int i, const symbolGravyrTyp_v2& record);
int add_symbolGravyrTyp_v2(const symbolGravyrTyp_v2& record);

pageMattsattningTyp get_pageMattsattningTyp(int i);
// Carries the complete arrow arrays even when one arrow changed, so start from a fresh get and not
// from a default record, which would reset the other arrows to zero.
void put_pageMattsattningTyp(int i, const pageMattsattningTyp& record);
// Loading a library symbol's dimensions passes markModified false; every other caller true.
int add_pageMattsattningTyp(const pageMattsattningTyp& record, bool markModified);

IOlistTyp get_IOlistTyp(int i);
void put_IOlistTyp(int i, const IOlistTyp& record);
int add_IOlistTyp(const IOlistTyp& record);

pageMacroLayoutTyp get_pageMacroLayoutTyp(int i);
void put_pageMacroLayoutTyp(int i, const pageMacroLayoutTyp& record);
int add_pageMacroLayoutTyp(const pageMacroLayoutTyp& record);

pageKanal get_pageKanal(int i);
void put_pageKanal(int i, const pageKanal& record);
int add_pageKanal(const pageKanal& record);

pageSkena get_pageSkena(int i);
void put_pageSkena(int i, const pageSkena& record);
int add_pageSkena(const pageSkena& record);

pageGravyr get_pageGravyr(int i);
// Values set in `value2` and `value3` are dropped here without notice, as visitColumns has no
// column for them.
void put_pageGravyr(int i, const pageGravyr& record);
int add_pageGravyr(const pageGravyr& record);

revRefSymbol get_revRefSymbol(int i);
void put_revRefSymbol(int i, const revRefSymbol& record);
int add_revRefSymbol(const revRefSymbol& record);
