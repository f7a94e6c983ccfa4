// The symbol editor's element tables: which page object each element of a variant block
// becomes, the builders that append those objects to the open page's arrays, and the kind
// rules that say which objects and texts a library object of a given type may hold.
#pragma once

#include "model/symbib_types.h"

#include <QPoint>
#include <QtGlobal>

// What an element of a variant block becomes in the symbol editor.
enum class ElementTarget {
    Ignored,
    Text, // a text object
    TextAndCrossReferenceGraphic, // a text, then a graphic of the connection kind, unlabelled
    Graphic,
    TerminalConnection, // a graphic of kind + 4; the first one also carries the terminal text
    TextWithTranslations, // a text whose translation elements follow it
    Label, // an IO point text (kind 114)
    Picture,
    Dimension,
};

// The dispatch of element kind `kind` (with the element's own values where a rule asks for
// them) in a library object of type `objectTyp`.
ElementTarget symbib_element_target(const symbolFil& element, qint32 objectTyp);

// The frame of a drawing header's label cells while the header is open in the editor: the first
// cell's corner and size. The texts of the cells (kinds 1500-1599 and 7300-7399) stand at a
// corner or edge middle of it, which they keep in `refSida` while they are edited.
struct HeaderCellFrame {
    qint32 x = 0;
    qint32 y = 0;
    qint32 w = 0;
    qint32 h = 0;
};

// Whether a text of kind `kind` in a drawing header stands at an anchor point of the cell frame.
bool symbib_is_anchored_text(qint32 kind);
// Anchor point `anchor` of the frame: 0 top left, 1 top right, 2 bottom right, 3 bottom left,
// 4 to 7 the middles of the top, right, bottom and left edges; any other number the corner.
QPoint symbib_frame_anchor(const HeaderCellFrame& frame, qint32 anchor);

// Appends the graphic object of an element at origin (dx, dy); its e_gfx index, -1 when the
// page arrays are full. Connection points append their label text (and its description).
int symbib_element_to_object(const symbolFil& element, qint32 dx, qint32 dy);
// Appends the active text record of a text element (position by kind; a cell text of a drawing
// header at the anchor of `symbolEditor().ritHuvud_frame` its `x2` names) and, for the kinds that
// keep one, its description record; the index of the text, -1 when the arrays are full.
int symbib_element_to_text_placed(const symbolFil& element, qint32 dx, qint32 dy, qint32 symbolKind);
// Appends a picture of a symbol: counted only when `isBitmap` or slot 1's entry `ref_ID` is a
// picture object. Its e_bmp index, -1 when not counted.
int symbib_element_to_bitmap(const symbolFil& element, qint32 dx, qint32 dy, bool isBitmap);

// Object types that may hold pictures.
bool symbib_type_carries_pictures(qint32 typ);

// The kinds of connection points and texts whose text record is followed by a description.
bool symbib_text_has_description(qint32 kind);

// Kind rules of the symbol being edited (type `symbolTyp`): mode 1 objects (one component
// symbol area), 2 texts (unique kinds), 3 objects by symbol type, 4 texts by symbol type
// (`headerPageType` is the page type a drawing header serves). 1 allowed, 0 not.
int symbib_check_kind_allowed(int mode, qint32 kind, int index, qint32 symbolTyp, qint32 headerPageType = 0);
