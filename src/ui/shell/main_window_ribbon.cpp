// The main window's ribbon: tab pages, hover, layout, the command lock around long
// operations, and the page tools applied to the widgets.
#include "ui/shell/main_window.h"
#include "ui/shell/ribbon_button.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QStatusBar>

namespace
{

// The file-menu items and page buttons that the command lock remembers.
const char* const kLockedPanels[] = { "openFile_Panel", "saveFile_Panel", "saveAsFile_Panel",
    "printProj_panel", "newKrets_panel", "newLayout133_panel", "oppnasida131_panel" };

// Menu items that follow the lock of their panels.
const struct {
    const char* item;
    const char* panel;
} kLockedMenuItems[] = { { "menuBar_spara", "saveFile_Panel" }, { "menuBar_sparaSom", "saveAsFile_Panel" },
    { "menuBar_print_proj", "printProj_panel" }, { "menuBar_oppnaSida", "oppnasida131_panel" } };

} // namespace

QWidget* TMain_form::ribbonPage(int tab) const
{
    return tab >= 1 && tab <= 3 ? m_menuPages[tab - 1] : nullptr;
}

int TMain_form::visibleMenuPanel() const
{
    for (int i = 0; i < 3; ++i)
        if (!m_menuPages[i]->isHidden())
            return i + 1;
    return 0;
}

void TMain_form::select_menuPanel(int n)
{
    const int page = n >= 11 ? n - 10 : n;
    if (page >= 1 && page <= 3)
        for (int i = 0; i < 3; ++i)
            m_menuPages[i]->setVisible(i + 1 == page);
    const int shown = visibleMenuPanel();
    for (int i = 0; i < 3; ++i) {
        const QColor colour = i + 1 == shown ? kRibbonColour : kRibbonHoverColour;
        static_cast<RibbonTabButton*>(m_tabButtons[i]->parentWidget())->setBackground(colour);
        static_cast<RibbonTabButton*>(m_vertTabButtons[i]->parentWidget())->setBackground(colour);
        QFont f = m_vertTabButtons[0]->font();
        f.setUnderline(i + 1 == shown);
        f.setBold(m_vertTabButtons[i]->font().bold());
        m_vertTabButtons[i]->setFont(f);
    }
}

void TMain_form::panelButtonHover(int tag, bool hover)
{
    if ((tag >= 1 && tag <= 3) || (tag >= 11 && tag <= 13)) {
        QLabel* label = tag <= 3 ? m_tabButtons[tag - 1] : m_vertTabButtons[tag - 11];
        QFont f = label->font();
        f.setBold(hover);
        label->setFont(f);
        return;
    }
    const RibbonButtonDef* def = findRibbonButtonByCommand(tag);
    if (!def)
        return;
    if (RibbonButton* b = m_ribbonButtons.value(QString::fromLatin1(def->stem)))
        b->setBackground(hover && b->isEnabled() ? kRibbonHoverColour : kRibbonColour);
}

void TMain_form::panelButtonClick(int tag)
{
    if (commandHandler)
        commandHandler(tag);
}

void TMain_form::setRibbonCaption(const QString& stem, const QString& caption)
{
    if (RibbonButton* b = m_ribbonButtons.value(stem))
        b->setCaption(caption);
}

int TMain_form::captionWidth(const QString& stem) const
{
    const RibbonButton* b = m_ribbonButtons.value(stem);
    return b ? b->captionWidth() : 0;
}

void TMain_form::placeRibbonButtons(const RibbonLayout& layout, bool vertical)
{
    for (auto it = layout.geometry.cbegin(); it != layout.geometry.cend(); ++it) {
        if (RibbonButton* b = m_ribbonButtons.value(it.key())) {
            b->setGeometry(it.value());
            if (!vertical) {
                b->setCompact(layout.compact.contains(it.key()));
                b->setPictureCentred(layout.centredPicture.contains(it.key()));
            }
        } else if (auto* sep = controlAs<QWidget>(it.key())) {
            sep->setGeometry(it.value());
        }
    }
    // The third separator of tab 1 belongs to the library tools: it shows only while a
    // library is open for editing.
    if (auto* sep = controlAs<QWidget>(QStringLiteral("menu1Sep3")))
        sep->setVisible(libraryOpen());
}

void TMain_form::adjust_button_sizes()
{
    placeRibbonButtons(
        layoutHorizontalRibbon([this](const QString& stem) { return captionWidth(stem); }), false);
}

void TMain_form::disable_all_objects()
{
    // Nested long operations lock once; the outermost unlock restores what was enabled.
    if (m_locked.active)
        return;
    m_locked.active = true;
    m_tavla->setEnabled(false);
    m_statusBar->setEnabled(false);
    m_locked.hScroll = m_hScroll->isEnabled();
    m_locked.vScroll = m_vScroll->isEnabled();
    m_hScroll->setEnabled(false);
    m_vScroll->setEnabled(false);
    m_queltImage->setEnabled(false);
    m_locked.panels.clear();
    for (const char* name : kLockedPanels) {
        if (auto* panel = controlAs<QWidget>(QString::fromLatin1(name))) {
            m_locked.panels.insert(QString::fromLatin1(name), panel->isEnabled());
            panel->setEnabled(false);
        }
    }
    for (const auto& m : kLockedMenuItems)
        setControlEnabled(QString::fromLatin1(m.item), false);
    show_page_tools(false, false, false, false);
}

void TMain_form::reset_all_objects()
{
    // Without a lock there is nothing remembered to restore.
    if (!m_locked.active)
        return;
    m_locked.active = false;
    m_queltImage->setEnabled(true);
    m_tavla->setEnabled(true);
    m_statusBar->setEnabled(true);
    m_hScroll->setEnabled(m_locked.hScroll);
    m_vScroll->setEnabled(m_locked.vScroll);
    for (auto it = m_locked.panels.cbegin(); it != m_locked.panels.cend(); ++it)
        if (auto* panel = controlAs<QWidget>(it.key()))
            panel->setEnabled(it.value());
    for (const auto& m : kLockedMenuItems)
        setControlEnabled(
            QString::fromLatin1(m.item), m_locked.panels.value(QString::fromLatin1(m.panel), true));
    PageToolsInput now = pageToolsInput ? pageToolsInput(false, false, false, false) : PageToolsInput {};
    const int type = now.openPageType;
    show_page_tools(
        type == 1, type == 2, (type >= 10 && type <= 19) || (type >= 70 && type <= 79), libraryOpen());
}

void TMain_form::show_page_tools(bool circuit, bool layout, bool list, bool libraryObject)
{
    PageToolsInput in
        = pageToolsInput ? pageToolsInput(circuit, layout, list, libraryObject) : PageToolsInput {};
    in.circuit = circuit;
    in.layout = layout;
    in.list = list;
    in.libraryObject = libraryObject;
    applyPageTools(compute_page_tools(in));
}

void TMain_form::applyPageTools(const PageToolsState& state)
{
    for (auto it = state.visible.cbegin(); it != state.visible.cend(); ++it)
        setControlVisible(it.key(), it.value());
    for (auto it = state.enabled.cbegin(); it != state.enabled.cend(); ++it)
        setControlEnabled(it.key(), it.value());
}

bool TMain_form::controlVisible(const QString& name) const
{
    QObject* o = control(name);
    if (auto* menu = qobject_cast<QMenu*>(o))
        return menu->menuAction()->isVisible();
    if (auto* action = qobject_cast<QAction*>(o))
        return action->isVisible();
    if (auto* widget = qobject_cast<QWidget*>(o))
        return !widget->isHidden();
    return false;
}

bool TMain_form::controlEnabled(const QString& name) const
{
    QObject* o = control(name);
    if (auto* menu = qobject_cast<QMenu*>(o))
        return menu->menuAction()->isEnabled();
    if (auto* action = qobject_cast<QAction*>(o))
        return action->isEnabled();
    if (auto* widget = qobject_cast<QWidget*>(o))
        return widget->isEnabled();
    return false;
}

void TMain_form::setControlVisible(const QString& name, bool visible)
{
    QObject* o = control(name);
    if (auto* menu = qobject_cast<QMenu*>(o))
        menu->menuAction()->setVisible(visible);
    else if (auto* action = qobject_cast<QAction*>(o))
        action->setVisible(visible);
    else if (auto* widget = qobject_cast<QWidget*>(o))
        widget->setVisible(visible);
}

void TMain_form::setControlEnabled(const QString& name, bool enabled)
{
    QObject* o = control(name);
    if (auto* menu = qobject_cast<QMenu*>(o))
        menu->menuAction()->setEnabled(enabled);
    else if (auto* action = qobject_cast<QAction*>(o))
        action->setEnabled(enabled);
    else if (auto* widget = qobject_cast<QWidget*>(o))
        widget->setEnabled(enabled);
}
