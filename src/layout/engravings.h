// Engravings on layout pages: marking plates built at real size from an engraving definition of
// a symbol library, with up to 15 text lines held by the placement's engraving record in every
// translation slot. A placement (`pageGravyr`) keeps the placed symbol in `symbol_Ref` (0 for a
// free engraving) and in `value1` the engraving number 1 to 4 of that symbol or, free, the row of
// its own engraving record.
#pragma once

#include "model/record_families_objects.h"
#include "model/symbib_types.h"

#include <QPoint>
#include <QString>
#include <array>
#include <vector>

inline constexpr qint32 kEngravingAnchor = 253;
// Texts of an engraving line or note are kept to this many UTF-16 units.
inline constexpr int kEngravingTextUnits = 50;

// The first `units` UTF-16 units of `text`, one fewer when the cut would split a surrogate pair.
QString cut_engraving_text(const QString& text, int units = kEngravingTextUnits);
// True for the engraving numbers a symbol carries, 1 to 4.
bool valid_engraving_number(qint32 number);

// Appends the objects of an engraving at the insertion counters: the anchor (filID `row`), the
// plate frame unless the definition has none, its graphics, pictures and fixed texts and, with
// `textLines`, line k of `record` at the k-th text-line element (elements past line 15 show
// nothing). 1 when the definition's graphics were read, 0 when it has none readable (anchor and
// frame only), -1 when the record's gravyrID names no engraving definition (nothing appended).
int draw_gravyr(
    qint32 x, qint32 y, int row, const symbolGravyrTyp_v2& record, bool checkMode, bool textLines);

// The lines (1 to 15) of `lines` that run out of the plate of engraving definition `gravyrID`
// on the side they run towards, each at its text-line element's point, height and
// justification; empty when the definition cannot be read.
std::vector<int> engraving_lines_past_plate(qint32 gravyrID, const std::array<QString, kEngravingLines>& lines);

// Builds the dimension of a library object (an engraving definition or a layout symbol) whose
// first element is elements[i] at the insertion counters, its coordinates less (ox, oy)
// (nothing when its elements end inside it), and gives the index of its last element.
int build_library_dimension(const std::vector<symbolFil>& elements, int count, int i, qint32 ox, qint32 oy);
// The entries and texts the builder appended from `firstObject` and `firstText` join the group
// of `anchor` placed at `at`: its lines, arrows and texts move there, while the dimension's own
// entries keep the definition's coordinates.
void attach_library_dimension(int firstObject, int firstText, int anchor, QPoint at);

// The page-open pass: builds every engraving of the open page; always true. A free engraving
// whose library is loaded but lacks its definition is deleted after error 224, as an undo step
// of its own (check mode: log 2124, nothing deleted); one whose library is not loaded is kept.
bool draw_page_gravyr(bool checkMode);

// What the engraving dialog gives a placement.
struct EngravingInput {
    qint32 filID_EDS = 0; // placed symbol row; 0 free
    qint32 gravyrID = 0; // with a symbol: its engraving number; free: set to the record row
    qint32 gravyrID_symbolgravyr = 0; // engraving record being edited; 0 a new one
    qint32 gravyr_db_bibID = 0; // the definition
    double gAntal = 1;
    int lineCount = 0; // lines 1 to lineCount carry the dialog's texts
    std::array<translationArray15, kEngravingLines> lines {};
    translationArray15 note {};
};

// Creates (row 0) or updates a placement and its engraving record at `at`; `undoID` 0 and an
// empty `guid` ask for new ones. The row; 0 when nothing was stored (a symbol's engraving number
// outside 1 to 4, or no definition).
int apply_gravyr2layout(int row, QPoint at, qint32 undoID, const QString& guid, EngravingInput& input);
// What the engraving dialog gave the engraving being placed: the placing click stores it.
EngravingInput& engravingPlacementInput();

// Stores the position of a moved engraving from its anchor.
void store_moved_gravyr(int anchor);
// Clears placement `row`; with an identity of 1 or more only when it matches, and then also the
// free engraving's own record.
void delete_gravyr(int row, qint32 undoID);
