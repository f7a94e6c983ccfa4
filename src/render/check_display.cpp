// Texts, arrows, the reference display and doubled connection points for the circuit checks.
#include "render/check_display.h"

#include "model/open_page.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "render/text_drawing.h"

#include <QRect>

int add_textObject(int kind, const QString& text, int x, int y, int height, int just, int rot)
{
    if (text.isEmpty() && kind != 12)
        return -1;
    OpenPageState& p = doc().openPage;
    textRecord t;
    t.Aktiv = true;
    t.Lock = true;
    t.typ = kind;
    t.Text[0] = text;
    t.X1 = x;
    t.Y1 = y;
    t.Size = height;
    t.Just = just;
    t.Rot = rot;
    // The owner is read from the page state at the moment of the call, so a caller sets
    // currentOwnerFilID and currentOwnerRefID before adding its texts.
    t.FilID = p.currentOwnerFilID;
    t.RefID = p.currentOwnerRefID;
    const int i = append_textRecord(t);
    // The index is checked first so that a failed append leaves no item in the display lists.
    if (i >= 0 && kind == 12)
        add_refDisplay_item(i);
    return i;
}

namespace
{

// Stores `box` as item k's left, top, right and bottom; an empty box is stored with its right
// left of its left, so that no pixel lies inside it.
void storeRefBox(std::array<std::vector<qint32>, 5>& lists, size_t k, const QRect& box)
{
    // A default QRect has left and top 0, right and bottom -1, so the inclusive test in
    // refDisplay_item_at can never match it.
    const QRect stored = box.isEmpty() ? QRect() : box;
    lists[0][k] = stored.left();
    lists[1][k] = stored.top();
    lists[2][k] = stored.right();
    lists[3][k] = stored.bottom();
}

} // namespace

void add_refDisplay_item(int i)
{
    if (!programSettings().computerSetting.showRef)
        return;
    // The five lists are parallel columns: 0 to 3 hold the box and 4 the text index. They must
    // grow together, since one position k addresses the same item in all of them.
    std::array<std::vector<qint32>, 5>& lists = doc().openPage.referenceDisplayLists;
    for (std::vector<qint32>& list : lists)
        list.push_back(0);
    lists[4].back() = i;
    storeRefBox(lists, lists[4].size() - 1, QRect());
}

void refDisplay_update_rects()
{
    OpenPageState& page = doc().openPage;
    std::array<std::vector<qint32>, 5>& lists = page.referenceDisplayLists;
    for (size_t k = 0; k < lists[4].size(); ++k) {
        const int t = lists[4][k];
        // A text index that has fallen outside the page's texts keeps its item and only loses its
        // box, so the positions of the other items don't shift.
        const QRect box = t >= 0 && t < page.textNasta ? page_textObjekt_drawn_box(t) : QRect();
        storeRefBox(lists, k, box);
    }
}

int refDisplay_item_at(int px, int py)
{
    const std::array<std::vector<qint32>, 5>& lists = doc().openPage.referenceDisplayLists;
    for (size_t k = 0; k < lists[4].size(); ++k)
        if (px >= lists[0][k] && px <= lists[2][k] && py >= lists[1][k] && py <= lists[3][k])
            return lists[4][k];
    return -1;
}

int add_checkArrow(int x, int y, int owner, int row)
{
    objektRecord e;
    e.aktiv = true;
    e.lock = true;
    e.typ = 7;
    // The tip 0.5 mm right of the point, the arrow reaching 10 mm further right.
    e.x1 = x + 5000;
    e.y1 = y;
    e.x2 = x + 105000;
    // At the same scale of 10000 units to the millimetre, the corner lies 2.5 mm off the tip's
    // line.
    e.y2 = y + 25000;
    e.refID = owner;
    e.filID = row;
    return append_objektRecord(e);
}

std::vector<int> check_double_connections()
{
    std::vector<int> doubled;
    const OpenPageState& p = doc().openPage;
    for (int i = 1; i < p.connEndNasta; ++i) {
        const connEndRecord& a = p.e_conn[i];
        // The direction holds the end's pageLogic typ (120-123) as a character.
        if (a.direction < u'x' || a.direction > u'{')
            continue;
        for (int j = i + 1; j < p.connEndNasta; ++j) {
            const connEndRecord& b = p.e_conn[j];
            if (b.x != a.x || b.y != a.y)
                continue;
            // Two ends of the same sort may share a point, but a wire object's end on a connection
            // line's end is reported.
            if ((a.wireObject && b.wireObject) || (a.connectionLine && b.connectionLine))
                continue;
            doubled.push_back(i);
            // One partner is enough. With ends 1, 2 and 3 on one point and no exemption, 1 and 2
            // are reported and 3 is not, having no later partner.
            break;
        }
    }
    return doubled;
}

int get_lineType_index(int n)
{
    const projectSetting_Memory& s = doc().projectSetting;
    // The default then passes through the tests below like a given type: a default of 11 turns 0
    // into solid, 0.
    if (n == 0)
        n = s.BB_line_type;
    if (n >= 1 && n <= 10)
        return s.line_name[size_t(n)].isEmpty() ? s.BB_line_type : n;
    if (n == 11)
        return 0;
    if (n == 12)
        return 12;
    return s.BB_line_type;
}
