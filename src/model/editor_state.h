// The drawing editor's tool state that the rest of the program reads: the current tool, the
// mouse state of the drawing area and the remembered preview positions.
#pragma once

#include <QPoint>
#include <QtGlobal>
#include <array>
#include <optional>
#include <vector>

// An entry of a dragged dimension part: which of its points move with the pointer.
struct DimensionDragEntry {
    int entry = 0;
    bool first = true;
    bool second = true;
};
// A text of a dragged dimension part: it shows the distance from `from` to the pointer and, when
// automatic, stands at the pointer (an arrow) or in the middle of the segment (a chain).
struct DimensionDragText {
    int text = 0;
    qint32 from = 0;
    bool segment = false;
    bool automatic = false;
};

// The settings of the dimension being created or stretched, kept by the dimension commands
// (the dimension tool settings).
// Lengths in world units, before the layout scale.
struct DimensionTool {
    int arrowStyle = 1; // 1 both arrows, 2 start, 3 end, 5 both, any other none
    int arrowSize = 0; // index into the project's pilStorlekX and pilStorlekY
    int endLineBefore = 20000;
    int endLineAfter = 20000;
    int textHeight = 25000;
    int textRotation = 90;
    bool textAuto = true;
    bool textSide = false;
    int textOffsetX = 0; // automatic placement: distance of the text from the line
    int textOffsetY = 0;
    QPoint textPosition; // manual placement
    int textJust = 5;
    int lowerLimit = 0; // limits of the moving end; 0 for none
    int upperLimit = 0;
};

struct EditorState {
    // The current tool of the drawing area; 0 = none.
    int toolMode = 0;
    // A double click was taken; the mouse-down that follows it is skipped.
    bool skipNextMouseDown = false;
    // A mouse button is held on the drawing area.
    bool mouseButtonDown = false;
    // Cleared by the second start-up stage.
    bool editCable_nextFreePart = false;
    // The snapped page point of the last mouse or keyboard move (or move_cursor_to_point): the
    // click point of every tool from mode 1 up.
    QPoint toolCursorPoint { -1, -1 };
    // The remembered rubber-band preview positions (the DIN-rail and dimension drags, every
    // other tool) and cursor position; -1, -1 when there is none.
    QPoint previewPositionDrag { -1, -1 };
    QPoint previewPositionGeneral { -1, -1 };
    QPoint previewCursorPosition { -1, -1 };
    // Where the current drag is, world units: staged connection graphics are previewed there;
    // x -1 when no drag is going.
    QPoint dragPoint { -1, -1 };
    // The list type (10-19, 70-79) of the drawing header open in the symbol editor; any other
    // value for a header of no list. List fields of other list types are hidden while it is open.
    int headerListTyp = 0;
    // Header values 0 to 20 (`info_groupAntal`) of that drawing header: the list rows and the
    // label cells its previews draw.
    std::array<qint32, 21> headerValues {};

    // The drag of the select tool and the stretch tools (world units): the point that stays
    // fixed while an object is stretched (x -1: no drag), the index the drag took out of the
    // picture (an e_gfx, e_txt or e_bmp index by the tool; 0 after a cancel, -1 when the
    // properties dialog or a view command dropped it), the offset of a move, and the end of an
    // arc that stays while the other end is dragged.
    QPoint dragStart { -1, -1 };
    int grabbedObject = 0;
    QPoint moveOffset { 0, 0 };
    QPoint arcFixedPoint { 0, 0 };
    bool arcFirstEndGrabbed = false;
    // The grip points of the picture last drawn on the screen (world units), x and y of point k
    // at index k: where the keyboard jumps and Ctrl-held mouse moves snap to.
    std::vector<int> gripX;
    std::vector<int> gripY;

    // The drawing area's pointer: the surface pixel of the last move or press, the point whose
    // coordinates and preview were drawn last (a move to the same point draws nothing), and the
    // second point of an arc (x -1 until its second click).
    QPoint cursorPixel { -1, -1 };
    QPoint lastShownPoint { -1, -1 };
    QPoint arcPoint { -1, -1 };
    // The middle button is held: moves pan the view so that panStartPoint stays under the pointer.
    bool panActive = false;
    QPoint panStartPoint { 0, 0 };
    // The range a dimension handle may be dragged in (world units, exclusive); set by the handle
    // test when the drag starts.
    int dragLimitLow = 0;
    int dragLimitHigh = 0;
    // The settings new dimensions and the dimension previews take.
    DimensionTool dimensionTool;
    // The coordinates along a dimension line between which a created or dragged end must stay;
    // empty when that side has no limit.
    std::optional<int> dimensionDragMin;
    std::optional<int> dimensionDragMax;
    // While a further arrow or a chain end of a dimension is dragged (tool modes 231, 235, 236,
    // 241, 245, 246): the entries that follow the pointer, kept hidden on the page with their
    // moving coordinates along the line relative to the pointer, and the texts whose values
    // follow it.
    std::vector<DimensionDragEntry> dimensionDragEntries;
    std::vector<DimensionDragText> dimensionDragTexts;
    // The library object being placed with tool 20 and the component it comes from (0 for
    // none); the placing click creates the object from them.
    qint32 placingBibID = 0;
    qint32 placingComponentBibID = 0;
    // The kind the text properties dialog gave the text being placed with tool 6.
    int newTextTyp = 1;
    // The pageWire rows that collect_pageWires_by_number gathered for a rename of their number;
    // the caller empties it before collecting.
    std::vector<qint32> collectedWireNames;
};

// The editor state of this run.
EditorState& editorState();
