// The undo and redo commands of the main window follow the undo list: enabled while it has a
// step to take back or forward, captioned by that step's kind.
#include "model/copy_buffer_a.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/undo_list.h"
#include "ui/main_window_widget.h"
#include "ui/shell/main_window.h"
#include "ui/shell/ui_language.h"
#include "ui/shell/undo_commands_ui.h"

#include <QAction>
#include <gtest/gtest.h>

// Drives a real main window over a fresh document: one recorded deletion must reach both the
// ribbon panels and the menu items, and clearing the list must take it away again. The settings,
// language path and installed view outlive the test, so it resets them at the end.
TEST(UndoCommandsUi, TheRibbonAndMenuFollowTheUndoList)
{
    programSettings().languageIndex = 2;
    // With the variable unset the path becomes "/Quelt.qll", at the file system root.
    languageFilePath = qEnvironmentVariable("QUELT_TEST_DATA") + QStringLiteral("/Quelt.qll");
    TMain_form form;
    setMainWindowWidget(&form);
    apply_ui_language(2, false);
    UndoCommandsView* before = installUndoCommandsView(&undoCommandsUi());
    doc().replaceWithFresh();
    reset_undoList();

    doc().pageSetting.loggNr = begin_undoStep();
    copyRecord_Memory entry;
    entry.aktiv = true;
    // Ties the record to the step begun above, whose number the page settings hold.
    entry.loggNr = doc().pageSetting.loggNr;
    entry.undoTyp = undoTyp_deleted;
    put_undoRecord(-1, entry);
    commit_undoStep();
    set_undo_captions();

    // One committed step, none undone: undo is enabled with text 1053 for a deletion, not the
    // general 81, while redo is disabled with 82.
    const struct Case {
        const char* stem;
        Control panel;
        Control menuItem;
        bool enabled;
        int text;
    } cases[] = {
        { "undo", Control::undo_panel, Control::menuBar_undo, true, 1053 },
        { "redo", Control::redo_panel, Control::menuBar_redo, false, 82 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stem);
        EXPECT_EQ(form.controlAs<QWidget>(c.panel)->isEnabled(), c.enabled);
        auto* item = form.controlAs<QAction>(c.menuItem);
        // Stops here on null, since the next checks dereference the item.
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->isEnabled(), c.enabled);
        EXPECT_EQ(item->text(), lang_get_text(c.text, 2));
    }

    // An emptied list offers nothing, under the general caption.
    undoList().clear();
    set_undo_captions();
    EXPECT_FALSE(form.controlAs<QWidget>(Control::undo_panel)->isEnabled());
    EXPECT_EQ(form.controlAs<QAction>(Control::menuBar_undo)->text(), lang_get_text(81, 2));

    installUndoCommandsView(before);
    // The form is a local, so the global pointer must not outlast it.
    setMainWindowWidget(nullptr);
    languageFilePath.clear();
    programSettings().languageIndex = kLanguageIndexUnset;
}
