// Drawing-editor commands of the main window: tool modes, insert commands and the keyboard cursor.
#include "editor/editor_commands.h"

void tangentBord_Move(int) { }

void Tavla_Click_Enter(bool) { }

void Tavla_Click_Dubbelklick() { }

void edit_selected_in_turn(int) { }

void cancel_tool() { }

void set_toolMode(int) { }

void menu_newGraphics(int) { }

void menu_newText() { }

void menu_InfogaSymbol() { }

void insert_Symbolkomp() { }

void insert_makro() { }

void insert_revision() { }

void insert_wirename() { }

void insert_wireSpec() { }

void insert_cable() { }

void insert_terminal() { }

void insert_BBconnection() { }

void insert_crossRef() { }

void infoga_user_symbolBibID(qint32) { }

void connection_graphic_dialog() { }

void insert_layout_object(int) { }

void infoga_gravyrKretsschema() { }

void infoga_gravyrDatabas() { }

void infoga_skena() { }

void infoga_kabelkanal() { }

void connClick() { }
