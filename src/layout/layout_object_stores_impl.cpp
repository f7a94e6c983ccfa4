// The store routines of layout symbols, rails, ducts, engravings and dimensions.
#include "layout/layout_object_stores_impl.h"

#include "editor/layout_object_stores.h"
#include "layout/dimension_commands.h"
#include "layout/dimension_handles.h"
#include "layout/engravings.h"
#include "layout/layout_symbols.h"
#include "layout/pasted_layout_objects.h"
#include "layout/rails_ducts.h"
#include "layout/revision_marks.h"
#include "model/editor_state.h"

namespace
{

// Forwards the drawing editor's store, copy, move and delete calls for layout objects to the free
// functions that do the work, so the editor needs to know just the LayoutObjectStores interface.
// The object holds no data of its own. What a call needs beyond its arguments comes from shared
// state: the editor's drag points and the placement inputs of symbol, duct and engraving, which
// must be filled in before the matching store call. The overrides bear the names of the functions
// they call, hence the leading :: in the bodies; without it the member itself would be found
// first.
class LayoutStores : public LayoutObjectStores
{
public:
    int store_new_macroLayout(int entry, QPoint click) override
    {
        // The links, texts and outline size come from the shared placement input, so it must still
        // hold the choices of the symbol being dropped.
        return ::store_new_macroLayout(entry, click, layoutPlacementInput());
    }
    void store_moved_macroLayout(int entry) override
    {
        // The drag's two points are taken as opposite corners of the symbol's new box, in either
        // order.
        const EditorState& s = editorState();
        ::store_moved_macroLayout(entry, s.dragStart, s.dragPoint);
    }
    void store_moved_macroLayout_text(int text, QPoint click) override
    {
        ::store_moved_macroLayout_text(text, click);
    }
    // Draws the copied symbol at the records' own positions and stores nothing. A librarySlot
    // above 0 means the references come from a macro file and are moved to that library.
    bool read_macroLayout_from_copy(
        const std::vector<copyRecord_Memory>& records, size_t index, qint32 librarySlot) override
    {
        return ::read_macroLayout_from_copy(records, index, librarySlot);
    }
    // Stores the copied symbol at the drop and gives its row, 0 when it was refused.
    int insert_macroLayout_from_copy(
        const std::vector<copyRecord_Memory>& records, size_t index, QPoint drop, qint32 librarySlot) override
    {
        return ::insert_macroLayout_from_copy(records, index, drop, librarySlot);
    }
    bool read_pastedLayoutObject(
        const std::vector<copyRecord_Memory>& records, size_t index, qint32 librarySlot) override
    {
        return ::read_pastedLayoutObject(records, index, librarySlot);
    }
    int insert_pastedLayoutObject(
        const std::vector<copyRecord_Memory>& records, size_t index, QPoint drop, qint32 librarySlot) override
    {
        return ::insert_pastedLayoutObject(records, index, drop, librarySlot);
    }
    int store_skena(int entry) override { return ::store_skena(entry, 0, 0); }
    void store_moved_skena(int entry) override { ::store_moved_skena(entry); }
    int store_kabelkanal(QPoint click, int entry) override
    {
        // The interface passes no appearances, so those of duct and text are read at the moment of
        // the drop.
        const RailDuctChoice& choice = ductPlacementChoice();
        return ::store_kabelkanal(false, entry, 0, 0, click, choice.ductAppearance, choice.textAppearance);
    }
    void store_moved_kabelkanal(int entry) override { ::store_moved_kabelkanal(entry); }
    int apply_gravyr2layout(bool, QPoint click) override
    {
        return ::apply_gravyr2layout(0, click, 0, QString(), engravingPlacementInput());
    }
    void store_moved_gravyr(int anchor) override { ::store_moved_gravyr(anchor); }
    int create_mattsattning_from_points(QPoint start, QPoint end) override
    {
        return ::create_mattsattning_from_points(start.x(), start.y(), end.x(), end.y());
    }
    int mattsattning_set_from_ends(int entry, QPoint start, QPoint end) override
    {
        return ::mattsattning_set_from_ends(entry, start.x(), start.y(), end.x(), end.y());
    }
    void mattsattning_set_mainText_position(int entry, QPoint click) override
    {
        ::mattsattning_set_mainText_position(entry, click.x(), click.y());
    }
    void mattsattning_store_endlinjer(int entry, int from, int to) override
    {
        ::mattsattning_store_endlinjer(entry, from, to);
    }
    void mattsattning_move_pil(int entry, int coordinate) override
    {
        ::mattsattning_move_pil(entry, coordinate);
    }
    void mattsattning_set_pil_textPosition(int row, QPoint click, int arrow) override
    {
        ::mattsattning_set_pil_textPosition(row, click.x(), click.y(), arrow);
    }
    void mattsattning_store_dragged_end(int end, int row, int coordinate) override
    {
        ::mattsattning_store_dragged_end(end, row, coordinate);
    }
    // The interface's number becomes a flag: 0 is false, and other values, negative ones too, are
    // true.
    void refresh_mattsattning_objects(int mode) override { ::refresh_mattsattning_objects(mode != 0); }
    void delete_macroLayout(int row) override { ::delete_macroLayout(row); }
    void delete_skena(int row) override { ::delete_skena(row); }
    void delete_kabelkanal(int row) override { ::delete_kabelkanal(row); }
    void delete_mattsattning(int row) override { ::delete_mattsattning(row); }
    void delete_gravyr(int row, qint32 undoID) override { ::delete_gravyr(row, undoID); }
    void delete_revision(int row) override { ::delete_revision(row); }
};

LayoutStores stores;

} // namespace

// Hands out the one instance by reference. It lives until the program ends, so a caller must not
// delete it.
LayoutObjectStores& layoutObjectStoresImpl()
{
    return stores;
}
