// The object serialisers: each placed object of a record family becomes a run of copy records,
// written in order to a copy target (copy buffer A or B, a copy-record or macro file, or the undo
// list), and a run read back becomes the object again. Every family's run is described once as
// a table of its records, which drives both directions.
#pragma once

#include "model/copy_record.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"

#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <vector>

// The marker that a main record carries where a language block follows it.
inline constexpr qint32 kLanguageBlockMarker = -72343442;

// Parameters of every serialiser: the target name, the object's store row, the copy origin
// (positions are written relative to it; undo entries use 0, 0) and the undo kind (0 for plain
// copies). A target with the macro file extension gets library references as record numbers, so
// that the macro file does not depend on the project's library slots. A store row that does not
// exist reads as the empty record, whose run is written all the same.
void copy_pageGrafik(const QString& target, int row, qint32 ox, qint32 oy, qint32 undoTyp);
// The families whose runs into the undo list also carry, in fields the runs leave unused, the
// links that other pages' wire names and specifications wrote into the object's logic rows: a
// connection's ends, a cross reference's row and a symbol's connections and IO connections, as
// far as its run has room (four, and one more per connection the run carries; a terminal's run
// carries none). Neither the run nor the open page's analysis gives them back otherwise.
enum class SubPageLinkFamily { Connection, Symbol, CrossRef };
// Gives object `row` of `family`, brought back from the run at undo list rows `first` to `end`
// (excluded), the links that the run carries. A value that names no row of its family links
// nothing.
void restore_subPage_links(SubPageLinkFamily family, std::size_t first, std::size_t end, int row);
void copy_pageConnection(const QString& target, int row, qint32 ox, qint32 oy, qint32 undoTyp);
void copy_pageText(const QString& target, int row, qint32 ox, qint32 oy, qint32 undoTyp);
// A picture; into copy buffer A its main record carries kPictureFullPathMark in x2 and a second
// record holds the picture's full path; into the undo list it carries kPictureGuidMark in y2 and
// a second record holds the picture's GUID.
inline constexpr qint32 kPictureFullPathMark = 12345;
inline constexpr qint32 kPictureGuidMark = 12346;
void copy_pageText_bitmap(const QString& target, int row, qint32 ox, qint32 oy, qint32 undoTyp);
// A revision mark; its revision texts are written for all 16 slots, in use or not.
void copy_revRefSymbol(const QString& target, int row, qint32 ox, qint32 oy, qint32 undoTyp);
// A wire name; into the undo list its main record also carries whether it stood offline
// (`y3_symbib`) and its variant (`x3_symbib`), marked by kWireNameStateMark in `specialInfo`.
inline constexpr qint32 kWireNameStateMark = 12347;
void copy_pageWire(const QString& target, int row, qint32 ox, qint32 oy, qint32 undoTyp);
void copy_pageWireSpec(const QString& target, int row, qint32 ox, qint32 oy, qint32 undoTyp);
void copy_crossRefSymbol(const QString& target, int row, qint32 ox, qint32 oy, qint32 undoTyp);
void copy_pageSkena(const QString& target, int row, qint32 ox, qint32 oy, qint32 undoTyp);
void copy_pageKanal(const QString& target, int row, qint32 ox, qint32 oy, qint32 undoTyp);
// A dimension (221 horizontal, 224 vertical) with one record per arrow in use.
void copy_pageMattsattning(const QString& target, int row, qint32 ox, qint32 oy, qint32 undoTyp);
// A layout symbol (200, 205) with its size and its nine texts in every language in use.
void copy_pageMacroLayout(const QString& target, int row, qint32 ox, qint32 oy, qint32 undoTyp);

// A cable part as its run carries it: the part, the cable it belongs to (by `cable_Ref`) and
// the first-language texts of the part's own text rows.
struct copiedKabelPart {
    pageKabelPart part;
    daraCable cable;
    std::vector<QString> texts;
    QString textsGuid; // the GUID the part's text rows share; empty for a part without texts
    bool operator==(const copiedKabelPart&) const = default;
};
// A cable part (144) with its cable, the part's texts and the cable's comment in all 16 slots.
// The main record's text carries the GUID of the part's text rows, so that undo and redo give
// the rows back their identity.
void copy_pageKabelPart(const QString& target, int row, qint32 ox, qint32 oy, qint32 undoTyp);

// An engraving placement as its run carries it: the placement, the engraving row it shows and
// the number of text lines of the library engraving.
struct copiedGravyr {
    pageGravyr placement;
    symbolGravyrTyp_v2 engraving;
    qint32 lines = 0;
    bool operator==(const copiedGravyr&) const = default;
};
// An engraving placement (253) with its engraving's lines and comment in every language in use.
// Writes nothing when the engraving cannot be found: the placement's symbol is gone or lacks
// the engraving, or the library object is no engraving.
void copy_pageGravyr(const QString& target, int row, qint32 ox, qint32 oy, qint32 undoTyp);
// The same for an engraving about to be deleted because its library lacks its definition: all
// 15 lines of its record are written, so that taking the deletion back loses no text.
void copy_pageGravyr_all_lines(const QString& target, int row, qint32 undoTyp);
// An engraving record as `c` gives it with its owner, all 15 lines written: `c.placement` is the
// free engraving's placement, or names the placed symbol (symbol_Ref) and its engraving number
// (value1). `row` names the entry: the placement's row, or the engraving record's row.
void copy_gravyr_record(const QString& target, copiedGravyr c, int row, qint32 undoTyp);

// A placed symbol as its run carries it. Names stand as texts that the paste resolves in the
// receiving project; the logic rows are those the run writes (connection texts with their
// translations, numbered connections and group rows), its engravings come with the line count
// of their library engraving, and its IO rows in the order of the IO list.
struct copiedSymbolLogic {
    qint32 typ = 0;
    qint32 group = 0; // 0 for numbered connections (120 to 124), which do not carry it
    QString text; // numbered connections and group rows
    translationArray15 languages; // connection texts (146, 147)
    qint32 sequence = 0; // the symbol's number within the copy
    bool operator==(const copiedSymbolLogic&) const = default;
};
struct copiedSymbolIO {
    IOlistTyp row;
    qint32 number = 0; // 1 for the first IO row
    qint32 sequence = 0;
    bool operator==(const copiedSymbolIO&) const = default;
};
struct copiedSymbol {
    pageSymbol_Memory symbol;
    qint32 sequence = 0; // the symbol's number within the copy; 0 in undo entries
    QString installation; // written when `inst_Ref` is above 0
    QString location; // written when `loc_Ref` is above 0
    qint32 textRow = 0; // the row of its first editable text; carried in undo entries only
    std::vector<copiedSymbolLogic> logic;
    std::vector<copiedGravyr> engravings; // only `engraving` and `lines` are carried
    std::vector<copiedSymbolIO> io;
    bool operator==(const copiedSymbol&) const = default;
};
// A placed symbol (10, 140 to 143, 145, 148, 149), with `sequence` its number within the copy
// (1, 2, 3 ... as a copy numbers its symbols; 0 from undo): its designation, DIP switches,
// installation and location, terminal number or black-box labels, logic rows, components,
// engravings and IO rows.
void copy_pageSymbol(const QString& target, int row, qint32 ox, qint32 oy, qint32 undoTyp, qint32 sequence);

// Where a run is read back: the records, the index of the run's first record (advanced past the
// run), the origin to add back, and the library slot of a macro's library references (0 when the
// references are whole `bibID`s). Translated texts go to the slot that holds their language in
// this project; texts of languages it lacks are dropped. Fields the run does not carry (the page,
// links of the circuit analysis, names that stand as texts) keep the object's values. False when
// the records end inside the run.
struct CopyRunSource {
    const std::vector<copyRecord_Memory>& records;
    size_t index = 0;
    qint32 ox = 0;
    qint32 oy = 0;
    qint32 librarySlot = 0;
};
bool read_pageGrafik(CopyRunSource& source, pageGrafik& object);
bool read_pageConnection(CopyRunSource& source, pageConnection& object);
bool read_pageText(CopyRunSource& source, pageText& object);
bool read_pageText_bitmap(CopyRunSource& source, pageText& object);
bool read_revRefSymbol(CopyRunSource& source, revRefSymbol& object);
bool read_pageWire(CopyRunSource& source, pageWire& object);
bool read_pageWireSpec(CopyRunSource& source, pageWireSpec& object);
bool read_crossRefSymbol(CopyRunSource& source, crossRefSymbol& object);
bool read_pageSkena(CopyRunSource& source, pageSkena& object);
bool read_pageKanal(CopyRunSource& source, pageKanal& object);
// An arrow count outside 0 to 100 is held inside it, and so is the arrow size preset (0 to 9).
bool read_pageMattsattning(CopyRunSource& source, pageMattsattningTyp& object);
bool read_pageMacroLayout(CopyRunSource& source, pageMacroLayoutTyp& object);
// The cable's fields that the run carries are read into `object.cable` as well.
bool read_pageKabelPart(CopyRunSource& source, copiedKabelPart& object);
// False also when the line count carried is outside 0 to 15.
bool read_pageGravyr(CopyRunSource& source, copiedGravyr& object);
// False also when a count carried is out of bounds (more logic rows, components, engravings or IO
// rows than a symbol holds, an engraving's line count outside 0 to 15).
bool read_pageSymbol(CopyRunSource& source, copiedSymbol& object);
