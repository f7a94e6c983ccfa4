// Edit-buffer commands of the main window: cut, copy, paste and the selection.
#include "editor/buffer_commands.h"

#include "editor/editor_commands.h"
#include "editor/grips.h"
#include "editor/select_all.h"

void Click_Cut()
{
    // Not built yet: the selection and the copy buffers come with the drawing editor; nothing is
    // cut.
}

void Click_Copy(bool)
{
    // Not built yet: the selection and the copy buffers come with the drawing editor; nothing is
    // copied, to the buffer or to the clipboard.
}

void Click_paste_meny(bool)
{
    // Not built yet: the copy buffers and the placing of pasted objects come with the drawing
    // editor; nothing is pasted.
}

void Click_erase()
{
    // Not built yet: the selection comes with the drawing editor; nothing is erased.
}

void Click_move()
{
    // Not built yet: the selection and the move tool come with the drawing editor; nothing is
    // moved.
}

void Click_duplicate()
{
    // Not built yet: the selection and the copy buffers come with the drawing editor; nothing is
    // duplicated.
}

void markeraAllt()
{
    cancel_tool();
    select_all_objects();
    redraw_screen();
}
