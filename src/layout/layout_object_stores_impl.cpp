// The store routines of layout symbols, rails, ducts, engravings and dimensions.
#include "layout/layout_object_stores_impl.h"

#include "editor/layout_object_stores.h"
#include "layout/engravings.h"
#include "layout/layout_symbols.h"
#include "layout/rails_ducts.h"
#include "model/editor_state.h"

namespace
{

class LayoutStores : public LayoutObjectStores
{
public:
    int store_new_macroLayout(int entry, QPoint click) override
    {
        return ::store_new_macroLayout(entry, click, layoutPlacementInput());
    }
    void store_moved_macroLayout(int entry) override
    {
        const EditorState& s = editorState();
        ::store_moved_macroLayout(entry, s.dragStart, s.dragPoint);
    }
    void store_moved_macroLayout_text(int text, QPoint click) override
    {
        ::store_moved_macroLayout_text(text, click);
    }
    int store_skena(int entry) override { return ::store_skena(entry, 0, 0); }
    void store_moved_skena(int entry) override { ::store_moved_skena(entry); }
    int store_kabelkanal(QPoint click, int entry) override
    {
        const RailDuctChoice& choice = ductPlacementChoice();
        return ::store_kabelkanal(false, entry, 0, 0, click, choice.ductAppearance, choice.textAppearance);
    }
    void store_moved_kabelkanal(int entry) override { ::store_moved_kabelkanal(entry); }
    int apply_gravyr2layout(bool, QPoint click) override
    {
        return ::apply_gravyr2layout(0, click, 0, QString(), engravingPlacementInput());
    }
    void store_moved_gravyr(int anchor) override { ::store_moved_gravyr(anchor); }
    int create_mattsattning_from_points(QPoint, QPoint) override
    {
        // Not built yet: the dimension record between two points; nothing is stored.
        return 0;
    }
    int mattsattning_set_from_ends(int, QPoint, QPoint) override
    {
        // Not built yet: a stretched dimension's ends in its record; nothing is stored.
        return 0;
    }
    void mattsattning_set_mainText_position(int, QPoint) override
    {
        // Not built yet: the dimension main text's position in its record; nothing is stored.
    }
    void mattsattning_store_endlinjer(int, int, int) override
    {
        // Not built yet: the dimension's end line length in its record; nothing is stored.
    }
    void mattsattning_move_pil(int, int) override
    {
        // Not built yet: a dimension arrow's position in its record; nothing is stored.
    }
    void mattsattning_set_pil_textPosition(int, QPoint, int) override
    {
        // Not built yet: a dimension arrow text's position in its record; nothing is stored.
    }
    void mattsattning_store_dragged_end(int, int, int) override
    {
        // Not built yet: a dragged dimension end in its record; nothing is stored.
    }
    void refresh_mattsattning_objects(int) override
    {
        // Not built yet: the library object's dimensions built again; nothing changes.
    }
};

LayoutStores stores;

} // namespace

LayoutObjectStores& layoutObjectStoresImpl()
{
    return stores;
}
