// The layout object stores as the editor reaches them, and the ones used until they are installed.
#include "editor/layout_object_stores.h"

#include <utility>

namespace
{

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
    void refresh_mattsattning_objects(int) override { }
};

NoLayoutStores noStores;
LayoutObjectStores* installed = nullptr;

} // namespace

LayoutObjectStores& layoutObjectStores()
{
    return installed ? *installed : noStores;
}

LayoutObjectStores* installLayoutObjectStores(LayoutObjectStores* stores)
{
    return std::exchange(installed, stores);
}

bool layoutObjectStoresInstalled()
{
    return installed != nullptr;
}
