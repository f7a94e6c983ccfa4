// Reading and writing the translations of the texts in library objects' graphics variants.
#include "formats/library/symbib_variant_texts.h"

#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_slot.h"
#include "formats/library/symbib_variant_blocks.h"

#include <algorithm>

namespace
{

// A text has at most one translation per slot besides slot 0; a larger count in a damaged
// block never takes the elements after them.
constexpr qint32 kMaxTranslations = symbib_translation_slots - 1;
constexpr qint32 kTranslationElementTyp = -6;

// The slot of the table holding `language`, -1 when none does.
int slotOfLanguage(const symbibLanguageTable& languages, qint32 language)
{
    // Unset slots hold 0 or less, so a language of 0 would otherwise match the first unset slot.
    if (language <= 0)
        return -1;
    const auto at = std::find(languages.begin(), languages.end(), language);
    return at == languages.end() ? -1 : int(at - languages.begin());
}

} // namespace

bool symbib_type_carries_translations(qint32 typ)
{
    return (typ >= 80 && typ <= 83) || (typ >= 140 && typ <= 145) || typ == 148 || typ == 149 || typ == 158
        || typ == 160 || typ == 162 || typ == 164 || typ == 194 || typ == 198 || typ == 200;
}

bool symbib_is_translated_text(qint32 elementTyp)
{
    return elementTyp == 6 || elementTyp == 66 || elementTyp == 1599;
}

// Works by count: x3 of the text element says how many translations follow, and y3 names the
// language of each element. Gives 0 only when `at` is past the end.
size_t symbib_read_text_translations(const std::vector<symbolFil>& elements, size_t at,
    const symbibLanguageTable& languages, symbibTexts16& texts)
{
    texts = {};
    if (at >= elements.size())
        return 0;
    const symbolFil& e = elements[at];
    texts[0] = e.text;
    // Without translations the own language in y3 is not looked up, so only slot 0 gets a text.
    if (e.x3 <= 0)
        return 1;
    const int own = slotOfLanguage(languages, e.y3);
    if (own >= 1)
        texts[size_t(own)] = e.text;
    // x3 is above 0 here, so the cast cannot wrap. With 16 slots, an x3 of 40 is cut to 15.
    const size_t count = size_t(std::min(e.x3, kMaxTranslations));
    size_t taken = 1;
    // `taken` starts at 1 for the text element itself. With x3 = 3 but only two elements left
    // after it, the loop ends at 3.
    for (; taken <= count && at + taken < elements.size(); ++taken) {
        const symbolFil& t = elements[at + taken];
        const int slot = slotOfLanguage(languages, t.y3);
        // An element whose language has no slot is skipped here but still counted, so
        // symbib_store_variant_text removes it with the old translations.
        if (slot >= 0)
            texts[size_t(slot)] = t.text;
    }
    return taken;
}

std::vector<symbolFil> symbib_text_translation_elements(
    symbolFil& element, const symbibTexts16& texts, const symbibLanguageTable& languages)
{
    std::vector<symbolFil> translations;
    for (size_t n = 1; n < languages.size(); ++n) {
        if (languages[n] <= 0)
            continue;
        symbolFil tr;
        tr.typ = kTranslationElementTyp;
        tr.y3 = languages[n];
        // An empty text still gets its element, so the count depends on the languages set, not on
        // the texts filled in.
        tr.text = texts[n];
        translations.push_back(tr);
    }
    // The count says how many translation elements follow: exactly those written.
    element.x3 = qint32(translations.size());
    element.y3 = languages[0];
    return translations;
}

std::vector<symbibVariantText> symbib_variant_texts(
    const std::vector<symbolFil>& elements, const symbibLanguageTable& languages)
{
    std::vector<symbibVariantText> texts;
    // The step is made in the body: elementCount is at least 1 here, and it jumps past the
    // translations.
    for (size_t i = 0; i < elements.size();) {
        if (!symbib_is_translated_text(elements[i].typ)) {
            ++i;
            continue;
        }
        symbibVariantText t;
        t.element = i;
        t.elementCount = symbib_read_text_translations(elements, i, languages, t.texts);
        i += t.elementCount;
        texts.push_back(t);
    }
    return texts;
}

bool symbib_store_variant_text(
    int slot, qint32 id, int variant, int n, const symbibTexts16& texts, const QDateTime& now)
{
    // The slot number is checked first because the later tests use it to reach the slot.
    if (!symbib_valid_slot(slot) || !symbibSlot(slot).hasEntry(id)
        || !symbib_type_carries_translations(symbib_get_index_typ(slot, id)))
        return false;
    std::vector<symbolFil> elements;
    if (n < 1 || !symbib_read_variant(slot, id, variant, elements))
        return false;
    const symbibLanguageTable& languages = symbibSlot(slot).symbib_translationLang;
    const std::vector<symbibVariantText> found = symbib_variant_texts(elements, languages);
    if (size_t(n) > found.size())
        return false;
    const size_t first = found[size_t(n - 1)].element;
    const size_t taken = found[size_t(n - 1)].elementCount;
    symbolFil text = elements[first];
    text.text = texts[0];
    // Must run before `text` is copied into `changed`, since it sets the count and language in
    // `text`.
    const std::vector<symbolFil> translations = symbib_text_translation_elements(text, texts, languages);
    std::vector<symbolFil> changed(elements.begin(), elements.begin() + std::ptrdiff_t(first));
    changed.push_back(text);
    changed.insert(changed.end(), translations.begin(), translations.end());
    // Resumes after the old translations, however many were written. A text at 4 with two old
    // translations resumes at 7, even when three new ones went in.
    changed.insert(changed.end(), elements.begin() + std::ptrdiff_t(first + taken), elements.end());
    return symbib_replace_variant(slot, id, variant, changed, now);
}
