// The keyboard state the program reads and sets: Ctrl held, and the Caps Lock state.
#pragma once

// True while a Ctrl key is held down.
bool keyboardCtrlHeld();

// Locks or unlocks Caps Lock through XKB on X11. On other window systems the program cannot
// set it and nothing happens; the result then is false.
bool setCapsLockState(bool on);
