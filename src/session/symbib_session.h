// The library open for editing as the shell sees it at shut-down.
#pragma once

// Stores the symbol being edited and asks to save a changed library; false when cancelled.
bool symbib_ask_save_changes(bool ask);
