// The translation slot map and the choice of the text to show in a translation slot.
#include "model/translation_slots.h"

#include "model/e_global.h"
#include "model/open_page.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "model/text_variables.h"

#include <algorithm>

namespace
{

// "The same translation language is chosen in two slots."
constexpr int kLanguageTwiceError = 545;

LibSlotMapRow unmappedRow()
{
    LibSlotMapRow row;
    // The fill value has to be -1, because 0 is a valid slot and would map everything to the base
    // text.
    row.fill(-1);
    return row;
}

bool isSlot(int n)
{
    return n >= 0 && n < kTranslationSlots;
}

bool isLibrarySlot(int m)
{
    // Library numbers start at 1; row 0 of the slot map serves the import and must not be reached
    // as a library.
    return m >= 1 && m <= kLibrarySlots;
}

int firstSlotHolding(const std::array<qint32, kTranslationSlots>& languages, int id)
{
    // Without this test a search for 0 would find the first slot that has no language.
    if (id <= 0)
        return -1;
    for (int k = 0; k < kTranslationSlots; ++k) {
        if (languages[k] == id)
            return k;
    }
    return -1;
}

// Number of slots from `first` on that have a language.
int countAssigned(const std::array<qint32, kTranslationSlots>& languages, int first)
{
    return int(std::count_if(languages.begin() + first, languages.end(), [](qint32 id) { return id != 0; }));
}

} // namespace

int projectTranslationSlot()
{
    return isSlot(doc().projectSetting.useTranslation) ? doc().projectSetting.useTranslation : 0;
}

void translation_build_lib_slot_map()
{
    for (int m = 1; m <= kLibrarySlots; ++m) {
        if (doc().projectSetting.symbolDatabas_A1[m].isEmpty())
            continue;
        // If project slot 2 and slot 1 of library 3 hold the same language, libSlotMap[3][2]
        // becomes 1. A project slot without a language, or with one the library lacks, gets -1.
        for (int j = 0; j < kTranslationSlots; ++j)
            doc().libSlotMap[m][j] = firstSlotHolding(symbibLang[m], doc().projectSetting.translationLang[j]);
    }
}

void translation_clear_lib_slot_map()
{
    // Row 0 is left alone, as it does not depend on the project's languages.
    for (int m = 1; m <= kLibrarySlots; ++m)
        doc().libSlotMap[m] = unmappedRow();
}

translationArray15 translation_remap_lib_texts(const translationArray15& texts)
{
    translationArray15 result;
    // The base text is kept even when no slot maps to 0; if one does, the loop overwrites it.
    // Texts whose target is not a slot are dropped.
    result[0] = texts[0];
    for (int i = 0; i < kTranslationSlots; ++i) {
        const qint32 target = doc().libSlotMap[0][i];
        if (isSlot(target))
            result[target] = texts[i];
    }
    return result;
}

QString select_missing_translation(const QString& baseText)
{
    if (doc().projectSetting.transUseDefault)
        return baseText;
    // The placeholder is that of the project's slot in use, so baseText matters only when the
    // project shows base texts instead.
    return doc().projectSetting.transMissing[projectTranslationSlot()];
}

QString translation_get_text(int m, int n, const translationArray15& texts)
{
    const bool projectOpen = !doc().projectFolder.isEmpty();
    // Resolves -1 before the range check below, so that the slot taken from the library setting is
    // checked too.
    if (n == -1) {
        if (projectOpen)
            n = projectTranslationSlot();
        else if (!openSymbibPath.isEmpty())
            n = symbib_useTranslation;
        else
            n = 0;
    }
    if (!isLibrarySlot(m) || !isSlot(n))
        return {};
    if (projectOpen) {
        // With a project open, n is a project slot and has to go through the map. For n = 2 mapped
        // to library slot 1, an empty texts[1] beside a filled texts[0] counts as a missing
        // translation; with both empty the result is empty.
        const int k = doc().libSlotMap[m][n];
        if (!isSlot(k))
            return texts[0];
        if (texts[k].isEmpty() && k > 0 && !texts[0].isEmpty())
            return select_missing_translation(texts[0]);
        return texts[k];
    }
    // Without a project n indexes the library's own slots directly, and an empty text falls back
    // to the base text, never to a placeholder.
    if (n > 0 && texts[n].isEmpty())
        return texts[0];
    return texts[n];
}

// The text of the slot in use wins whenever it is filled; `suppress` has an effect only when slot
// 0 is in use and empty.
QString translation_get_current_text(const translationArray15& texts, bool suppress)
{
    const int slot = projectTranslationSlot();
    QString text = texts[slot];
    if (!text.isEmpty())
        return text;
    // An empty base text shown in slot 0 is a missing translation too, unless the caller shows
    // nothing for it; where the base text stands in for a missing translation, it stays empty.
    if (slot > 0) {
        if (!texts[0].isEmpty())
            text = select_missing_translation(texts[0]);
    } else if (!suppress && doc().projectSetting.translationLang[0] > 0) {
        text = select_missing_translation(texts[0]);
    }
    return text;
}

int translation_check_languages(const std::array<qint32, kTranslationSlots>& languages,
    const std::array<QString, kTranslationSlots>& missingTexts, bool useDefault)
{
    const int used = countAssigned(languages, 0);
    const bool repeatsBase = languages[0] > 0
        && std::find(languages.begin() + 1, languages.end(), languages[0]) != languages.end();
    // No language at all passes. {5}, {0, 5, 7} and {5, 7, 5} each give 541, while {5, 7, 7}
    // passes this test and gives 545 below.
    if (repeatsBase || used == 1 || (used > 1 && languages[0] == 0))
        return 541;
    // A language in two slots could be shown from the first of them only.
    for (int s = 1; s < kTranslationSlots; ++s)
        if (languages[s] > 0 && std::find(languages.begin() + s + 1, languages.end(), languages[s]) != languages.end())
            return kLanguageTwiceError;
    if (useDefault)
        return 0;
    // Slot 0 is not asked for a placeholder, and one of blanks alone counts as none.
    for (int s = 1; s < kTranslationSlots; ++s) {
        if (languages[s] != 0 && missingTexts[s].trimmed().isEmpty())
            return 540;
    }
    return 0;
}

int translation_count_languages()
{
    return countAssigned(doc().projectSetting.translationLang, 0);
}

int translation_count_extra_languages()
{
    return countAssigned(doc().projectSetting.translationLang, 1);
}

int translation_count_lib_languages()
{
    // Counts the languages of library slot 1 only.
    return countAssigned(symbibLang[1], 0);
}

int translation_find_project_slot(int id)
{
    return firstSlotHolding(doc().projectSetting.translationLang, id);
}

int translation_find_lib_slot(int m, int id)
{
    // Has to come first, since m indexes symbibLang.
    if (!isLibrarySlot(m))
        return -1;
    return firstSlotHolding(symbibLang[m], id);
}

void reset_textRecord_texts(int n)
{
    if (n < 0 || n >= doc().openPage.textNasta)
        return;
    translationArray15& texts = doc().openPage.e_txt[n].Text;
    // Clears every slot in place, so no translation of the earlier text stays behind the new base
    // text.
    texts = {};
    texts[0] = text8;
}
