// The outputs the drawing primitives draw on (`outputMode`) and the render state that every
// transform, snap and hit test reads: scales and offsets per output, the view, the grid and the
// hit-test mode. One program-wide object; the redraw, the view and the print runs set it.
#pragma once

#include <QtGlobal>

// The values of outputMode. Any other value draws nothing and transforms like the screen.
inline constexpr int outputMode_screen = 1; // the drawing surface's bitmap
inline constexpr int outputMode_canvas = 3; // the drawing surface with the caller's pen (rubber bands)
inline constexpr int outputMode_printer = 4;
inline constexpr int outputMode_printerFit = 14; // the whole page fitted to one printer sheet
inline constexpr int outputMode_pdf = 5;
inline constexpr int outputMode_pdfLayout = 8; // a layout page in a PDF, at the layout scale
inline constexpr int outputMode_preview = 6;
inline constexpr int outputMode_dxf = 7;

// What hitTestKind asks of an object.
inline constexpr int hitTestKind_near = 1; // a primitive lies near the click point
inline constexpr int hitTestKind_inside = 2; // every primitive lies inside the selection window
inline constexpr int hitTestKind_touching = 3; // some primitive touches the selection window

struct RenderState {
    int outputMode = 0;

    // Device scales: world units per device unit of each output.
    long double zoomFactor = 1; // screen pixel
    long double printScale = 1; // printer pixel
    long double layoutScale = 1; // PDF unit of a layout page (1 on other pages)
    long double skaleraXY = 1; // preview pixel
    // The printer's physical offsets (subtracted) and the centring shifts (added), world units.
    long double printMarginX = 0;
    long double printMarginY = 0;
    long double printCentreX = 0;
    long double printCentreY = 0;
    // 0, or -90 when the page is printed turned on the sheet; the sheet in printer pixels, each
    // minus 1.
    int printRotation = 0;
    int printSheetWidth = 0;
    int printSheetHeight = 0;

    // The visible part of the open page, world units; visibleRightX and visibleBottomY are the
    // edges the drawing surface actually shows, at most the page size.
    int viewLeftX = 0;
    int viewRightX = 0;
    int viewTopY = 0;
    int viewBottomY = 0;
    int visibleRightX = 0;
    int visibleBottomY = 0;
    // The drawing surface's size in pixels.
    int surfaceWidth = 0;
    int surfaceHeight = 0;
    // The snap step, world units; 1 when the grid is off.
    int gridStep = 1;

    // Hit-test mode: the primitives test their device geometry instead of drawing. The click
    // point (hitTestKind_near) or the window corners are in screen pixels.
    bool hitTestOn = false;
    int hitTestKind = hitTestKind_near;
    int hitTestX1 = 0;
    int hitTestY1 = 0;
    int hitTestX2 = 0;
    int hitTestY2 = 0;
    bool hitTestHit = false;
    // The near test's first pass: only what is drawn under the click point itself hits.
    bool hitTestExact = false;

    // The redraw's view inputs: the view has been set up and zoomed (no redraw before), a
    // print run is going (screen redraws wait), the page grid (world units; gridSize 0 or the
    // grid off snaps to 1 world unit) and the coordinate origin (world units; drawn when either
    // coordinate is above 0).
    bool viewSetUp = false;
    bool zoomReady = false;
    bool printingActive = false;
    // The redraw running follows the program's activation, while a property dialog may still be
    // open: it leaves the edit pointer as it is, where other redraws hide it.
    bool keepEditPointer = false;
    bool gridOn = false;
    int gridSize = 0;
    int coordOriginX = 0;
    int coordOriginY = 0;
    // Arcs of kind 18 run the other way round.
    bool arcOtherWay = false;
    // Sizes of connection graphics and connection lines in device units of the current output,
    // converted once per redraw from the project settings.
    int connMarkerSize = 0;
    int connDotSize = 0;
    int obroundStub = 0;
    int obroundRadius = 0;
    // Redraws since start-up and the duration of the last one, milliseconds.
    int redrawCount = 0;
    double lastRedrawMs = 0;
};

// The program's one render state.
RenderState& renderState();

// Sets the page grid and with it the snap step: the grid size when the grid is on and the size
// is above 0, else 1 world unit.
void set_page_grid(bool on, int size);
