// The drawing editor's windows as the main window provides them: the library search window,
// the connection-type picker and the pointer over the drawing area.
#pragma once

#include "editor/editor_windows.h"

#include <QPointer>

class DrawingArea;

class EditorWindowsUi : public EditorWindows
{
public:
    qint32 pickLibraryObject(int sortSearch, qint32 preselected, qint32 kind) override;
    int pickConnectionType(int current) override;
    qint32 pickComponent(bool layoutInfo, bool logikInfo, qint32 current, int help) override;
    bool pickMacro(int help, QString& file, qint32& librarySlot) override;
    void putPointerAt(int x, int y) override;

    // The drawing area the pointer is put on.
    void setDrawingArea(DrawingArea* area) { m_area = area; }

private:
    QPointer<DrawingArea> m_area;
};

// The windows of the run, installed at start-up.
EditorWindowsUi& editorWindowsUi();
