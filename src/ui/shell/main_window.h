// The main window `TMain_form`: a borderless window with its own frame (edges, title strip
// and title buttons), the ribbon in the upper panel or over a side tool panel, the docked
// project tree and check log around the drawing area, the main menu and the status bar.
#pragma once

#include "model/symbib_state.h"
#include "platform/screens.h"
#include "ui/shell/controls.h"
#include "ui/shell/page_tools.h"
#include "ui/shell/ribbon_layout.h"
#include "ui/shell/window_frame.h"

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <functional>

class DrawingArea;
class QCheckBox;
class QFrame;
class QLabel;
class QMenuBar;
class QScrollBar;
class QSplitter;
class QStatusBar;
class QTableWidget;
class QTimer;
class QToolButton;
class QTreeWidget;
class RibbonButton;
class TloggForm;
class TpTree;
class TformXMenu;

// The ribbon colour and the hover colour ($F5DEC9 and $F0CAA6 as stored, BGR).
inline const QColor kRibbonColour(201, 222, 245);
inline const QColor kRibbonHoverColour(166, 202, 240);

class TMain_form : public QWidget
{
    Q_OBJECT
public:
    explicit TMain_form(QWidget* parent = nullptr);
    ~TMain_form() override;

    // Frame
    bool check_maximized_quelt() const;
    void maximize_Now(int monitor);
    void maximize_currentMonitor();
    void restore_Now();
    void program_form_resized(bool armRescale);
    QRect restoreBounds() const { return m_frame.restoreBounds; }
    void setRestoreBounds(const QRect& r) { m_frame.restoreBounds = r; }
    // The monitors the frame works with; tests replace them.
    std::function<MonitorList()> monitors = currentMonitors;

    // Ribbon
    void select_menuPanel(int n);
    int visibleMenuPanel() const;
    void adjust_button_sizes();
    void disable_all_objects();
    void reset_all_objects();
    void show_page_tools(bool circuit, bool layout, bool list, bool libraryObject);
    // The page tools set again for the page last given to show_page_tools: after the project's
    // special symbols changed.
    void refresh_page_tools();
    // The edit tools set again when what is selected on the open page changed since they were
    // last set: after every click on the drawing and every command.
    void refresh_selection_tools();
    void panelButtonClick(int tag);
    // Undo and Redo on the ribbon and the Edit menu: enabled while there is a step to take
    // back or forward. The undo engine reports here after every step.
    void setUndoRedoAvailable(bool canUndo, bool canRedo);
    void setRibbonCaption(const QString& stem, const QString& caption);
    // Runs a command number; installed by the command dispatcher.
    std::function<void(int command)> commandHandler;

    // Docking
    void pTrad_flyttaMeny(int place);
    int pTrad_moveRightLeftTools(int side);
    int toolMenuPlace() const; // 0 top, 1 left, 2 right
    void pTrad_dockWindow(bool refill);
    void show_pTree_form(bool refill);
    void loggForm_floatWindow();
    void loggForm_dockWindow();
    // mode 1: shows the floating project tree, or brings it to the front when it shows already
    // (nothing while the tree is docked); 0: closes the tree; -1: only updates the menu item.
    void tbW_setExtraWindowsVisible(int mode);
    // Shows the floating check log, or brings it to the front when it shows already; nothing
    // while the log is docked.
    void loggForm_showWindow();
    void windowMenu_showButtonClick();
    // Closes the window layout popup; nothing when it is closed.
    void windowMenu_hide();
    void panelMenyTopSelectClick();
    void panelMenyLeftSelectClick();
    void panelMenyRightSelectClick();
    void panelTreeLeftSelectClick();
    // The popup's log strip: closes the docked log, else docks it (from closed or floating).
    void panelLogBottomSelectClick();
    bool treeDocked() const;
    bool logDocked() const;
    // Shows a floating panel (the project tree, the check log) as a tool window of this window,
    // so that the window manager keeps it above the main window: also when it comes back at
    // start-up, before this window stands on screen.
    void showFloatingPanel(QWidget& panel);

    void setShowMenuBar(bool show);
    // A library is open for editing: the layout gives its tools a place.
    std::function<bool()> libraryOpen = [] { return !openSymbibPath.isEmpty(); };

    // Every named control of the window (panels, pictures, texts, menus, menu items) by its
    // name, for layout and tests; the controls that the program switches are in controls().
    QObject* control(const QString& name) const { return m_controls.value(name); }
    template <typename T> T* controlAs(const QString& name) const { return qobject_cast<T*>(control(name)); }
    // The switched controls of this window and its file menu, filled when both are built.
    const ControlTable& controls() const { return m_controlTable; }
    template <typename T> T* controlAs(Control c) const { return m_controlTable.as<T>(c); }
    bool controlVisible(Control c) const { return m_controlTable.isVisible(c); }
    // While the command lock holds, the lock's controls read and take the state they get back
    // when it ends: a document opened under the lock enables its commands then.
    bool controlEnabled(Control c) const;
    void setControlVisible(Control c, bool visible) { m_controlTable.setVisible(c, visible); }
    void setControlEnabled(Control c, bool enabled);

    TformXMenu* fileMenu() const { return m_fileMenu; }
    TpTree* treeForm() const { return m_treeForm; }
    TloggForm* logForm() const { return m_logForm; }
    QWidget* drawingSurface() const { return m_tavla; }
    // The same widget as the page view's drawing area.
    DrawingArea* drawingArea() const;
    QStatusBar* statusBar() const { return m_statusBar; }
    QLabel* titleLabel() const { return m_mainLabel; }
    QTimer* rescaleTimer() const { return m_skaleraTimer; }

    // Set once every form exists; handlers of resize, move and keys wait for it.
    bool quelt_program_started = false;

Q_SIGNALS:
    void closeRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildFrame();
    void buildUpperPanel();
    void buildRibbon();
    void buildClientArea();
    void buildLayoutPopup();
    void buildFileMenu();
    void buildControlTable();
    void registerControl(QObject* object, const QString& name);
    void menuButtonClick(int tag);
    void setTitleButtonHover(int tag, bool hover);
    void panelButtonHover(int tag, bool hover);
    void applyPageTools(const PageToolsState& state);
    // What a ribbon tool lacks (a project setting), shown in its tooltip.
    void showLack(Control c, PageToolsState::Lack lack);
    void layoutEdges();
    void applyBounds(const QRect& bounds);
    void setEdgeCursors(bool sizing);
    Qt::Edges grabbedEdges(QObject* strip, const QPoint& globalPos) const;
    QWidget* ribbonPage(int tab) const;
    QWidget* toolPanel(int side) const;
    int captionWidth(const QString& stem) const;
    void placeRibbonButtons(const RibbonLayout& layout, bool vertical);
    // The horizontal ribbon wider than the window scrolls sideways under a scroll bar.
    void layoutRibbonScroll();
    int toolPanelMinimumWidth() const;
    bool systemMovesWindows() const;

    WindowFrame m_frame;
    // What show_page_tools was last told is open.
    struct PageToolsOpen {
        bool circuit = false;
        bool layout = false;
        bool list = false;
        bool libraryObject = false;
    } m_pageTools;
    PageToolsInput m_lastPageToolsInput; // what the page tools were last set from
    QHash<QString, QObject*> m_controls;
    ControlTable m_controlTable;
    QHash<QString, RibbonButton*> m_ribbonButtons; // by stem

    QWidget* m_clientPanel = nullptr;
    QWidget* m_edgeLeft = nullptr;
    QWidget* m_edgeRight = nullptr;
    QWidget* m_edgeUpper = nullptr;
    QWidget* m_edgeLower = nullptr;
    QWidget* m_edgeMiddle = nullptr;
    QMenuBar* m_drawMenu = nullptr;
    QWidget* m_upperPanel = nullptr;
    QLabel* m_queltImage = nullptr;
    QLabel* m_mainLabel = nullptr;
    QLabel* m_titleButtons[4] = {};
    QToolButton* m_windowMenuShowButton = nullptr;
    QWidget* m_menuPanel = nullptr;
    QWidget* m_menuVertPanel = nullptr;
    QWidget* m_inviPanel = nullptr;
    QWidget* m_menuPages[3] = {};
    QScrollBar* m_ribbonScroll = nullptr;
    // The vertical ribbon's pages scroll in this viewport of the tool panel, by m_toolScroll.
    QWidget* m_toolViewport = nullptr;
    QScrollBar* m_toolScroll = nullptr;
    QLabel* m_tabButtons[3] = {};
    QLabel* m_vertTabButtons[3] = {};
    QSplitter* m_vertSplitter = nullptr;
    QSplitter* m_horzSplitter = nullptr;
    QWidget* m_leftPanel = nullptr;
    QWidget* m_panelLeftTools = nullptr;
    QWidget* m_panelMain = nullptr;
    QWidget* m_panelRightTools = nullptr;
    QWidget* m_bottomPanel = nullptr;
    QWidget* m_tavla = nullptr;
    QScrollBar* m_hScroll = nullptr;
    QScrollBar* m_vScroll = nullptr;
    QStatusBar* m_statusBar = nullptr;
    QTreeWidget* m_dockedTree = nullptr;
    QTableWidget* m_dockedLogGrid = nullptr;
    QCheckBox* m_visaLoggFel = nullptr;
    QCheckBox* m_visaLoggVarningar = nullptr;
    QCheckBox* m_visaLoggTips = nullptr;
    QFrame* m_windowMenuPanel = nullptr;
    QTimer* m_skaleraTimer = nullptr;
    TpTree* m_treeForm = nullptr;
    TformXMenu* m_fileMenu = nullptr;
    TloggForm* m_logForm = nullptr;
    bool m_showMenuBar = false;

    // Title drag and edge resize in progress.
    bool m_mouseDownFormMove = false;
    QPoint m_dragOffset;
    Qt::Edges m_resizing; // the edges a drag on the frame moves; empty while none
    // Enabled states remembered by disable_all_objects, by control; `held` marks the controls
    // the lock keeps disabled.
    struct LockedState {
        bool active = false;
        bool hScroll = false;
        bool vScroll = false;
        std::array<bool, kControlCount> enabled {};
        std::array<bool, kControlCount> held {};
    } m_locked;
};
