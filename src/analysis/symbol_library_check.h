// The placed symbols of the open circuit page against their library objects: a withdrawn
// library symbol is replaced by its alternative, and with logging the symbols the library no
// longer holds as placed are reported to the check log. The engravings of symbols and black
// boxes are checked the same way.
#pragma once

#include <QString>
#include <QtGlobal>

struct pageSymbol_Memory;

// Checks every placed symbol of the open page against its library object. Without logging a
// withdrawn symbol with an alternative is moved to it (following a chain of alternatives, but
// never round a loop: a chain that comes back to an object it passed shows error 604 and
// stays where it stopped); one without shows error 604. With logging nothing is changed and
// the findings go to the check log. True when the logic of the page may be built.
bool analyse_page_symbols(bool log);

// Checks the (up to four) engravings of the placed symbol or black box `s`, named `designation`
// in what is shown or logged. An engraving whose library object is withdrawn or being withdrawn
// and names an alternative is moved to that alternative, with or without logging. Otherwise,
// without logging, a library object that is no engraving shows error 628 and a withdrawn one
// error 629; with logging they are reported as 1132 and 1133, and one being withdrawn as 2122.
void check_symbol_engravings(const pageSymbol_Memory& s, const QString& designation, bool log);
