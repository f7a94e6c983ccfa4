// The properties of a free graphic element: what its dialog shows, and storing what the dialog
// returns as one undo step (the element's row before and after the change).
#pragma once

#include <QtGlobal>

// The element's values as the properties dialog edits them.
struct GraphicObjectValues {
    qint32 res_typ = 0;
    qint32 res_x1 = 0;
    qint32 res_y1 = 0;
    qint32 res_x2 = 0;
    qint32 res_y2 = 0;
    qint32 res_x3 = 0;
    qint32 res_y3 = 0;
    qint32 res_filID = 0;
    qint32 res_refID = 0;
    qint32 res_line_type = 0;
};

// The dialog's values of graphic entry i.
GraphicObjectValues graphicObject_values(int i);
// Stores the dialog's values into graphic entry i by the open page's type: on a circuit or
// layout page the element's pageGrafik row is written as one undo step (kinds 1002 and 2002);
// in the symbol editor the entry changes and the library is marked changed; on other pages
// nothing is stored. The page is redrawn.
void apply_graphicObject_values(int i, const GraphicObjectValues& v);
// Opens the properties dialog of graphic entry i and stores what it returns.
void edit_graphicObject(int i);
