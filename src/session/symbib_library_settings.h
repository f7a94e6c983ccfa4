// The library properties: what a library keeps in its header object (description, font, ten
// line types, translation languages) and in index record 0 (its default references), as the
// library properties dialog shows them; the dialog's OK check with its messages, and the
// in-place rewrite of the header of the library open for editing.
#pragma once

#include "formats/library/symbib_header_object.h"

#include <QString>
#include <QtGlobal>
#include <array>

inline constexpr int symBibProp_lineTypes = 10;
inline constexpr int symBibProp_descriptionLength = 255;
// The range of a line type's values in millimetres: dash (A) and second dash (C) may be
// negative (a dot), the gap (B) may not.
inline constexpr double symBibProp_lineMinimum = -214747;
inline constexpr double symBibProp_gapMinimum = 0;
inline constexpr double symBibProp_lineMaximum = 214748;

// The default references a library names: entries 1, 2, 3, 4, 6, 7 and 8 of the `start_E1`
// values of index record 0 (entry 5 is the library's identity), with the kind each names and the
// error shown when a visible one is missing.
struct symBibPropReference {
    qint32 start_E1Entry;
    qint32 typ;
    int searchMode; // category of the library search window that picks it
    int missingError;
};
inline constexpr std::array<symBibPropReference, 7> symBibProp_references { {
    { 1, 192, 1, 295 }, // currency
    { 2, 196, 4, 296 }, // length unit
    { 3, 189, 7, 297 }, // page format
    { 4, 196, 4, 298 }, // weight unit
    { 6, 196, 4, 312 }, // cable size unit
    { 7, 196, 4, 312 }, // cable package unit
    { 8, 196, 4, 312 }, // cable outer unit
} };

// The dialog's fields: what the caller sets before it is shown, what the OK check leaves.
struct symBibPropDialog {
    int mode = 0; // 0 a new library (no references, no translations page), 1 the open library
    QString e_Besk; // description
    QString fontEdit = QStringLiteral("Tahoma");
    // The references in the order of symBibProp_references; 0 none.
    std::array<qint32, 7> references {};
    // The line type rows [1..10] as shown: names, and the values in millimetres.
    std::array<QString, 11> lineText;
    std::array<double, 11> lineA {};
    std::array<double, 11> lineB {};
    std::array<double, 11> lineC {};
    // The language of each translation list 1..16 (index 0..15); 0 none.
    std::array<qint32, symbib_translation_slots> transBox {};
    double created = 0; // day counts, shown on the dates page
    double modified = 0;

    // Results.
    std::array<symbibLineType, 11> res_lineTypes; // [1..10] trimmed names, values x 10000
    std::array<qint32, symbib_translation_slots> res_trans_translationLang {};
    qint32 res_trans_counter = 0;
};

// The name the dialog shows for reference k (0..6) naming object `id` of library 1; empty when
// it names no object of its kind.
QString symBibProp_reference_name(int k, qint32 id);
// As the dialog opens: a reference naming no object of its kind is cleared.
void symBibProp_show(symBibPropDialog& d);
// The OK check: runs every check, showing each failure's message, trims the description and
// fills the results; true when nothing failed.
bool symBibProp_accept(symBibPropDialog& d);
// The number of translation lists 2 to 16 with a language.
void count_translations(symBibPropDialog& d);
// The header object of the dialog's results.
symbibHeaderObject symBibProp_header(const symBibPropDialog& d);

// Fills the dialog from the library open for editing (mode 1); false when slot 1 holds no
// readable library header.
bool symbib_read_library_settings(symBibPropDialog& d);
// Writes the dialog's results into the library open for editing: the references into index
// record 0, the header object in place of the old one (every later block position moves by the
// change of its length), and the slot's line types and languages. A new default currency
// re-bases every currency's rate on it, so that prices keep their value. False when the old header
// does not read; nothing is changed then.
bool symbib_store_library_settings(const symBibPropDialog& d);
