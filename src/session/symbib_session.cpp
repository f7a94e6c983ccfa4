// The library session operations the shell calls, with the least behaviour until the
// library editor is built: nothing is asked.
#include "session/symbib_session.h"

bool symbib_ask_save_changes(bool ask)
{
    (void)ask;
    return true;
}
