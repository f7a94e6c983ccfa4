// The commands that arm a tool of the drawing area: the plain tool setters (graphic elements,
// connection graphics, zoom window, symbol-editor points) and the insert commands that let the
// user pick a library object, build its graphics as a template and arm placing it.
#pragma once

#include <QtGlobal>

// Ends the running tool and arms tool `mode` (a graphic element or a symbol-editor point).
void menu_newGraphics(int mode);
// Starts placing a text.
void menu_newText();
// Arms the zoom-window tool; a running tool is ended first.
void set_zoom_window_tool();
// Ends the running tool and arms drawing connection graphic `mode` (32-52).
void set_connection_tool(int mode);
// Lets the user choose a connection graphic in the connection-type picker and arms it; a
// cancelled picker only redraws the page.
void connection_graphic_dialog();
// In the symbol editor: arms placing a connection point (124 on a terminal, else 120).
void connClick();

// Empties the floating area of the open page before a placing template is built.
void empty_placing_template();
// Arms the placing tool `toolMode` for the template just built: the next click places it.
void arm_placing_tool(int toolMode);

// Builds the graphics of library object `bibID` as the placing template and arms tool 20;
// `componentBibID` is the component the object comes from (0 for none). Does nothing, and
// leaves the running tool, without a page view or with bibID 0.
void start_libObject_placement(qint32 bibID, qint32 componentBibID);
// Places the library symbol `bibID` (a favourite of the project).
void infoga_user_symbolBibID(qint32 bibID);
// A pick in the library search window: category 11 places the object, 12 the layout symbol.
void insert_new_object(int sortSearch, qint32 bibID);

// Inserts a symbol picked in the library search window (on a layout page a layout symbol).
void menu_InfogaSymbol();
// Inserts the symbol of a component.
void insert_Symbolkomp();
// Inserts a macro.
void insert_makro();
// Places a revision mark: the project's default one, else one picked in the library search.
// With none to pick, a message says where the default revision mark is chosen.
void insert_revision();
// Whether insert_revision has a revision mark to place: the project's default, or one that a
// linked library holds for the user to pick.
bool revision_mark_to_place();
// Place the project's default library object of their kind; nothing without a default, error
// 611 when the default is missing from the linked libraries.
void insert_wirename();
void insert_wireSpec();
void insert_cable();
void insert_terminal();
void insert_BBconnection();
void insert_crossRef();
// Inserts a layout object of way 1 (component of a placed symbol), 2 (component from the
// database), 3 (layout symbol from the library) or 4 (no component).
void insert_layout_object(int way);
// Places an engraving for a placed symbol.
void infoga_gravyrKretsschema();
// Places an engraving from the database.
void infoga_gravyrDatabas();
// Inserts a DIN rail.
void infoga_skena();
// Inserts a cable duct.
void infoga_kabelkanal();
