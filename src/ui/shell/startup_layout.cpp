// Applying the window layout to the forms and taking it back.
#include "ui/shell/startup_layout.h"

#include "ui/analysis/logg_form.h"
#include "ui/pages/ptree_form.h"
#include "ui/shell/main_window.h"
#include "ui/window_fit.h"

#include <QCheckBox>
#include <QSplitter>
#include <QTableWidget>
#include <algorithm>

namespace
{

// The result keeps the order of the form's monitor list and holds work areas, so a window clamped
// to it stays clear of the taskbar.
QList<QRect> workAreas(const TMain_form& form)
{
    QList<QRect> areas;
    for (const MonitorInfo& m : form.monitors())
        areas.append(m.workArea);
    return areas;
}

// The stored bounds go through the clamp first, so a place saved on a monitor that is no longer
// attached still ends on a present screen.
void setBounds(QWidget* window, const WindowBounds& b, const QList<QRect>& screens)
{
    window->setGeometry(clampRectToScreens(QRect(b.left, b.top, b.width, b.height), screens));
}

// The fields are ordered width, height, left, top, unlike QRect: a window of 300 by 400 at (100,
// 50) gives {300, 400, 100, 50}. geometry() leaves out the window frame, as setGeometry() in
// setBounds does, so saving and restoring does not shift the window.
WindowBounds boundsOf(const QWidget* window)
{
    const QRect g = window->geometry();
    return WindowBounds { g.width(), g.height(), g.left(), g.top() };
}

// The size a splitter gives the pane `name` of the main form.
QSplitter* splitterOf(const TMain_form& form, const char* splitter)
{
    return form.findChild<QSplitter*>(QString::fromLatin1(splitter));
}

// Sets the pane's extent along its splitter: width in a horizontal one, height in a vertical one.
// An unknown name or a size of 0 or less changes nothing, which also covers the 0 that paneSize
// reports for a missing pane. A stored 5000 on a work area 1920 wide becomes 1920.
void setPaneSize(const TMain_form& form, const char* splitterName, const QString& pane, int size)
{
    QSplitter* splitter = splitterOf(form, splitterName);
    auto* widget = form.controlAs<QWidget>(pane);
    if (!splitter || !widget || size <= 0)
        return;
    const bool horizontal = splitter->orientation() == Qt::Horizontal;
    // A size from the settings file is never larger than the screen the form is on.
    const QSize area = screen_area_of(form);
    size = std::min(size, horizontal ? area.width() : area.height());
    widget->resize(horizontal ? size : widget->width(), horizontal ? widget->height() : size);
    // A hidden pane keeps the size for when it shows; giving it room in the splitter now
    // would take that room from the panes on screen.
    const int index = splitter->indexOf(widget);
    // The index is negative when the pane is not directly in this splitter. isHidden() is asked
    // rather than isVisible(), because a pane is also not visible while its main window is not yet
    // shown, and must still get its room then.
    if (index < 0 || widget->isHidden())
        return;
    QList<int> sizes = splitter->sizes();
    sizes[index] = size;
    // The other entries are left alone, so the sum may no longer fit the splitter. setSizes then
    // spreads the difference over the panes, and the result can differ somewhat from `size`.
    splitter->setSizes(sizes);
}

// Reads the pane itself, not the splitter's list, so a hidden pane reports the size setPaneSize
// left on it.
int paneSize(const TMain_form& form, const QString& pane, bool horizontal)
{
    const auto* widget = form.controlAs<QWidget>(pane);
    if (!widget)
        return 0;
    return horizontal ? widget->width() : widget->height();
}

void setLogColumns(QTableWidget* grid, const std::array<qint32, 3>& widths)
{
    if (grid)
        setLogGridColumnWidths(*grid, { widths[0], widths[1], widths[2] });
}

} // namespace

// Parts absent from `layout` leave their forms as they are. The tree and log forms must already
// exist, since the log is used even when no log state is stored.
void applyWindowLayout(TMain_form& form, const WindowLayout& layout, bool olderThan204)
{
    const QList<QRect> screens = workAreas(form);
    TpTree* tree = form.treeForm();
    TloggForm* log = form.logForm();

    if (layout.projectTree) {
        const DockablePanel& t = *layout.projectTree;
        // The bounds are set in every state, so a docked or closed tree has its place ready for
        // when it floats.
        setBounds(tree, t.window, screens);
        setPaneSize(form, "leftSplitter", QStringLiteral("leftPanel"), t.dockedSize);
        if (t.state == DockablePanel::Floating) {
            form.show_pTree_form(false);
        } else if (t.state == DockablePanel::Docked) {
            // The tree takes the panel's width before docking, limited like the pane: with a
            // docked size of 320, a tree of 250 by 600 becomes 320 by 600.
            if (!olderThan204 && t.dockedSize > 0)
                tree->resize(std::min(t.dockedSize, screen_area_of(form).width()), tree->height());
            form.pTrad_dockWindow(false);
            // Set again after docking, because the earlier call gives a hidden pane no room in the
            // splitter.
            if (!olderThan204)
                setPaneSize(form, "leftSplitter", QStringLiteral("leftPanel"), t.dockedSize);
        } else {
            form.tbW_setExtraWindowsVisible(0);
        }
    }

    if (layout.checkLog) {
        const DockablePanel& l = *layout.checkLog;
        if (l.state == DockablePanel::Floating) {
            form.loggForm_floatWindow(); // the stored height of the docked log is not used
        } else {
            if (l.state == DockablePanel::Docked)
                form.loggForm_dockWindow();
            else if (!olderThan204)
                log->closeWindow();
            // Applies to a closed log too, so its pane keeps the stored height for later.
            setPaneSize(form, "bottomSplitter", QStringLiteral("bottomPanel"), l.dockedSize);
        }
        // Comes after docking or floating, so the stored bounds have the last word over any
        // geometry those calls set.
        setBounds(log, l.window, screens);
    }

    setLogColumns(log->loggMMGrid, layout.columns.loggMMGrid);
    // The floating and the docked grid get the same widths, whichever of them is in use.
    setLogColumns(form.controlAs<QTableWidget>(QStringLiteral("loggMMGrid")), layout.columns.loggMMGrid);
    if (layout.logFilter) {
        log->visaLoggFel->setChecked(layout.logFilter->visaLoggFel);
        log->visaLoggVarningar->setChecked(layout.logFilter->visaLoggVarningar);
        log->visaLoggTips->setChecked(layout.logFilter->visaLoggTips);
    }
    log->updateResize = true;

    applyToolPanelWidths(form, layout);
}

// Both panels sit in the splitter that also holds the tree's pane, so each call starts from the
// sizes the one before it left. A width that is absent leaves its panel alone.
void applyToolPanelWidths(TMain_form& form, const WindowLayout& layout)
{
    if (layout.panelLeftToolsWidth)
        setPaneSize(form, "leftSplitter", QStringLiteral("panelLeftTools"), *layout.panelLeftToolsWidth);
    if (layout.panelRightToolsWidth)
        setPaneSize(form, "leftSplitter", QStringLiteral("panelRightTools"), *layout.panelRightToolsWidth);
}

// `layout` is both input and output: the widths of hidden tool panels are carried over from it, so
// pass the layout in use, not an empty one. Call it while the windows are still on screen, since a
// window already hidden is no longer recorded as floating.
void fillWindowLayoutFromForms(
    const TMain_form& form, WindowLayout& layout, computerSettingRecord_Memory& settings)
{
    const TpTree* tree = form.treeForm();
    const TloggForm* log = form.logForm();

    DockablePanel t;
    // Visibility is asked first: a tree window on screen counts as floating whatever treeDocked()
    // says.
    t.state = tree->isVisible() ? DockablePanel::Floating
        : form.treeDocked()     ? DockablePanel::Docked
                                : DockablePanel::Closed;
    t.window = boundsOf(tree);
    t.dockedSize = paneSize(form, QStringLiteral("leftPanel"), true);
    layout.projectTree = t;

    DockablePanel l;
    l.state = log->isVisible() ? DockablePanel::Floating
        : form.logDocked()     ? DockablePanel::Docked
                               : DockablePanel::Closed;
    l.window = boundsOf(log);
    l.dockedSize = paneSize(form, QStringLiteral("bottomPanel"), false);
    layout.checkLog = l;

    // The widths come from the grid in use: the log window's own when it is on screen, otherwise
    // the main form's.
    const QTableWidget* grid
        = log->isVisible() ? log->loggMMGrid : form.controlAs<QTableWidget>(QStringLiteral("loggMMGrid"));
    if (grid) {
        // The three stored widths belong to grid columns 3, 4 and 5.
        for (int i = 0; i < 3; ++i)
            layout.columns.loggMMGrid[size_t(i)] = grid->columnWidth(3 + i);
    }
    layout.logFilter = LogFilter { log->visaLoggFel->isChecked(), log->visaLoggVarningar->isChecked(),
        log->visaLoggTips->isChecked() };

    layout.toolPanelSide = quint8(form.toolMenuPlace());
    // A tool panel not on screen keeps the width it was given.
    const auto toolWidth = [&form](const QString& name, const std::optional<qint32>& given) {
        // With 240 given, a hidden panel stores 240 and one shown at 300 stores 300. A hidden
        // panel without a given width stores its current one.
        const auto* panel = form.controlAs<QWidget>(name);
        const qint32 live = paneSize(form, name, true);
        return panel && panel->isHidden() ? given.value_or(live) : live;
    };
    layout.panelLeftToolsWidth = toolWidth(QStringLiteral("panelLeftTools"), layout.panelLeftToolsWidth);
    layout.panelRightToolsWidth = toolWidth(QStringLiteral("panelRightTools"), layout.panelRightToolsWidth);

    const QRect g = form.geometry();
    settings.open_maximized = form.check_maximized_quelt();
    settings.open_width = g.width();
    settings.open_height = g.height();
    settings.open_left = g.left();
    settings.open_top = g.top();
    // A negative index, when no monitor matches, is stored as 0, the first monitor.
    settings.open_monitor = qMax(0, monitorIndexOf(form.monitors(), g));
}
