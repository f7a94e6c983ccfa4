// Stand-ins of the save timers and the automatic archive.
#include "projectfiles/save_timer_standins.h"

void arm_save_timers() { }

bool auto_archive_projekt(bool onClose)
{
    (void)onClose;
    return true;
}

void stop_archive_timer() { }
