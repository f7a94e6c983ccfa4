// Translation slots: the table of selectable languages whose row numbers are the language
// identifiers stored in files, the map from the project's translation slots to each linked
// library's slots, and the choice of the text to show from a translationArray15.
#pragma once

#include "model/translation_array.h"

#include <QString>
#include <QtGlobal>
#include <array>

struct languages_mem {
    QString code; // "sv-SE"; empty = a row without language
    QString description; // English name shown to the user
};

inline constexpr int kLangNamesRows = 200; // rows 1..200; row 0 is unused
inline constexpr int kLanguageCount = 161; // rows 1..161 hold languages
inline constexpr int kLibrarySlots = 10; // library slots 1..10

// Row n is language identifier n; 0 means no language.
extern std::array<languages_mem, kLangNamesRows + 1> langNames;

// Row 0 maps the slots of the library in slot 1 to those of the library in slot 2 (filled by
// the import from another library); row m (1..10) maps each project slot to the slot of
// library m that holds the same language. -1 = no matching slot.
using LibSlotMapRow = std::array<qint32, kTranslationSlots>;

// The identifier of the language with `code` ("sv-SE"); 0 when no row has it.
qint32 language_id_of_code(const QString& code);
// Appends (code, description) as row count + 1; refused (false, nothing written) when the
// table is full.
bool add_language_entry(const QString& code, const QString& description, int& count);
// Fills rows 1..161 in identifier order and empties the rest.
void translation_fill_languages_mem();

// Rebuilds rows 1..10 of libSlotMap from the project's slot languages and symbibLang.
// A library slot without a path keeps its row.
void translation_build_lib_slot_map();
// Sets rows 1..10 to -1: no document open.
void translation_clear_lib_slot_map();
// Rearranges the texts of a library object through row 0 of libSlotMap.
translationArray15 translation_remap_lib_texts(const translationArray15& texts);

// The text of an object of library m (1..10) in slot n (-1 = the slot shown now); empty
// when m or n is out of range.
QString translation_get_text(int m, int n, const translationArray15& texts);
// The text of a project object in the project's slot in use.
QString translation_get_current_text(const translationArray15& texts, bool suppress);
// The project's translation slot in use (`useTranslation`); 0 when the setting lies outside
// 0..15, so a damaged value shows the base text.
int projectTranslationSlot();
// The base text itself or the project's placeholder for a missing translation.
QString select_missing_translation(const QString& baseText);

// Checks the slot languages of a project: either no slot has a language, or slot 0 and at
// least one further slot have one, and none of slots 1-15 repeats slot 0's language (541); no
// two of slots 1-15 hold the same language (545); unless the base text stands in for a missing
// translation, every used slot 1-15 needs its missing-translation text (540). 0 when the
// configuration is valid.
int translation_check_languages(const std::array<qint32, kTranslationSlots>& languages,
    const std::array<QString, kTranslationSlots>& missingTexts, bool useDefault);

int translation_count_languages();
int translation_count_extra_languages();
int translation_count_lib_languages();
// First slot holding the identifier, -1 when id <= 0, none holds it or m is out of range.
int translation_find_project_slot(int id);
int translation_find_lib_slot(int m, int id);

// Text object n of the open page gets text8 in slot 0 and empty slots 1..15; an index
// outside the open page's texts is refused.
void reset_textRecord_texts(int n);
