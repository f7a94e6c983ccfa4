// The placed symbols of the open circuit page against the library: withdrawn symbols, their
// alternatives and what the project check reports of them.
#include "analysis/symbol_library_check.h"

#include "analysis/check_log.h"
#include "analysis/open_page_rows.h"
#include "formats/library/symbib_graphics_cache.h"
#include "model/bib_id.h"
#include "model/designations.h"
#include "model/error_service.h"
#include "model/library_lookups.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/record_families_pages.h"

#include <QLocale>
#include <QSet>
#include <algorithm>
#include <array>

namespace
{

// The kinds of placed symbol drawn from a library symbol of their own.
constexpr std::array<qint32, 7> kLibrarySymbolKinds { 140, 141, 142, 143, 145, 148, 149 };

bool isLibrarySymbolKind(qint32 typ)
{
    return std::find(kLibrarySymbolKinds.begin(), kLibrarySymbolKinds.end(), typ)
        != kLibrarySymbolKinds.end();
}

int lookUp(qint32 bibID, int variant)
{
    const int slot = symbolGraphicsCache_find(bibID, variant);
    return slot != 0 ? slot : symbolGraphicsCache_load(bibID, variant, 0);
}

QString positionPair(const pageSymbol_Memory& s)
{
    return QLocale().toString(s.x1 / 10000.0) + QStringLiteral(", ") + QLocale().toString(s.y1 / 10000.0);
}

bool outsideFrame(const pageSymbol_Memory& s)
{
    const pageSetting_Memory& p = doc().pageSetting;
    return s.x1 < 0 || s.x1 > p.ritningsHuvudX || s.y1 < 0 || s.y1 > p.ritningsHuvudY;
}

void showWithdrawn(const QString& designation, const pageSymbol_Memory& s)
{
    TerrorMsg& msg = errorMsg();
    msg.text1 = designation;
    msg.text2 = positionPair(s);
    msg.visa(604, s.symbol_bibID);
}

// Moves the symbol of `row` along the alternatives of withdrawn library objects until one is
// in use, storing the row at each step. A chain that leads back to an object already passed
// is reported once and left at the object where the loop closed.
void followAlternatives(int row, pageSymbol_Memory& s, const QString& designation)
{
    const int variant = std::max(s.symbol_bibID_ID, 1);
    QSet<qint32> passed;
    for (;;) {
        const int slot = lookUp(s.symbol_bibID, variant);
        if (slot == 0)
            return;
        const symbolBib_v200& header = symbolGraphicsCache().slots[size_t(slot)].header;
        if (header.status != 2)
            return;
        const qint32 next
            = header.alternativ > 0 ? bibID_make(bibID_get_library(s.symbol_bibID), header.alternativ) : 0;
        passed.insert(s.symbol_bibID);
        if (next == 0 || passed.contains(next)) {
            showWithdrawn(designation, s);
            return;
        }
        s.symbol_bibID = next;
        put_pageSymbol_Memory(row, s);
    }
}

void logSymbol(const pageSymbol_Memory& s, const QString& designation)
{
    const QString name = symbib_get_objekt_name(programSettings().computerSetting.showSID, s.symbol_bibID);
    const int slot = lookUp(s.symbol_bibID, std::max(s.symbol_bibID_ID, 1));
    if (slot == 0)
        logg_add(1116, s.page_Ref, s.x1, s.y1, designation, name);
    if (s.symbolID.contains(QLatin1Char('?')))
        logg_add(1131, s.page_Ref, s.x1, s.y1, designation);
    if (slot == 0)
        return;
    const symbolBib_v200& header = symbolGraphicsCache().slots[size_t(slot)].header;
    if (header.status == 2)
        logg_add(header.alternativ == 0 ? 1117 : 2111, s.page_Ref, s.x1, s.y1, designation, name);
    else if (header.status == 1)
        logg_add(2112, s.page_Ref, s.x1, s.y1, designation, name);
    else if (outsideFrame(s))
        logg_add(2240, s.page_Ref, s.x1, s.y1, designation);
    if (s.offline)
        logg_add(2244, s.page_Ref, s.x1, s.y1, designation);
}

} // namespace

bool analyse_page_symbols(bool log)
{
    forEachOnOpenPage<pageSymbol_Memory>([log](int row, pageSymbol_Memory& s) {
        if (!isLibrarySymbolKind(s.typ))
            return;
        const QString designation = get_objekt_designation(row, 0, 0, 0, false);
        if (log)
            logSymbol(s, designation);
        else
            followAlternatives(row, s, designation);
    });
    // Not built yet: the comparison of the placed symbols' counts with their library headers
    // (1110-1120, error 605), the missing-variant question and the engraving checks; no symbol
    // counts as changed, so the logic is always built.
    return true;
}
