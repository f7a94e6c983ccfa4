// Drawing-editor commands of the main window: tool modes, insert commands and the keyboard cursor.
#include "editor/editor_commands.h"

void tangentBord_Move(int)
{
    // Not built yet: the keyboard cursor and the grip points come with the drawing editor; the
    // cursor point does not move.
}

void Tavla_Click_Enter(bool)
{
    // Not built yet: the tool modes' click handling comes with the drawing editor; a click at the
    // cursor point does nothing.
}

void Tavla_Click_Dubbelklick()
{
    // Not built yet: the object editors come with the drawing editor; a double click at the cursor
    // point opens nothing.
}

void edit_selected_in_turn(int)
{
    // Not built yet: the selection and the object editors come with the drawing editor; there is
    // nothing to edit.
}

void cancel_tool()
{
    // Not built yet: no tool is started until the drawing editor exists, so there is no tool to end
    // and nothing dragged to put back.
}

void set_toolMode(int)
{
    // Not built yet: the connection-graphic tools come with the drawing editor; no tool is armed.
}

void menu_newGraphics(int)
{
    // Not built yet: the graphic-element tools come with the drawing editor; no tool is armed.
}

void menu_newText()
{
    // Not built yet: the text dialog and the text tool come with the drawing editor; no text is
    // placed.
}

void menu_InfogaSymbol()
{
    // Not built yet: the library search and symbol placing come with the drawing editor; no symbol
    // is inserted.
}

void insert_Symbolkomp()
{
    // Not built yet: the component picker and symbol placing come with the drawing editor; no
    // component's symbol is inserted.
}

void insert_makro()
{
    // Not built yet: the macro picker and the placing of pasted objects come with the drawing
    // editor; no macro is inserted.
}

void insert_revision()
{
    // Not built yet: library objects are not placed until the drawing editor exists; no revision
    // mark is placed.
}

void insert_wirename()
{
    // Not built yet: library objects are not placed until the drawing editor exists; no wire name
    // is placed.
}

void insert_wireSpec()
{
    // Not built yet: library objects are not placed until the drawing editor exists; no wire
    // specification is placed.
}

void insert_cable()
{
    // Not built yet: library objects are not placed until the drawing editor exists; no cable is
    // placed.
}

void insert_terminal()
{
    // Not built yet: library objects are not placed until the drawing editor exists; no terminal is
    // placed.
}

void insert_BBconnection()
{
    // Not built yet: library objects are not placed until the drawing editor exists; no black-box
    // connection is placed.
}

void insert_crossRef()
{
    // Not built yet: library objects are not placed until the drawing editor exists; no cross
    // reference is placed.
}

void infoga_user_symbolBibID(qint32)
{
    // Not built yet: library objects are not placed until the drawing editor exists; the favourite
    // symbol is not placed.
}

void connection_graphic_dialog()
{
    // Not built yet: the connection-type dialog and the connection tools come with the drawing
    // editor; nothing is placed.
}

void insert_layout_object(int)
{
    // Not built yet: the layout object tools come with the drawing editor; no layout object is
    // inserted.
}

void infoga_gravyrKretsschema()
{
    // Not built yet: engravings are placed by the drawing editor, which does not exist yet; nothing
    // is placed.
}

void infoga_gravyrDatabas()
{
    // Not built yet: engravings are placed by the drawing editor, which does not exist yet; nothing
    // is placed.
}

void infoga_skena()
{
    // Not built yet: the DIN-rail dialog and its placing tool come with the drawing editor; no rail
    // is inserted.
}

void infoga_kabelkanal()
{
    // Not built yet: the cable-duct dialog and its placing tool come with the drawing editor; no
    // duct is inserted.
}

void connClick()
{
    // Not built yet: the connection-point tools of the symbol editor come with the drawing editor;
    // no connection point is placed.
}
