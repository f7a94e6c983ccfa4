// The library symbol properties dialog without its widgets.
#include "editor/symbol_properties.h"

#include "formats/library/symbib_items.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_object_writer.h"
#include "formats/library/symbib_variant_blocks.h"
#include "model/error_service.h"
#include "model/library_lookups.h"
#include "model/program_settings.h"
#include "model/question_service.h"
#include "model/symbib_state.h"
#include "model/symbib_types.h"

#include <algorithm>
#include <cmath>

namespace
{

// The symbol kinds in the order of the type list.
constexpr qint32 kSymbolTypes[] = { 140, 141, 142, 143, 144, 145, 148, 149, 80, 160, 162, 158, 164 };
constexpr qint32 kTerminalType = 142;
constexpr qint32 kIoType = 148;

constexpr int kNoNameError = 299;
constexpr int kLibraryNotSearchableError = 1;
constexpr int kNameInUseError = 852;
constexpr int kAlternativeUnknownError = 613;
constexpr int kAlternativeIsItselfError = 614;
constexpr int kAlternativeDiffersQuestion = 17;

// Gives 0 when no item is selected or the item lies outside the list, and symbib_symbol_accept
// refuses code 0.
qint32 selectedCode(const symbibSymbolDialog& d)
{
    return symbib_symbol_code_of_item(d.info_sort, d.typeItem);
}

// Question 17 for an alternative that does not fit the symbol: true when it is taken.
bool alternativeAccepted(qint32 symbolId, qint32 alternative)
{
    // The question is asked only when the comparison fails, and an answer other than 1 counts as a
    // refusal.
    if (symbib_compare_symbols(false, symbolId, alternative))
        return true;
    eMessage().questionNr = kAlternativeDiffersQuestion;
    eMessage().visashowmodal();
    return eMessage().svar == 1;
}

// Reverses the rounding done when a length is stored: 25000 units give 2.5 mm.
double millimetres(qint32 stored)
{
    return stored / 10000.0;
}

} // namespace

std::vector<qint32> symbib_symbol_type_codes(qint32 infoSort)
{
    if (infoSort == 1)
        return { std::begin(kSymbolTypes), std::end(kSymbolTypes) };
    if (infoSort == 6)
        return { symbibTyp_layoutSymbol };
    return {};
}

qint32 symbib_symbol_code_of_item(qint32 infoSort, int item)
{
    // Item 2 of the library list gives 142. An item past the end, or item 0 of an empty list,
    // gives 0 rather than reading outside the list.
    const std::vector<qint32> codes = symbib_symbol_type_codes(infoSort);
    if (item < 0)
        return 0;
    if (item == 0)
        return codes.empty() ? 0 : codes.front();
    return size_t(item) < codes.size() ? codes[size_t(item)] : 0;
}

int symbib_symbol_item_of_code(qint32 infoSort, qint32 code)
{
    const std::vector<qint32> codes = symbib_symbol_type_codes(infoSort);
    const auto it = std::find(codes.begin(), codes.end(), code);
    // Item 0 can mean either the first code or a code not found, so a caller that needs the
    // difference has to test the list itself.
    return it == codes.end() ? 0 : int(it - codes.begin());
}

bool symbib_symbol_offers_plintAllow2(const symbibSymbolDialog& d)
{
    // The item is tested as well as the code, so the check box stays off while nothing is
    // selected.
    return d.typeItem >= 0 && selectedCode(d) == kTerminalType;
}

bool symbib_symbol_offers_forceIOtext(const symbibSymbolDialog& d)
{
    return d.typeItem >= 0 && selectedCode(d) == kIoType;
}

bool symbib_symbol_alternative_enabled(int statusIndex)
{
    return statusIndex == 1 || statusIndex == 2;
}

void symbib_symbol_fill_from_header(symbibSymbolDialog& d, qint32 id, const symbolBib_v200& header)
{
    d.info_bibID = id;
    d.res_ny = false;
    d.res_paste = false;
    d.res_symboltyp = header.typ;
    d.res_symbolNamn = header.symbolNamn;
    d.res_beskrivning = header.beskrivning[0];
    d.res_info_symbolID = header.info_symbolID;
    d.res_status = header.status;
    d.res_alternativ = header.alternativ;
    // Name, description and identifier are filled twice: the result fields keep the stored values
    // while the user edits these copies. symbib_symbol_accept compares the edited name with the
    // stored one to recognise the symbol's own name and a rename.
    d.snamn = header.symbolNamn;
    d.sBesk = header.beskrivning[0];
    d.sID = header.info_symbolID;
    d.plintAllow2 = header.plint_allowMultilple;
    d.forceIOtext = header.IO_parent_suppress_info_text;
    d.xSize = millimetres(header.edit_XSize);
    d.ySize = millimetres(header.edit_ySize);
    d.gridS = millimetres(header.edit_gridSetting);
    d.gridOn = header.edit_gridOn;
    d.created = header.created;
    d.modified = header.modified;
}

void symbib_symbol_show(symbibSymbolDialog& d)
{
    // An object kind without a type list gets -1, meaning nothing selected. This is tested first
    // because the lookup would answer 0 for an empty list as well.
    d.typeItem = symbib_symbol_type_codes(d.info_sort).empty()
        ? -1
        : symbib_symbol_item_of_code(d.info_sort, d.res_symboltyp);
    // The status list has three items, so a stored value outside 0 to 2 is shown as the nearest of
    // them.
    d.statusIndex = std::clamp(int(d.res_status), 0, 2);
    d.altSymbol = d.res_alternativ > 0
        ? symbib_get_objekt_name(programSettings().computerSetting.showSID, d.res_alternativ)
        : QString();
    d.res_projTrad_uppdatera = false;
}

// Checks the name first, then the alternative, and writes the result fields only after both have
// passed. A refusal leaves those fields as they were, though the edited texts keep their trimmed
// and upper-case form.
bool symbib_symbol_accept(symbibSymbolDialog& d)
{
    bool failed = false;
    // The name must be in its final form before the checks, because both the library search and
    // the comparison with the alternative use it.
    d.snamn = d.snamn.trimmed().toUpper();
    d.sID = d.sID.toUpper();
    if (d.snamn.isEmpty()) {
        errorMsg().visa(kNoNameError);
        failed = true;
    } else {
        // A stored symbol may keep its own name, in any letter case; a pasted one has taken the
        // name of the symbol it was copied from, which it may not keep.
        const bool ownName
            = !d.res_ny && !d.res_paste && d.snamn.compare(d.res_symbolNamn, Qt::CaseInsensitive) == 0;
        // A symbol's own name is not searched for, since the search would find the symbol itself
        // and report the name as in use.
        if (!ownName) {
            qint32 record = 0;
            const qint32 found = symbib_find_objekt_of_kind(d.info_sort, 1, d.snamn, record);
            // Result 0 means the search could not be done and 2 that the name is taken. Other
            // results let the name pass.
            if (found == 0) {
                errorMsg().text1 = openSymbibPath;
                errorMsg().visa(kLibraryNotSearchableError);
                failed = true;
            } else if (found == 2) {
                errorMsg().text2 = d.snamn;
                errorMsg().visa(kNameInUseError);
                failed = true;
            }
        }
    }
    const qint32 code = selectedCode(d);
    d.altSymbol = d.altSymbol.trimmed();
    qint32 alternative = 0;
    // The alternative is checked only if the name passed, so the user sees one error at a time.
    // With status 0 or an empty field the result stays 0, which means no alternative.
    if (!failed && symbib_symbol_alternative_enabled(d.statusIndex) && !d.altSymbol.isEmpty()) {
        d.altSymbol = d.altSymbol.toUpper();
        // The selected type code goes into the search, so the alternative is looked up among
        // symbols of the kind chosen now, not the kind stored before.
        alternative = symbib_find_objekt_by_name(1, d.altSymbol, code);
        if (alternative <= 0) {
            errorMsg().visa(kAlternativeUnknownError);
            failed = true;
        } else if (d.altSymbol == d.snamn) {
            errorMsg().visa(kAlternativeIsItselfError);
            failed = true;
        } else if (!alternativeAccepted(d.info_bibID, alternative)) {
            failed = true;
        }
    }
    if (failed || code == 0)
        return false;
    // This has to be worked out before the assignments below, which overwrite the old name and
    // status it compares with. Changing K1 to K2 sets the flag; editing just the description does
    // not.
    d.res_projTrad_uppdatera = d.snamn != d.res_symbolNamn || d.statusIndex != d.res_status;
    d.res_symboltyp = code;
    d.res_symbolNamn = d.snamn;
    d.res_beskrivning = d.sBesk;
    d.res_info_symbolID = d.sID;
    d.res_status = d.statusIndex;
    d.res_alternativ = alternative;
    return true;
}

// Checks the picked record before its name reaches the field: it must have a name under the
// selected kind and must not be the symbol being edited. The field keeps its old content when the
// choice is refused.
bool symbib_symbol_take_alternative(symbibSymbolDialog& d, qint32 chosen)
{
    const QString name = symbib_get_objekt_name_of_typ(1, chosen, selectedCode(d), 0);
    if (name.isEmpty()) {
        errorMsg().visa(kAlternativeUnknownError);
        return false;
    }
    if (name.compare(d.snamn.trimmed(), Qt::CaseInsensitive) == 0) {
        errorMsg().visa(kAlternativeIsItselfError);
        return false;
    }
    // For a new or pasted symbol the comparison with the record in info_bibID is left out at this
    // point.
    if (!d.res_ny && !d.res_paste && !alternativeAccepted(d.info_bibID, chosen))
        return false;
    d.altSymbol = name;
    return true;
}

namespace
{

constexpr int kToStatus1Question = 15;
constexpr int kToStatus2Question = 16;

bool askedYes(int question)
{
    TeMessage& m = eMessage();
    m.questionNr = question;
    m.visashowmodal();
    return m.svar == 1;
}

} // namespace

// Changes the status in the index entry and marks the entry changed. Unlike
// symbib_store_symbol_properties it neither rewrites the header block nor deletes variant
// graphics.
bool symbib_set_status(qint32 id, qint32 status)
{
    if (!symbib_valid_slot(1) || id < 2 || !symbibSlot(1).hasEntry(id))
        return false;
    symbibIndexEntry& e = symbibSlot(1).index[size_t(id)];
    if (e.typ < 1 || e.status > 2 || e.status == status)
        return false;
    // Each condition tests the status pair before asking, so the user meets at most one question.
    // Going from 0 straight to 2 asks question 16 alone, and going back from 1 to 0 asks nothing.
    if (e.status == 0 && status == 1 && !askedYes(kToStatus1Question))
        return false;
    if (e.status <= 1 && status == 2 && !askedYes(kToStatus2Question))
        return false;
    e.status = status;
    e.changed = 1;
    return true;
}

bool symbib_store_symbol_properties(qint32 id, const symbibSymbolDialog& d, const QDateTime& now)
{
    if (!symbib_valid_slot(1) || id < 2 || !symbibSlot(1).hasEntry(id))
        return false;
    symbolBib_v200 h = symbib_get_symbolBib(1, id);
    if (h.typ < 1)
        return false;
    // A copy of the whole slot is taken before the first change, so that a failure halfway through
    // the deletions or at the final replacement can put the slot's state back.
    const symbib_slot before = symbibSlot(1);
    h.typ = d.res_symboltyp;
    h.symbolNamn = d.res_symbolNamn;
    h.beskrivning[0] = d.res_beskrivning;
    h.info_symbolID = d.res_info_symbolID;
    // The check box values are kept only for the kinds they belong to, so a tick left over from an
    // earlier type choice does not reach the header of another kind.
    h.plint_allowMultilple = d.plintAllow2 && h.typ == kTerminalType;
    h.IO_parent_suppress_info_text = d.forceIOtext && (h.typ == kIoType || h.typ == kIoType + 1);
    h.edit_XSize = qint32(std::lround(d.xSize * 10000));
    h.edit_ySize = qint32(std::lround(d.ySize * 10000));
    h.edit_gridSetting = qint32(std::lround(d.gridS * 10000));
    h.edit_gridOn = d.gridOn;
    h.status = d.res_status;
    h.alternativ = d.res_alternativ;
    h.modified = symbib_dayCount(now);
    if (h.status == 2) {
        // A deleted symbol keeps no graphics.
        symbibIndexEntry& e = symbibSlot(1).index[size_t(id)];
        // Variants count from 1, as in start_E1. Each start is cleared once its block is deleted,
        // so the entry does not point at a removed block.
        for (int k = 1; k <= symbib_count_variants(h.typ); ++k) {
            if (e.start_E1[size_t(k)] > 0 && !symbib_delete_block(1, id, k, h.typ, e.start_E1[size_t(k)])) {
                symbibSlot(1) = before;
                return false;
            }
            e.start_E1[size_t(k)] = 0;
        }
    }
    // The header is replaced after the graphics are gone; if that fails, the snapshot restores the
    // cleared starts too.
    if (!symbib_replace_object(1, id, h)) {
        symbibSlot(1) = before;
        return false;
    }
    return true;
}
