// The display translation language: which of the 16 translation slots the open project or the
// library open for editing shows, chosen in the popup `transPopup` of the main form.
#pragma once

#include <functional>

class QMenu;
class QWidget;

// The services a change of the display language calls; bound to the other subsystems'
// operations, tests replace them.
struct DisplayTranslationActions {
    std::function<void()> resetComponentLists; // reset_symbib_all of the component picker
    std::function<void()> resetLibrarySearch; // searchSymbib_reset_lists
    std::function<void()> resetLibraryCaches; // symbib_reset_caches
    std::function<void()> rebuildProjectTree; // add_page_node(0)
    std::function<void()> updateLibraryTreeTexts; // symbib_tree_update_texts
    std::function<void()> refreshStatusBar; // update_statusBar(true)
    std::function<void(int pageRow, int listSheet, int listId)> reopenPage; // oppnaSida
    std::function<void()> redrawScreen; // ritaOm(1, 0)
};
DisplayTranslationActions& display_translation_actions();

// An item `t0` to `t15` of `transPopup` was clicked: `language` is its tag. Other values are
// ignored. In library mode the library's language changes and the library search lists are
// forgotten; in project mode the component lists, search lists and library caches are reset
// (even when the language does not change), then the project's language changes.
void changeTranslationClick(int language);

// Sets the project's display language (0 to 15) and shows the project in it: the project tree
// when it shows page descriptions, the status bar and the open page. Nothing when the language
// is already shown or lies outside 0 to 15.
void projekt_set_useTranslation(int language);

// Sets the display language (0 to 15) of the library open for editing: the library tree's
// company and component texts, the status bar and, while a library object is open for
// editing, the drawing. Nothing when the language is already shown or lies outside 0 to 15.
void symbib_set_useTranslation(int language);

// The popup menu `transPopup` of `parent` with the items `t0` to `t15` (tag 0 to 15 in the
// property "tag"), each running changeTranslationClick with its tag; created on first use.
// The items' captions are set by whoever shows the menu.
QMenu* transPopup(QWidget& parent);
