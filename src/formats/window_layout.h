// The window layout that the computer settings file keeps between runs (dock states, window
// and panel sizes, grid column widths), as a plain value that the forms read and fill, and
// the clamping of a window rectangle to the screens it is shown on.
#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>
#include <vector>

// A floating window's size and position in screen pixels, in the order the file keeps them.
struct WindowBounds {
    qint32 width = 0;
    qint32 height = 0;
    qint32 left = 0;
    qint32 top = 0;

    bool operator==(const WindowBounds&) const = default;
};

// The project tree or the check log: a floating window, or docked into a panel of the main
// form (`leftPanel` for the tree, `bottomPanel` for the log).
struct DockablePanel {
    enum State : qint32 { Closed = 0, Floating = 1, Docked = 2 };

    qint32 state = Closed; // any value other than 1 or 2 counts as closed
    WindowBounds window; // the floating window
    // Width of `leftPanel` or height of `bottomPanel`; the log ignores it while floating.
    qint32 dockedSize = 0;

    bool operator==(const DockablePanel&) const = default;
};

// The three filter boxes of the check log window: errors, warnings, tips.
struct LogFilter {
    bool visaLoggFel = true;
    bool visaLoggVarningar = true;
    bool visaLoggTips = true;

    bool operator==(const LogFilter&) const = default;
};

// Column widths in pixels of the grids the settings file remembers. Each array names the
// grid's form and the first column it covers; the columns follow in order.
struct GridColumnWidths {
    std::array<qint32, 3> loggMMGrid = { 50, 50, 200 }; // check log grid, columns 3-5

    // TeditSymbol
    std::array<qint32, 2> connectionGrid { 100, 100 }; // columns 2-3
    std::array<qint32, 3> grid1 { 80, 80, 80 }; // columns 1-3
    std::array<qint32, 2> symbolTextGrid { 100, 100 }; // columns 1-2
    std::array<qint32, 10> kompLista { 55, 55, 55, 55, 55, 55, 55, 55, 55, 55 }; // columns 1-10
    std::array<qint32, 5> editModule { 100, 100, 100, 100, 100 }; // columns 3-7
    std::array<qint32, 6> gravyrSelekt { 90, 90, 90, 90, 90, 90 }; // columns 1-6
    std::array<qint32, 2> symbolGravyrRader { 90, 90 }; // columns 0-1
    std::array<qint32, 2> DIP_grid { 200, 200 }; // columns 0-1

    std::array<qint32, 1> shortcutGrid { 100 }; // TcompSettingForm, column 1
    std::array<qint32, 4> filerGrid { 100, 100, 100, 100 }; // TinsertMakro, columns 1-4
    std::array<qint32, 6> positionerXY { 50, 50, 50, 50, 50, 50 }; // TmattsattningForm, columns 3-8
    std::array<qint32, 2> layoutGrid { 150, 150 }; // TselectLayout, columns 0-1
    std::array<qint32, 10> manTexter { 60, 60, 60, 60, 60, 60, 60, 60, 60, 60 }; // TselectLayout, 1-10
    std::array<qint32, 6> gravyrSkylt { 90, 90, 90, 90, 90, 90 }; // Tgravyr2layout, columns 0-5
    std::array<qint32, 2> layoutGravyrRader { 250, 250 }; // Tgravyr2layout, columns 0-1
    std::array<qint32, 6> ioGrid { 100, 100, 100, 100, 100, 100 }; // TeditIOlista, columns 1-6

    bool operator==(const GridColumnWidths&) const = default;
};

// Everything of the window layout the file carries besides the fields of `computerSetting`.
// Groups without a value were not in the file: their forms keep what they have (the
// docking, the filter boxes) or the size they are designed with (the rest).
struct WindowLayout {
    std::optional<DockablePanel> projectTree;
    std::optional<DockablePanel> checkLog;
    std::optional<LogFilter> logFilter;
    GridColumnWidths columns;
    // The folder the insert-macro dialog's file list shows; empty for none.
    QString macroFolder;
    // Column widths of `filterGrid` of TeditTranslation, columns 0 to n-1; its column count
    // is the size of the list.
    std::optional<std::vector<qint32>> translationFilterColumns;
    std::optional<qint32> editSymbolWidth; // TeditSymbol's size
    std::optional<qint32> editSymbolHeight;
    // The side of the tool panel when the file was written: 1 left, 2 right, 0 none.
    quint8 toolPanelSide = 0;
    std::optional<qint32> panelLeftToolsWidth;
    std::optional<qint32> panelRightToolsWidth;
    // `editInst`, `editLoc` and `editFunc` of TeditInstLocFunc, columns 2-3 of each.
    std::optional<std::array<qint32, 6>> instLocFuncColumns;

    bool operator==(const WindowLayout&) const = default;
};

// The most columns the translation editor's filter grid can have: its fixed columns and the
// 16 translation slots, with room to spare. A stored count above it is cut to it.
inline constexpr int kMaxTranslationFilterColumns = 64;

// Largest size in pixels taken from the file for a column, panel or window; larger stored
// values are cut to it.
inline constexpr qint32 kMaxLayoutSize = 16384;

// Moves and, where needed, shrinks `rect` so that it lies on one of `screens` (their work
// areas): the screen it overlaps most, or the first screen (the primary) when it overlaps
// none. An empty list leaves `rect` as it is.
QRect clampRectToScreens(const QRect& rect, const QList<QRect>& screens);
