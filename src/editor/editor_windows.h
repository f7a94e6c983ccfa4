// The windows and the pointer that the drawing editor's commands reach in the user interface:
// the library pick, the connection-type picker and the mouse pointer. The ui installs them once
// at start-up; without them (tests of the layers below the ui) nothing is picked or moved.
#pragma once

#include <QString>
#include <QtGlobal>

class EditorWindows
{
public:
    virtual ~EditorWindows() = default;
    // Lets the user pick a library object in the library search window of category
    // `sortSearch` (11 objects to place, 12 layout symbols) with `preselected` marked and the
    // list sorted on kind `kind` (0 for none). Modal: the picked bibID, 0 when cancelled. With
    // the window kept open the window is shown modeless and 0 is returned: a pick in it comes
    // back later as a placement of its own.
    virtual qint32 pickLibraryObject(int sortSearch, qint32 preselected, qint32 kind) = 0;
    // The connection-type picker opened on kind `current` (0 for none): the kind 32-52 picked,
    // any other value when cancelled.
    virtual int pickConnectionType(int current) = 0;
    // Lets the user pick a component in the component picker, with only components that have a
    // layout size or layout symbol (`layoutInfo`) or a symbol (`logikInfo`), `current` selected
    // and help topic `help`: the component's bibID, 0 when cancelled.
    virtual qint32 pickComponent(bool layoutInfo, bool logikInfo, qint32 current, int help)
    {
        (void)layoutInfo;
        (void)logikInfo;
        (void)current;
        (void)help;
        return 0;
    }
    // Lets the user pick a macro file in the macro picker with help topic `help`: true with the
    // file's path and the library slot its library references are to when one was chosen.
    virtual bool pickMacro(int help, QString& file, qint32& librarySlot)
    {
        (void)help;
        (void)file;
        (void)librarySlot;
        return false;
    }
    // Puts the mouse pointer on world point (x, y) of the drawing area, where the platform lets
    // a program move the pointer, and ignores the mouse move that this causes.
    virtual void putPointerAt(int x, int y) = 0;
};

// Installs `windows` (nullptr: none); the caller keeps them alive. Returns the previous ones.
EditorWindows* installEditorWindows(EditorWindows* windows);
bool editorWindowsInstalled();
// The installed windows, or nullptr.
EditorWindows* editorWindows();
