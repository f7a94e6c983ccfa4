// The store routines of the layout and annotation objects (layout symbols, DIN rails, cable
// ducts, engravings, dimensions) as the drawing editor's drops reach them. The layout layer
// installs its implementation once at start-up; without one nothing is stored (every store gives
// row 0).
#pragma once

#include "model/copy_record.h"

#include <QPoint>
#include <vector>

class LayoutObjectStores
{
public:
    virtual ~LayoutObjectStores() = default;
    // Layout symbols: a new one from the template at entry `entry` dropped at `click` (its row),
    // a moved one (the grabbed entry), a moved text of one.
    virtual int store_new_macroLayout(int entry, QPoint click) = 0;
    virtual void store_moved_macroLayout(int entry) = 0;
    virtual void store_moved_macroLayout_text(int text, QPoint click) = 0;
    // A layout symbol pasted from the copy records at `index` (a macro file's references to
    // library `librarySlot`, else 0): its preview at the insertion counters (false: none), and
    // its store relative to the drop (its row, 0 when refused).
    virtual bool read_macroLayout_from_copy(
        const std::vector<copyRecord_Memory>& records, size_t index, qint32 librarySlot)
        = 0;
    virtual int insert_macroLayout_from_copy(
        const std::vector<copyRecord_Memory>& records, size_t index, QPoint drop, qint32 librarySlot)
        = 0;
    // DIN rails (210), cable ducts (217) and engravings (253) pasted from the copy records at
    // `index`: their preview at the insertion counters (false: none), and their store relative
    // to the drop (its row, 0 when refused). Without the layout objects nothing is pasted.
    virtual bool read_pastedLayoutObject(
        const std::vector<copyRecord_Memory>& records, size_t index, qint32 librarySlot);
    virtual int insert_pastedLayoutObject(
        const std::vector<copyRecord_Memory>& records, size_t index, QPoint drop, qint32 librarySlot);
    // DIN rails and cable ducts: a new one from the template at `entry` (its row), a stretched one.
    virtual int store_skena(int entry) = 0;
    virtual void store_moved_skena(int entry) = 0;
    virtual int store_kabelkanal(QPoint at, int entry) = 0;
    virtual void store_moved_kabelkanal(int entry) = 0;
    // Engravings: the placement of the engraving form's engraving at `click` (its row).
    virtual int apply_gravyr2layout(bool isNew, QPoint click) = 0;
    // A moved engraving's position from its anchor.
    virtual void store_moved_gravyr(int anchor) = 0;
    // Dimensions: a new one between two points (its row), and the handles' drops.
    virtual int create_mattsattning_from_points(QPoint start, QPoint end) = 0;
    virtual int mattsattning_set_from_ends(int entry, QPoint start, QPoint end) = 0;
    virtual void mattsattning_set_mainText_position(int entry, QPoint click) = 0;
    virtual void mattsattning_store_endlinjer(int entry, int from, int to) = 0;
    virtual void mattsattning_move_pil(int entry, int coordinate) = 0;
    virtual void mattsattning_set_pil_textPosition(int row, QPoint click, int arrow) = 0;
    virtual void mattsattning_store_dragged_end(int end, int row, int coordinate) = 0;
    // Builds the dimensions of the library object open in the symbol editor again: mode 1 all
    // of them, mode 0 only those not built yet; then ends the tool and redraws.
    virtual void refresh_mattsattning_objects(int mode) = 0;
    // Remove the object in `row` of its table with what hangs on it (a free engraving's own
    // engraving record, when `undoID` is its undo id). Without the layout objects the row is
    // only made inactive, as the erase command leaves it.
    virtual void delete_macroLayout(int row);
    virtual void delete_skena(int row);
    virtual void delete_kabelkanal(int row);
    virtual void delete_mattsattning(int row);
    virtual void delete_gravyr(int row, qint32 undoID);
    virtual void delete_revision(int row);
};

// The installed stores, or ones that store nothing.
LayoutObjectStores& layoutObjectStores();
// Installs `stores` (nullptr: none); the caller keeps them alive. Returns the previous ones.
LayoutObjectStores* installLayoutObjectStores(LayoutObjectStores* stores);
bool layoutObjectStoresInstalled();
