// The editor's pickers as a user who picks connection kind `kind` and no library object, for
// tests that run the editor's commands without the program's windows.
#pragma once

#include "editor/editor_windows.h"

class PickingWindows : public EditorWindows
{
public:
    int kind = 0;
    qint32 pickLibraryObject(int, qint32, qint32) override { return 0; }
    int pickConnectionType(int) override { return kind; }
    void putPointerAt(int, int) override { }
};
