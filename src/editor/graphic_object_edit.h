// The properties of a free graphic element: what its dialog shows, and storing what the dialog
// returns as one undo step (the element's row before and after the change).
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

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

// The graphic element dialog's data: the element's values (the second point of types 3 and 7
// relative to the first while the dialog shows it), the look (2 when the symbol has DIP
// switches) and the two lists, each item leading with its number and a point.
struct TgfxEgenskaperModel : GraphicObjectValues {
    int utseende = 1;
    std::vector<QString> dipItems;
    std::vector<QString> lineTypeItems;
    int lineTypeIndex = 0;

    // The element types in the order of the type list.
    static constexpr std::array<int, 7> kTypes = { 1, 2, 3, 5, 7, 8, 18 };
    // What the rows show for a type: the label texts of the three point pairs (0 hidden), the
    // label of the computed value (0 none) and whether the line type can be chosen.
    struct Rows {
        int firstX = 0, firstY = 0, secondX = 0, secondY = 0, thirdX = 0, thirdY = 0;
        int computed = 0;
        bool lineType = false;
    };
    static Rows rows_for(int typ);
    // The computed value of a type from the points as entered (millimetres): the radius of
    // types 5 and 18, the diameter of type 8; negative for the other types.
    static double computed_value(int typ, const std::array<double, 6>& points);
    // OK: the points in millimetres, the type item's text, the line type item and the DIP
    // switch item (index 0 none) with the state button. False when the type is not one of the
    // seven (the dialog stays open).
    bool accept(const std::array<double, 6>& points, const QString& typeItem, int lineTypeItem, int dipItem,
        bool dipOn);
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
