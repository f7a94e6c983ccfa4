// The records of the typed project files of format 1.1.9, one fixed-size record per object,
// and their decoding from the record's bytes. Each record type lists its fields once, with
// their byte offsets, in its visitV1Fields function; the decoder walks that list.
//
// Field encodings: a flag is one byte (non-zero = true); an integer is 32-bit little-endian;
// a date is an 8-byte little-endian double (days since 30 December 1899, the fraction being the
// time of day); a short string of capacity n is a length byte and n Windows-1252 bytes, of
// which the decoder keeps at most n whatever the length byte says.
#pragma once

#include "platform/byte_stream.h"

#include <QByteArray>
#include <QtGlobal>
#include <array>
#include <optional>

// The characters of a short string, still in Windows-1252; at most the field's capacity.
using ShortString = QByteArray;

// Installations, locations and functions (".qlp00" to ".qlp02").
struct designation_v1 {
    static constexpr int recordSize = 53;
    bool aktiv = false;
    ShortString name;
    ShortString beskrivning1;
};

template <class V> void visitV1Fields(designation_v1& r, V& v)
{
    v.flag(0, r.aktiv);
    v.shortString(1, 10, r.name);
    v.shortString(12, 40, r.beskrivning1);
}

// Page list (".qlp03").
struct pageSummary_v1 {
    static constexpr int recordSize = 224;
    bool aktiv = false;
    bool printSelekt = false;
    qint32 inst_Ref = 0;
    qint32 loc_Ref = 0;
    qint32 func_Ref = 0;
    qint32 sidnummer = 0;
    qint32 typ = 0;
    qint32 header_bibID = 0;
    qint32 lista_Antal = 0;
    qint32 lista_Max = 0;
    qint32 lista_Max_ForstaSida = 0;
    qint32 lista_Sort_1 = 0;
    qint32 lista_Sort_2 = 0;
    qint32 lista_Sort_3 = 0;
    qint32 lista_Sort_4 = 0;
    ShortString beskrivning1;
    ShortString beskrivning2;
    bool gridSettingOn = false;
    qint32 gridSetting = 0;
    double created = 0;
    double modified = 0;
    double list_created = 0;
    ShortString created_anvandare_initialer;
    ShortString modified_anvandare_initialer;
    ShortString list_created_anvandare_initialer;
    qint32 layoutX = 0;
    qint32 layoutY = 0;
    qint32 PDFobjectNumber = 0;
    qint32 pageStatus = 0;
    qint32 list_infoMisc = 0;
};

template <class V> void visitV1Fields(pageSummary_v1& r, V& v)
{
    v.flag(0, r.aktiv);
    v.flag(1, r.printSelekt);
    v.integer(4, r.inst_Ref);
    v.integer(8, r.loc_Ref);
    v.integer(12, r.func_Ref);
    v.integer(16, r.sidnummer);
    v.integer(20, r.typ);
    v.integer(24, r.header_bibID);
    v.integer(28, r.lista_Antal);
    v.integer(32, r.lista_Max);
    v.integer(36, r.lista_Max_ForstaSida);
    v.integer(40, r.lista_Sort_1);
    v.integer(44, r.lista_Sort_2);
    v.integer(48, r.lista_Sort_3);
    v.integer(52, r.lista_Sort_4);
    v.shortString(56, 40, r.beskrivning1);
    v.shortString(97, 40, r.beskrivning2);
    v.flag(138, r.gridSettingOn);
    v.integer(140, r.gridSetting);
    v.date(144, r.created);
    v.date(152, r.modified);
    v.date(160, r.list_created);
    v.shortString(168, 8, r.created_anvandare_initialer);
    v.shortString(177, 8, r.modified_anvandare_initialer);
    v.shortString(186, 8, r.list_created_anvandare_initialer);
    v.integer(196, r.layoutX);
    v.integer(200, r.layoutY);
    v.integer(204, r.PDFobjectNumber);
    v.integer(208, r.pageStatus);
    v.integer(212, r.list_infoMisc);
}

// Placed symbols (".qlp04"). The flag at offset 8 is reserved and not read.
struct pageSymbol_v1 {
    static constexpr int recordSize = 620;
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
    ShortString symbolID;
    qint32 symbolNameDef = 0;
    qint32 typ = 0;
    qint32 x1 = 0;
    qint32 y1 = 0;
    qint32 symbol_bibID = 0;
    qint32 symbol_bibID_ID = 0;
    qint32 symbol_bibID_revision = 0;
    qint32 logicStart = 0;
    qint32 IOStart = 0;
    std::array<qint32, 20> kompAntal {};
    std::array<qint32, 20> kompLista {};
    std::array<qint32, 4> gravyrID {};
    ShortString plintNr;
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
};

template <class V> void visitV1Fields(pageSymbol_v1& r, V& v)
{
    v.flag(0, r.aktiv);
    v.flag(1, r.visaSymbolID);
    v.flag(2, r.analys);
    v.flag(3, r.plint120);
    v.flag(4, r.plint121);
    v.flag(5, r.plint122);
    v.flag(6, r.plint123);
    v.flag(7, r.visaKorsreferens);
    v.integer(12, r.inst_Ref);
    v.integer(16, r.loc_Ref);
    v.integer(20, r.page_Ref);
    v.shortString(24, 10, r.symbolID);
    v.integer(36, r.symbolNameDef);
    v.integer(40, r.typ);
    v.integer(44, r.x1);
    v.integer(48, r.y1);
    v.integer(52, r.symbol_bibID);
    v.integer(56, r.symbol_bibID_ID);
    v.integer(60, r.symbol_bibID_revision);
    v.integer(64, r.logicStart);
    v.integer(68, r.IOStart);
    v.integers(72, r.kompAntal);
    v.integers(152, r.kompLista);
    v.integers(232, r.gravyrID);
    v.shortString(248, 8, r.plintNr);
    v.integer(260, r.connections);
    v.integer(264, r.groups);
    v.integers(268, r.groupAntal);
    v.integer(468, r.editableText);
    v.integer(472, r.ioPunkter2);
    v.integer(476, r.ioAnslutningar);
    v.integer(480, r.symbolUndoID);
    v.integer(484, r.info_DIP_switchar);
    v.flags(488, r.DIP_setting);
    v.integers(540, r.spareAntal);
}

// Graphic elements (".qlp05"): `aktiv` and seven integers, the seventh being today's `extra`.
struct pageGrafik_v1 {
    static constexpr int recordSize = 32;
    bool aktiv = false;
    std::array<qint32, 7> values {};
};

template <class V> void visitV1Fields(pageGrafik_v1& r, V& v)
{
    v.flag(0, r.aktiv);
    v.integers(4, r.values);
}

// Texts and pictures (".qlp06").
struct pageText_v1 {
    static constexpr int recordSize = 296;
    bool aktiv = false;
    qint32 page_Ref = 0;
    qint32 typ = 0;
    qint32 x1 = 0;
    qint32 y1 = 0;
    ShortString text;
    qint32 textH = 0;
    qint32 textJust = 0;
    qint32 textRot = 0;
    qint32 symbol_Ref = 0;
    qint32 textUndoID = 0;
};

template <class V> void visitV1Fields(pageText_v1& r, V& v)
{
    v.flag(0, r.aktiv);
    v.integer(4, r.page_Ref);
    v.integer(8, r.typ);
    v.integer(12, r.x1);
    v.integer(16, r.y1);
    v.shortString(20, 255, r.text);
    v.integer(276, r.textH);
    v.integer(280, r.textJust);
    v.integer(284, r.textRot);
    v.integer(288, r.symbol_Ref);
    v.integer(292, r.textUndoID);
}

// Cross references (".qlp07").
struct crossRefSymbol_v1 {
    static constexpr int recordSize = 56;
    bool aktiv = false;
    bool analys = false;
    bool bool_spare1 = false;
    bool bool_spare2 = false;
    qint32 inst_Ref_not_used = 0;
    qint32 loc_Ref_not_used = 0;
    qint32 page_Ref = 0;
    ShortString symbolID;
    qint32 typ = 0;
    qint32 x1 = 0;
    qint32 y1 = 0;
    qint32 symbol_bibID = 0;
    qint32 symbol_bibID_ID = 0;
    qint32 logicStart = 0;
    qint32 symbolUndoID = 0;
};

template <class V> void visitV1Fields(crossRefSymbol_v1& r, V& v)
{
    v.flag(0, r.aktiv);
    v.flag(1, r.analys);
    v.flag(2, r.bool_spare1);
    v.flag(3, r.bool_spare2);
    v.integer(4, r.inst_Ref_not_used);
    v.integer(8, r.loc_Ref_not_used);
    v.integer(12, r.page_Ref);
    v.shortString(16, 10, r.symbolID);
    v.integer(28, r.typ);
    v.integer(32, r.x1);
    v.integer(36, r.y1);
    v.integer(40, r.symbol_bibID);
    v.integer(44, r.symbol_bibID_ID);
    v.integer(48, r.logicStart);
    v.integer(52, r.symbolUndoID);
}

// Wire names (".qlp08"). The logic row reference at offset 44 counts in the old per-page
// numbering and is not read.
struct pageWire_v1 {
    static constexpr int recordSize = 60;
    bool aktiv = false;
    bool moved = false;
    qint32 wireNameDef = 0;
    qint32 typ = 0;
    qint32 page_Ref = 0;
    qint32 x1 = 0;
    qint32 y1 = 0;
    ShortString wireNumber;
    qint32 symbol_bibID = 0;
    qint32 symbol_bibID_ID = 0;
    qint32 symbolUndoID = 0;
};

template <class V> void visitV1Fields(pageWire_v1& r, V& v)
{
    v.flag(0, r.aktiv);
    v.flag(1, r.moved);
    v.integer(4, r.wireNameDef);
    v.integer(8, r.typ);
    v.integer(12, r.page_Ref);
    v.integer(16, r.x1);
    v.integer(20, r.y1);
    v.shortString(24, 16, r.wireNumber);
    v.integer(48, r.symbol_bibID);
    v.integer(52, r.symbol_bibID_ID);
    v.integer(56, r.symbolUndoID);
}

// Wire specifications (".qlp09"). The logic row reference at offset 116 is not read.
struct pageWireSpec_v1 {
    static constexpr int recordSize = 140;
    bool aktiv = false;
    bool moved = false;
    qint32 typ = 0;
    qint32 page_Ref = 0;
    qint32 x1 = 0;
    qint32 y1 = 0;
    qint32 wire_bibID = 0;
    qint32 wire_bibID_ID = 0;
    qint32 wireLength = 0;
    ShortString wireKommentar;
    qint32 symbol_bibID = 0;
    qint32 symbol_bibID_ID = 0;
    qint32 symbolUndoID = 0;
    qint32 info_storlek = 0;
    qint32 info_storlek_enhet = 0;
};

template <class V> void visitV1Fields(pageWireSpec_v1& r, V& v)
{
    v.flag(0, r.aktiv);
    v.flag(1, r.moved);
    v.integer(4, r.typ);
    v.integer(8, r.page_Ref);
    v.integer(12, r.x1);
    v.integer(16, r.y1);
    v.integer(20, r.wire_bibID);
    v.integer(24, r.wire_bibID_ID);
    v.integer(28, r.wireLength);
    v.shortString(32, 80, r.wireKommentar);
    v.integer(120, r.symbol_bibID);
    v.integer(124, r.symbol_bibID_ID);
    v.integer(128, r.symbolUndoID);
    v.integer(132, r.info_storlek);
    v.integer(136, r.info_storlek_enhet);
}

// Cables (".qlp12"). The flags at offsets 1 and 2 are reserved and not read.
struct daraCable_v1 {
    static constexpr int recordSize = 136;
    bool aktiv = false;
    bool kabellista = false;
    qint32 inst_Ref = 0;
    qint32 loc_Ref = 0;
    ShortString symbolID;
    qint32 length = 0;
    qint32 kabel_bibID = 0;
    qint32 kabel_bibID_ID = 0;
    ShortString kommentar;
    qint32 info_parter = 0;
    bool info_jord_finns = false;
    bool info_skarm_finns = false;
    qint32 info_storlek = 0;
    qint32 info_storlek_enhett = 0;
};

template <class V> void visitV1Fields(daraCable_v1& r, V& v)
{
    v.flag(0, r.aktiv);
    v.flag(3, r.kabellista);
    v.integer(4, r.inst_Ref);
    v.integer(8, r.loc_Ref);
    v.shortString(12, 10, r.symbolID);
    v.integer(24, r.length);
    v.integer(28, r.kabel_bibID);
    v.integer(32, r.kabel_bibID_ID);
    v.shortString(36, 80, r.kommentar);
    v.integer(120, r.info_parter);
    v.flag(124, r.info_jord_finns);
    v.flag(125, r.info_skarm_finns);
    v.integer(128, r.info_storlek);
    v.integer(132, r.info_storlek_enhett);
}

// Cable parts (".qlp13"): today's first 14 fields; the `offline` flag has no place.
struct pageKabelPart_v1 {
    static constexpr int recordSize = 52;
    bool aktiv = false;
    bool visaKabelnamn = false;
    // page_Ref, x1, y1, value1, value2, cable_Ref, core, editableAntal, editableStart,
    // symbol_bibID, symbol_bibID_ID, symbolUndoID
    std::array<qint32, 12> values {};
};

template <class V> void visitV1Fields(pageKabelPart_v1& r, V& v)
{
    v.flag(0, r.aktiv);
    v.flag(1, r.visaKabelnamn);
    v.integers(4, r.values);
}

// Engraving texts of placed symbols (".qlp14").
struct symbolGravyrTyp_v1 {
    static constexpr int recordSize = 824;
    bool aktiv = false;
    qint32 symbol_Ref = 0;
    qint32 antal2 = 0;
    qint32 gravyrID = 0;
    std::array<ShortString, 15> textRad; // lines 1 to 15 at indexes 0 to 14
    ShortString gravyrKommentar;
};

template <class V> void visitV1Fields(symbolGravyrTyp_v1& r, V& v)
{
    v.flag(0, r.aktiv);
    v.integer(4, r.symbol_Ref);
    v.integer(8, r.antal2);
    v.integer(12, r.gravyrID);
    for (int k = 0; k < 15; ++k)
        v.shortString(16 + 51 * k, 50, r.textRad[k]);
    v.shortString(781, 40, r.gravyrKommentar);
}

// IO lists (".qlp16").
struct IOlistTyp_v1 {
    static constexpr int recordSize = 156;
    bool aktiv = false;
    bool parent = false;
    qint32 ref_EDS = 0;
    qint32 refIO_EDS = 0;
    qint32 refIO_EDO = 0;
    ShortString IOplint;
    ShortString IOplc;
    ShortString IOsymbol;
    ShortString IObeskrivning;
};

template <class V> void visitV1Fields(IOlistTyp_v1& r, V& v)
{
    v.flag(0, r.aktiv);
    v.flag(1, r.parent);
    v.integer(4, r.ref_EDS);
    v.integer(8, r.refIO_EDS);
    v.integer(12, r.refIO_EDO);
    v.shortString(16, 10, r.IOplint);
    v.shortString(27, 10, r.IOplc);
    v.shortString(38, 15, r.IOsymbol);
    v.shortString(54, 100, r.IObeskrivning);
}

// Layout and macro objects (".qlp17"), with nine 68-byte text blocks.
struct macroTextRecord_v1 {
    bool visas = false;
    bool man = false;
    qint32 x = 0;
    qint32 y = 0;
    ShortString manText;
    qint32 textH = 0;
    qint32 textJust = 0;
    qint32 textRot = 0;
};

struct pageMacroLayoutTyp_v1 {
    static constexpr int recordSize = 668;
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
    std::array<macroTextRecord_v1, 9> texter; // texts 1 to 9 at indexes 0 to 8
    qint32 makroUndoID = 0;
    bool komp_till_spare2 = false;
};

template <class V> void visitV1Fields(pageMacroLayoutTyp_v1& r, V& v)
{
    v.flag(0, r.aktiv);
    v.flag(1, r.komp_till_lista);
    v.flag(2, r.skena_bryt);
    v.integer(4, r.typ);
    v.integer(8, r.page_Ref);
    v.integer(12, r.bibID);
    v.integer(16, r.bibID_ID);
    v.integer(20, r.filID_EDS);
    v.integer(24, r.komp_Ref);
    v.integer(28, r.x1);
    v.integer(32, r.y1);
    v.integer(36, r.sizeX);
    v.integer(40, r.sizeY);
    v.integer(44, r.rotation);
    for (int k = 0; k < 9; ++k) {
        const int b = 48 + 68 * k;
        macroTextRecord_v1& t = r.texter[k];
        v.flag(b, t.visas);
        v.flag(b + 1, t.man);
        v.integer(b + 4, t.x);
        v.integer(b + 8, t.y);
        v.shortString(b + 12, 40, t.manText);
        v.integer(b + 56, t.textH);
        v.integer(b + 60, t.textJust);
        v.integer(b + 64, t.textRot);
    }
    v.integer(660, r.makroUndoID);
    v.flag(664, r.komp_till_spare2);
}

// Revision marks (".qlp24"). The spare fields have no column today and are not read.
struct revRefSymbol_v1 {
    static constexpr int recordSize = 364;
    bool aktiv = false;
    qint32 typ = 0;
    qint32 page_Ref = 0;
    qint32 x1 = 0;
    qint32 y1 = 0;
    qint32 symbol_bibID = 0;
    ShortString datum;
    ShortString anvandare_initialer;
    ShortString anvandare_fullname;
    ShortString revision_nr;
    ShortString short_revision_text;
    ShortString long_revision_text;
    qint32 symbolUndoID = 0;
};

template <class V> void visitV1Fields(revRefSymbol_v1& r, V& v)
{
    v.flag(0, r.aktiv);
    v.integer(4, r.typ);
    v.integer(8, r.page_Ref);
    v.integer(12, r.x1);
    v.integer(16, r.y1);
    v.integer(20, r.symbol_bibID);
    v.shortString(24, 16, r.datum);
    v.shortString(41, 8, r.anvandare_initialer);
    v.shortString(50, 40, r.anvandare_fullname);
    v.shortString(91, 8, r.revision_nr);
    v.shortString(100, 50, r.short_revision_text);
    v.shortString(151, 200, r.long_revision_text);
    v.integer(360, r.symbolUndoID);
}

// Logic rows of a circuit page (per-page ".qlp10"). Row references count in the page's own
// numbering, its header being row 0.
struct pageLogic_v1 {
    static constexpr int recordSize = 48;
    bool aktiv = false;
    bool analys = false;
    qint32 symbol_Ref = 0;
    qint32 typ = 0;
    ShortString text;
    qint32 group = 0;
    qint32 info_RefID = 0;
    qint32 connectionRef = 0;
};

template <class V> void visitV1Fields(pageLogic_v1& r, V& v)
{
    v.flag(0, r.aktiv);
    v.flag(1, r.analys);
    v.integer(4, r.symbol_Ref);
    v.integer(8, r.typ);
    v.shortString(12, 20, r.text);
    v.integer(36, r.group);
    v.integer(40, r.info_RefID);
    v.integer(44, r.connectionRef);
}

// Connection graphics of a circuit page (per-page ".qlp11"). The integer at 28 is an undo
// identifier that the upgrade numbers afresh, so it is not read.
struct pageConnection_v1 {
    static constexpr int recordSize = 32;
    bool aktiv = false;
    qint32 typ = 0;
    qint32 x1 = 0;
    qint32 y1 = 0;
    qint32 logicStart = 0; // the page's own logic row numbering
    qint32 value1 = 0;
    qint32 value2 = 0;
};

template <class V> void visitV1Fields(pageConnection_v1& r, V& v)
{
    v.flag(0, r.aktiv);
    v.integer(4, r.typ);
    v.integer(8, r.x1);
    v.integer(12, r.y1);
    v.integer(16, r.logicStart);
    v.integer(20, r.value1);
    v.integer(24, r.value2);
}

// Reads one field after another out of a record's bytes. Every read is bounds-checked; a
// record shorter than its layout makes ok() false.
class V1FieldDecoder
{
public:
    explicit V1FieldDecoder(const QByteArray& bytes);

    void flag(int offset, bool& value);
    void integer(int offset, qint32& value);
    void date(int offset, double& value);
    void shortString(int offset, int capacity, ShortString& value);
    template <std::size_t N> void integers(int offset, std::array<qint32, N>& values)
    {
        for (std::size_t k = 0; k < N; ++k)
            integer(offset + 4 * int(k), values[k]);
    }
    template <std::size_t N> void flags(int offset, std::array<bool, N>& values)
    {
        for (std::size_t k = 0; k < N; ++k)
            flag(offset + int(k), values[k]);
    }

    bool ok() const { return m_reader.ok(); }

private:
    ByteReader m_reader;
};

// Decodes one record from its bytes; nullopt when fewer than R::recordSize bytes are given.
template <class R> std::optional<R> decode_v1_record(const QByteArray& bytes)
{
    if (bytes.size() < R::recordSize)
        return std::nullopt;
    R record;
    V1FieldDecoder decoder(bytes);
    visitV1Fields(record, decoder);
    if (!decoder.ok())
        return std::nullopt;
    return record;
}
