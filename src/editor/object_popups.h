// The drawing area's object popup menus: what each menu shows for the object under it before it
// opens, the property commands behind its items, the symbol menu's rename items and jump list,
// and the command that opens the properties of every selected object in turn.
#pragma once

#include <QString>
#include <array>
#include <vector>

// How one menu item shows.
struct PopupItemState {
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    int captionText = 0; // language text number; 0 keeps the item's caption
};

// The text menu: cut, erase and duplicate usable (a library's fixed field texts forbid them).
bool editStaticTextPopup();

// The graphic menu's own items.
struct GfxPopupState {
    bool propertiesEnabled = false; // gfxEgenskaper
    PopupItemState partOfComponent; // gfx145A / gfx145B: the element belongs to the component symbol
    PopupItemState gapBox; // gfx200: the rectangle is a gap box
};
GfxPopupState editStaticGfxPopup();

// The symbol menu fitted to the grabbed object: `mode` 0 black-box connection, 1 symbol, black
// box, cross reference or revision mark, 2 cable part. Fills the jump list (navigeringList).
struct SymbolPopupState {
    bool cableRename = false; // pop3_7
    bool renameSymbol = false; // pop3_10
    bool renameCrossRef = false; // pop3_11
    bool turnEnabled = false; // sym_Rot
    int navigationCount = 0; // entries filled; 0 shows the disabled missing-value item
};
SymbolPopupState prepare_symbolPopup(int mode);

// The language text of the first of the eight turn items of a cross reference.
inline constexpr int kTurnCaptionCrossRef = 550;
// The turn submenu of the grabbed object: sym_Grund, sym_p90, sym_p180, sym_p270, sym_C5-C8.
std::array<PopupItemState, 8> sym_RotClick();

// The layout menu: the item that puts a layout symbol's texts back in place is shown.
bool layout_PopupPopup();

// Item handlers; each works on editorState().grabbedObject.
void popup_Egenskaper();
void Objekt_Egenskaper();
void gfxEgenskaperClick();
void click_BMP_properties();
void gfx145BClick();
void gfx200Click();
void Click_byta_kabelNamn();
void pop3_10Click();
void pop6_7Click();

// Replaces connection graphic entry i by the kind picked in the connection-type picker, as one
// undo step (the old one deleted, the new one created); a pick that changes nothing redraws.
void change_connectionGraphic_kind(int i);
// Turns the connection graphic of e_gfx entry `index` into kind `newKind` (32-52) at the same
// point, as one undo step, and reopens the page. The graphic of the new kind is made first
// and the old one removed only once it exists, so a failure never loses the graphic. False
// when nothing changed: the same kind, a kind outside 32-52, no undo step or no new graphic.
bool change_connectionGraphic_kind_to(int index, int newKind);

// One queued object of the edit-in-turn command: its kind (6 a text, 11/12 a picture), its
// store row (or entry index where it has none), its position, two more values and its owner.
struct EditQueueItem {
    int kind = 0;
    int row = 0;
    int x = 0;
    int y = 0;
    int a = 0;
    int b = 0;
    int owner = 0;
    bool operator==(const EditQueueItem&) const = default;
};
// The selected objects of the open page in position order (x, then y; backwards from the
// largest): marks each one's edit flag.
std::vector<EditQueueItem> build_edit_queue(bool forward);
// Opens the properties dialog of every selected object in turn (commands 1009 and 1010). Each
// queued object is found again by its store row and kind before its dialog opens, since an
// earlier dialog may have reopened the page.
void edit_selection_in_turn(bool forward);
