// The user-interface text copies declared in text_variables.h.
#include "model/text_variables.h"

QString text8;
