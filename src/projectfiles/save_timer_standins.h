// The automatic archive and the save timers as the open and the close call them. Entry points
// that the archive and autosave work fills in; until then they do nothing.
#pragma once

// Arms the autosave and automatic-archive timers of the open project.
void arm_save_timers();
// Writes an automatic archive of the open project; `onClose` when the project is being closed.
bool auto_archive_projekt(bool onClose);
// Stops the automatic-archive timer.
void stop_archive_timer();
