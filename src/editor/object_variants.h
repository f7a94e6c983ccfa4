// Switching a placed object to another variant of its library object (the basic, +90, +180,
// +270 and C5-C8 commands of the object popup), with the connection directions of its logic
// rows following the variant, as one undo step.
#pragma once

#include <QtGlobal>
#include <array>

// Each returns false and changes nothing when the row is past the end of its table, when no undo
// step can be begun, or when the variant cannot be matched to the object's logic rows. An
// object that already shows the variant gives true for symbols and cable parts, false for
// black-box connections and cross references.
bool set_pageSymbol_variant(int row, int variant);
bool set_pageKabelPart_variant(int row, int variant);
bool set_blackBoxConnection_variant(int row, int variant);
bool set_crossRef_variant(int row, int variant);
// Switches the object under the popup menu (the anchor `grabbedObject`) by its kind; on success
// marks the page modified and reopens it.
bool set_object_variant(int variant);

// The orientation items of the object popup: the library symbol and variant of the placed
// object in store row `row` of the reader's family; false (nothing read) for a row of 0 or less
// or past its table, or an inactive row (a symbol's is read even when inactive).
bool variant_menu_symbol(int row, qint32& bibID, int& variant);
bool variant_menu_kabelPart(int row, qint32& bibID, int& variant);
bool variant_menu_crossRef(int row, qint32& bibID, int& variant);
bool variant_menu_bbConnection(int row, qint32& bibID, int& variant);

// What the eight orientation items (basic, +90, +180, +270, C5-C8) show for the object whose
// anchor is e_gfx entry `anchor`: the item of its variant checked (cross references name all
// eight variants, the others the first four), the first four enabled where its library symbol has
// that variant, the last four when its symbol could be read.
struct VariantMenuState {
    std::array<bool, 8> checked {};
    std::array<bool, 8> enabled {};
};
VariantMenuState variant_menu_state(int anchor);
