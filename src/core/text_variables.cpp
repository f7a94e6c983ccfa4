// The user-interface text copies declared in text_variables.h.
#include "core/text_variables.h"

QString text8;
