// The component picker of layout symbols, as the shell reaches it.
#include "ui/layout/select_komp.h"

void reset_symbib_all()
{
    // Not built yet: the component picker of layout symbols keeps no component lists yet; there is
    // no cache to invalidate.
}
