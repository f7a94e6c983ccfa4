// The main window: construction, the borderless frame and the relayout after every change.
#include "ui/shell/main_window.h"

#include "ui/analysis/logg_form.h"
#include "ui/pages/drawing_area.h"
#include "ui/pages/ptree_form.h"
#include "ui/shell/file_menu_form.h"
#include "ui/shell/main_menu.h"
#include "ui/shell/ribbon_button.h"
#include "ui/shell/shell_pictures.h"
#include "ui/shell/status_bar_panels.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>

namespace
{

// Builds a window without a system frame and does the frame's work itself. The constructor creates
// the parts in a fixed order, from the frame and the title strip to the ribbon, the client area
// and the file menu, and collects the named widgets in m_controls; the last build step copies them
// into m_controlTable. Clicks in the ribbon, the menus and the file menu end in panelButtonClick
// with a command number. Moving, sizing and the title buttons run through eventFilter;
// program_form_resized then places what no layout manages and can start m_skaleraTimer for the
// drawing surface.
constexpr int kEdge = 3;
// How far along the frame from a corner a press sizes both ways.
constexpr int kCornerGrip = 16;
constexpr int kTitleButtonWidth = 40;
constexpr int kTitleButtonHeight = 35;
const QColor kEdgeColour(0, 90, 200);

// A thin strip of the frame drawn with the blue pen.
class EdgeStrip : public QWidget
{
public:
    EdgeStrip(const QString& name, Qt::CursorShape cursor, QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(name);
        setCursor(cursor);
        setMouseTracking(true); // the cursor changes over the corners
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), kEdgeColour);
    }
};

QToolButton* smallButton(const QString& name, const QString& symbol, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(symbol);
    b->setFixedSize(21, 20);
    b->setAutoRaise(true);
    return b;
}

// Left with top gives true == true and right with bottom false == false, so both take the falling
// diagonal; right with top gives false == true and takes the rising one. An empty set would end as
// the vertical cursor, but grabbedEdges hands over at least one edge.
Qt::CursorShape edgeCursor(Qt::Edges edges)
{
    const bool horizontal = bool(edges & (Qt::LeftEdge | Qt::RightEdge));
    const bool vertical = bool(edges & (Qt::TopEdge | Qt::BottomEdge));
    if (horizontal && vertical) {
        // Top left and bottom right share the falling diagonal.
        const bool falling = bool(edges & Qt::LeftEdge) == bool(edges & Qt::TopEdge);
        return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    return horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}

// A plain child widget paints no background of its own, so the palette colour shows only with
// autoFillBackground on. Children that set no palette of their own take the colour over from the
// panel.
void setPanelColour(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

// The build steps depend on each other: buildFrame makes the client panel that holds the upper
// panel, buildRibbon puts its pages on the upper panel, buildClientArea lays that panel out with
// the rest, and buildFileMenu checks m_controls for names already taken. buildControlTable comes
// last of them, since it copies what the others registered. The first ribbon tab and the tool-menu
// place are set only after the widgets exist.
TMain_form::TMain_form(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("TMain_form"));
    setMinimumSize(kMinimumFrameWidth, kMinimumFrameHeight);
    m_skaleraTimer = new QTimer(this);
    m_skaleraTimer->setObjectName(QStringLiteral("SkaleraTimer"));
    // Each start() begins the 100 ms wait again, so a stream of resize events during a drag leads
    // to one timeout, 100 ms after the last of them.
    m_skaleraTimer->setSingleShot(true);
    m_skaleraTimer->setInterval(100);

    // Both forms are made before the docked panels. Their callbacks capture only `this` and read
    // m_leftPanel and m_bottomPanel when they are called, so they must not be called before
    // buildClientArea has created the panels.
    m_treeForm = new TpTree(this);
    m_logForm = new TloggForm(this);
    m_treeForm->hideDockedTree = [this] {
        m_leftPanel->hide();
        tbW_setExtraWindowsVisible(-1);
    };
    m_logForm->hideDockedLog = [this] { m_bottomPanel->hide(); };
    connect(m_treeForm->buttonDock, &QToolButton::clicked, this, [this] { pTrad_dockWindow(true); });

    buildFrame();
    buildUpperPanel();
    buildRibbon();
    buildClientArea();
    buildLayoutPopup();
    buildFileMenu();
    buildControlTable();
    resize(1200, 800);
    setEdgeCursors(true);
    select_menuPanel(1);
    pTrad_flyttaMeny(0);
    show_page_tools(false, false, false, false);
    // No undo list exists yet: nothing to take back.
    setUndoRedoAvailable(false, false);
}

TMain_form::~TMain_form() = default;

// The cast is not checked at run time. It holds because buildClientArea stores a DrawingArea in
// m_tavla, so call this only after that step.
DrawingArea* TMain_form::drawingArea() const
{
    return static_cast<DrawingArea*>(m_tavla);
}

// Keeps an object's existing name and sets `name` only on one without any, while the table key is
// `name` in both cases. A second object under the same key replaces the first. The copy made by
// buildControlTable does not pick up objects registered after it.
void TMain_form::registerControl(QObject* object, const QString& name)
{
    if (object->objectName().isEmpty())
        object->setObjectName(name);
    m_controls.insert(name, object);
}

void TMain_form::buildFrame()
{
    m_clientPanel = new QWidget(this);
    m_clientPanel->setObjectName(QStringLiteral("mainClientPanel"));
    m_edgeLeft = new EdgeStrip(QStringLiteral("edgeLeft"), Qt::SizeHorCursor, this);
    m_edgeRight = new EdgeStrip(QStringLiteral("edgeRight"), Qt::SizeHorCursor, this);
    m_edgeUpper = new EdgeStrip(QStringLiteral("edgeUpper"), Qt::SizeVerCursor, this);
    m_edgeLower = new EdgeStrip(QStringLiteral("edgeLower"), Qt::SizeVerCursor, this);
    for (QWidget* e : { m_edgeLeft, m_edgeRight, m_edgeUpper, m_edgeLower }) {
        e->installEventFilter(this);
        registerControl(e, e->objectName());
    }
}

void TMain_form::buildUpperPanel()
{
    m_upperPanel = new QWidget(m_clientPanel);
    m_upperPanel->setObjectName(QStringLiteral("upperPanel"));
    setPanelColour(m_upperPanel, kRibbonColour);

    m_queltImage = new QLabel(m_upperPanel);
    m_queltImage->setObjectName(QStringLiteral("queltImage"));
    m_queltImage->setPixmap(logoPicture(30));
    m_queltImage->setGeometry(6, 3, 45, 30);
    m_queltImage->setCursor(Qt::PointingHandCursor);

    m_mainLabel = new QLabel(m_upperPanel);
    m_mainLabel->setObjectName(QStringLiteral("mainLabel"));
    m_mainLabel->setGeometry(60, 3, 400, 30);
    m_mainLabel->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    QFont titleFont = m_mainLabel->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.15);
    m_mainLabel->setFont(titleFont);
    m_mainLabel->installEventFilter(this);

    const char* names[4] = { "minimizeButton", "maximizeButton", "restoreButton", "closeButton" };
    // The position in the list sets three things at once: the slot in m_titleButtons, the tag 11 +
    // i that menuButtonClick switches on, and the picture, 2 * i for normal and 2 * i + 1 for
    // hover. closeButton, with i = 3, has tag 14 and pictures 6 and 7. Reordering the names alone
    // would swap the buttons' actions.
    for (int i = 0; i < 4; ++i) {
        auto* b = new QLabel(m_upperPanel);
        b->setObjectName(QString::fromLatin1(names[i]));
        b->setProperty("tag", 11 + i);
        b->setFixedSize(kTitleButtonWidth, kTitleButtonHeight);
        b->setPixmap(titleButtonPicture(2 * i));
        b->installEventFilter(this);
        b->setMouseTracking(true);
        m_titleButtons[i] = b;
        registerControl(b, b->objectName());
    }

    m_windowMenuShowButton
        = smallButton(QStringLiteral("windowMenu_showButton"), QStringLiteral("\u25A6"), m_upperPanel);
    connect(m_windowMenuShowButton, &QToolButton::clicked, this, &TMain_form::windowMenu_showButtonClick);

    m_menuPanel = new QWidget(m_upperPanel);
    m_menuPanel->setObjectName(QStringLiteral("menuPanel"));
    m_menuPanel->setGeometry(0, 30, 3 * 165, 20);
    m_inviPanel = new QWidget(m_upperPanel);
    m_inviPanel->setObjectName(QStringLiteral("inviPanel"));
    m_inviPanel->setGeometry(0, 50, 100, 80);
    m_inviPanel->hide();
    m_menuVertPanel = new QWidget(m_upperPanel);
    m_menuVertPanel->setObjectName(QStringLiteral("menuVertPanel"));
    m_menuVertPanel->hide();

    const char* tabNames[3] = { "menu1panelSelect", "menu2panelSelect", "menu3panelSelect" };
    const char* vertNames[3] = { "menu1panelVertSelect", "menu2panelVertSelect", "menu3panelVertSelect" };
    // Each tab exists twice, in the horizontal row with tags 1 to 3 and in the vertical panel with
    // tags 11 to 13, and both call select_menuPanel. The vertical tags equal those of three title
    // buttons, but the two do not mix: title buttons go through menuButtonClick.
    for (int i = 0; i < 3; ++i) {
        auto* tab = new RibbonTabButton(QString::fromLatin1(tabNames[i]), i + 1, m_menuPanel);
        tab->setGeometry(i * 165, 0, 165, 20);
        auto* vert = new RibbonTabButton(QString::fromLatin1(vertNames[i]), 11 + i, m_menuVertPanel);
        vert->setGeometry(0, i * 30, 165, 30);
        for (RibbonTabButton* t : { tab, vert }) {
            t->onClick = [this](int tag) { select_menuPanel(tag); };
            t->onHover = [this](int tag, bool hover) { panelButtonHover(tag, hover); };
            registerControl(t, t->objectName());
        }
        m_tabButtons[i] = tab->label();
        m_vertTabButtons[i] = vert->label();
    }
    for (QObject* o : { static_cast<QObject*>(m_upperPanel), static_cast<QObject*>(m_queltImage),
             static_cast<QObject*>(m_mainLabel), static_cast<QObject*>(m_windowMenuShowButton),
             static_cast<QObject*>(m_menuPanel), static_cast<QObject*>(m_inviPanel),
             static_cast<QObject*>(m_menuVertPanel) })
        registerControl(o, o->objectName());
}

// Makes the three pages first, because each button is created as a child of the page its
// definition names. The tab number counts from 1 and is used as an array index after subtracting
// 1, so a definition must say 1, 2 or 3.
void TMain_form::buildRibbon()
{
    for (int tab = 1; tab <= 3; ++tab) {
        auto* page = new QWidget(m_upperPanel);
        page->setObjectName(QStringLiteral("menu%1panel").arg(tab));
        setPanelColour(page, kRibbonColour);
        m_menuPages[tab - 1] = page;
        registerControl(page, page->objectName());
    }
    for (const RibbonButtonDef& d : ribbonButtons()) {
        const QString stem = QString::fromLatin1(d.stem);
        // A button fills its background with the colour of its ribbon page, which it takes
        // from the page; only a hovered button gets a colour of its own.
        auto* button = new RibbonButton(stem, d.command, d.hasPicture, m_menuPages[d.tab - 1]);
        button->onClick = [this](int tag) { panelButtonClick(tag); };
        button->onHover = [this](int tag, bool hover) { panelButtonHover(tag, hover); };
        m_ribbonButtons.insert(stem, button);
        registerControl(button, button->objectName());
        if (button->picture())
            registerControl(button->picture(), button->picture()->objectName());
        registerControl(button->caption(), button->caption()->objectName());
    }
    m_ribbonScroll = new QScrollBar(Qt::Horizontal, m_upperPanel);
    m_ribbonScroll->setObjectName(QStringLiteral("ribbonScroll"));
    m_ribbonScroll->setSingleStep(40);
    m_ribbonScroll->hide();
    registerControl(m_ribbonScroll, m_ribbonScroll->objectName());
    connect(m_ribbonScroll, &QScrollBar::valueChanged, this, [this] { layoutRibbonScroll(); });
    m_toolViewport = new QWidget(m_upperPanel);
    m_toolViewport->setObjectName(QStringLiteral("toolViewport"));
    m_toolViewport->hide();
    m_toolScroll = new QScrollBar(Qt::Vertical, m_upperPanel);
    m_toolScroll->setObjectName(QStringLiteral("toolScroll"));
    m_toolScroll->setSingleStep(kRibbonButtonHeight);
    m_toolScroll->hide();
    for (QWidget* w : { m_toolViewport, static_cast<QWidget*>(m_toolScroll) })
        registerControl(w, w->objectName());
    m_toolViewport->installEventFilter(this);
    m_upperPanel->installEventFilter(this);
    // Scrolling shifts all three pages up by the bar's value: at 120 their top is at y = -120,
    // while x stays as it was.
    connect(m_toolScroll, &QScrollBar::valueChanged, this, [this] {
        for (QWidget* page : m_menuPages)
            page->move(page->x(), -m_toolScroll->value());
    });
    for (const QString& name : ribbonSeparators()) {
        // A name that starts with menu1 goes on the first page and any other name on the second,
        // so no separator reaches the third page.
        auto* sep = new QFrame(m_menuPages[name.startsWith(QLatin1String("menu1")) ? 0 : 1]);
        sep->setObjectName(name);
        setPanelColour(sep, QColor(150, 170, 200));
        registerControl(sep, name);
    }
}

// Stacks the client panel from top to bottom: classic menu bar, upper panel, middle edge, the two
// nested splitters and the status bar. Only the splitters are added with a stretch factor, so they
// take up the height that the others leave.
void TMain_form::buildClientArea()
{
    auto* column = new QVBoxLayout(m_clientPanel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_drawMenu = new QMenuBar(m_clientPanel);
    m_drawMenu->setObjectName(QStringLiteral("drawMenu"));
    // Keeps the bar inside the window on platforms that would otherwise move it to a global menu
    // bar at the top of the screen.
    m_drawMenu->setNativeMenuBar(false);
    buildMainMenu(m_drawMenu, m_controls);
    m_drawMenu->hide();
    // findChildren goes down through the nested menus, so one loop reaches the actions at each
    // level. Submenu actions carry tag 0 and are skipped; menuBar_projektCheck with tag 22, for
    // example, ends in panelButtonClick(22). The tag is copied into the lambda, so changing the
    // property later does not change the command.
    for (QAction* action : m_drawMenu->findChildren<QAction*>()) {
        const int tag = action->property("tag").toInt();
        if (tag > 0)
            connect(action, &QAction::triggered, this, [this, tag] { panelButtonClick(tag); });
    }
    column->addWidget(m_drawMenu);
    column->addWidget(m_upperPanel);

    m_edgeMiddle = new EdgeStrip(QStringLiteral("edgeMiddle"), Qt::SizeVerCursor, m_clientPanel);
    m_edgeMiddle->setFixedHeight(kEdge);
    m_edgeMiddle->installEventFilter(this);
    registerControl(m_edgeMiddle, m_edgeMiddle->objectName());
    column->addWidget(m_edgeMiddle);

    m_vertSplitter = new QSplitter(Qt::Vertical, m_clientPanel);
    m_vertSplitter->setObjectName(QStringLiteral("bottomSplitter"));
    m_vertSplitter->setHandleWidth(3);
    m_vertSplitter->setChildrenCollapsible(false);
    // A widget created with a splitter as parent becomes its next pane, so the order of creation
    // sets the index: the horizontal splitter is pane 0 of the vertical one and the log panel pane
    // 1. In the horizontal splitter the tree is 0, the left tools 1, the main panel 2 and the
    // right tools 3. The stretch factors and sizes below rely on these numbers.
    m_horzSplitter = new QSplitter(Qt::Horizontal, m_vertSplitter);
    m_horzSplitter->setObjectName(QStringLiteral("leftSplitter"));
    m_horzSplitter->setHandleWidth(3);
    m_horzSplitter->setChildrenCollapsible(false);

    // The docked project tree.
    m_leftPanel = new QWidget(m_horzSplitter);
    m_leftPanel->setObjectName(QStringLiteral("leftPanel"));
    m_leftPanel->setMinimumWidth(50);
    auto* treeColumn = new QVBoxLayout(m_leftPanel);
    treeColumn->setContentsMargins(0, 0, 0, 0);
    treeColumn->setSpacing(0);
    auto* treeHeader = new QWidget(m_leftPanel);
    treeHeader->setFixedHeight(22);
    setPanelColour(treeHeader, kRibbonColour);
    auto* treeLabel = new QLabel(treeHeader);
    treeLabel->setObjectName(QStringLiteral("pTreeLabel"));
    treeLabel->setGeometry(2, 2, 150, 18);
    auto* treeFloat = smallButton(QStringLiteral("buttonFloat"), QStringLiteral("\u2750"), treeHeader);
    auto* treeClose = smallButton(QStringLiteral("pTreeCloseButton"), QStringLiteral("\u2715"), treeHeader);
    connect(treeFloat, &QToolButton::clicked, this, [this] { show_pTree_form(true); });
    connect(treeClose, &QToolButton::clicked, this, [this] { tbW_setExtraWindowsVisible(0); });
    treeColumn->addWidget(treeHeader);
    m_dockedTree = new QTreeWidget(m_leftPanel);
    m_dockedTree->setObjectName(QStringLiteral("projektMMTree"));
    m_dockedTree->setHeaderHidden(true);
    m_dockedTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    treeColumn->addWidget(m_dockedTree);
    for (QObject* o : { static_cast<QObject*>(m_leftPanel), static_cast<QObject*>(treeLabel),
             static_cast<QObject*>(treeFloat), static_cast<QObject*>(treeClose),
             static_cast<QObject*>(m_dockedTree) })
        registerControl(o, o->objectName());

    // Tool panels at the sides, and the drawing area between them.
    m_panelLeftTools = new QFrame(m_horzSplitter);
    m_panelLeftTools->setObjectName(QStringLiteral("panelLeftTools"));
    m_panelMain = new QWidget(m_horzSplitter);
    m_panelMain->setObjectName(QStringLiteral("PanelMain"));
    m_panelRightTools = new QFrame(m_horzSplitter);
    m_panelRightTools->setObjectName(QStringLiteral("panelRightTools"));
    for (QWidget* tools : { m_panelLeftTools, m_panelRightTools }) {
        auto* frame = static_cast<QFrame*>(tools);
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        frame->setLineWidth(2);
        setPanelColour(frame, kRibbonColour);
        frame->setMinimumWidth(60);
        frame->hide();
        frame->installEventFilter(this);
        registerControl(frame, frame->objectName());
    }
    auto* mainGrid = new QGridLayout(m_panelMain);
    mainGrid->setContentsMargins(0, 0, 0, 0);
    mainGrid->setSpacing(0);
    m_tavla = new DrawingArea(m_panelMain);
    m_tavla->setObjectName(QStringLiteral("tavla"));
    setPanelColour(m_tavla, QColor(128, 128, 128));
    m_hScroll = new QScrollBar(Qt::Horizontal, m_panelMain);
    m_hScroll->setObjectName(QStringLiteral("ScrollBarH"));
    m_vScroll = new QScrollBar(Qt::Vertical, m_panelMain);
    m_vScroll->setObjectName(QStringLiteral("ScrollBarV"));
    mainGrid->addWidget(m_tavla, 0, 0);
    mainGrid->addWidget(m_vScroll, 0, 1);
    mainGrid->addWidget(m_hScroll, 1, 0);
    for (QObject* o : { static_cast<QObject*>(m_panelMain), static_cast<QObject*>(m_tavla),
             static_cast<QObject*>(m_hScroll), static_cast<QObject*>(m_vScroll) })
        registerControl(o, o->objectName());

    m_horzSplitter->setStretchFactor(0, 0);
    m_horzSplitter->setStretchFactor(1, 0);
    m_horzSplitter->setStretchFactor(2, 1);
    m_horzSplitter->setStretchFactor(3, 0);
    m_horzSplitter->setSizes({ 225, 150, 800, 150 });

    // The docked check log.
    m_bottomPanel = new QWidget(m_vertSplitter);
    m_bottomPanel->setObjectName(QStringLiteral("bottomPanel"));
    auto* logColumn = new QVBoxLayout(m_bottomPanel);
    logColumn->setContentsMargins(2, 0, 2, 2);
    logColumn->setSpacing(0);
    auto* logBar = new QHBoxLayout;
    auto* loggCount = new QLabel(m_bottomPanel);
    loggCount->setObjectName(QStringLiteral("loggCountLabel"));
    logBar->addWidget(loggCount);
    // The count grows with its number and language; the boxes keep their distance from it.
    logBar->addSpacing(12);
    registerControl(loggCount, loggCount->objectName());
    m_visaLoggFel = new QCheckBox(m_bottomPanel);
    m_visaLoggFel->setObjectName(QStringLiteral("visaLoggFel"));
    m_visaLoggVarningar = new QCheckBox(m_bottomPanel);
    m_visaLoggVarningar->setObjectName(QStringLiteral("visaLoggVarningar"));
    m_visaLoggTips = new QCheckBox(m_bottomPanel);
    m_visaLoggTips->setObjectName(QStringLiteral("visaLoggTips"));
    for (QCheckBox* box : { m_visaLoggFel, m_visaLoggVarningar, m_visaLoggTips }) {
        box->setChecked(true);
        logBar->addWidget(box);
        registerControl(box, box->objectName());
    }
    auto* loggUpdate = new QPushButton(m_bottomPanel);
    loggUpdate->setObjectName(QStringLiteral("loggUpdate"));
    // The same number as menuBar_projektCheck in the main menu, so the button and the menu item
    // run the same command.
    loggUpdate->setProperty("tag", 22);
    auto* loggPrint = new QPushButton(m_bottomPanel);
    loggPrint->setObjectName(QStringLiteral("mb_loggPrint"));
    logBar->addWidget(loggUpdate);
    logBar->addWidget(loggPrint);
    logBar->addStretch();
    auto* logFloat = smallButton(QStringLiteral("loggbuttonFloat"), QStringLiteral("\u2750"), m_bottomPanel);
    auto* logClose = smallButton(QStringLiteral("loggbuttonClose"), QStringLiteral("\u2715"), m_bottomPanel);
    connect(logFloat, &QToolButton::clicked, this, &TMain_form::loggForm_floatWindow);
    connect(logClose, &QToolButton::clicked, this, [this] { m_logForm->closeWindow(); });
    connect(loggUpdate, &QPushButton::clicked, this, [this] { panelButtonClick(22); });
    logBar->addWidget(logFloat);
    logBar->addWidget(logClose);
    logColumn->addLayout(logBar);
    m_dockedLogGrid = new QTableWidget(1, 6, m_bottomPanel);
    m_dockedLogGrid->setObjectName(QStringLiteral("loggMMGrid"));
    m_dockedLogGrid->verticalHeader()->hide();
    for (int c = 0; c < 3; ++c)
        m_dockedLogGrid->setColumnHidden(c, true);
    m_dockedLogGrid->setColumnWidth(3, 50);
    m_dockedLogGrid->setColumnWidth(4, 50);
    // The message column always fills the rest of the grid: a stored or copied width of it
    // must not push it past the grid's right edge.
    m_dockedLogGrid->horizontalHeader()->setStretchLastSection(true);
    m_dockedLogGrid->horizontalHeader()->setSectionResizeMode(5, QHeaderView::Stretch);
    logColumn->addWidget(m_dockedLogGrid);
    for (QObject* o : { static_cast<QObject*>(m_bottomPanel), static_cast<QObject*>(loggUpdate),
             static_cast<QObject*>(loggPrint), static_cast<QObject*>(logFloat),
             static_cast<QObject*>(logClose), static_cast<QObject*>(m_dockedLogGrid) })
        registerControl(o, o->objectName());

    m_vertSplitter->setStretchFactor(0, 1);
    m_vertSplitter->setStretchFactor(1, 0);
    m_vertSplitter->setSizes({ 600, 100 });
    column->addWidget(m_vertSplitter, 1);
    // Dragging a splitter handle changes the panes but not the window, so no resizeEvent of the
    // window comes; the relayout and the rescale timer are started from here.
    connect(m_horzSplitter, &QSplitter::splitterMoved, this, [this] { program_form_resized(true); });
    connect(m_vertSplitter, &QSplitter::splitterMoved, this, [this] { program_form_resized(true); });

    m_statusBar = new QStatusBar(m_clientPanel);
    m_statusBar->setObjectName(QStringLiteral("StatusBar"));
    m_statusBar->setSizeGripEnabled(false);
    column->addWidget(m_statusBar);
    registerControl(m_statusBar, m_statusBar->objectName());
    build_status_panels(*this, *m_statusBar);
}

// For a name that both sides use, the window's own object wins: only names not yet in m_controls
// are added. Unnamed widgets are left out, as they would all share the empty key.
void TMain_form::buildFileMenu()
{
    m_fileMenu = new TformXMenu(this);
    m_fileMenu->commandHandler = [this](int tag) { panelButtonClick(tag); };
    // The menu's items are commands of the main window: the lock and the page tools reach them.
    for (QWidget* w : m_fileMenu->findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && !m_controls.contains(w->objectName()))
            m_controls.insert(w->objectName(), w);
    // The filter goes on the logo only now because its branch in eventFilter uses m_fileMenu,
    // which this method creates.
    m_queltImage->installEventFilter(this);
}

void TMain_form::buildControlTable()
{
    // One pass over the named controls; from here on the program reaches them by Control.
    for (auto it = m_controls.cbegin(); it != m_controls.cend(); ++it)
        m_controlTable.add(it.key(), it.value());
    // The file menu's items are commands of the main window: the lock, the page tools and
    // the Save state reach them.
    m_controlTable.addMissing(m_fileMenu->controls());
}

void TMain_form::setShowMenuBar(bool show)
{
    m_showMenuBar = show;
    program_form_resized(false);
}

bool TMain_form::systemMovesWindows() const
{
    // Wayland gives a client no window positions: the compositor moves, resizes and maximises.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Where the program places the window itself, maximising is only a setGeometry made by
// maximize_Now, so Qt's own window state does not know of it and the geometry has to be compared
// with the monitors. On Wayland showMaximized is used, and isMaximized answers.
bool TMain_form::check_maximized_quelt() const
{
    if (systemMovesWindows())
        return isMaximized();
    return check_maximized_bounds(geometry(), monitors());
}

void TMain_form::applyBounds(const QRect& bounds)
{
    setGeometry(bounds);
}

void TMain_form::setEdgeCursors(bool sizing)
{
    m_edgeLeft->setCursor(sizing ? Qt::SizeHorCursor : Qt::ArrowCursor);
    m_edgeRight->setCursor(sizing ? Qt::SizeHorCursor : Qt::ArrowCursor);
    m_edgeUpper->setCursor(sizing ? Qt::SizeVerCursor : Qt::ArrowCursor);
    m_edgeLower->setCursor(sizing ? Qt::SizeVerCursor : Qt::ArrowCursor);
}

void TMain_form::maximize_Now(int monitor)
{
    if (systemMovesWindows()) {
        showMaximized();
        return;
    }
    // Drags and edge sizing change the window without touching m_frame, so its bounds are
    // refreshed before maximizeNow works on them. If that call returns false, neither the geometry
    // nor the cursors change.
    m_frame.bounds = geometry();
    if (!m_frame.maximizeNow(monitor, monitors()))
        return;
    applyBounds(m_frame.bounds);
    setEdgeCursors(false);
}

void TMain_form::maximize_currentMonitor()
{
    maximize_Now(monitorIndexOf(monitors(), geometry()));
}

void TMain_form::restore_Now()
{
    if (systemMovesWindows()) {
        showNormal();
        return;
    }
    // Clears a minimised or maximised state first, so that the bounds set below apply to a normal
    // window. Without stored restore bounds the window keeps its present geometry.
    setWindowState(Qt::WindowNoState);
    if (m_frame.hasRestoreBounds())
        applyBounds(m_frame.restoreBounds);
    setEdgeCursors(true);
}

// In a window of 1200 by 800 the upper and lower strips are 1200 by 3, the side strips 3 by 794
// starting at y = 3, and the client panel fills 1194 by 794 between them. The strips do not
// overlap, so each point of the frame belongs to one strip.
void TMain_form::layoutEdges()
{
    const int w = width();
    const int h = height();
    m_edgeUpper->setGeometry(0, 0, w, kEdge);
    m_edgeLower->setGeometry(0, h - kEdge, w, kEdge);
    m_edgeLeft->setGeometry(0, kEdge, kEdge, h - 2 * kEdge);
    m_edgeRight->setGeometry(w - kEdge, kEdge, kEdge, h - 2 * kEdge);
    m_clientPanel->setGeometry(kEdge, kEdge, w - 2 * kEdge, h - 2 * kEdge);
    for (QWidget* e : { m_edgeLeft, m_edgeRight, m_edgeUpper, m_edgeLower })
        e->raise();
}

// The shared relayout after sizing, moving, splitter drags and a change of the menu bar.
// layoutEdges has to run first, because the positions below are counted from the client panel's
// new width.
void TMain_form::program_form_resized(bool armRescale)
{
    layoutEdges();
    const int w = m_clientPanel->width();
    // 1-2: the title label follows the window; the classic menu bar shows when asked for.
    m_mainLabel->setFixedWidth(qMax(0, w - 64 - 4 * kTitleButtonWidth));
    m_drawMenu->setVisible(m_showMenuBar);
    // 3-5: title buttons from the right; maximise and restore share one place.
    const int closeLeft = w - kTitleButtonWidth - 8;
    // With a client width of 1194, close stands at 1146, maximise and restore at 1106 and minimise
    // at 1066; the title label, 970 wide from x = 60, ends at 1030, clear of them.
    const int maxLeft = closeLeft - kTitleButtonWidth;
    m_titleButtons[3]->move(closeLeft, 0);
    m_titleButtons[1]->move(maxLeft, 0);
    m_titleButtons[0]->move(maxLeft - kTitleButtonWidth, 0);
    m_titleButtons[2]->move(maxLeft, 0);
    // Under the close button while the ribbon is on top; with the tools at a side the title
    // strip is too low for that, so it sits left of the minimise button.
    if (toolMenuPlace() == 0)
        m_windowMenuShowButton->move(closeLeft + 10, 30);
    else
        m_windowMenuShowButton->move(maxLeft - kTitleButtonWidth - m_windowMenuShowButton->width() - 4, 8);
    m_windowMenuShowButton->raise();
    const bool maximised = check_maximized_quelt();
    m_titleButtons[1]->setVisible(!maximised);
    m_titleButtons[2]->setVisible(maximised);
    // 6: ribbon page widths.
    if (toolMenuPlace() == 0) {
        m_inviPanel->setFixedWidth(w);
        layoutRibbonScroll();
    }
    // 7: the vertical tools follow their panel.
    if (m_panelLeftTools->isVisible())
        pTrad_moveRightLeftTools(1);
    else if (m_panelRightTools->isVisible())
        pTrad_moveRightLeftTools(2);
    // 8: close and float buttons of the docked panels sit at the panels' right ends.
    if (auto* treeClose = controlAs<QWidget>(Control::pTreeCloseButton))
        treeClose->move(m_leftPanel->width() - 25, 1);
    // These buttons are 21 wide, so in a panel 225 wide the close button at 200 and the float
    // button at 175 each keep a gap of 4 to their right.
    if (auto* treeFloat = controlAs<QWidget>(Control::buttonFloat))
        treeFloat->move(m_leftPanel->width() - 50, 1);
    // 9: the drawing surface rescales once the changes settle.
    if (armRescale)
        m_skaleraTimer->start();
}

void TMain_form::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (quelt_program_started)
        program_form_resized(true);
    else
        layoutEdges();
}

// The signal comes first, so directly connected receivers run while the window is still open. The
// base handler then accepts the event.
void TMain_form::closeEvent(QCloseEvent* event)
{
    Q_EMIT closeRequested();
    QWidget::closeEvent(event);
}

// The tags are those given in buildUpperPanel, 11 to 14; any other value does nothing. The close
// button uses close(), so it passes through closeEvent like a close asked for by the system.
void TMain_form::menuButtonClick(int tag)
{
    switch (tag) {
    case 11:
        showMinimized();
        break;
    case 12:
        maximize_currentMonitor();
        break;
    case 13:
        restore_Now();
        break;
    case 14:
        close();
        break;
    default:
        break;
    }
}

// The range test protects the array index. For tag 13 with hover the slot is 2 and the picture 2 *
// 2 + 1 = 5.
void TMain_form::setTitleButtonHover(int tag, bool hover)
{
    if (tag < 11 || tag > 14)
        return;
    m_titleButtons[tag - 11]->setPixmap(titleButtonPicture(2 * (tag - 11) + (hover ? 1 : 0)));
}

// Returning true ends the event here; returning false lets the watched widget handle it as usual.
// The branches are tried in order, and the resize and wheel cases come before the cast because
// they need no mouse data.
bool TMain_form::eventFilter(QObject* watched, QEvent* event)
{
    // The vertical ribbon follows its tool panel when a splitter or a docked panel sizes it.
    if (event->type() == QEvent::Resize && (watched == m_panelLeftTools || watched == m_panelRightTools)) {
        // isHidden asks whether the panel itself was hidden; isVisible would also be false while
        // the window around it is not shown yet.
        if (!static_cast<QWidget*>(watched)->isHidden())
            pTrad_moveRightLeftTools(watched == m_panelLeftTools ? 1 : 2);
        return false;
    }
    // The wheel over a ribbon that does not fit scrolls it.
    if (event->type() == QEvent::Wheel) {
        // Wheel events that a child widget does not take travel up to its parents and so arrive
        // here. If the bar that belongs to the watched widget is hidden, the event goes on its
        // usual way.
        QScrollBar* bar = watched == m_toolViewport ? m_toolScroll
            : watched == m_upperPanel               ? m_ribbonScroll
                                                    : nullptr;
        if (bar && bar->isVisible()) {
            QCoreApplication::sendEvent(bar, event);
            return true;
        }
    }
    // Null for anything but a mouse event, Enter and Leave included. The branches for moving and
    // sizing test it, so other events of those widgets pass through.
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    // The logo opens the floating file menu and lights up under the cursor.
    if (watched == m_queltImage) {
        if (event->type() == QEvent::Enter && !m_fileMenu->isVisible())
            m_queltImage->setPixmap(logoPicture(30, true));
        else if (event->type() == QEvent::Leave)
            m_queltImage->setPixmap(logoPicture(30));
        else if (event->type() == QEvent::MouseButtonRelease && m_queltImage->isEnabled()) {
            m_fileMenu->openFromLogo(m_queltImage->mapToGlobal(QPoint(0, 0)));
            m_queltImage->setPixmap(logoPicture(30));
        }
        return false;
    }
    // Title buttons.
    for (QLabel* b : m_titleButtons) {
        if (watched != b)
            continue;
        const int tag = b->property("tag").toInt();
        // A click counts on release, and only with the cursor still inside the label, so a press
        // can be taken back by dragging off. Position and rectangle are both in the label's own
        // coordinates.
        if (event->type() == QEvent::Enter)
            setTitleButtonHover(tag, true);
        else if (event->type() == QEvent::Leave)
            setTitleButtonHover(tag, false);
        else if (event->type() == QEvent::MouseButtonRelease
            && b->rect().contains(mouse->position().toPoint()))
            menuButtonClick(tag);
        return false;
    }
    // Moving by the title label.
    if (watched == m_mainLabel && mouse) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            if (check_maximized_quelt())
                restore_Now();
            else
                maximize_currentMonitor();
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress) {
            if (systemMovesWindows() && windowHandle()) {
                windowHandle()->startSystemMove();
                return true;
            }
            if (!m_mouseDownFormMove && !check_maximized_quelt()) {
                m_mouseDownFormMove = true;
                // The offset between cursor and window corner is held for the whole drag. With the
                // window at (100, 50) and a press at (300, 60) it is (200, 10); the cursor at
                // (350, 80) then puts the window at (150, 70).
                m_dragOffset = mouse->globalPosition().toPoint() - pos();
            }
            return true;
        }
        if (event->type() == QEvent::MouseMove && m_mouseDownFormMove && !check_maximized_quelt()) {
            move(mouse->globalPosition().toPoint() - m_dragOffset);
            program_form_resized(true);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            m_mouseDownFormMove = false;
            return true;
        }
        return false;
    }
    // Resizing by the edges, both ways at the corners; the middle edge acts as the lower one.
    const bool isEdge = watched == m_edgeLeft || watched == m_edgeRight || watched == m_edgeUpper
        || watched == m_edgeLower || watched == m_edgeMiddle;
    if (isEdge && mouse) {
        const QPoint global = mouse->globalPosition().toPoint();
        if (event->type() == QEvent::MouseButtonPress) {
            // The edges are settled at the press and kept until release, so a cursor that crosses
            // a corner during the drag does not change the direction of sizing. On a maximised
            // window the press is consumed but m_resizing stays empty.
            const Qt::Edges edges = grabbedEdges(watched, global);
            if (systemMovesWindows() && windowHandle())
                windowHandle()->startSystemResize(edges);
            else if (!check_maximized_quelt())
                m_resizing = edges;
            return true;
        }
        if (event->type() == QEvent::MouseMove) {
            if (m_resizing) {
                // An empty result leaves the geometry as it is. A new size leads to resizeEvent,
                // which does the relayout, so none is called here.
                if (const auto r = resizeByEdges(geometry(), m_resizing, global))
                    setGeometry(*r);
            } else if (!mouse->buttons() && !check_maximized_quelt()) {
                static_cast<QWidget*>(watched)->setCursor(edgeCursor(grabbedEdges(watched, global)));
            }
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            m_resizing = {};
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Turns a point on a strip into the edges to size, and does not return an empty set: the middle
// edge answers at once, then the frame test by position, then the strip itself.
Qt::Edges TMain_form::grabbedEdges(QObject* strip, const QPoint& globalPos) const
{
    if (strip == m_edgeMiddle)
        return Qt::BottomEdge;
    const Qt::Edges edges = frameEdgesAt(size(), mapFromGlobal(globalPos), kEdge, kCornerGrip);
    if (edges)
        return edges;
    // A press that the window no longer places on its frame still takes the strip's edge.
    if (strip == m_edgeLeft)
        return Qt::LeftEdge;
    if (strip == m_edgeRight)
        return Qt::RightEdge;
    return strip == m_edgeUpper ? Qt::TopEdge : Qt::BottomEdge;
}
