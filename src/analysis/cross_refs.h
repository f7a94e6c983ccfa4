// The cross references of the open circuit page: rebuilt from their library symbols with the
// address of their partner and the connection end that continues the wire on the partner's page.
#pragma once

// Lays every cross reference of the open page with its partner's address and its connection
// end; a missing library symbol shows error 600 and a marked placeholder, a library symbol of
// another kind error 605. With logging the cross references without partner (2100), pointing the
// same way as their partner (2103), outside the page frame (2243) or offline (2245), and missing
// translations (2137) are reported. False when a cross reference differs in kind from its
// library symbol: the logic of the page is then not built.
bool analyse_page_crossRefs(bool log);
