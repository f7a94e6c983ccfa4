// Small facts about library objects that project data, lists and dialogs ask for by reference:
// currency factors, unit texts, the names a component points to, matching cable and wire type
// rows, engraving text lines and variant graphics. A missing object or one of another type
// gives a neutral answer (factor 1, id 0, an empty text, "?" for the default currency) and no
// message.
#pragma once

#include "model/symbib_types.h"

#include <array>

// The names of the objects the component read last points to, and the library's default
// currency; filled by komponent_get_refs and by the reader of old-format components.
struct ComponentRefs {
    QString komponentRef_gruppNamn;
    symbibTexts16 komponentRef_tillverkare;
    symbibTexts16 komponentRef_leverantor;
    QString komponentRef_symbolNamn;
    QString komponentRef_layoutSymbolNamn;
    QString komponentRef_valutaNamn;
    QString komponentRef_valutaText; // name + ", " + description
    QString defaultValuta_namn = QStringLiteral("?");
    QString defaultValuta_text = QStringLiteral("?");
};
ComponentRefs& componentRefs();

// Name and "name, description" of currency `id` (typ 192) of a library slot; false (texts left
// as they are) when it is none.
bool symbib_currency_texts(int slot, qint32 id, QString& name, QString& text);

// Exchange factor `info_connections` / `info_symID` of a currency; 1 for anything else and for
// a currency whose `info_symID` is 0.
double valuta_get_rate(int slot, qint32 id);
double valuta_get_rate_by_ID(qint32 bibID);
// Name of a unit (typ 196), or "(" name ") " description; with slot 0, id is a bibID.
QString enhet_get_text(bool withDescription, int slot, qint32 id);
// Names of the library's default length unit and weight unit.
QString symbib_get_default_enhet_name(int slot);
QString symbib_get_default_enhet2_name(int slot);
// The library's default page format, which new pictures and drawing heads start with; 0 when
// the library names none.
qint32 symbib_get_default_pappersformat(int slot);
// The library's default currency; 0 when the library names none.
qint32 symbib_get_default_valuta(int slot);
// Name of the library's default currency, or "(" name ") " description.
QString symbib_get_default_valuta_text(bool withDescription, int slot);
// Puts the default currency into defaultValuta_namn and defaultValuta_text ("?" when none).
void symbib_read_default_valuta(int slot);

// The component's header (slot 0: id is a bibID) with every reference name filled in; the
// header's `typ` is 0 when the object is no component.
symbolBib_v200 komponent_get_refs(int slot, qint32 id);
qint32 komponent_get_layoutSymbol_ID(qint32 bibID);
qint32 komponent_get_symbol_ref(qint32 bibID);

// First value of the cable type row whose items 6, 7, 8, 4 and 5 equal the given ones; 0 when
// there is none. Whether the type names a supplier does not matter.
qint32 kabelDB_find_row(qint32 bibID, qint32 value6, bool flag7, bool flag8, qint32 value4, qint32 value5);
// First value of the row of wire type `id` of library `slot` whose items 2 and 3 are given.
qint32 wireDB_find_row(int slot, qint32 id, qint32 value2, qint32 value3);

// Text lines (elements of kind 146) in variant 1 of an engraving; -1 when it is none, has no
// variant 1 or its graphics block is not its own.
int gravyr_count_textLines(qint32 bibID);
// The texts that describe engraving definition `bibID`: name (with the library prefix when
// `showSID`), plate size, plate colour, text colour, font and description in the library's slot
// shown now; false (cells untouched) when it is no engraving definition.
bool gravyr_definition_cells(qint32 bibID, bool showSID, std::array<QString, 6>& cells);
// True when the object exists and has graphics (a position) for variant n.
bool symbib_has_variant(qint32 bibID, int n);
