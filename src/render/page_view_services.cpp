// The page view's state as the shell sees it, with the least behaviour until the page view
// is built on it.
#include "render/page_view_services.h"

#include "model/e_global.h"
#include "model/editor_state.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"
#include "model/symbib_state.h"
#include "model/translation_slots.h"
#include "render/drawing_surface.h"
#include "render/output_modes.h"
#include "render/page_view.h"
#include "render/status_panels.h"

#include <algorithm>

bool pageActive = false;
std::array<long double, 3> viewScale { 0.0001L, 0.0001L, 0.0001L };

void close_page_view()
{
    // The view is no longer set up, so nothing redraws or rescales until the next page opens.
    RenderState& state = renderState();
    state.viewSetUp = false;
    state.zoomReady = false;
    pageView().rememberedView = ViewRect();
    drawingSurface().image().fill(Qt::white);
    drawingSurface().requestRepaint();
    pageActive = false;
    // No tool stays armed and no drag or grab stays held over a closed page.
    EditorState& editor = editorState();
    editor.toolMode = 0;
    editor.dragStart = { -1, -1 };
    editor.dragPoint = { -1, -1 };
    editor.grabbedObject = 0;
    editor.gripX.clear();
    editor.gripY.clear();
    doc().announcePageViewChanged();
}

LogMarkerPoint logMarkerPoint;

namespace
{

// The translation language the texts are shown in: of the library open for editing, else of
// the open project; a text saying there is none when no slot has a language.
QString shown_translation_language()
{
    const int language = programSettings().languageIndex;
    const auto languageRow = [](int id) -> const languages_mem* {
        return id >= 1 && id <= kLangNamesRows ? &langNames[id] : nullptr;
    };
    if (!openSymbibPath.isEmpty()) {
        if (translation_count_lib_languages() == 0)
            return lang_get_text(2077, language);
        const int slot = std::clamp(symbib_useTranslation, 0, kTranslationSlots - 1);
        const languages_mem* row = languageRow(symbibLang[1][slot]);
        return row ? row->description : QString();
    }
    if (doc().projectFolder.isEmpty())
        return {};
    if (translation_count_languages() == 0)
        return lang_get_text(2077, language);
    const projectSetting_Memory& settings = doc().projectSetting;
    const int slot = projectTranslationSlot();
    const QString description = settings.translationLangDesc[slot];
    if (!description.isEmpty())
        return description;
    const languages_mem* row = languageRow(settings.translationLang[slot]);
    return row ? row->code : QString();
}

} // namespace

void update_statusBar(bool full)
{
    const RenderState& view = renderState();
    const int language = programSettings().languageIndex;
    StatusPanels& panels = statusPanels();
    if (!full) {
        panels.setText(0, QString());
        panels.setText(1, QString());
    }
    const bool gridShown = full && view.gridOn;
    panels.setText(2, lang_get_text(gridShown ? 36 : 37, language));
    panels.setText(
        3, gridShown ? status_length_text(view.gridSize, doc().projectSetting.dec_digits, 3) : QString());
    update_statusBar_document();
}

void update_statusBar_document()
{
    StatusPanels& panels = statusPanels();
    panels.setText(4, shown_translation_language());
    // A tool's length shows again at the next pointer move of that tool.
    panels.setText(5, QString());
}

namespace
{
std::function<void()>& moveOkStarter()
{
    static std::function<void()> start;
    return start;
}
} // namespace

void install_timer_moveOK(std::function<void()> start)
{
    moveOkStarter() = std::move(start);
}

void start_timer_moveOK()
{
    if (moveOkStarter())
        moveOkStarter()();
}
