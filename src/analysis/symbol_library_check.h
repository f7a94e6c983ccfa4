// The placed symbols of the open circuit page against their library objects: a withdrawn
// library symbol is replaced by its alternative, and with logging the symbols the library no
// longer holds as placed are reported to the check log.
#pragma once

#include <QtGlobal>

// Checks every placed symbol of the open page against its library object. Without logging a
// withdrawn symbol with an alternative is moved to it (following a chain of alternatives, but
// never round a loop: a chain that comes back to an object it passed shows error 604 and
// stays where it stopped); one without shows error 604. With logging nothing is changed and
// the findings go to the check log. True when the logic of the page may be built.
bool analyse_page_symbols(bool log);
