// Layout symbols on layout pages: the object groups that a layout symbol record becomes on the
// open page (a library layout symbol's graphics and texts, or an outline box), the page-open pass
// that builds every layout symbol of the page and marks what no longer agrees with its placed
// symbol or component, and the stores of placing, text drags, outline resizing and text reset.
#pragma once

#include "model/copy_record.h"
#include "model/record_families_objects.h"
#include "model/symbib_types.h"

#include <QPoint>
#include <QString>
#include <array>
#include <vector>

// The differences the page-open pass writes into a layout symbol's anchor (its x2); the
// comparison with the library asks the question of the same number.
enum LayoutDifference : qint32 {
    kLayoutComponentGone = 22,
    kLayoutOtherSymbolThanComponent = 23,
    kLayoutComponentHasNoSymbol = 24,
    kLayoutOutlineButComponentSymbol = 25,
    kLayoutComponentSymbolDiffers = 26,
    kLayoutComponentNamesNone = 27,
    kLayoutComponentNamesOneForOutline = 28,
};

// The field codes of the nine texts of a layout symbol, text 1 at index 0.
inline constexpr std::array<qint32, kMacroTexts> kLayoutTextFieldCodes { 130, 131, 132, 133, 134, 135, 136,
    142, 204 };
// The text number (1 to 9) of a field code; 0 for any other code.
int layout_text_number(qint32 fieldCode);

// One row of the layout symbol dialog's manual text grid, as the stores and the outline preview
// read it: lengths in millimetres.
struct LayoutTextRow {
    int number = 0; // 1 to 9; rows with another number are skipped
    QString text;
    bool visible = true;
    bool manual = false;
    double x = 0;
    double y = 0;
    double height = 0;
    qint32 rotation = 0;
    qint32 just = 1;
};

// What the layout symbol dialog gives a new or edited layout symbol.
struct LayoutSymbolInput {
    qint32 bibID = 0;
    qint32 bibID_ID = 0;
    qint32 komp_bibID = 0;
    qint32 filID_EDS = 0;
    qint32 rotation = 0;
    qint32 man_sizeX = 0; // 1/10000 mm
    qint32 man_sizeY = 0;
    bool kompInList = false; // `komp_CB` checked and visible
    bool kompSpare = false; // `komp_SP` checked and visible
    bool railBreak = false;
    std::vector<LayoutTextRow> texts;
};

// What the layout symbol dialog gave the layout symbol being placed: the drop of the floating
// layout symbol stores it with these inputs.
LayoutSymbolInput& layoutPlacementInput();

// Appends the group of a library layout symbol at the insertion counters; false (nothing
// appended) when the variant is not found or the object is no layout symbol (error 629 outside
// check mode). Text objects are made only when `active`.
bool draw_macroLayout(bool checkMode, bool active, qint32 x, qint32 y, qint32 bibID, qint32 bibID_ID,
    qint32 fallbackRow, qint32 rotation, qint32 filID_EDS, qint32 row, qint32 code);
// Appends the group of an outline at the insertion counters: with `fromRecord` nine empty text
// objects that the caller fills, else the visible rows of `rows`.
bool draw_macroLayout_outline(bool fromRecord, bool railBreak, qint32 x, qint32 y, qint32 rotation,
    qint32 sizeX, qint32 sizeY, const std::vector<LayoutTextRow>& rows = {});
// The page-open pass of a layout page: builds every layout symbol of the open page; false when
// some layout symbol differs from its placed symbol or component.
bool draw_page_macroLayout(bool checkMode);

// How a free library text found its translation.
enum class LibraryTextTranslation {
    NotAsked, // the project shows no slot that library `library` holds, or the text has no lines
    Found, // a translation replaced the text
    Empty, // the translation is empty: the project's missing-translation text shows
    NotFound, // the library holds the language, but no line of the text is in it
};
// The text of a free library text (kind 6, element i of library `library`) in the project's
// translation language: the `x3` translation elements after it name their language in `y3`. An
// empty translation shows the project's missing-translation text. Gives the index of the last
// element used.
int translate_free_library_text(const std::vector<symbolFil>& elements, int count, int i, qint32 library,
    QString& text, LibraryTextTranslation& outcome);

// The e_txt index of text k (1 to 9) of the layout symbol whose anchor is `anchor`; 0 none.
int layout_text_index(int anchor, int k);

// The first cleared row of the layout symbol table; 0 when every row is in use.
int next_free_macroLayout();
// Removes layout symbol `row`: its record is emptied with its texts. A row outside the table
// does nothing.
void delete_macroLayout(int row);
// Stores a new layout symbol from the dialog's input at `click`, its library symbol and variant
// from the placement preview whose anchor is `anchor`; the row, 0 when nothing was stored.
int store_new_macroLayout(int anchor, QPoint click, const LayoutSymbolInput& input);
// The record a text drag stores: text `FilID` of text object `textIndex` becomes manual at
// `drop`, its offset turned back by the layout symbol's rotation.
void store_moved_macroLayout_text(int textIndex, QPoint drop);
// Stores an outline resized by dragging a corner from `start` to `point`; `grabbed` is an entry
// of the layout symbol's group.
void store_moved_macroLayout(int grabbed, QPoint start, QPoint point);
// True when the record has a library symbol and some text is manual or hidden.
bool macroLayout_has_manual_texts(int row);
// Makes every text automatic and shown; false (nothing written) for an outline or a cleared row.
bool reset_macroLayout_texts(int row);
// Takes the dialog's text rows into the record's nine texts.
void macroLayout_take_texts(pageMacroLayoutTyp& record, const std::vector<LayoutTextRow>& rows);

// The links a layout symbol read from copy records may keep: a placed symbol that is active and
// of a kind with layout symbols, a component that is a component in the library, and both only
// when the component is one of the symbol's. Links that do not hold are set to 0; false then.
bool macroLayout_validate_links(qint32& filID_EDS, qint32& komp_Ref);
// True when `bibID` is a library layout symbol with graphics for variant `bibID_ID`.
bool macroLayout_variant_exists(qint32 bibID, qint32 bibID_ID);
// The paste preview of the layout symbol whose copy run starts at `index`, at its place
// relative to the copy's origin (`librarySlot` the library of a macro file's references, else 0);
// false when nothing was built.
bool read_macroLayout_from_copy(
    const std::vector<copyRecord_Memory>& records, size_t index, qint32 librarySlot);
// Stores the layout symbol whose copy run starts at `index` on the open page, its position
// relative to `drop`, with a new identity and GUID; from a macro file (`librarySlot` above 0)
// without its placed symbol. The row, 0 when refused (error 58: its library variant is gone).
int insert_macroLayout_from_copy(
    const std::vector<copyRecord_Memory>& records, size_t index, QPoint drop, qint32 librarySlot);
