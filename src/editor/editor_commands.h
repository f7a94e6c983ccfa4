// Drawing-editor commands of the main window: tool modes, insert commands and the keyboard cursor.
// Entry points that the drawing-editor subsystem fills in; until then they do nothing.
#pragma once

#include <QString>
#include <QtGlobal>

// Moves the cursor point one grid step (codes 0-3) or to the next grip point (codes 10-13).
void tangentBord_Move(int direction);
// Edits the selected objects one after another; `forward` 1 in order, 0 in reverse.
void edit_selected_in_turn(int forward);
// Ends the current tool and the selection.
void cancel_tool();
// Sets the tool mode.
void set_toolMode(int mode);
// Starts placing a graphic element with tool mode `toolMode`.
void menu_newGraphics(int toolMode);
// Starts placing a text.
void menu_newText();
// Inserts a symbol.
void menu_InfogaSymbol();
// Inserts the symbol of a component.
void insert_Symbolkomp();
// Inserts a macro.
void insert_makro();
// Places a revision mark.
void insert_revision();
// Places a wire name.
void insert_wirename();
// Places a wire specification.
void insert_wireSpec();
// Places a cable.
void insert_cable();
// Places a terminal.
void insert_terminal();
// Places a black-box connection.
void insert_BBconnection();
// Places a cross reference.
void insert_crossRef();
// Places the library symbol `bibID` (a favourite of the project).
void infoga_user_symbolBibID(qint32 bibID);
// Lets the user choose a connection graphic, then places it.
void connection_graphic_dialog();
// Inserts a layout object of way 1 to 4.
void insert_layout_object(int way);
// Places an engraving for a placed symbol.
void infoga_gravyrKretsschema();
// Places an engraving from the database.
void infoga_gravyrDatabas();
// Inserts a DIN rail.
void infoga_skena();
// Inserts a cable duct.
void infoga_kabelkanal();
// Places a connection point of a library symbol.
void connClick();
