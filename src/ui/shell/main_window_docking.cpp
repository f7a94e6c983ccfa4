// The main window's panels: tool menus at the top or at a side, the docked or floating
// project tree and check log, and the layout popup.
#include "ui/analysis/logg_form.h"
#include "ui/main_window_widget.h"
#include "ui/pages/ptree_form.h"
#include "ui/shell/main_window.h"
#include "ui/shell/ribbon_button.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidget>
#include <QToolButton>

namespace
{

// Frame thickness in pixels that the tool panel arithmetic subtracts. toolPanelMinimumWidth() adds
// up the same margins that pTrad_moveRightLeftTools() takes away, so a change to one sum needs the
// same change in the other.
constexpr int kBevel = 2;
constexpr int kVertTabHeight = 30;

// The parent owns the strip. The filled background matters: colour() changes just the palette's
// Window role, which a child widget paints by itself only with autoFillBackground on.
QFrame* strip(const QString& name, const QRect& r, QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setGeometry(r);
    f->setFrameStyle(QFrame::Box | QFrame::Plain);
    f->setAutoFillBackground(true);
    f->setCursor(Qt::PointingHandCursor);
    return f;
}

// Esc closes the popup while it is open, wherever the focus is, before it does anything else.
class EscapeHides : public QObject
{
public:
    // Being a child of the popup, the filter is destroyed with it, so m_popup can't dangle while
    // the filter is installed.
    explicit EscapeHides(QWidget* popup)
        : QObject(popup)
        , m_popup(popup)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // With a modal dialog open, Esc is left to the dialog even if the popup shows behind it.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape
            && m_popup->isVisible() && !QApplication::activeModalWidget()) {
            m_popup->hide();
            // Returning true swallows the key press, so the focused widget doesn't also act on
            // this Esc.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_popup;
};

void colour(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

} // namespace

// The popup is a plain child widget of the main window, not a window of its own. That is why
// windowMenu_showButtonClick() places it in window coordinates and has to raise it.
void TMain_form::buildLayoutPopup()
{
    m_windowMenuPanel = new QFrame(this);
    m_windowMenuPanel->setObjectName(QStringLiteral("windowMenu_panel"));
    m_windowMenuPanel->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_windowMenuPanel->setAutoFillBackground(true);
    colour(m_windowMenuPanel, kRibbonColour);
    // A plan of the window: tool strip on top, tree and tool columns at the sides and the
    // check log across the bottom, so that a closed tree or log has a visible way back.
    m_windowMenuPanel->resize(196, 100);
    auto* top = strip(QStringLiteral("panelMenyTopSelect"), QRect(5, 5, 146, 16), m_windowMenuPanel);
    auto* tree = strip(QStringLiteral("panelTreeLeftSelect"), QRect(5, 27, 26, 46), m_windowMenuPanel);
    auto* left = strip(QStringLiteral("panelMenyLeftSelect"), QRect(35, 27, 26, 46), m_windowMenuPanel);
    auto* right = strip(QStringLiteral("panelMenyRightSelect"), QRect(125, 27, 26, 46), m_windowMenuPanel);
    auto* log = strip(QStringLiteral("panelLogBottomSelect"), QRect(5, 79, 146, 16), m_windowMenuPanel);
    auto* drawing = new QFrame(m_windowMenuPanel);
    drawing->setFrameStyle(QFrame::Box | QFrame::Plain);
    drawing->setGeometry(65, 27, 56, 46);
    auto* close = new QToolButton(m_windowMenuPanel);
    close->setObjectName(QStringLiteral("buttonClose"));
    close->setText(QStringLiteral("\u2715"));
    close->setAutoRaise(true);
    close->setGeometry(170, 3, 21, 20);
    // The casts give the braced list one element type; a mix of QFrame, QToolButton and QWidget
    // pointers would not compile here.
    for (QWidget* w : { static_cast<QWidget*>(top), static_cast<QWidget*>(tree), static_cast<QWidget*>(left),
             static_cast<QWidget*>(right), static_cast<QWidget*>(log), static_cast<QWidget*>(close),
             static_cast<QWidget*>(m_windowMenuPanel) })
        registerControl(w, w->objectName());
    connect(close, &QToolButton::clicked, m_windowMenuPanel, &QWidget::hide);
    // Each strip is clickable over its whole area.
    const auto onClick = [this](QFrame* f, void (TMain_form::*handler)()) {
        // A QFrame has no clicked signal, so a button covers the strip. Its transparent style lets
        // the strip's own colour, which marks the current layout, show through.
        auto* button = new QToolButton(f);
        button->setGeometry(f->rect());
        button->setAutoRaise(true);
        button->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
        connect(button, &QToolButton::clicked, this, handler);
    };
    onClick(top, &TMain_form::panelMenyTopSelectClick);
    onClick(tree, &TMain_form::panelTreeLeftSelectClick);
    onClick(left, &TMain_form::panelMenyLeftSelectClick);
    onClick(right, &TMain_form::panelMenyRightSelectClick);
    onClick(log, &TMain_form::panelLogBottomSelectClick);
    m_windowMenuPanel->hide();
    // Installed on the application, the filter sees a key press before the widget it is meant for,
    // whichever widget has the focus.
    qApp->installEventFilter(new EscapeHides(m_windowMenuPanel));
}

void TMain_form::windowMenu_hide()
{
    m_windowMenuPanel->hide();
}

QWidget* TMain_form::toolPanel(int side) const
{
    // Place 0, the top, has no side panel and gives null, as does a value outside 1 and 2;
    // pTrad_moveRightLeftTools() then returns 0 without touching the layout.
    return side == 1 ? m_panelLeftTools : side == 2 ? m_panelRightTools : nullptr;
}

// The placement isn't stored here but read from which side panel is hidden. isHidden() tells
// whether a panel itself was hidden, so the answer also holds before the main window is on screen,
// where isVisible() would be false.
int TMain_form::toolMenuPlace() const
{
    if (!m_panelLeftTools->isHidden())
        return 1;
    if (!m_panelRightTools->isHidden())
        return 2;
    return 0;
}

bool TMain_form::treeDocked() const
{
    return !m_leftPanel->isHidden();
}

bool TMain_form::logDocked() const
{
    return !m_bottomPanel->isHidden();
}

// Lays out the vertical ribbon in the given side panel and returns the column width. It reads the
// panel's current size, so the panel must be shown and laid out first. For a panel of 178 by 600,
// the column is 176 wide, the tabs 170 wide and 90 high, and the viewport 600 - 90 - 6 = 504 high.
int TMain_form::pTrad_moveRightLeftTools(int side)
{
    QWidget* panel = toolPanel(side);
    if (!panel)
        return 0;
    // The vertical tabs and the ribbon pages live inside the tool panel, so they follow it.
    const int columnWidth = panel->width() - 2 * kBevel + 2;
    if (m_menuVertPanel->parentWidget() != panel)
        m_menuVertPanel->setParent(panel);
    const int vertWidth = columnWidth - 2 * kBevel - 2;
    m_menuVertPanel->setGeometry(2 * kBevel, kBevel, vertWidth, 3 * kVertTabHeight);
    // setParent() hides a widget, so it has to be shown again after a move between panels.
    m_menuVertPanel->show();
    const int ribbonHeight = qMax(0, panel->height() - m_menuVertPanel->height() - 3 * kBevel);
    const Control vertTabs[3]
        = { Control::menu1panelVertSelect, Control::menu2panelVertSelect, Control::menu3panelVertSelect };
    // The pages sit in a viewport under the tabs; a page taller than the panel scrolls in it
    // by the bar at its side, which the panel's minimum width leaves room for.
    if (m_toolViewport->parentWidget() != panel) {
        m_toolViewport->setParent(panel);
        m_toolScroll->setParent(panel);
    }
    m_toolViewport->setGeometry(
        m_menuVertPanel->x(), m_menuVertPanel->y() + m_menuVertPanel->height(), vertWidth, ribbonHeight);
    m_toolViewport->show();
    for (int i = 0; i < 3; ++i) {
        if (auto* tab = controlAs<QWidget>(vertTabs[i]))
            tab->setGeometry(0, i * kVertTabHeight, vertWidth, kVertTabHeight);
        QWidget* page = m_menuPages[i];
        if (page->parentWidget() != m_toolViewport) {
            // Read before setParent(), which hides the page; otherwise the page selected on the
            // ribbon would be lost in the move.
            const bool hidden = page->isHidden();
            page->setParent(m_toolViewport);
            page->setVisible(!hidden);
        }
    }
    const int columnLeft = 2;
    const int barWidth = m_toolScroll->sizeHint().width();
    // The bar's width is set aside even when no bar shows, so the buttons keep their width when it
    // comes and goes.
    const int buttonsWidth = qMax(0, vertWidth - barWidth);
    const RibbonLayout layout = layoutVerticalRibbon(
        [this](const QString& stem) {
            const QWidget* b = m_ribbonButtons.value(stem);
            return b ? b->width() : 0;
        },
        columnLeft, buttonsWidth - 2 * columnLeft, buttonsWidth, libraryOpen());
    placeRibbonButtons(layout, true);
    const QWidget* shown = ribbonPage(visibleMenuPanel());
    // Measured after the buttons are placed. QRect::bottom() is the last row inside the rectangle,
    // hence the + 1. Without a shown page the content is 0 and the bar stays hidden.
    const int content = shown ? shown->childrenRect().bottom() + 1 + 2 * kBevel : 0;
    const int overflow = qMax(0, content - ribbonHeight);
    // With content 604 high in a viewport of 504, the range is 0 to 100. setRange() also pulls an
    // old value back into the range, so the pages below are placed by a valid offset.
    m_toolScroll->setRange(0, overflow);
    m_toolScroll->setPageStep(qMax(1, ribbonHeight));
    m_toolScroll->setGeometry(
        m_toolViewport->x() + buttonsWidth, m_toolViewport->y(), barWidth, ribbonHeight);
    m_toolScroll->setVisible(overflow > 0);
    // The viewport spans the full tab width, including the strip where the bar stands, so the bar
    // must lie above it.
    m_toolScroll->raise();
    for (QWidget* page : m_menuPages)
        page->setGeometry(0, -m_toolScroll->value(), buttonsWidth, qMax(ribbonHeight, content));
    return columnWidth;
}

// This is the inverse of the width sums in pTrad_moveRightLeftTools(). With a widest button of 150
// and a bar of 16 it gives 150 + 8 + 4 + 16 = 178; there, 178 shrinks to 176, 170, then 154
// without the bar, and 150 between the column margins.
int TMain_form::toolPanelMinimumWidth() const
{
    // The widest caption a full-width button of the vertical ribbon shows, with the bevels,
    // the column margins and the page's scroll bar.
    int widest = 0;
    for (const RibbonButtonDef& def : ribbonButtons()) {
        const RibbonButton* b = m_ribbonButtons.value(QString::fromLatin1(def.stem));
        if (b && def.hasCaption && b->caption()->isVisibleTo(b)) // compact buttons hide theirs
            widest = qMax(widest, ribbonOwnWidth(def, b->captionWidth()));
    }
    return widest + 4 * kBevel + 2 * 2 + m_toolScroll->sizeHint().width();
}

// Moves the ribbon to the top (0), the left (1) or the right (2). Whatever the old place, the
// pages first go back to the upper panel and get the horizontal layout; the side placements then
// move them on through pTrad_moveRightLeftTools(). The click handlers follow it with
// program_form_resized().
void TMain_form::pTrad_flyttaMeny(int place)
{
    if (place < 0 || place > 2)
        place = 0; // a stored place the program never writes keeps the top placement
    const bool treeWasDocked = treeDocked();
    // The horizontal layout first: it sets the widths that the vertical layout keeps.
    m_toolViewport->hide();
    m_toolScroll->hide();
    for (QWidget* page : m_menuPages) {
        if (page->parentWidget() != m_upperPanel) {
            const bool hidden = page->isHidden();
            page->setParent(m_upperPanel);
            page->setVisible(!hidden);
        }
    }
    adjust_button_sizes();
    if (place == 0) {
        m_panelLeftTools->hide();
        m_panelRightTools->hide();
        m_menuPanel->show();
        m_menuVertPanel->hide();
        m_menuVertPanel->setParent(m_upperPanel);
        for (QWidget* page : m_menuPages)
            page->raise();
        layoutRibbonScroll();
        // The pages were just raised, so the popup's button has to be lifted above them again.
        m_windowMenuShowButton->raise();
        return;
    }
    m_ribbonScroll->hide();
    // Without the ribbon, the upper panel shrinks to end 3 pixels below the picture.
    m_upperPanel->setFixedHeight(m_queltImage->y() + m_queltImage->height() + 3);
    m_menuPanel->hide();
    // Wide enough for every caption of the vertical ribbon.
    const int toolsWidth = toolPanelMinimumWidth();
    m_panelLeftTools->setMinimumWidth(toolsWidth);
    m_panelRightTools->setMinimumWidth(toolsWidth);
    if (place == 1) {
        m_panelRightTools->hide();
        m_panelLeftTools->show();
        if (treeWasDocked) {
            // Keep the docked tree beside the tool panel.
            m_leftPanel->show();
        }
        // Lets the pending layout events run, so that the panel just shown has its real size when
        // pTrad_moveRightLeftTools() reads it.
        QApplication::processEvents();
        pTrad_moveRightLeftTools(1);
    } else {
        m_panelLeftTools->hide();
        m_panelRightTools->show();
        QApplication::processEvents();
        pTrad_moveRightLeftTools(2);
    }
}

// Hiding the docked panel is what makes treeDocked() false; the call with -1 then updates the menu
// item without opening or closing anything, so the two methods don't call each other endlessly.
void TMain_form::show_pTree_form(bool refill)
{
    Q_UNUSED(refill); // the tree contents are rebuilt by the project tree code
    m_leftPanel->hide();
    showFloatingPanel(*m_treeForm);
    tbW_setExtraWindowsVisible(-1);
}

void TMain_form::pTrad_dockWindow(bool refill)
{
    Q_UNUSED(refill);
    m_treeForm->hide();
    m_leftPanel->show();
    QList<int> sizes = m_horzSplitter->sizes();
    // The docked tree takes over the width of the floating form, which a hidden widget keeps. The
    // panel is shown before the sizes are read, since a splitter reports 0 for a hidden pane.
    sizes[0] = m_treeForm->width();
    m_horzSplitter->setSizes(sizes);
    tbW_setExtraWindowsVisible(-1);
    program_form_resized(true);
}

void TMain_form::tbW_setExtraWindowsVisible(int mode)
{
    if (mode == 1 && !treeDocked()) {
        show_pTree_form(true);
        m_treeForm->activateWindow();
    } else if (mode == 0)
        m_treeForm->closeWindow();
    if (auto* item = controlAs<QAction>(Control::menuBar_projectTree)) {
        // A QAction shows a check mark only while it is checkable, so this comes first. The mark
        // follows the floating form: a docked tree leaves it unchecked.
        item->setCheckable(true);
        item->setChecked(m_treeForm->isVisible());
    }
}

// Carries the three filter boxes and the widths of columns 3 to 5 from the docked log to the
// floating one, so the log looks the same after the switch. loggForm_dockWindow() copies the other
// way.
void TMain_form::loggForm_floatWindow()
{
    m_logForm->visaLoggFel->setChecked(m_visaLoggFel->isChecked());
    m_logForm->visaLoggVarningar->setChecked(m_visaLoggVarningar->isChecked());
    m_logForm->visaLoggTips->setChecked(m_visaLoggTips->isChecked());
    setLogGridColumnWidths(*m_logForm->loggMMGrid,
        { m_dockedLogGrid->columnWidth(3), m_dockedLogGrid->columnWidth(4),
            m_dockedLogGrid->columnWidth(5) });
    m_bottomPanel->hide();
    showFloatingPanel(*m_logForm);
    program_form_resized(true);
}

// Unlike loggForm_floatWindow(), it copies nothing: the form comes up with the filters and widths
// it already has.
void TMain_form::loggForm_showWindow()
{
    if (logDocked())
        return;
    showFloatingPanel(*m_logForm);
    m_logForm->activateWindow();
}

void TMain_form::showFloatingPanel(QWidget& panel)
{
    stay_over_window(panel, this);
    panel.show();
    panel.raise();
}

void TMain_form::loggForm_dockWindow()
{
    // Read once, so that the copying and the resize at the end go by the same answer. When it is
    // false, the docked log keeps its own filters and widths.
    const bool copy = m_logForm->updateResize;
    if (copy) {
        m_visaLoggFel->setChecked(m_logForm->visaLoggFel->isChecked());
        m_visaLoggVarningar->setChecked(m_logForm->visaLoggVarningar->isChecked());
        m_visaLoggTips->setChecked(m_logForm->visaLoggTips->isChecked());
        const QTableWidget& from = *m_logForm->loggMMGrid;
        setLogGridColumnWidths(
            *m_dockedLogGrid, { from.columnWidth(3), from.columnWidth(4), from.columnWidth(5) });
    }
    m_logForm->hide();
    m_bottomPanel->show();
    if (copy)
        program_form_resized(true);
}

void TMain_form::windowMenu_showButtonClick()
{
    const QPoint cursor = QCursor::pos();
    // Turns the global cursor position into window coordinates and puts the popup to the left of
    // it. With the window at x 100, a button 24 wide and the cursor at 900, left is 900 - 24 - 196
    // - 100 = 580; with the cursor at 200 it is -120, which the bound below makes 0.
    int left = cursor.x() - m_windowMenuShowButton->width() - m_windowMenuPanel->width() - x();
    int top = m_windowMenuShowButton->height() + cursor.y() - y();
    // As a child widget the popup would be cut off at the window's edge. The inner qMax keeps the
    // upper bound from falling below 0 when the window is smaller than the popup.
    left = qBound(0, left, qMax(0, width() - m_windowMenuPanel->width()));
    top = qBound(0, top, qMax(0, height() - m_windowMenuPanel->height()));
    m_windowMenuPanel->move(left, top);
    // The colours are worked out at every opening, because the layout can change without the
    // popup. One of the three tool strips is lit, while the tree and log strips are lit
    // independently.
    colour(controlAs<QWidget>(Control::panelMenyLeftSelect),
        toolMenuPlace() == 1 ? kRibbonHoverColour : kRibbonColour);
    colour(controlAs<QWidget>(Control::panelMenyRightSelect),
        toolMenuPlace() == 2 ? kRibbonHoverColour : kRibbonColour);
    colour(controlAs<QWidget>(Control::panelMenyTopSelect),
        toolMenuPlace() != 0 ? kRibbonColour : kRibbonHoverColour);
    colour(
        controlAs<QWidget>(Control::panelTreeLeftSelect), treeDocked() ? kRibbonHoverColour : kRibbonColour);
    colour(
        controlAs<QWidget>(Control::panelLogBottomSelect), logDocked() ? kRibbonHoverColour : kRibbonColour);
    m_windowMenuPanel->show();
    m_windowMenuPanel->raise();
}

void TMain_form::panelMenyTopSelectClick()
{
    m_windowMenuPanel->hide();
    pTrad_flyttaMeny(0);
    // Comes after the move, so that the resize works with the panels as they now stand.
    program_form_resized(true);
}

void TMain_form::panelMenyLeftSelectClick()
{
    m_windowMenuPanel->hide();
    pTrad_flyttaMeny(1);
    program_form_resized(true);
}

void TMain_form::panelMenyRightSelectClick()
{
    m_windowMenuPanel->hide();
    pTrad_flyttaMeny(2);
    program_form_resized(true);
}

// Docked, the tree is closed; floating, it is docked; closed, it is first shown floating and then
// docked.
void TMain_form::panelTreeLeftSelectClick()
{
    m_windowMenuPanel->hide();
    if (treeDocked()) {
        tbW_setExtraWindowsVisible(0);
        return;
    }
    if (!m_treeForm->isVisible())
        tbW_setExtraWindowsVisible(1);
    // No resize call is needed here, since pTrad_dockWindow() ends with one.
    pTrad_dockWindow(true);
}

void TMain_form::panelLogBottomSelectClick()
{
    m_windowMenuPanel->hide();
    if (logDocked()) {
        m_logForm->closeWindow();
        program_form_resized(true);
        return;
    }
    // From closed or floating, the log comes back docked under the drawing area.
    loggForm_dockWindow();
    // loggForm_dockWindow() resizes only when it copied the form's settings; this call covers the
    // other case.
    program_form_resized(true);
}
