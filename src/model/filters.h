// Filters and comparisons of the dialog grids: number filters, wildcard patterns and the
// sort test of names.
#pragma once

#include <QString>

// Whether x passes the filter text of a grid cell: "<v" passes x <= v, ">v" passes x >= v, a
// plain number only itself; "," and "." both serve as the decimal separator. A filter that is not
// a number (or is empty) is rewritten to "*" and lets every value pass.
void match_number_filter(QString& filter, bool& passes, double x);

// True when the text matches the pattern, both upper-cased with the user's locale: "?" matches
// one character, "*" any run of characters. "*" and "?" in the text are removed first.
bool match_wildcard(const QString& text, const QString& pattern);
// The same match for many texts against one pattern: the text as wildcard_text_key gives it
// (upper-cased, without "*" and "?") and the pattern upper-cased with the user's locale.
bool match_wildcard_upper(const QString& textKey, const QString& upperPattern);
QString wildcard_text_key(const QString& text);

// A text as text_sorts_before compares it: trimmed, A-Z lower-cased.
QString text_sort_fold(const QString& text);
// True when a and b are identical; otherwise both are trimmed, A-Z lower-cased and compared with
// the user's locale: with beforeOrEqual set, true when a sorts before b or equal to it; with it
// clear, true when a sorts after b.
bool text_sorts_before(bool beforeOrEqual, const QString& a, const QString& b);
