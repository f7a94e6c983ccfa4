// The drawing editor's windows: picks go to the library search window, the component picker and
// the connection-type picker; the pointer is moved with QCursor where the platform allows it.
#include "ui/shell/editor_windows_ui.h"

#include "render/transforms.h"
#include "ui/dialogs/conn_form.h"
#include "ui/dialogs/insert_makro_form.h"
#include "ui/layout/select_komp.h"
#include "ui/library/search_symbib_form.h"
#include "ui/pages/drawing_area.h"
#include "ui/shell/main_form_timers.h"

#include <QCursor>
#include <QGuiApplication>

namespace
{

// The pause after a pointer move of the program's own, during which the mouse move it causes
// is ignored.
constexpr int kPointerMovePauseMs = 50;

} // namespace

qint32 EditorWindowsUi::pickLibraryObject(int sortSearch, qint32 preselected, qint32 kind)
{
    return searchSymbib_pick_to_place(sortSearch, preselected, kind);
}

qint32 EditorWindowsUi::pickComponent(bool layoutInfo, bool logikInfo, qint32 current, int help)
{
    TselectKomp& picker = selectKomp();
    return picker.run(current, layoutInfo, logikInfo, help) == 1 ? picker.filID : 0;
}

bool EditorWindowsUi::pickMacro(int help, QString& file, qint32& librarySlot)
{
    TinsertMakro& picker = insertMakro();
    picker.helpContext = help;
    if (picker.run() != 1)
        return false;
    file = picker.selectedFilename;
    librarySlot = picker.sID_makro;
    return true;
}

int EditorWindowsUi::pickConnectionType(int current)
{
    return show_connection_type_picker(current);
}

void EditorWindowsUi::putPointerAt(int x, int y)
{
    if (!m_area)
        return;
    if (MainFormTimers* timers = mainFormTimers())
        timers->pauseMouseMoves(kPointerMovePauseMs);
    // Wayland and offscreen sessions do not let a program move the pointer.
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland")) || platform == QLatin1String("offscreen"))
        return;
    QCursor::setPos(*screenPointOf(x, y));
}

std::optional<QPoint> EditorWindowsUi::screenPointOf(int x, int y) const
{
    if (!m_area)
        return std::nullopt;
    return m_area->mapToGlobal(world_to_device_point(x, y));
}

EditorWindowsUi& editorWindowsUi()
{
    static EditorWindowsUi windows;
    return windows;
}
