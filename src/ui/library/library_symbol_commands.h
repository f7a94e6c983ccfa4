// The library tree's commands on whole library symbols (properties, copy, paste, rotated
// variants) and what the library popup menus show when they open.
#pragma once

#include <QString>
#include <QtGlobal>

// The object open in the symbol editor, remembered around a library command that opens others.
struct OpenLibraryObject {
    qint32 id = 0;
    int variant = 0;
};
OpenLibraryObject open_library_object();
// Opens the remembered object again and shows it as it now is (a changed drawing area at once,
// with its view fitted); with none, the editor is closed again (a command that opened an object
// to work on leaves nothing open).
void reopen_library_object(const OpenLibraryObject& o);
// Ends the tool and stores the symbol being edited; false when that refused.
bool ready_for_library_command();

// The properties dialog of library symbol `id` for an edit, or after a paste (`paste`). True only
// after a confirmed paste; an edit shows its result in the tree. The symbol that was open in the
// editor is opened again afterwards, unless the edit deleted it (its page view then closes).
// Layout symbols have their own header command.
bool symbib_symbol_edit(bool paste, qint32 id);
// Copies symbol `id` of the library open for editing into copy buffer A; shows error 921 or 948.
void symbib_copy_symbol_command(qint32 id);
// Pastes the symbol in copy buffer A into the library open for editing, kept only when its
// properties dialog is confirmed; the new symbol's id, or 0.
qint32 symbib_paste_symbol_command();
// After question 14: stores the rotated variants of the symbol whose first variant node the
// library tree has selected.
void symbib_make_rotated_variants();

// What the tree's group popup `symbibPop` shows for a node: its add item's caption, and whether
// and with which caption its paste item shows (what copy buffer A holds fits the group).
struct SymbibPopState {
    QString addCaption;
    bool pasteVisible = false;
    QString pasteCaption;
};
// By the node's group (`lista` 1 to 15, else -1) and its data `row` (a page type or symbol kind).
SymbibPopState symbibPopPopup(int lista, qint32 row);

// The popup items of the library tree: symbol copy and properties, a symbol variant's open and
// rotated variants.
void pop_2_copyClick();
void pop_2_propClick();
void pop_symbib3_1Click();
void pop_symbib3_2Click();
// New component, cable type or wire type made by the company of the selected company node.
void foretagPop3_AClick();
void fPop4_1Click();
void fPop5_1Click();
