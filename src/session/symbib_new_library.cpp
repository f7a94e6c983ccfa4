// A new symbol library in slot 1 with its default objects.
#include "session/symbib_new_library.h"

#include "formats/library/symbib_container.h"
#include "formats/library/symbib_items.h"
#include "formats/library/symbib_object_family.h"
#include "formats/library/symbib_slot.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "session/project_session.h"
#include "session/symbib_library_edit.h"
#include "session/symbib_session.h"

namespace
{

constexpr int kErrorNotCreated = 855;

// The default objects of a new library, entries 2 to 7 in this order: the index record 0 of a
// new library names them as its default currency, unit, page format, weight unit and cable units.
struct DefaultObject {
    qint32 typ;
    int nameText;
    int descriptionText;
};
constexpr DefaultObject kDefaults[] = {
    { symbibTyp_currency, 2390, 2389 },
    { symbibTyp_unit, 2392, 2391 },
    { symbibTyp_pageFormat, 2394, 2393 },
    { symbibTyp_unit, 2396, 2395 },
    { symbibTyp_unit, 2425, 2424 },
    { symbibTyp_unit, 2427, 2426 },
};

constexpr qint32 kCurrencyFactor = 10000; // an exchange factor of 1
constexpr qint32 kPageWidth = 2970000; // 297 mm by 210 mm
constexpr qint32 kPageHeight = 2100000;

bool addDefaults(const QDateTime& now)
{
    const int language = programSettings().languageIndex;
    for (const DefaultObject& d : kDefaults) {
        symbolBib_v200 h;
        tom_cacheSymbolBib(h);
        h.typ = d.typ;
        h.symbolNamn = lang_get_text(d.nameText, language);
        h.beskrivning[0] = lang_get_text(d.descriptionText, language);
        h.revision = 0;
        // Created, modified and the extra date (a currency's rate date) are the creation time.
        h.created = h.modified = h.extra_datum = symbib_dayCount(now);
        if (d.typ == symbibTyp_currency) {
            // The factor is amount / base: both 1, or every price in it would count as 0 (the
            // store writes the amount into the index in place of start_E1[1]).
            h.info_symID = kCurrencyFactor;
            h.info_connections = kCurrencyFactor;
            h.start_E1[1] = kCurrencyFactor;
        } else if (d.typ == symbibTyp_pageFormat) {
            h.edit_XSize = h.start_E1[1] = kPageWidth;
            h.edit_ySize = h.start_E1[2] = kPageHeight;
        }
        if (symbib_add_new_object(1, h) <= 0)
            return false;
    }
    return true;
}

} // namespace

bool symbib_create_new_library(const symbibHeaderObject& header, const QDateTime& now)
{
    // 1-4.
    close_document();
    symbib_new_library(1, header, now);
    openSymbibPath = untitledSymbibName;
    bool failed = !addDefaults(now);
    symbib_set_changed(true);
    // 5.
    doc().projectSetting.symbolDatabas_A1[1] = openSymbibPath;
    // 6.
    if (!failed)
        failed = !symbib_load_default_refs();
    if (failed) {
        openSymbibPath.clear();
        errorMsg().visa(kErrorNotCreated);
        return false;
    }
    return true;
}
