// The `bibID` of a library object: library number 1 to 10 and record number in one integer
// (record + (library - 1) x 100,000,000), with the two older encodings of libraries 2 and 3
// still read, and the "[" library "]" prefix that names show in front of a library object.
#pragma once

#include <QString>
#include <QtGlobal>

inline constexpr qint32 bibID_library_step = 100000000;

qint32 bibID_get_library(qint32 id);
qint32 bibID_get_record(qint32 id);
// library := the id's library; id := its record.
void bibID_split(qint32& library, qint32& id);
void bibID_add_library(qint32 library, qint32& record);
// 0 (no object) when the result does not fit in 32 bits.
qint32 bibID_make(qint32 library, qint32 record);

// True when the id names a record of a library 1 to 10: record above 0 and below the step.
// Gives the library and record.
bool bibID_valid(qint32 id, qint32& library, qint32& record);
// Library 0 takes library and record from a whole id passed as the record.
bool bibID_valid(qint32 library, qint32 record, qint32& outLibrary, qint32& outRecord);

// "[" library "]" + name when the flag is set and a project is open; the name otherwise.
QString bibID_prefix_name(bool flag, qint32 id, const QString& name);
// The project's path of library n, with "[n]" in front when computerSetting.showSID is on.
QString get_symbolDatabas_text(qint32 n);
// The name without a leading "[d]" or "[dd]" prefix.
QString remove_bibPrefix(const QString& name);
