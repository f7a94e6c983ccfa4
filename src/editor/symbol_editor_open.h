// Opening a library object's variant in the symbol editor: its variant graphics block becomes
// the open page's arrays (graphics, texts, pictures) and the dimension table.
#pragma once

#include "editor/symbol_editor_elements.h"
#include "model/record_families_objects.h"
#include "model/symbib_types.h"

#include <QString>
#include <vector>

// The symbol editor's state: the object and variant open, where its origin lies, and the
// values of the symbol dialog that the store writes back into the object's header.
struct SymbolEditorState {
    qint32 openSymbibObjekt = 0; // object id in slot 1; 0 = none
    int openSymbibVariant = 0; // 1 to 8
    qint32 originX = 0;
    qint32 originY = 0;
    int pageType = 0; // 64 (status 0) or 65
    bool createMode = false; // the variant did not exist: the editor shows its default elements

    qint32 res_symboltyp = 0;
    QString res_symbolNamn;
    QString res_beskrivning;
    QString res_info_symbolID;
    double xSize = 0; // mm
    double ySize = 0;
    double gridS = 0;
    bool gridOn = false;
    // The label cell frame of a drawing header; all zero for every other object.
    HeaderCellFrame ritHuvud_frame;
};
SymbolEditorState& symbolEditor();

// Opens variant `variant` of object `id` of library slot 1 into the editor; true when it is
// open. With `saveFirst` the symbol edited before is stored first (false when that refuses).
// Unless `quiet`, failures show error 943 and a missing variant of a symbol asks question 54.
bool symbib_oppnaSymbol(bool saveFirst, bool quiet, qint32 id, int variant);

// Empties the undo list, its captions with it, for the object the editor opens or closes: no
// step of one object is ever offered on, or run on, another. False when it could not be emptied.
bool symbib_forget_undo_steps();
// Forgets the object open in the editor, its variant, dialog values and undo steps with it, and
// closes the view: after a failed open, when its variant is gone, and when the library or project
// it came from closes.
void symbib_close_editor();

// The grid of the object open in the editor: the editor's values, the object's index entry and
// the view's snap follow; the library shows as changed. Nothing without an open object.
void set_libObject_grid(bool on, double millimetres);

// The three default elements of a new variant of object kind `kind`.
void symbib_default_variant_elements(qint32 kind, symbolFil& a, symbolFil& b, symbolFil& c);

// Lays the elements of a variant block of an object of type `typ` into the page arrays at the
// origin (the layout symbol's first element already taken out). False when the arrays are full.
bool symbib_place_elements(
    const std::vector<symbolFil>& elements, size_t first, qint32 typ, qint32 ox, qint32 oy);
