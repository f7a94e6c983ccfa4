// The status bar panels of the main window and their double click.
#include "ui/shell/status_bar_panels.h"

#include "editor/symbol_editor_open.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "model/translation_slots.h"
#include "render/output_modes.h"
#include "render/page_redraw.h"
#include "render/page_view_services.h"
#include "render/status_panels.h"
#include "session/page_properties.h"
#include "ui/pages/page_dialogs.h"
#include "ui/shell/display_translation.h"
#include "ui/shell/main_window.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QStatusBar>
#include <algorithm>

namespace
{

// The panel whose label lies under `at` (bar coordinates); -1 for none. The labels are as wide
// as their texts need, so their places, not fixed widths, tell them apart.
int panelAt(const QWidget& bar, QPoint at)
{
    for (int i = 0; i < kStatusPanelCount; ++i) {
        // Labels are found by the object name build_status_panels gives them, so the two patterns
        // must stay the same.
        const auto* label = bar.findChild<QLabel*>(QStringLiteral("statusPanel%1").arg(i));
        // The label's geometry is relative to the bar, its parent, so it compares directly with
        // `at`. A label that is not visible cannot be hit.
        if (label && label->isVisible() && label->geometry().contains(at))
            return i;
    }
    return -1;
}

// Places a double click on the bar on its panel.
class PanelClickFilter : public QObject
{
public:
    // The bar becomes the parent: it deletes the filter with itself, and eventFilter relies on
    // parent() being the bar.
    PanelClickFilter(TMain_form& form, QStatusBar& bar)
        : QObject(&bar)
        , m_form(&form)
    {
    }
    // The filter sits on the bar alone; a double click that a label does not handle passes up to
    // its parent and is seen here.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick && m_form) {
            auto* bar = static_cast<QWidget*>(parent());
            // Going through the global position gives bar coordinates whichever widget first
            // received the click.
            const QPoint at
                = bar->mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            const int panel = panelAt(*bar, at);
            // A hit on a panel consumes the event even if that panel has no action. A click beside
            // the panels goes on to normal handling.
            if (panel >= 0) {
                StatusBar1DblClick(*m_form, panel);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Becomes null when the main form is destroyed, after which double clicks are passed on
    // untouched.
    QPointer<TMain_form> m_form;
};

// True only for page types 1 and 2 with a project folder set and a positive page reference, so the
// grid calls of panels 2 and 3 get a usable reference.
bool drawingPageOpen()
{
    const pageSetting_Memory& page = doc().pageSetting;
    return (page.nuSidaTyp == 1 || page.nuSidaTyp == 2) && !doc().projectFolder.isEmpty()
        && page.ref_nuSida > 0;
}

// The language popup: one item per translation slot with a language, the one shown ticked.
void popupTranslations(TMain_form& form)
{
    QMenu* menu = transPopup(form);
    // An open symbol library takes precedence over the project, here and in switchTranslation.
    const bool library = !openSymbibPath.isEmpty();
    const projectSetting_Memory& settings = doc().projectSetting;
    const QList<QAction*> items = menu->actions();
    // The position of a menu item is its slot number, so items must stay in slot order; any beyond
    // the last slot are left untouched.
    for (int i = 0; i < items.size() && i < kTranslationSlots; ++i) {
        const int id = library ? symbibLang[1][i] : settings.translationLang[i];
        QAction* item = items[i];
        // Unused slots are hidden, not removed, which keeps the positions. The range test also
        // guards the langNames lookup below.
        item->setVisible(id > 0 && id <= kLangNamesRows);
        if (!item->isVisible())
            continue;
        const languages_mem& row = langNames[id];
        QString caption
            = library ? row.code + QStringLiteral(", ") + row.description : settings.translationLangDesc[i];
        // Only a project slot without a description gets here with an empty caption, as a library
        // caption holds at least the comma.
        if (caption.isEmpty())
            caption = row.code;
        item->setText(caption);
        item->setCheckable(true);
        item->setChecked(i == (library ? symbib_useTranslation : settings.useTranslation));
    }
    menu->popup(QCursor::pos());
}

// With more than two languages the user picks from the popup; with exactly two the other one is
// taken directly; with fewer nothing happens.
void switchTranslation(TMain_form& form)
{
    const bool library = !openSymbibPath.isEmpty();
    const int n = library ? translation_count_lib_languages() : translation_count_languages();
    if (n > 2) {
        popupTranslations(form);
        return;
    }
    if (n != 2)
        return;
    const int inUse = library ? symbib_useTranslation : doc().projectSetting.useTranslation;
    for (int i = 0; i < kTranslationSlots; ++i) {
        const int id = library ? symbibLang[1][i] : doc().projectSetting.translationLang[i];
        // Takes the first filled slot that is not in use and passes its slot number, not the
        // language id. With ids 3, 0, 5 and slot 0 in use, slot 2 is chosen; with slot 2 in use,
        // slot 0.
        if (id > 0 && i != inUse) {
            changeTranslationClick(i);
            return;
        }
    }
}

} // namespace

void build_status_panels(TMain_form& form, QStatusBar& bar)
{
    QList<QPointer<QLabel>> labels;
    for (int i = 0; i < kStatusPanelCount; ++i) {
        auto* label = new QLabel(&bar);
        label->setObjectName(QStringLiteral("statusPanel%1").arg(i));
        // Shows at once a text that was written before the bar existed.
        label->setText(statusPanels().text(i));
        // The last panel, where the tools show their distances, takes the rest of the bar. The
        // coordinates keep one width, wide enough for the longest, so that the panels after them
        // stand still while the pointer moves; the others grow with their text in any language.
        label->setMinimumWidth(kStatusPanelWidths[i]);
        if (i == kStatusPanelCount - 1) {
            bar.addWidget(label, 1);
        } else {
            // Measured in the label's own font: if the sample takes 100 pixels and the table says
            // 90, the width becomes 108.
            if (i <= 1)
                label->setFixedWidth(std::max(kStatusPanelWidths[i],
                    label->fontMetrics().horizontalAdvance(QStringLiteral("-00000.0000 mm ")) + 8));
            bar.addWidget(label);
        }
        labels.append(label);
    }
    // The callback holds its own copy of the list. A panel number out of range or a label already
    // deleted yields null, and the request is ignored.
    statusPanels().setShowRequest([labels](int panel) {
        if (QLabel* label = labels.value(panel))
            label->setText(statusPanels().text(panel));
    });
    bar.installEventFilter(new PanelClickFilter(form, bar));
}

// Panels 2, 3 and 4 react; the others do nothing.
void StatusBar1DblClick(TMain_form& form, int panel)
{
    const int pageType = doc().pageSetting.nuSidaTyp;
    switch (panel) {
    case 2:
        if (drawingPageOpen()) {
            toggle_page_grid(doc().pageSetting.ref_nuSida);
            // Read after the toggle and copied, so it holds the new grid state and reopening the
            // page cannot change it before it is set again below.
            const pageSummary page = get_pageSummary(doc().pageSetting.ref_nuSida);
            reopen_page_keep_view();
            set_page_grid(page.gridSettingOn, page.gridSetting);
        } else if (pageType == 64 && !openSymbibPath.isEmpty()) {
            const SymbolEditorState& editor = symbolEditor();
            // Only the on/off state flips; gridS is passed back unchanged.
            set_libObject_grid(!editor.gridOn, editor.gridS);
            ritaOm(1, false);
        }
        // Runs even when neither branch above applied. Type 12, for example, sets only the third
        // flag and type 64 only the fourth.
        form.show_page_tools(pageType == 1, pageType == 2,
            (pageType >= 10 && pageType <= 19) || (pageType >= 70 && pageType <= 79), pageType == 64);
        break;
    case 3:
        // The library dialog stands last in its condition, so it opens only for a library object,
        // and the redraw follows only when it returns true.
        if (drawingPageOpen())
            page_grid_dialog(doc().pageSetting.ref_nuSida);
        else if (pageType == 64 && !openSymbibPath.isEmpty() && libObject_grid_dialog()) {
            ritaOm(1, false);
            update_statusBar(true);
        }
        break;
    case 4:
        switchTranslation(form);
        break;
    default:
        break;
    }
}
