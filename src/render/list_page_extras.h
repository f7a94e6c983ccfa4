// The extra drawing of a generated list page: the lines and arcs of the miniatures that a table
// of pages replays into its cells, drawn after the page's own objects, and the cells its texts
// keep to; emptied when a page opens.
#pragma once

#include <QRect>
#include <QtGlobal>
#include <functional>
#include <map>
#include <vector>

class DeviceOutput;

// One graphic object of a miniature, in world units of the list page.
struct ListDrawObject {
    qint32 kind = 0;
    qint32 x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    qint32 style = 0; // line type code
};

// The objects of one miniature and the factor its page was shrunk by: the line types, dashes and
// connection graphic sizes shrink with it.
struct ListMiniature {
    long double scale = 1;
    std::vector<ListDrawObject> objects;
    // The texts and pictures the miniature added to the open page: e_txt indexes from firstText
    // to before endText, e_bmp indexes from firstPicture to before endPicture.
    int firstText = 0, endText = 0;
    int firstPicture = 0, endPicture = 0;
};

struct ListPageExtras {
    std::vector<ListMiniature> miniatures;
    // The box (world units) each of the page's cell texts is kept to, by text index: a line of
    // such a text is drawn cut short with "…" where it would run out of it. The table of pages
    // keeps a text to its cell, a row list to the sheet's frame.
    std::map<int, QRect> textCells;
};

// The open list page's extras.
ListPageExtras& listPageExtras();

// Draws every miniature on `out` with the drawing metrics of the current redraw divided by the
// miniature's scale; the metrics are put back after each miniature, so what is drawn after it
// (the page's frame on the next redraw included) keeps its own sizes. `afterMiniature` (when
// given) is called after each miniature; true stops the drawing.
void draw_list_miniatures(DeviceOutput& out, const std::function<bool()>& afterMiniature = {});
