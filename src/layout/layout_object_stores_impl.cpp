// The store routines of layout symbols, rails, ducts, engravings and dimensions.
#include "layout/layout_object_stores_impl.h"

#include "editor/layout_object_stores.h"
#include "layout/layout_symbols.h"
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
    int store_skena(int) override
    {
        // Not built yet: the DIN rail record built from the template; nothing is stored.
        return 0;
    }
    void store_moved_skena(int) override
    {
        // Not built yet: the stretched DIN rail's ends in its record; nothing is stored.
    }
    int store_kabelkanal(QPoint, int) override
    {
        // Not built yet: the cable duct record built from the template; nothing is stored.
        return 0;
    }
    void store_moved_kabelkanal(int) override
    {
        // Not built yet: the stretched cable duct or duct part in its record; nothing is stored.
    }
    int apply_gravyr2layout(bool, QPoint) override
    {
        // Not built yet: the engraving placement of the engraving form; nothing is stored.
        return 0;
    }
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
