// The installed windows of the drawing editor's commands.
#include "editor/editor_windows.h"

#include <utility>

namespace
{

EditorWindows* installed = nullptr;

} // namespace

EditorWindows* installEditorWindows(EditorWindows* windows)
{
    return std::exchange(installed, windows);
}

bool editorWindowsInstalled()
{
    return installed != nullptr;
}

EditorWindows* editorWindows()
{
    return installed;
}
