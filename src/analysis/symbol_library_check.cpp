// The placed symbols of the open circuit page against the library: withdrawn symbols, their
// alternatives and what the project check reports of them.
#include "analysis/symbol_library_check.h"

#include "analysis/display_objects.h"
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_object_reader.h"
#include "model/bib_id.h"
#include "model/check_log.h"
#include "model/designations.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/library_lookups.h"
#include "model/open_page.h"
#include "model/open_page_rows.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/question_service.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "render/check_display.h"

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
    return find_or_load_symbol(bibID, variant);
}

QString positionPair(const pageSymbol_Memory& s)
{
    return logg_position_pair(s.x1, s.y1);
}

bool outsideFrame(const pageSymbol_Memory& s)
{
    const pageSetting_Memory& p = doc().pageSetting;
    return s.x1 < 0 || s.x1 > p.ritningsHuvudX || s.y1 < 0 || s.y1 > p.ritningsHuvudY;
}

QString objectName(qint32 bibID)
{
    return symbib_get_objekt_name(programSettings().computerSetting.showSID, bibID);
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
// is reported once and left at the object where the loop closed. The slot of the symbol in use,
// or 0 when none was found or the chain ended withdrawn.
int followAlternatives(int row, pageSymbol_Memory& s, const QString& designation, int slot)
{
    const int variant = std::max(s.symbol_bibID_ID, 1);
    QSet<qint32> passed;
    while (slot != 0) {
        const symbolBib_v200& header = symbolGraphicsCache().slots[size_t(slot)].header;
        if (header.status != 2)
            return slot;
        const qint32 next
            = header.alternativ > 0 ? bibID_make(bibID_get_library(s.symbol_bibID), header.alternativ) : 0;
        passed.insert(s.symbol_bibID);
        if (next == 0 || passed.contains(next)) {
            showWithdrawn(designation, s);
            return 0;
        }
        s.symbol_bibID = next;
        put_pageSymbol_Memory(row, s);
        slot = lookUp(s.symbol_bibID, variant);
    }
    return 0;
}

// The library status findings of the project check.
void logStatus(const pageSymbol_Memory& s, const QString& designation, const symbolBib_v200& header)
{
    const QString name = objectName(s.symbol_bibID);
    if (header.status == 2)
        logg_add(header.alternativ == 0 ? 1117 : 2111, s.page_Ref, s.x1, s.y1, designation, name);
    else if (header.status == 1)
        logg_add(2112, s.page_Ref, s.x1, s.y1, designation, name);
    else if (outsideFrame(s))
        logg_add(2240, s.page_Ref, s.x1, s.y1, designation);
}

// The counts of the placed symbol against its library header: each difference is a finding
// (with logging) and makes the symbol differ from its library object.
bool differsFromHeader(
    const pageSymbol_Memory& s, const symbolBib_v200& h, const QString& designation, bool log)
{
    bool changed = false;
    auto compare = [&](qint32 code, bool differs) {
        if (!differs)
            return;
        changed = true;
        if (log)
            logg_add(code, s.page_Ref, s.x1, s.y1, designation);
    };
    compare(1110, s.typ != h.typ && h.typ != 158);
    if (s.typ == 140 || s.typ == 143 || s.typ == 148) {
        compare(1111, s.groups != h.info_groups);
        bool groupDiffers = false;
        const int groups = std::clamp(h.info_groups, 0, int(s.groupAntal.size()));
        for (int g = 1; g <= groups && !groupDiffers; ++g)
            groupDiffers = s.groupAntal[size_t(g - 1)] != h.info_groupAntal[size_t(g)];
        compare(1112, groupDiffers);
    }
    compare(1113, s.connections != h.info_connections);
    compare(1114, s.editableText != h.info_editable);
    compare(1115, s.ioPunkter2 != h.info_ioPunkter2);
    compare(1118, s.ioAnslutningar != h.info_ioAnslutningar);
    compare(1120, s.info_DIP_switchar != h.info_DIPswitchar);
    return changed;
}

// What a symbol the library does not hold shows: an arrow at it, its designation and what is
// missing. The page open lays nothing for it.
void addFallbackObjects(int row, const pageSymbol_Memory& s, const QString& designation)
{
    const int owner = append_owning_object(s.typ, QPoint(s.x1, s.y1), s.symbol_bibID_ID, row);
    if (owner < 0)
        return;
    OpenPageState& open = doc().openPage;
    open.currentOwnerFilID = row;
    open.currentOwnerRefID = owner;
    add_checkArrow(s.x1, s.y1, owner, row);
    add_textObject(2, designation, s.x1, s.y1, 20, 6, 0);
    const int language = programSettings().languageIndex;
    add_textObject(2,
        lang_get_text(1434, language) + QStringLiteral(" (") + objectName(s.symbol_bibID)
            + QStringLiteral(") ") + lang_get_text(1435, language),
        s.x1, s.y1 + 30000, 20000, 6, 0);
    open.currentOwnerFilID = 0;
    open.currentOwnerRefID = 0;
}

// One placed symbol; false when it differs from its library object.
bool analyseSymbol(int row, pageSymbol_Memory& s, bool log)
{
    const QString designation = get_objekt_designation(row, 0, 0, 0, false);
    int slot = lookUp(s.symbol_bibID, std::max(s.symbol_bibID_ID, 1));
    // A variant the library no longer holds: the user may take the basic one.
    if (!log && slot == 0 && s.symbol_bibID_ID > 1) {
        TeMessage& q = eMessage();
        q.questionNr = 55;
        q.str1 = objectName(s.symbol_bibID);
        q.str2 = designation;
        q.str3 = positionPair(s);
        q.visashowmodal();
        if (q.svar == 1) {
            s.symbol_bibID_ID = 1;
            put_pageSymbol_Memory(row, s);
            slot = lookUp(s.symbol_bibID, 1);
        }
    }
    if (slot == 0) {
        if (log) {
            logg_add(1116, s.page_Ref, s.x1, s.y1, designation, objectName(s.symbol_bibID));
        } else {
            TerrorMsg& msg = errorMsg();
            msg.text1 = designation;
            msg.text2 = open_page_position_text(s.x1, s.y1);
            msg.visa(600, s.symbol_bibID);
        }
        addFallbackObjects(row, s, designation);
    }
    if (log && s.symbolID.contains(QLatin1Char('?')))
        logg_add(1131, s.page_Ref, s.x1, s.y1, designation);
    if (slot == 0)
        return true;
    if (log)
        logStatus(s, designation, symbolGraphicsCache().slots[size_t(slot)].header);
    else
        slot = followAlternatives(row, s, designation, slot);
    if (log && s.offline)
        logg_add(2244, s.page_Ref, s.x1, s.y1, designation);
    if (s.typ == 140 || s.typ == 142 || s.typ == 148)
        check_symbol_engravings(s, designation, log);
    if (slot == 0)
        return true;
    if (!differsFromHeader(s, symbolGraphicsCache().slots[size_t(slot)].header, designation, log))
        return true;
    if (!log) {
        TerrorMsg& msg = errorMsg();
        msg.text1 = designation;
        msg.text2 = positionPair(s);
        msg.text3 = objectName(s.symbol_bibID);
        msg.visa(605, 0);
    }
    return false;
}

} // namespace

void check_symbol_engravings(const pageSymbol_Memory& s, const QString& designation, bool log)
{
    const int rows = doc().store.table(StoreFamily::symbolGravyrTyp_v2).rowCount();
    // A finding goes to the check log, or is shown when the page opens for the user.
    const auto report = [&](qint32 logCode, qint32 errorNr, const QString& engravingName) {
        if (log) {
            logg_add(logCode, s.page_Ref, s.x1, s.y1, designation);
            return;
        }
        TerrorMsg& msg = errorMsg();
        msg.text1 = designation;
        msg.text2 = engravingName;
        msg.visa(errorNr, 0);
    };
    for (const qint32 engravingRow : s.gravyrID) {
        if (engravingRow <= 0 || engravingRow >= rows)
            continue;
        symbolGravyrTyp_v2 engraving = get_symbolGravyrTyp_v2(engravingRow);
        int library = 0;
        qint32 record = engraving.gravyrID;
        bibID_split(library, record);
        const symbolBib_v200 h = symbib_get_symbolBib(library, record);
        if (h.typ != symbibTyp_engraving) {
            report(1132, 628, h.symbolNamn);
        } else if ((h.status == 1 || h.status == 2) && h.alternativ > 0) {
            engraving.gravyrID = bibID_make(library, h.alternativ);
            put_symbolGravyrTyp_v2(engravingRow, engraving);
        } else if (h.status == 2) {
            report(1133, 629, h.symbolNamn);
        } else if (h.status == 1 && log) {
            logg_add(2122, s.page_Ref, s.x1, s.y1, designation);
        }
    }
}

bool analyse_page_symbols(bool log)
{
    bool result = true;
    forEachOnOpenPage<pageSymbol_Memory>([&result, log](int row, pageSymbol_Memory& s) {
        if (isLibrarySymbolKind(s.typ))
            result = analyseSymbol(row, s, log) && result;
    });
    return result;
}
