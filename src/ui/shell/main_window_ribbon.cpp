// The main window's ribbon: tab pages, hover, layout, the command lock around long
// operations, and the page tools applied to the widgets.
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "render/page_view_services.h"
#include "ui/shell/main_form_timers.h"
#include "ui/shell/main_window.h"
#include "ui/shell/ribbon_button.h"

#include <QLabel>
#include <QScrollBar>
#include <QStatusBar>

namespace
{

// The hint of a special-symbol tool without its symbol, and the project settings' tab it names.
constexpr int kSpecialSymbolLackingText = 12300;
constexpr int kSpecialSymbolsTabText = 2149;
// "Select the objects first: ..."
constexpr int kNoSelectionText = 15111;
constexpr int kNoPastePlaceText = 15112;

// The file-menu items and page buttons that the command lock remembers.
const Control kLockedPanels[]
    = { Control::openFile_Panel, Control::saveFile_Panel, Control::saveAsFile_Panel, Control::printProj_panel,
          Control::newKrets_panel, Control::newLayout133_panel, Control::oppnasida131_panel };

// Menu items that follow the lock of their panels.
const struct {
    Control item;
    Control panel;
} kLockedMenuItems[] = { { Control::menuBar_spara, Control::saveFile_Panel },
    { Control::menuBar_sparaSom, Control::saveAsFile_Panel },
    { Control::menuBar_print_proj, Control::printProj_panel },
    { Control::menuBar_oppnaSida, Control::oppnasida131_panel } };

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
    layoutRibbonScroll();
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

void TMain_form::setUndoRedoAvailable(bool canUndo, bool canRedo)
{
    setControlEnabled(Control::undo_panel, canUndo);
    setControlEnabled(Control::menuBar_undo, canUndo);
    setControlEnabled(Control::redo_panel, canRedo);
    setControlEnabled(Control::menuBar_redo, canRedo);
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
            // The vertical ribbon keeps the compact buttons of the horizontal one; its rows
            // are one button high, so every picture sits beside its caption there.
            if (!vertical)
                b->setCompact(layout.compact.contains(it.key()));
            b->setPictureCentred(!vertical && layout.centredPicture.contains(it.key()));
        } else if (auto* sep = controlAs<QWidget>(it.key())) {
            sep->setGeometry(it.value());
        }
    }
    // The third separator of tab 1 belongs to the library tools: it shows only while a
    // library is open for editing.
    setControlVisible(Control::menu1Sep3, libraryOpen());
}

void TMain_form::adjust_button_sizes()
{
    placeRibbonButtons(layoutHorizontalRibbon([this](const QString& stem) { return captionWidth(stem); },
                           [this](const QString& stem) {
                               const RibbonButton* b = m_ribbonButtons.value(stem);
                               return b ? b->longestWordWidth() : 0;
                           }),
        false);
}

void TMain_form::layoutRibbonScroll()
{
    if (toolMenuPlace() != 0) {
        // The vertical ribbon scrolls by its own bar; its page height may have changed.
        m_ribbonScroll->hide();
        pTrad_moveRightLeftTools(toolMenuPlace());
        return;
    }
    const int width = m_clientPanel->width();
    // The shown page reaches as far as its right-most shown button, plus the first group's
    // margin on that side too.
    const QWidget* shown = ribbonPage(visibleMenuPanel());
    const int content = shown ? shown->childrenRect().right() + 1 + kRibbonFirstLeft : 0;
    const int overflow = qMax(0, content - width);
    m_ribbonScroll->setRange(0, overflow);
    m_ribbonScroll->setPageStep(qMax(1, width));
    const int offset = m_ribbonScroll->value();
    for (QWidget* page : m_menuPages)
        page->setGeometry(
            m_inviPanel->x() - offset, m_inviPanel->y(), qMax(width, content), m_inviPanel->height());
    const int barHeight = overflow > 0 ? m_ribbonScroll->sizeHint().height() : 0;
    m_ribbonScroll->setGeometry(0, m_inviPanel->y() + m_inviPanel->height(), width, barHeight);
    m_ribbonScroll->setVisible(overflow > 0);
    m_upperPanel->setFixedHeight(
        m_menuPanel->y() + m_menuPanel->height() + m_inviPanel->height() + barHeight);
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
    m_locked.held = {};
    for (Control panel : kLockedPanels) {
        m_locked.enabled[controlIndex(panel)] = m_controlTable.isEnabled(panel);
        m_locked.held[controlIndex(panel)] = true;
        m_controlTable.setEnabled(panel, false);
    }
    for (const auto& m : kLockedMenuItems) {
        m_locked.enabled[controlIndex(m.item)] = m_locked.enabled[controlIndex(m.panel)];
        m_locked.held[controlIndex(m.item)] = true;
        m_controlTable.setEnabled(m.item, false);
    }
    show_page_tools(false, false, false, false);
}

bool TMain_form::controlEnabled(Control c) const
{
    if (m_locked.active && m_locked.held[controlIndex(c)])
        return m_locked.enabled[controlIndex(c)];
    return m_controlTable.isEnabled(c);
}

void TMain_form::setControlEnabled(Control c, bool enabled)
{
    // A locked control keeps disabled; the lock gives it this state when it ends.
    if (m_locked.active && m_locked.held[controlIndex(c)]) {
        m_locked.enabled[controlIndex(c)] = enabled;
        return;
    }
    m_controlTable.setEnabled(c, enabled);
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
    for (Control panel : kLockedPanels)
        m_controlTable.setEnabled(panel, m_locked.enabled[controlIndex(panel)]);
    for (const auto& m : kLockedMenuItems)
        m_controlTable.setEnabled(m.item, m_locked.enabled[controlIndex(m.item)]);
    // A store write during the job changed the modified state after Save's was remembered.
    set_save_controls(*this, doc().modified);
    // The tools and the status bar follow what is open now: the lock showed them for no page.
    const PageToolsInput now = currentPageToolsInput();
    show_page_tools(now.circuit, now.layout, now.list, now.libraryObject);
}

void TMain_form::show_page_tools(bool circuit, bool layout, bool list, bool libraryObject)
{
    m_pageTools = { circuit, layout, list, libraryObject };
    refresh_page_tools();
    update_statusBar(circuit || layout || libraryObject);
}

void TMain_form::refresh_page_tools()
{
    PageToolsInput in = currentPageToolsInput();
    in.circuit = m_pageTools.circuit;
    in.layout = m_pageTools.layout;
    in.list = m_pageTools.list;
    in.libraryObject = m_pageTools.libraryObject;
    m_lastPageToolsInput = in;
    applyPageTools(compute_page_tools(in));
}

void TMain_form::refresh_selection_tools()
{
    const bool selection = page_selection_exists();
    if (selection == m_lastPageToolsInput.selection)
        return;
    m_lastPageToolsInput.selection = selection;
    applyPageTools(compute_page_tools(m_lastPageToolsInput));
}

void TMain_form::applyPageTools(const PageToolsState& state)
{
    using Switch = PageToolsState::Switch;
    for (int i = 0; i < kControlCount; ++i) {
        const auto c = static_cast<Control>(i);
        if (state.visible[i] != Switch::Unset)
            setControlVisible(c, state.visible[i] == Switch::On);
        if (state.enabled[i] != Switch::Unset)
            setControlEnabled(c, state.enabled[i] == Switch::On);
        if (state.lacks[i] != PageToolsState::Lack::Unjudged)
            showLack(c, state.lacks[i]);
    }
    layoutRibbonScroll();
}

void TMain_form::showLack(Control c, PageToolsState::Lack lack)
{
    auto* button = controlAs<RibbonButton>(c);
    if (!button)
        return;
    if (lack == PageToolsState::Lack::Nothing) {
        button->setLack(QString());
        return;
    }
    const int language = programSettings().languageIndex;
    if (lack == PageToolsState::Lack::Selection || lack == PageToolsState::Lack::PastePlace) {
        button->setLack(
            lang_get_text(lack == PageToolsState::Lack::Selection ? kNoSelectionText : kNoPastePlaceText, language));
        return;
    }
    button->setLack(lang_get_text_params(
        kSpecialSymbolLackingText, language, lang_get_text(kSpecialSymbolsTabText, language)));
}
