// The click state machine of the drawing area: one function per tool mode, chosen by a table.
// Every stored change is one undo step; the page is then redrawn.
#include "editor/click_state_machine.h"

#include "editor/black_box_texts.h"
#include "editor/edit_symbol_model.h"
#include "editor/edit_symbol_properties.h"
#include "editor/editor_commands.h"
#include "editor/grips.h"
#include "editor/layout_drops.h"
#include "editor/library_element_edit.h"
#include "editor/move_selection.h"
#include "editor/object_at_point.h"
#include "editor/object_grab.h"
#include "editor/object_operations.h"
#include "editor/object_serialisers.h"
#include "editor/page_pictures.h"
#include "editor/paste_source.h"
#include "editor/place_lib_object.h"
#include "editor/selection.h"
#include "editor/symbol_editor_points.h"
#include "editor/tool_preview.h"
#include "editor/tool_setters.h"
#include "editor/undo_steps.h"
#include "model/annotation_service.h"
#include "model/circuit_analysis_service.h"
#include "model/editor_state.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/open_page.h"
#include "model/open_page_writers.h"
#include "model/page_settings.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "render/drawing_surface.h"
#include "render/open_page_model.h"
#include "render/output_modes.h"
#include "render/page_open.h"
#include "render/page_view.h"
#include "render/page_view_services.h"
#include "render/status_panels.h"
#include "render/text_drawing.h"
#include "render/transforms.h"
#include "session/symbib_session.h"

#include <QPoint>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{

bool viewScaled()
{
    const RenderState& r = renderState();
    return r.viewSetUp && r.zoomReady;
}

int pageType()
{
    return sidaTyp_normalized(doc().pageSetting.nuSidaTyp);
}

bool onProjectPage()
{
    const int t = pageType();
    return t >= 1 && t <= 9;
}

bool onLibraryObject()
{
    const int t = pageType();
    return t == 60 || t == sidaTyp_libraryObject;
}

// Orders two corners so that the first is the top left one.
void orderCorners(QPoint& a, QPoint& b)
{
    const QPoint lo(std::min(a.x(), b.x()), std::min(a.y(), b.y()));
    const QPoint hi(std::max(a.x(), b.x()), std::max(a.y(), b.y()));
    a = lo;
    b = hi;
}

// The geometry of a graphic object that a drawing tool collected.
struct NewGraphic {
    int kind = 0;
    QPoint p1;
    QPoint p2;
    QPoint p3;

    // Gives entry e the kind and the three points.
    void applyTo(objektRecord& e) const
    {
        e.typ = kind;
        e.x1 = p1.x();
        e.y1 = p1.y();
        e.x2 = p2.x();
        e.y2 = p2.y();
        e.x3 = p3.x();
        e.y3 = p3.y();
    }
};

// Stores a new or stretched graphic object of a project page as one undo step: a new object is
// appended, a stretched one (grabbedObject above 0) takes its entry's store row, selection and
// line type and ends the tool. False when nothing was stored.
bool storeProjectGraphic(const NewGraphic& g)
{
    EditorState& s = editorState();
    OpenPageState& p = doc().openPage;
    pageSetting_Memory& ps = doc().pageSetting;
    const bool stretched = s.grabbedObject >= 0;
    objektRecord e;
    e.aktiv = true;
    g.applyTo(e);
    if (stretched) {
        const objektRecord& old = p.e_gfx[s.grabbedObject];
        e.filID = old.filID;
        e.lineType = old.lineType;
        e.selekt = true;
        s.toolMode = 0;
    }
    ps.loggNr = begin_undoStep();
    if (ps.loggNr < 1)
        return false;
    if (stretched && s.grabbedObject >= 1)
        copy_pageGrafik(ps.undoFile, e.filID, 0, 0, undoTyp_changed);
    const int n = append_objektRecord(e);
    if (n < 0 || !store_objektRecord(n, e.filID)) {
        // Nothing was stored: the step keeps no half record and the entry is given back.
        if (n >= 0)
            p.objektNasta = n;
        discard_undoStep();
        return false;
    }
    doc().pageModified = true;
    copy_pageGrafik(ps.undoFile, p.e_gfx[n].filID, 0, 0,
        stretched ? undoTyp_changed + kUndoAfterChange : undoTyp_created);
    commit_undoStep();
    s.dragStart.setX(-1);
    redraw_screen();
    return true;
}

// The same in the library object open in the symbol editor: a new object is counted in at
// once, a stretched one is rewritten in its own entry.
bool storeLibraryGraphic(const NewGraphic& g)
{
    EditorState& s = editorState();
    OpenPageState& p = doc().openPage;
    pageSetting_Memory& ps = doc().pageSetting;
    ps.loggNr = begin_undoStep();
    if (ps.loggNr < 1)
        return false;
    const bool stretched = s.grabbedObject >= 0;
    int n = s.grabbedObject;
    if (!stretched) {
        n = append_objektRecord(objektRecord {});
        if (n < 0) {
            discard_undoStep();
            return false;
        }
    } else {
        s.toolMode = 0;
    }
    objektRecord& e = p.e_gfx[n];
    const QString undo = ps.undoFile;
    if (stretched)
        copy_objektRecord(undo, n, 0, undoTyp_element_changed, 0);
    e.aktiv = true;
    e.selekt = stretched;
    e.lock = false;
    e.move = false;
    g.applyTo(e);
    if (!stretched)
        e.lineType = 0;
    copy_objektRecord(
        undo, n, 0, stretched ? undoTyp_element_changed + kUndoAfterChange : undoTyp_element_created, 0);
    commit_undoStep();
    symbib_set_changed(true);
    s.dragStart.setX(-1);
    redraw_screen();
    s.grabbedObject = -1;
    return true;
}

bool storeGraphic(const NewGraphic& g)
{
    return onProjectPage() ? storeProjectGraphic(g) : storeLibraryGraphic(g);
}

// Tool modes 1, 2, 3, 5, 7, 8 and 201: two clicks give the two points of the object; a new
// object leaves the tool armed, a stretch ends it.
void clickTwoPointGraphic(const QPoint& click)
{
    EditorState& s = editorState();
    if (!onProjectPage() && !onLibraryObject())
        return;
    if (s.dragStart.x() == -1) {
        s.dragStart = s.dragPoint = click;
        s.grabbedObject = -1;
        return;
    }
    // A second click on the first point would make an object of no size.
    if (onProjectPage() && click == s.dragStart)
        return;
    s.dragPoint = click;
    QPoint a = s.dragStart;
    QPoint b = s.dragPoint;
    if (s.toolMode == 1 || s.toolMode == 201)
        orderCorners(a, b);
    storeGraphic({ s.toolMode, a, b, {} });
}

// Tool mode 18: centre, start point, then the direction of the end; the end lies on the
// circle through the start point.
void clickArc(const QPoint& click)
{
    EditorState& s = editorState();
    if (!onProjectPage() && !onLibraryObject())
        return;
    if (s.dragStart.x() == -1) {
        s.dragStart = s.dragPoint = click;
        s.arcPoint.setX(-1);
        s.grabbedObject = -1;
        return;
    }
    if (s.arcPoint.x() == -1) {
        s.arcPoint = s.dragPoint = click;
        return;
    }
    s.dragPoint = click;
    const QPoint c = s.dragStart;
    const double r = std::hypot(double(s.arcPoint.x() - c.x()), double(s.arcPoint.y() - c.y()));
    const double a = std::atan2(double(click.y() - c.y()), double(click.x() - c.x()));
    QPoint start = s.arcPoint;
    QPoint end(c.x() + round_half_even(r * std::cos(a)), c.y() + round_half_even(r * std::sin(a)));
    // An arc taken by its first end keeps its direction: the ends change places.
    if (s.grabbedObject >= 0 && s.arcFirstEndGrabbed)
        std::swap(start, end);
    s.arcFirstEndGrabbed = false;
    const bool project = onProjectPage();
    storeGraphic({ 18, start, end, c });
    s.dragStart.setX(-1);
    if (project)
        s.arcPoint.setX(-1);
}

// Tool mode 6: the text prepared in entry textNasta is stored at the click.
void clickText(const QPoint& click)
{
    EditorState& s = editorState();
    OpenPageState& p = doc().openPage;
    pageSetting_Memory& ps = doc().pageSetting;
    if (onProjectPage()) {
        ps.loggNr = begin_undoStep();
        if (ps.loggNr >= 1) {
            textRecord& t = p.e_txt[p.textNasta];
            t.Selekt = false;
            t.Lock = false;
            t.Move = false;
            t.RefID = 0;
            t.X1 = click.x();
            t.Y1 = click.y();
            if (sidaTyp_kind(ps.nuSidaTyp) == SidaTypKind::Layout)
                t.typ = 5;
            // The text is counted in before it is stored, as the writer takes only the page's texts.
            const int n = p.textNasta++;
            const int row = store_textRecord(n, 0, 0, true);
            if (row > 0) {
                doc().pageModified = true;
                copy_pageText(ps.undoFile, row, 0, 0, undoTyp_created);
                commit_undoStep();
            } else {
                p.textNasta = n;
                discard_undoStep();
            }
        }
    } else if (pageType() == sidaTyp_libraryObject) {
        place_symbol_text(click);
    }
    s.toolMode = 0;
    redraw_screen();
    if (programSettings().computerSetting.editContinueNewSymbol)
        menu_newText();
}

// Tool mode 10: two clicks give the corners of a new black box, whose symbol dialog then runs;
// the second click of a corner grip (grabbedObject) resizes the box it took.
void clickBlackBox(const QPoint& click)
{
    EditorState& s = editorState();
    OpenPageState& p = doc().openPage;
    if (s.dragStart.x() == -1) {
        s.dragStart = s.dragPoint = click;
        s.grabbedObject = -1;
        p.objektInserted = p.objektNasta + 1;
        draw_tool_preview();
        return;
    }
    // A box needs a width and a height.
    if (click.x() == s.dragStart.x() || click.y() == s.dragStart.y())
        return;
    s.dragPoint = click;
    QPoint a = s.dragStart;
    QPoint b = s.dragPoint;
    orderCorners(a, b);
    pageSetting_Memory& ps = doc().pageSetting;
    ps.loggNr = begin_undoStep();
    const bool stepBegun = ps.loggNr >= 1;
    const bool resize = s.grabbedObject >= 0;
    bool stored = false;
    if (stepBegun) {
        const int i = resize ? s.grabbedObject : p.objektNasta;
        if (p.e_gfx.inRange(i)) {
            objektRecord& e = p.e_gfx[i];
            if (!resize)
                e = objektRecord {};
            e.aktiv = true;
            e.selekt = resize;
            e.typ = 10;
            e.x1 = a.x();
            e.y1 = a.y();
            e.x2 = b.x();
            e.y2 = b.y();
            if (resize) {
                // A box whose row cannot be written leaves no step behind.
                copy_pageSymbol(ps.undoFile, e.filID, 0, 0, undoTyp_changed, 0);
                stored = store_moved_symbol(i);
                if (stored)
                    copy_pageSymbol(ps.undoFile, e.filID, 0, 0, undoTyp_changed + kUndoAfterChange, 0);
            } else if (run_editSymbol_blackBox(i)) {
                copy_pageSymbol(ps.undoFile, editSymbol().EDS_filID, 0, 0, undoTyp_created, 0);
                stored = true;
            }
        }
        if (stored) {
            doc().pageModified = true;
            commit_undoStep();
        } else {
            // A cancelled dialog changed nothing: no empty step is left to undo.
            discard_undoStep();
        }
    }
    s.toolMode = 0;
    s.dragStart.setX(-1);
    // A resize that was not stored reloads the page too, so the box shows as it is stored.
    if (stored || (stepBegun && resize))
        oppnaSidaIgen(true);
    else
        redraw_screen();
    if (stored && !resize && programSettings().computerSetting.editContinueNewSymbol)
        menu_newGraphics(10);
}

// Tool modes 90 and 120 of the symbol editor: an IO or connection point with its name.
void clickNamedPoint(const QPoint& click)
{
    textProp_edit(click.x(), click.y(), editorState().toolMode);
}

// Tool mode 124: a terminal's connection point without text.
void clickPlainPoint(const QPoint& click)
{
    insert_object_at_point(click.x(), click.y());
}

// Tool mode 128: the component-symbol area.
void clickComponentSymbol(const QPoint& click)
{
    kompSymbol_insert(click.x(), click.y());
}

// Tool mode 19: the coordinate origin moves to the click.
void clickOrigin(const QPoint& click)
{
    renderState().coordOriginX = click.x();
    renderState().coordOriginY = click.y();
    editorState().dragPoint.setX(-1);
    cancel_tool();
    start_timer_moveOK();
}

// Tool mode 20: a library object is placed unless the circuit page has an object there.
void clickPlaceLibraryObject(const QPoint& click)
{
    EditorState& s = editorState();
    s.dragPoint = click;
    if (pageType() == 1 && object_at_point_test()(click.x(), click.y(), 140) != 0) {
        errorMsg().visa(kOccupiedPointError);
        return;
    }
    s.toolMode = 0;
    place_libObject_at_click();
}

// Tool mode 100: two clicks give the corners of the new view; the tool stays armed.
void clickZoomWindow(const QPoint& click)
{
    EditorState& s = editorState();
    if (s.dragStart.x() == -1) {
        s.dragStart = s.dragPoint = click;
        return;
    }
    s.dragPoint = click;
    if (click.x() == s.dragStart.x() || click.y() == s.dragStart.y())
        return;
    remember_view();
    RenderState& r = renderState();
    r.viewLeftX = std::min(click.x(), s.dragStart.x());
    r.viewRightX = std::max(click.x(), s.dragStart.x());
    r.viewTopY = std::min(click.y(), s.dragStart.y());
    r.viewBottomY = std::max(click.y(), s.dragStart.y());
    s.dragStart.setX(-1);
    s.lastShownPoint = QPoint(-1, -1);
    rescale_view();
    redraw_screen();
    start_timer_moveOK();
}

// Ends a tool that changed the store: the page is reloaded and the select tool is back.
void reopenAfterStore()
{
    editorState().toolMode = 0;
    oppnaSidaIgen(true);
}

// The status bar note after a connection graphic split the wire it was placed on.
constexpr int kWireSplitText = 12740;

// Whether connection graphic `kind` carries a wire of orientation `wire` (1 vertical, 2
// horizontal) through its point: it has the two ends that face the wire's ends.
bool carriesWireThrough(int kind, int wire)
{
    const int first = wire == 1 ? kLogicEndUp : kLogicEndRight;
    const std::vector<ConnectionEnd>& ends = connection_ends(kind);
    const auto has = [&ends](int typ) {
        return std::any_of(ends.begin(), ends.end(), [typ](const ConnectionEnd& e) { return e.typ == typ; });
    };
    return has(first) && has(first + 2);
}

// Tool modes 32 to 52: a connection graphic of that kind at the click; one already there is
// replaced, any other object there keeps the point (error 701). A graphic placed on a wire that
// it does not carry through splits the wire, and the status bar says so.
void clickConnectionGraphic(const QPoint& click)
{
    EditorState& s = editorState();
    if (s.grabbedObject >= 1)
        return;
    const int mode = s.toolMode;
    pageSetting_Memory& ps = doc().pageSetting;
    s.dragPoint = click;
    CircuitAnalysis* analysis = circuitAnalysis();
    const int wire = analysis && pageType() == 1 ? analysis->wireAtPoint(click.x(), click.y()) : 0;
    bool splits = false;
    ps.loggNr = begin_undoStep();
    if (ps.loggNr >= 1) {
        const int there = object_at_point_test()(click.x(), click.y(), 32);
        if (there < 0) {
            discard_undoStep();
            errorMsg().visa(kOccupiedPointError);
        } else {
            if (there > 0) {
                copy_pageConnection(ps.undoFile, there, 0, 0, undoTyp_deleted);
                delete_connectionGraphic(there);
            }
            const int row = create_connectionGraphic(0, mode, click.x(), 0, click.y());
            if (row > 0)
                copy_pageConnection(ps.undoFile, row, 0, 0, undoTyp_created);
            splits = row > 0 && wire > 0 && !carriesWireThrough(mode, wire);
            doc().pageModified = true;
            commit_undoStep();
        }
    }
    reopenAfterStore();
    if (splits)
        statusPanels().setText(
            kStatusNotePanel, lang_get_text(kWireSplitText, programSettings().languageIndex));
    if (programSettings().computerSetting.editContinueNewSymbol)
        set_connection_tool(mode);
}

// Tool modes 53 and 54 on circuit pages: two clicks give a connection line, or the second one
// moves the dragged end of a line (grabbedObject, its entry).
void clickConnectionLine(const QPoint& click)
{
    EditorState& s = editorState();
    if (pageType() != 1)
        return;
    if (s.dragStart.x() == -1) {
        // A line may not start where another one does.
        if (object_at_point_test()(click.x(), click.y(), 53) < 1) {
            s.dragStart = s.dragPoint = click;
            s.grabbedObject = -1;
        }
        return;
    }
    if (click == s.dragStart)
        return;
    s.dragPoint = click;
    pageSetting_Memory& ps = doc().pageSetting;
    ps.loggNr = begin_undoStep();
    if (ps.loggNr >= 1) {
        if (s.grabbedObject < 1) {
            const int row = create_connectionLine(0, s.dragStart, s.dragPoint, 0);
            copy_pageConnection(ps.undoFile, row, 0, 0, undoTyp_created);
        } else {
            const int row = doc().openPage.e_gfx[s.grabbedObject].filID;
            copy_pageConnection(ps.undoFile, row, 0, 0, undoTyp_changed);
            create_connectionLine(row, s.dragStart, s.dragPoint, 0);
            copy_pageConnection(ps.undoFile, row, 0, 0, undoTyp_changed + kUndoAfterChange);
        }
        doc().pageModified = true;
        commit_undoStep();
    }
    s.dragStart.setX(-1);
    reopenAfterStore();
}

// Writes a dragged designation text block of the black box at graphic entry `owner` into the
// store; false when it was not stored.
bool store_moved_blackBox_text(int owner, int block)
{
    return store_blackBox_textPosition(owner, block);
}

// Tool modes 168 and 169: a dragged text block of a black box is dropped at the click.
void clickBlackBoxTextDrop(const QPoint& click)
{
    EditorState& s = editorState();
    OpenPageState& p = doc().openPage;
    pageSetting_Memory& ps = doc().pageSetting;
    const int t = s.grabbedObject;
    ps.loggNr = begin_undoStep();
    if (ps.loggNr < 1)
        return;
    const int owner = p.e_txt[t].RefID;
    copy_pageSymbol(ps.undoFile, p.e_gfx[owner].filID, 0, 0, undoTyp_changed, 0);
    p.e_txt[t].X1 = click.x();
    p.e_txt[t].Y1 = click.y();
    p.e_txt[t].Aktiv = true;
    s.toolMode = 0;
    const objektRecord& texts = p.e_gfx[owner + 1];
    const int blocks[] = { texts.x1, texts.y1, texts.x2, texts.y2 };
    const int block = int(std::find(std::begin(blocks), std::end(blocks), t) - std::begin(blocks)) + 1;
    if (store_moved_blackBox_text(owner, block)) {
        copy_pageSymbol(ps.undoFile, p.e_gfx[owner].filID, 0, 0, undoTyp_changed + kUndoAfterChange, 0);
        doc().pageModified = true;
        commit_undoStep();
        redraw_screen();
    } else {
        // A step holding only the state before would undo a change that never happened.
        discard_undoStep();
        oppnaSidaIgen(true);
    }
}

// Tool mode 0: the grips, the grab tests and the selection at the click pixel.
void clickSelect(const QPoint& pixel, bool fromKeyboard, bool shiftHeld)
{
    const int t = pageType();
    if (!((t >= 1 && t <= 9) || t == 60 || t == sidaTyp_libraryObject))
        return;
    EditorState& s = editorState();
    s.moveOffset = QPoint(0, 0);
    if (grab_selection_grip(pixel.x(), pixel.y()) >= 0)
        return;
    const int text = find_textObjekt_grip(pixel.x(), pixel.y());
    if (text >= 0) {
        // The selected text taken at its insertion point moves the selection with it.
        if (t == sidaTyp_libraryObject)
            start_move_selection_library(SelectionScope::All, 0, false);
        else
            start_move_scope(SelectionScope::All, 0, false);
        return;
    }
    if (grab_object_at_click(pixel.x(), pixel.y(), fromKeyboard) >= 0)
        return;
    if (grab_blackBox_grip(pixel.x(), pixel.y()) >= 0)
        return;
    if (AnnotationService* annotations = annotationService();
        annotations && annotations->dimensionHandleHit(pixel))
        return;
    RenderState& r = renderState();
    r.hitTestX1 = pixel.x();
    r.hitTestY1 = pixel.y();
    select_at_click(shiftHeld);
}

// Tool mode -102: the click that closes the selection window; to the right selects what lies
// wholly inside, to the left what touches it.
void closeSelectionWindow(const QPoint& pixel, bool shiftHeld)
{
    EditorState& s = editorState();
    DrawingSurface& surface = drawingSurface();
    // The rubber band lies over the copy of the page: putting the copy back erases it.
    if (!surface.backup().isNull() && surface.backup().size() == surface.image().size()) {
        surface.image() = surface.backup();
        surface.requestRepaint();
    }
    s.dragPoint = pixel;
    RenderState& r = renderState();
    r.hitTestX1 = s.dragStart.x();
    r.hitTestY1 = s.dragStart.y();
    r.hitTestX2 = pixel.x();
    r.hitTestY2 = pixel.y();
    if (s.dragPoint.x() > s.dragStart.x())
        select_window_inside(shiftHeld);
    else if (s.dragPoint.x() != s.dragStart.x() && s.dragPoint.y() != s.dragStart.y())
        select_window_touching(shiftHeld);
    s.dragStart.setX(-1);
    s.toolMode = 0;
    redraw_screen();
}

using ClickAction = void (*)(const QPoint& click);

struct ClickRow {
    int first;
    int last;
    ClickAction action;
};

// The tools from mode 1 up that a click acts on, by mode range.
// The paste tool's click drops the pasted objects at the click point.
void clickPasteDrop(const QPoint& click)
{
    if (doc().pageSetting.nuSidaTyp == sidaTyp_libraryObject) {
        drop_paste_library(click.x(), click.y());
        return;
    }
    place_paste_at_click(click.x(), click.y(), false);
}

// The move tool's click stores the lifted objects at the click point.
void clickMoveDrop(const QPoint& click)
{
    // Dropped where they were lifted (a click on a selected object, the first of a double
    // click), the objects have not moved: they go back as Escape puts them, and no step is
    // recorded, which would also end what there is to redo. Off the grid the click's point is
    // its pixel's, within a pixel of the point they were lifted at; a view zoomed so far out that
    // a pixel spans more than a millimetre takes only the point itself.
    constexpr long double kLargestStillPixel = 10000; // 1 mm
    const QPoint moved = click - editorState().dragStart;
    const RenderState& view = renderState();
    const long double pixel
        = view.viewSetUp && view.zoomReady && view.zoomFactor <= kLargestStillPixel ? view.zoomFactor : 0;
    if (moved.isNull() || (std::abs(moved.x()) < pixel && std::abs(moved.y()) < pixel)) {
        cancel_tool();
        return;
    }
    editorState().dragPoint = click;
    if (doc().pageSetting.nuSidaTyp == sidaTyp_libraryObject) {
        drop_move_library();
        return;
    }
    drop_moved_selection();
}

constexpr ClickRow kClickTable[] = {
    { 1, 3, clickTwoPointGraphic },
    { 5, 5, clickTwoPointGraphic },
    { 6, 6, clickText },
    { 7, 8, clickTwoPointGraphic },
    { 10, 10, clickBlackBox },
    { 11, 11, click_picture_tool },
    { 18, 18, clickArc },
    { 19, 19, clickOrigin },
    { 20, 20, clickPlaceLibraryObject },
    { 21, 21, clickPasteDrop },
    { 23, 23, clickMoveDrop },
    { 32, 52, clickConnectionGraphic },
    { 53, 54, clickConnectionLine },
    { 90, 90, clickNamedPoint },
    { 100, 100, clickZoomWindow },
    { 120, 120, clickNamedPoint },
    { 124, 124, clickPlainPoint },
    { 128, 128, clickComponentSymbol },
    { 168, 169, clickBlackBoxTextDrop },
    { 200, 200, click_layout_drop },
    { 201, 201, clickTwoPointGraphic },
    { 205, 206, click_layout_drop },
    { 210, 210, click_layout_drop },
    { 214, 215, click_layout_drop },
    { 217, 220, click_layout_drop },
    { 227, 246, click_layout_drop },
    { 251, 253, click_layout_drop },
};

} // namespace

ObjectAtPointTest& object_at_point_test()
{
    static ObjectAtPointTest test = [](int x, int y, int kind) { return find_object_at_point(x, y, kind); };
    return test;
}

void Tavla_Click_Enter(bool fromKeyboard, bool shiftHeld)
{
    if (!viewScaled())
        return;
    EditorState& s = editorState();
    if (s.toolMode == 0 || s.toolMode == -102) {
        const QPoint pixel = s.cursorPixel;
        s.grabbedObject = 0;
        if (s.toolMode == -102)
            closeSelectionWindow(pixel, shiftHeld);
        else
            clickSelect(pixel, fromKeyboard, shiftHeld);
        return;
    }
    if (s.toolMode < 0)
        return;
    const QPoint click = s.toolCursorPoint;
    const int mode = s.toolMode;
    const auto row = std::find_if(std::begin(kClickTable), std::end(kClickTable),
        [mode](const ClickRow& r) { return mode >= r.first && mode <= r.last; });
    if (row != std::end(kClickTable))
        row->action(click);
    set_undo_captions();
}
