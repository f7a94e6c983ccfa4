// Translations of library symbol texts: the elements of type -6 after a text element.
#include "analysis/library_texts.h"

#include "model/project_document.h"
#include "model/translation_slots.h"

QString library_text_in_use(const symbolGraphicsCacheSlot& cached, int k, int library)
{
    const symbolFil& e = cached.elements[size_t(k)];
    QString text = e.text;
    const int slot = projectTranslationSlot();
    if (library < 1 || library > kLibrarySlots || e.x3 <= 0)
        return text;
    const int mapped = doc().libSlotMap[size_t(library)][size_t(slot)];
    if (mapped < 1 || mapped > 15)
        return text;
    const qint32 language = doc().projectSetting.translationLang[size_t(slot)];
    for (int j = k + 1; j <= k + e.x3 && j < cached.elementCount; ++j) {
        const symbolFil& t = cached.elements[size_t(j)];
        if (t.typ != -6)
            break;
        if (t.y3 != language)
            continue;
        // Not built yet: the check log's report of a missing translation; the page shows the
        // missing-translation text alone.
        text = t.text.isEmpty() ? select_missing_translation(text) : t.text;
    }
    return text;
}
