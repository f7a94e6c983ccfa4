// The main window brought into line with the open document after a project or a library was
// opened or closed: caption, project tree pictures, recent files, the menus and panels of a
// project or a library, and the per-project texts and number formats of the user interface.
#pragma once

#include <QString>
#include <array>

class NumberEdit;
class QObject;

// One step button of the grid dialog: its caption and its step in world units.
struct GridStepButton {
    QString caption;
    qint32 step = 0;
};

// What the open document sets for the dialogs that show sizes: the decimals of their numeric
// edits, the grid dialog's five step buttons and its decimal mark, and the name of the
// default length unit of library 1 ("?" when there is none).
struct OpenDocumentUi {
    std::array<GridStepButton, 5> gridSteps;
    QString kommaTecken = QStringLiteral(".");
    QString unitText = QStringLiteral("?");
};
extern OpenDocumentUi openDocumentUi;

// After every open or close of a project or library.
void update_ui_for_open_document();
// Connects the window to the open document's announcements for as long as `context` lives:
// opened and closed bring the window into line (update_ui_for_open_document, and the
// favourite-symbol hints emptied at close), a change of the pages rebuilds the project tree.
void follow_open_document(QObject* context);
// The per-project texts of the user interface: favourite-symbol hints, designation signs,
// decimals (dec_digits clamped to 0..4) and the grid step buttons.
void apply_project_settings_to_ui();
// The decimals shown by the numeric edits of the dialogs that show sizes: the open project's
// (0 to 4), else 4 (a library, or nothing open).
int edit_decimals();
// Shows a numeric edit of those dialogs with the decimals of edit_decimals. Only what it shows
// changes: its value, its range and what it gives back when left untouched stay exact.
void show_edit_decimals(NumberEdit* edit);
// The caption of the main window for the open document.
QString open_document_caption();
// Empties the hints of the six favourite-symbol panels.
void clear_user_symbol_hints();

class TMain_form;
// Sets the commands of `form` for what is open now, and connects the recent-files list to its
// menus and its entries to open_file_by_name.
void install_project_session(TMain_form& form);
