// DIN rails and cable ducts on layout pages: the object groups a placed rail or duct becomes on
// the open page, built from its library definition; their records (`pageSkena`, `pageKanal`)
// written from those groups after a placing click, a move or a stretch; the page-open passes that
// build them and mark the ones whose definition was withdrawn; and the properties change.
//
// `pageSkena` keeps the definition in `value1`, the length in `value2` and the rotation in
// `value3`; `pageKanal` keeps the definition in `value1`.
#pragma once

#include "model/record_families_objects.h"

#include <QPoint>

// The differences the page-open passes leave in a rail's data entry (y2) or in a duct's third
// entry (x1); the comparison with the library asks the question of the same number.
enum RailDuctDifference : qint32 {
    kRailWithdrawn = 29,
    kRailHasAlternative = 30,
    kDuctWithdrawn = 31,
    kDuctHasAlternative = 32,
};

// Graphic kinds of the groups.
inline constexpr qint32 kRailOutline = 211;
inline constexpr qint32 kRailLine = 212;
inline constexpr qint32 kRailGhostOutline = 213;
inline constexpr qint32 kDuctOutline = 217;

// The opposite corner of a rail or duct of length `length` and width `width` at `origin`.
QPoint rail_opposite_corner(QPoint origin, qint32 rotation, qint32 length, qint32 width);

// Appends a rail group at `objektInserted` and advances it (by 2 plus the number of lines);
// false, nothing appended, when `bibID` names no rail definition of libraries 1 to 10. A ghost
// has an inactive outline of kind 213 whose filID is `bibID`, and inactive plain lines.
bool draw_skena(bool ghost, qint32 x, qint32 y, qint32 bibID, qint32 row, qint32 rotation, qint32 length);
// Appends a duct group of three entries at `objektInserted`; the outline's filID is `row`, or
// `bibID` when `row` is 0 (a pasted duct, stored from its objects). Not a ghost: advances the
// counter by 3. Ghost: inactive entries, the outline's filID is `bibID`, tool mode 217, and the counter
// left at the outline. False, nothing appended, when `bibID` names no duct definition.
bool draw_kabelkanal(bool ghost, qint32 x, qint32 y, qint32 bibID, qint32 row, qint32 rotation, qint32 length,
    qint32 ductAppearance, qint32 textAppearance);

// Writes the rail whose outline is e_gfx entry `outline` into `row` (0: a new row) with undo
// identity `undoID` (0: a new one); gives the row, 0 when nothing was stored.
int store_skena(int outline, int row, qint32 undoID);
// The same for a duct. With `fromObjects` the position is the outline's origin and the
// appearances those of its second entry; otherwise the position is `click` and the appearances
// are `ductAppearance` and `textAppearance` (the duct dialog's choice).
int store_kabelkanal(bool fromObjects, int outline, int row, qint32 undoID, QPoint click = {},
    qint32 ductAppearance = 1, qint32 textAppearance = 1);
// Stores a pasted rail or duct as its copy gives it (position, definition, length, rotation and
// appearances) on the open page, with a new undo identity. The row; 0 when nothing was stored.
int store_pasted_skena(pageSkena r);
int store_pasted_kabelkanal(pageKanal r);
// Stores the origin and length of a moved or stretched rail or duct from its outline.
void store_moved_skena(int outline);
void store_moved_kabelkanal(int outline);
// Clears the record: every field zero, the row free for the next placement.
void delete_skena(int row);
void delete_kabelkanal(int row);
// The first cleared row from 1 upwards; 0 when every row is in use.
int next_free_pageSkena();
int next_free_pageKanal();

// Deactivates the first active entry of the page's own objects of kind `typ` whose filID is
// `row`, the entries whose parent it is and the texts that refer to it.
void deactivate_objekt(qint32 typ, int row);

// The page-open passes: build the rails or ducts of the open page; false when one was given a
// pending question. In check mode the findings go to the check log instead.
bool check_page_skena(bool checkMode);
bool check_page_kabelkanal(bool checkMode);

// What the rail and duct dialogs give a properties change.
struct RailDuctChoice {
    qint32 bibID = 0;
    qint32 rotation = 0;
    qint32 length = 0;
    qint32 ductAppearance = 1;
    qint32 textAppearance = 1;
};

// Writes the dialog's choice into rail `row`. With `withUndo` the change is one undo step and the
// rail's group is rebuilt (the page is redrawn, or reopened when the new definition cannot be
// drawn); without it the caller is the comparison with the library, which records the change in
// its own step and loads the page again. False when nothing was written.
bool apply_skena_properties(bool withUndo, int row, const RailDuctChoice& choice);
// The same for duct `row`; an unchanged choice writes nothing and records no undo entries.
bool apply_kabelkanal_properties(bool withUndo, int row, const RailDuctChoice& choice);

// The appearances the duct dialog chose last: the placing click of a duct stores them.
RailDuctChoice& ductPlacementChoice();
