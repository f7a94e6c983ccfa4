// Switching a placed object to another variant of its library object (the basic, +90, +180,
// +270 and C5-C8 commands of the object popup), with the connection directions of its logic
// rows following the variant, as one undo step.
#pragma once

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
