// The store routines of layout symbols, rails, ducts, engravings and dimensions.
#include "layout/layout_object_stores_impl.h"

#include "editor/layout_object_stores.h"
#include "layout/dimension_commands.h"
#include "layout/dimension_handles.h"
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
