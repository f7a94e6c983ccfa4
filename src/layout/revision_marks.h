// Revision marks: their graphic and text objects on the open page, the revision dialog's data
// and the operations that insert, edit, move, delete and paste a mark.
#pragma once

#include "model/copy_record.h"
#include "model/record_families_objects.h"

#include <QString>
#include <QtGlobal>
#include <vector>

inline constexpr qint32 revisionMarkKind = 164;

// The revision dialog's fields and public values; the ui shows them, the logic fills and reads
// them.
struct TeditRevision {
    QString revNummer;
    QString userID;
    QString revDate;
    QString short_revText;
    QString long_revText;
    QString symBibEdit; // the symbol's name as shown
    int helpContext = 5111;
    // Public values.
    QString anvandare_fullname;
    qint32 x = 0;
    qint32 y = 0;
    qint32 page_Ref = 0;
    qint32 symbol_bibID = 0;
    translationArray15 short_text;
    translationArray15 long_text;
};

// The one revision dialog of the program.
TeditRevision& editRevisionForm();

// The revision dialog as the layout objects reach it; the ui installs it at start-up. Without
// one every dialog answers cancel.
class RevisionDialogView
{
public:
    virtual ~RevisionDialogView() = default;
    // Shows the dialog modally over editRevisionForm(): 1 OK, 2 cancel.
    virtual int showEditRevision() = 0;
};
RevisionDialogView* installRevisionDialogView(RevisionDialogView* view);
bool revisionDialogViewInstalled();

// The dialog's OK: trims both texts; true when the dialog may close with OK (both texts given,
// else error 606 or 607 names the empty one; the symbol a revision symbol, else error 610).
bool revision_dialog_accepts(TeditRevision& form);
// A symbol picked in the library search for the dialog: it becomes the mark's symbol, shown by
// its name, when its type agrees with the current symbol's (any, while none is set) and it has
// a name; another type gives error 610. False when the mark keeps its symbol.
bool revision_take_library_symbol(TeditRevision& form, qint32 picked);
// The symbol's name as the dialog shows it (with its library prefix when the computer setting
// asks for it); empty for a symbol without a name.
QString revision_symbol_name(qint32 bibID);

// Builds the marks of the open page: true when every mark's symbol was found; a missing symbol
// is reported once and the page still shows the other marks. With `check` missing translations
// go to the check log.
bool draw_revision_marks(bool check);

// Opens the dialog for a new mark at (x, y); the new row, or 0 when cancelled. The editor's
// insert_revision_at_point reaches it through the annotation service.
qint32 insert_revision_mark(qint32 x, qint32 y, qint32 bibID);
// Edits an active mark with undo and reopens the page.
void edit_revision_properties(int row);
// Writes the dialog's values into `row` (0: a new mark). Undo identity 0 issues a new one; an
// empty GUID makes a new one; `allLanguages` takes every slot of both texts.
int store_revRefSymbol(int row, qint32 undoID, const QString& guid, bool allLanguages);
// A pasted mark: reads its copy records from `index` and stores it at (x, y) on the open page.
// The new row, or 0 when the records could not be read (then nothing is stored).
int insert_revision_from_copy(
    const std::vector<copyRecord_Memory>& records, size_t index, qint32 x, qint32 y, qint32 macroLibrary);
void delete_revision(int row);
// The mark follows its kind-164 entry n.
void store_moved_revision(int n);
