// The drawing editor's windows as the main window provides them: the library search window,
// the connection-type picker and the pointer over the drawing area.
#pragma once

#include "editor/editor_windows.h"

#include <QPoint>
#include <QPointer>
#include <optional>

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
    // The screen point where the drawing area shows page point (x, y) (world units); null
    // without a drawing area.
    std::optional<QPoint> screenPointOf(int x, int y) const;

private:
    QPointer<DrawingArea> m_area;
};

// The windows of the run, installed at start-up.
EditorWindowsUi& editorWindowsUi();
