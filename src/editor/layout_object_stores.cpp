// The layout object stores as the editor reaches them, and the ones used until they are installed.
#include "editor/layout_object_stores.h"

#include "editor/grips.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "model/store_rows.h"

#include <utility>

namespace
{

// Sends the stores and deletes of layout objects to one process-wide object: layoutObjectStores()
// hands out the installed one, or a fallback whose stores return row 0 and change nothing while
// none is installed. The base class's deletes still act: they read the row from its table, clear
// aktiv and write it back, so an implementation that does not override them inherits this. Row 0,
// negative rows and rows at or past the row count are ignored.
template <class R> void deactivate(int row)
{
    if (row <= 0 || row >= familyRowCount<R>())
        return;
    R r = getRecord<R>(row);
    r.aktiv = false;
    putRecord(row, r);
}

// Without the layout objects nothing is stored.
class NoLayoutStores : public LayoutObjectStores
{
public:
    int store_new_macroLayout(int, QPoint) override { return 0; }
    void store_moved_macroLayout(int) override { }
    void store_moved_macroLayout_text(int, QPoint) override { }
    bool read_macroLayout_from_copy(const std::vector<copyRecord_Memory>&, size_t, qint32) override
    {
        return false;
    }
    int insert_macroLayout_from_copy(const std::vector<copyRecord_Memory>&, size_t, QPoint, qint32) override
    {
        return 0;
    }
    int store_skena(int) override { return 0; }
    void store_moved_skena(int) override { }
    int store_kabelkanal(QPoint, int) override { return 0; }
    void store_moved_kabelkanal(int) override { }
    int apply_gravyr2layout(bool, QPoint) override { return 0; }
    void store_moved_gravyr(int) override { }
    int create_mattsattning_from_points(QPoint, QPoint) override { return 0; }
    int mattsattning_set_from_ends(int, QPoint, QPoint) override { return 0; }
    void mattsattning_set_mainText_position(int, QPoint) override { }
    void mattsattning_store_endlinjer(int, int, int) override { }
    void mattsattning_move_pil(int, int) override { }
    void mattsattning_set_pil_textPosition(int, QPoint, int) override { }
    void mattsattning_store_dragged_end(int, int, int) override { }
    // Without the layout objects there are no dimensions to build: the drawing is redrawn.
    void refresh_mattsattning_objects(int) override { redraw_screen(); }
};

NoLayoutStores noStores;
LayoutObjectStores* installed = nullptr;

} // namespace

void LayoutObjectStores::delete_macroLayout(int row)
{
    deactivate<pageMacroLayoutTyp>(row);
}

bool LayoutObjectStores::read_pastedLayoutObject(const std::vector<copyRecord_Memory>&, size_t, qint32)
{
    // An implementation that overrides neither paste method shows no preview and stores nothing.
    return false;
}

int LayoutObjectStores::insert_pastedLayoutObject(const std::vector<copyRecord_Memory>&, size_t, QPoint, qint32)
{
    return 0;
}

void LayoutObjectStores::delete_skena(int row)
{
    deactivate<pageSkena>(row);
}

void LayoutObjectStores::delete_kabelkanal(int row)
{
    deactivate<pageKanal>(row);
}

void LayoutObjectStores::delete_mattsattning(int row)
{
    deactivate<pageMattsattningTyp>(row);
}

void LayoutObjectStores::delete_gravyr(int row, qint32)
{
    // The undo id is ignored here: only the row in this table is made inactive.
    deactivate<pageGravyr>(row);
}

void LayoutObjectStores::delete_revision(int row)
{
    deactivate<revRefSymbol>(row);
}

LayoutObjectStores& layoutObjectStores()
{
    // Chosen anew on each call, so a reference kept from before an install still leads to the
    // earlier object.
    return installed ? *installed : noStores;
}

LayoutObjectStores* installLayoutObjectStores(LayoutObjectStores* stores)
{
    // The old pointer goes back to the caller, who can install it again later.
    return std::exchange(installed, stores);
}

bool layoutObjectStoresInstalled()
{
    return installed != nullptr;
}
