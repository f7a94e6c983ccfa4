// Library references in macro files: a macro keeps only the record number within its library,
// so that it can be inserted into a project that holds that library in another slot.
#pragma once

#include <QString>
#include <QtGlobal>

// Whether a copy target names a macro file: its extension (after the last ".") is the macro
// extension, compared without regard to case. The copy buffers' names never are.
bool copyTarget_is_macro(const QString& target);
// The library reference to store for `target`: the record number alone for a macro file, the
// whole reference for any other target.
qint32 copyTarget_bibID(const QString& target, qint32 bibID);
// A reference read from a macro file back in the project: record `reference` of library slot
// `slot`; unchanged for slot 0 (a macro without library) or a reference of 0 or less.
qint32 macro_bibID_in_project(qint32 slot, qint32 reference);
