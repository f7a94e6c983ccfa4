// The kinds of the open page's graphic objects (objektTyp) and the page types (sidaTyp): what
// each kind is, where it is stored and whether the redraw draws it, and what each page type is.
#pragma once

#include "model/column_store.h"

#include <optional>

// Page types (pageSummary.typ, pageSetting.nuSidaTyp).
inline constexpr int sidaTyp_circuit = 1;
inline constexpr int sidaTyp_layout = 2;
inline constexpr int sidaTyp_further = 60; // a further drawing type, handled like a drawing page
inline constexpr int sidaTyp_libraryObject = 64; // the library object open in the symbol editor
inline constexpr int sidaTyp_libraryObjectAlt = 65; // accepted and turned into 64

enum class SidaTypKind { Circuit, Layout, OtherDrawing, List, LibraryObject, Unknown };

// What page type `typ` is: 1 circuit, 2 layout, 3-9 and 60 other drawing pages, 10-19 and 70-79
// list pages (the value is the list type), 64 and 65 the library object.
SidaTypKind sidaTyp_kind(int typ);
// The page type the view works with: 65 becomes 64, every other value stays.
int sidaTyp_normalized(int typ);

// What an e_gfx entry of a kind is.
enum class ObjektTypRole {
    Drawn, // drawn by the redraw (a line, rectangle, arc, connection mark ...)
    Anchor, // a placed object's anchor: never drawn itself, its locked display entries are
    Undrawn, // known but not drawn (layout symbol outlines; negative work markers)
};

struct ObjektTypInfo {
    ObjektTypRole role = ObjektTypRole::Undrawn;
    // The store family the entry's filID points into; none for generated display objects.
    std::optional<StoreFamily> store;
};

// The role and store family of kind `typ`; unknown kinds are undrawn and unstored.
ObjektTypInfo objektTyp_info(int typ);
