// Program-wide copies of user-interface texts that data operations put into records; set
// whenever the user-interface language is applied.
#pragma once

#include <QString>

// User-interface text 8: the text a new text object shows, and a new project's placeholder
// for a missing translation.
extern QString text8;
