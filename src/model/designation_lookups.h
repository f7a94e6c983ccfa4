// Looking up installation, location and function designations by name and by row.
#pragma once

#include <QString>

// The row of the active designation whose name is exactly `name` (case and blanks count);
// 0 when there is none. An empty name finds nothing for installations and locations, while
// find_funcSummary finds the first active function whose name is empty.
int find_instSummary(const QString& name);
int find_locSummary(const QString& name);
int find_funcSummary(const QString& name);

// The name of the designation in `row`; empty when the row is not an active record.
QString get_instSummary_name(int row);
QString get_locSummary_name(int row);
QString get_funcSummary_name(int row);

// The name and the description in the project's translation slot; a missing translation of a
// description shows as the project chooses (the base text or its placeholder). Both are empty
// when the row is not an active record.
void get_instSummary_texts(int row, QString& name, QString& description);
void get_locSummary_texts(int row, QString& name, QString& description);
void get_funcSummary_texts(int row, QString& name, QString& description);
