// Translations of library symbol texts: the elements of type -6 after a text element.
#include "analysis/library_texts.h"

#include "model/check_log.h"
#include "model/project_document.h"
#include "model/translation_slots.h"

// Works out the text that an element of a library symbol shows, and logs translations that are
// present but empty. The caller first builds one report for a placed symbol, then hands it to the
// text lookup of each element. Whether the key may be logged is settled when the report is built,
// so marking the key in a lookup silences later reports but not the one in hand.
MissingTranslationReport missing_translation_report(
    qint32 code, const symbolGraphicsCacheSlot& cached, int library, bool log, qint32 x, qint32 y)
{
    MissingTranslationReport r;
    r.code = code;
    r.libraryKey = QStringLiteral("[%1]").arg(library) + cached.header.symbolNamn;
    r.report = log && !logg_is_reported(r.libraryKey);
    r.page = doc().pageSetting.ref_nuSida;
    r.x = x;
    r.y = y;
    return r;
}

QString library_text_in_use(
    const symbolGraphicsCacheSlot& cached, int k, int library, const MissingTranslationReport* report)
{
    const symbolFil& e = cached.elements[size_t(k)];
    QString text = e.text;
    const int slot = projectTranslationSlot();
    // The library number has to be in range before it indexes the slot map.
    if (library < 1 || library > kLibrarySlots || e.x3 <= 0)
        return text;
    const int mapped = doc().libSlotMap[size_t(library)][size_t(slot)];
    if (mapped < 1 || mapped > 15)
        return text;
    const qint32 language = doc().projectSetting.translationLang[size_t(slot)];
    // With k = 4 and x3 = 2, elements 5 and 6 are candidates.
    for (int j = k + 1; j <= k + e.x3 && j < cached.elementCount; ++j) {
        const symbolFil& t = cached.elements[size_t(j)];
        if (t.typ != -6)
            break;
        if (t.y3 != language)
            continue;
        if (!t.text.isEmpty()) {
            text = t.text;
            // The search goes on after a match, so a later element of the same language overrides
            // this one.
            continue;
        }
        text = select_missing_translation(text);
        if (report && report->report) {
            logg_add(report->code, report->page, report->x, report->y, report->libraryKey,
                language_description(language));
            logg_mark_reported(report->libraryKey);
        }
    }
    return text;
}
