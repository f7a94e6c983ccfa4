// The objects that only the symbol editor places with a click: connection and IO points with
// their name texts, the connection point of a terminal without text, the component-symbol area
// and the numbered field-code texts. Each insertion is one undo step of element entries (1100).
#pragma once

#include <QPoint>
#include <QString>
#include <QtGlobal>
#include <vector>

struct TtextPropModel;

// The values of the component symbol dialog: in, what it shows; out, what OK gave.
struct KompSymbolValues {
    QString caption;
    int helpContext = 3330;
    qint32 res_kompAvstand = 50000; // spacing between the rows, world units
    qint32 res_kompRiktning = 0; // 0 to 3: the direction the rows follow each other
    qint32 res_antalTestRader = 3; // rows drawn in the symbol editor
};

// The component symbol dialog's values, kept from one opening to the next as the one dialog keeps
// its controls: the insert starts from what was chosen last, and the placing preview shows the
// direction chosen last.
KompSymbolValues& kompSymbol_dialogValues();

// Tool 124: an entry of the current tool mode's kind at (x, y) without text.
void insert_object_at_point(qint32 x, qint32 y);
// Tool 128: the component symbol dialog; on OK a component-symbol area (kind 128) at (x, y).
void kompSymbol_insert(qint32 x, qint32 y);
// Edits the component-symbol area `grabbedObject` in the component symbol dialog: its rows'
// direction, spacing and count, as one undo step (1102 before, 2102 after).
void kompSymbol_edit_selected();
// Turns the terminal connection point `grabbedObject` (kinds 124-127) to the direction chosen in
// the black-box connection dialog, as one undo step; the same direction records nothing.
void blackBoxAnslutning_edit_selected();
// Tools 90 and 120: the text properties dialog for an IO point (90) or a connection point
// (120); on OK the point of the chosen kind at (x, y) with its name text and description.
void textProp_edit(qint32 x, qint32 y, int kind);

// The texts of the open symbol that a text of `kind` (112, 115-118) may belong to, in page
// order, and the symbol kind `symbolKind` they are looked up in.
std::vector<int> symbolText_owner_candidates(int kind, qint32 symbolKind);
// Fills the text dialog's list of the texts a text of `kind` (112, 115-118) may belong to, from
// the symbol open in the editor: each item the text's ordinal and description.
void textProp_fill_text_list(TtextPropModel& d, int kind);
// The symbol editor's text commands: asks for a numbered text of kind 108, 110, 112, 114 or
// 115-118 and arms the text tool with it. A kind that must belong to another text and finds
// none shows error 860 (112) or 865 (115-118) and no dialog.
void textProp_insert_symbolText(int kind);
// Tool 6 in the symbol editor: the text prepared in entry textNasta is placed at `click` with
// the field code being placed; a described kind gets its description text after it.
void place_symbol_text(QPoint click);
