// The component picker of layout symbols, as the shell reaches it.
#include "ui/layout/select_komp.h"

void reset_symbib_all() { }
