// Designation rows, picked library symbols and the undo step of a property edit, shared by the
// object dialogs.
#include "editor/object_dialog_common.h"

#include "editor/grips.h"
#include "editor/undo_restores.h"
#include "editor/undo_steps.h"
#include "model/designation_lookups.h"
#include "model/error_service.h"
#include "model/library_lookups.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"

// An existing row is returned without touching the undo list; only a row created here is recorded,
// so undoing the step cannot take back a designation that was there before.
qint32 designation_row_created(const QString& name, bool installation)
{
    if (name.isEmpty())
        return 0;
    const int row = installation ? find_instSummary(name) : find_locSummary(name);
    if (row > 0)
        return row;
    const int created = installation ? create_installation_by_name(name) : create_location_by_name(name);
    // The step that stores the object takes the new designation back with it.
    undo_save_designation_created(installation, created);
    return created;
}

QString designation_name(qint32 row, bool installation)
{
    if (row <= 0)
        return QString();
    return installation ? get_instSummary(row).installation : get_locSummary(row).location;
}

QString picked_symbol_name(qint32 current, qint32 picked, qint32 kind)
{
    if (picked <= 0)
        return QString();
    // A `kind` above 0 is compared with the library type of the pick; otherwise the pick is
    // compared with `current`, so `current` only matters when `kind` is 0.
    const bool fits = kind > 0 ? symbib_get_header_by_id(picked).typ == kind
                               : symbib_compare_symbols(true, current, picked);
    if (!fits) {
        errorMsg().text1 = symbib_get_objekt_name(false, picked);
        errorMsg().visa(610);
        return QString();
    }
    return symbib_get_objekt_name(programSettings().computerSetting.showSID, picked);
}

// The same `record` callback runs on both sides of the dialog, and the offset kUndoAfterChange on
// the second call tells the two recordings apart.
PropertyEdit run_property_edit(const std::function<void(const QString& undoFile, qint32 undoTyp)>& record,
    const std::function<int()>& show)
{
    pageSetting_Memory& page = doc().pageSetting;
    page.loggNr = begin_undoStep();
    if (page.loggNr <= 0)
        return PropertyEdit::NotStarted;
    // This has to come before `show`, because the dialog may store the object and its old values
    // would then be gone.
    record(page.undoFile, undoTyp_changed);
    // Any answer but 1 counts as cancel, including the 2 that a view without a window gives.
    if (show() != 1) {
        discard_undoStep();
        redraw_screen();
        return PropertyEdit::Cancelled;
    }
    record(page.undoFile, undoTyp_changed + kUndoAfterChange);
    commit_undoStep();
    doc().pageModified = true;
    return PropertyEdit::Confirmed;
}
