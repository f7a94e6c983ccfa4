// What the object dialogs of cross references, cable parts, wire names and specifications and
// black-box connections share: designation rows by name, the check of a library symbol picked in
// the library search window, and the undo step around the edit of a placed object.
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

// The installation (or location) row of a designation name, created when it does not exist yet;
// 0 for an empty name.
qint32 designation_row_created(const QString& name, bool installation);
// The name of an installation (or location) row; empty for a row below 1.
QString designation_name(qint32 row, bool installation);

// The name to show for library symbol `picked` (with the library prefix when the computer
// setting asks for it) when it has the library kind `kind`, or, for `kind` 0, the kind of symbol
// `current`; otherwise error 610 with its name, and empty. Empty too for no pick.
QString picked_symbol_name(qint32 current, qint32 picked, qint32 kind = 0);

enum class PropertyEdit { NotStarted, Cancelled, Confirmed };
// The edit of a placed object as one undo step: `record` writes the object into the undo list
// with the kind it is given (before, then after the change); `show` shows its dialog (1 = OK).
// Confirmed: recorded after, committed, the page marked modified. Cancelled: the step discarded
// and the page redrawn. NotStarted when no undo step could begin (nothing shown).
PropertyEdit run_property_edit(const std::function<void(const QString& undoFile, qint32 undoTyp)>& record,
    const std::function<int()>& show);
