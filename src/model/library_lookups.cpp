// Library object lookups over the library slot access.
#include "model/library_lookups.h"

#include "model/bib_id.h"
#include "model/e_global.h"
#include "model/error_service.h"
#include "model/library_slot_access.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/translation_slots.h"

#include <QLocale>
#include <functional>

namespace
{

// The header of record `record` of `library` when both are valid; `typ` -1 otherwise.
symbolBib_v200 readHeader(qint32 library, qint32 record)
{
    // The library and record that bibID_valid resolves. Callers that have only a full identifier
    // pass library 0, so the header must be read with l and r and not with the arguments.
    qint32 l = 0, r = 0;
    if (!bibID_valid(library, record, l, r)) {
        symbolBib_v200 none;
        // Fails the typ > 0 tests of the callers, so an invalid identifier needs no separate check
        // there.
        none.typ = -1;
        return none;
    }
    return librarySlotAccess().header(l, r);
}

QString nameOfTyp(qint32 id, qint32 typ)
{
    // The type is compared so that an identifier of another kind of object gives an empty name
    // instead of that object's name.
    const symbolBib_v200 h = readHeader(0, id);
    return h.typ == typ ? h.symbolNamn : QString();
}

// Records 2 to count - 1 of a valid library in ascending order; the first for which `match`
// holds, 0 when none.
qint32 firstRecord(qint32 library, const std::function<bool(int record)>& match)
{
    if (library < 1 || library > 10)
        return 0;
    // With a count of 5 the records 2, 3 and 4 are tried; with 2 or less there are none. As no
    // match lies below 2, the result 0 is unambiguous.
    const int count = librarySlotAccess().recordCount(library);
    for (int r = 2; r < count; ++r)
        if (match(r))
            return r;
    return 0;
}

// The first record whose index type is `typ` and whose header passes `match`.
qint32 firstOfTyp(qint32 library, qint32 typ, const std::function<bool(const symbolBib_v200&)>& match)
{
    LibrarySlotAccess& slots = librarySlotAccess();
    return firstRecord(library, [&](int r) {
        // The index is asked first, so that headers are read only for records it lists with this
        // type; the header must then confirm the type.
        if (slots.indexTyp(library, r) != typ)
            return false;
        const symbolBib_v200 h = slots.header(library, r);
        return h.typ == typ && match(h);
    });
}

bool equalIgnoringCase(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString generalNumberText(double value)
{
    // At most 15 significant digits and no trailing zeros: 297.5 gives "297.5" and 210.0 gives
    // "210". QString::number always writes a point, which is then replaced by the user's decimal
    // separator.
    QString text = QString::number(value, 'g', 15);
    text.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return text;
}

} // namespace

bool symbib_is_crossRef_kind(qint32 typ)
{
    return typ >= 150 && typ <= 158;
}

bool symbib_is_symbol_kind(qint32 typ)
{
    // The range 148 to 158 takes in all cross-reference kinds, so whatever passes
    // symbib_is_crossRef_kind passes here too.
    return (typ >= 80 && typ <= 83) || (typ >= 140 && typ <= 145) || (typ >= 148 && typ <= 158) || typ == 160
        || typ == 162 || typ == 164;
}

symbolBib_v200 symbib_get_header_by_id(qint32 id)
{
    // An invalid id gives a header with typ -1, which the caller has to test before using the
    // other fields.
    return readHeader(0, id);
}

QString symbib_get_objekt_name(bool flag, qint32 id)
{
    const symbolBib_v200 h = readHeader(0, id);
    return h.typ > 0 ? bibID_prefix_name(flag, id, h.symbolNamn) : QString();
}

QString symbib_get_objekt_name_of_typ(qint32 library, qint32 id, qint32 type, int errorNr)
{
    qint32 l = 0, r = 0;
    // An invalid id returns empty without an error message, even when errorNr is set.
    if (!bibID_valid(library, id, l, r))
        return QString();
    const symbolBib_v200 h = librarySlotAccess().header(l, r);
    // Type 0 accepts any object, and 150 stands for the whole cross-reference group: a record of
    // type 154 fits 150 but not 151.
    const bool fits = type == 0 || h.typ == type || (type == 150 && symbib_is_crossRef_kind(h.typ));
    if (fits && !h.symbolNamn.isEmpty())
        return h.symbolNamn;
    // Reached for a record of the wrong type and also for a fitting one without a name. With
    // errorNr 0 the failure is silent.
    if (errorNr > 0) {
        errorMsg().text1 = h.symbolNamn;
        errorMsg().visa(errorNr);
    }
    return QString();
}

QString get_size_text(qint32 library, qint32 width, qint32 height)
{
    const QString unit
        = library >= 1 && library <= 10 ? librarySlotAccess().defaultUnitName(library) : QString();
    // Sizes are stored in ten-thousandths of the unit: 2100000 by 2975000 gives "210x297.5"
    // followed by the unit's name. Outside libraries 1 to 10 the unit is left out.
    return generalNumberText(width / 10000.0) + QLatin1Char('x') + generalNumberText(height / 10000.0) + unit;
}

QString valuta_get_name(bool flag, qint32 library, qint32 record)
{
    const symbolBib_v200 h = readHeader(library, record);
    if (h.typ != symbibTyp_currency)
        return QString();
    // With the flag set the first description follows the name, separated by a comma.
    return flag ? h.symbolNamn + QStringLiteral(", ") + h.beskrivning[0] : h.symbolNamn;
}

QString pappersformat_get_name_size(qint32 library, qint32 record, qint32& width, qint32& height)
{
    // For a record that is no page format, width and height keep the values the caller gave them.
    const symbolBib_v200 h = readHeader(library, record);
    if (h.typ != symbibTyp_pageFormat)
        return QString();
    width = h.edit_XSize;
    height = h.edit_ySize;
    return h.symbolNamn;
}

QString kompGroup_get_name(qint32 id)
{
    return nameOfTyp(id, symbibTyp_componentGroup);
}
QString wireDB_get_name(qint32 id)
{
    return nameOfTyp(id, symbibTyp_wireType);
}
QString kabelDB_get_name(qint32 id)
{
    return nameOfTyp(id, symbibTyp_cableType);
}

QString foretag_get_text(qint32 id, qint32 languageSlot)
{
    const symbolBib_v200 h = readHeader(0, id);
    if (h.typ != symbibTyp_company)
        return QString();
    // The translation is taken with the library that the id itself carries.
    return translation_get_text(bibID_get_library(id), languageSlot, h.beskrivning);
}

void ritHuvud_get_name(qint32 library, qint32 id, qint32& pageType, QString& name)
{
    qint32 l = 0, r = 0;
    // The slot must also have a library file named in the project. The test uses l, so it has to
    // follow bibID_valid. On each early return pageType and name stay as they were.
    if (!bibID_valid(library, id, l, r) || doc().projectSetting.symbolDatabas_A1[size_t(l)].isEmpty())
        return;
    const symbolBib_v200 h = librarySlotAccess().header(l, r);
    if (h.typ != symbibTyp_drawingHeader)
        return;
    // The identifier is put together again from l and r, since `id` may have been given relative
    // to `library`.
    name = bibID_prefix_name(programSettings().computerSetting.showSID, bibID_make(l, r), h.symbolNamn);
    pageType = h.info_symID;
}

bool ritHuvud_is_of_pageType(qint32 id, qint32 pageType)
{
    const symbolBib_v200 h = readHeader(0, id);
    // A drawing header keeps its page type in info_symID. Headers with status 2 or higher are
    // refused here, while ritHuvud_get_name still names them.
    return h.typ == symbibTyp_drawingHeader && h.status < 2 && h.info_symID == pageType;
}

qint32 symbib_find_objekt_by_name(qint32 library, const QString& name, qint32 type)
{
    // Both sides are upper-cased, so case does not matter. The second trim removes blanks that
    // stood between the prefix and the name.
    const QString wanted = remove_bibPrefix(name.trimmed().toUpper()).trimmed();
    // An empty name gives 0 without the error message that a name not found brings up.
    if (wanted.isEmpty())
        return 0;
    LibrarySlotAccess& slots = librarySlotAccess();
    const qint32 found = firstRecord(library, [&](int r) {
        const symbolBib_v200 h = slots.header(library, r);
        if (h.typ <= 0 || h.symbolNamn.toUpper() != wanted)
            return false;
        return type == 0 || h.typ == type || (type == 150 && symbib_is_crossRef_kind(h.typ));
    });
    if (found == 0) {
        // The message gets the name as the caller gave it, not the upper-cased form that was
        // searched.
        errorMsg().text1 = name;
        errorMsg().visa(symbib_find_objekt_error);
    }
    return found;
}

qint32 symbib_find_objekt_of_kind(qint32 kind, qint32 library, const QString& name, qint32& record)
{
    // Maps the caller's kind numbers to record types; a kind not listed fits no record, so the
    // search ends without a hit.
    const auto kindFits = [kind](qint32 typ) {
        switch (kind) {
        case 1:
            return symbib_is_symbol_kind(typ);
        case 6:
            return typ == symbibTyp_layoutSymbol;
        case 7:
            return typ == symbibTyp_dinRail;
        case 8:
            return typ == symbibTyp_cableDuct;
        case 9:
            return typ == symbibTyp_engraving;
        case 10:
            return typ == symbibTyp_picture;
        default:
            return false;
        }
    };
    LibrarySlotAccess& slots = librarySlotAccess();
    record = firstRecord(library, [&](int r) {
        const symbolBib_v200 h = slots.header(library, r);
        return h.typ > 0 && kindFits(h.typ) && h.symbolNamn == name;
    });
    // The result is a status, 2 for found and 1 for not found; the record number goes out through
    // `record`, which is 0 when nothing was found.
    return record > 0 ? 2 : 1;
}

qint32 symbib_find_duplicate_name(
    qint32 library, const QString& name, qint32 type, qint32 skipRecord, qint32 infoValue)
{
    LibrarySlotAccess& slots = librarySlotAccess();
    return firstRecord(library, [&](int r) {
        // skipRecord lets an object being renamed pass over itself; 0 skips nothing, as the search
        // starts at 2. Type and info value come from the index, so the header is read only for the
        // name.
        if (r == skipRecord || slots.indexTyp(library, r) != type
            || slots.indexInfoSymID(library, r) != infoValue)
            return false;
        return equalIgnoringCase(slots.header(library, r).symbolNamn, name);
    });
}

qint32 enhet_find_by_name(qint32 library, const QString& name)
{
    // firstRecord has the same test, but the stream position is asked for before it runs.
    if (library < 1 || library > 10)
        return 0;
    LibrarySlotAccess& slots = librarySlotAccess();
    // Reading headers may move the library's stream, so its position is kept and put back for a
    // caller that is in the middle of reading.
    const qint64 position = slots.streamPosition(library);
    const qint32 found
        = firstOfTyp(library, symbibTyp_unit, [&](const symbolBib_v200& h) { return h.symbolNamn == name; });
    slots.setStreamPosition(library, position);
    return found;
}

qint32 ritHuvud_find_by_name(qint32 library, const QString& name)
{
    // Only headers of page type 9 are considered, and the name must match in case.
    return firstOfTyp(library, symbibTyp_drawingHeader,
        [&](const symbolBib_v200& h) { return h.info_symID == 9 && h.symbolNamn == name; });
}

qint32 pappersformat_find_by_name(qint32 library, const QString& name)
{
    return firstOfTyp(
        library, symbibTyp_pageFormat, [&](const symbolBib_v200& h) { return h.symbolNamn == name; });
}

qint32 valuta_find_by_name(qint32 library, const QString& name)
{
    // Unlike units and page formats, currencies are found whatever the case of the name.
    return firstOfTyp(library, symbibTyp_currency,
        [&](const symbolBib_v200& h) { return equalIgnoringCase(h.symbolNamn, name); });
}

qint32 foretag_find_by_text(qint32 library, const QString& text)
{
    // Companies are found by their first description, not by symbolNamn.
    return firstOfTyp(library, symbibTyp_company,
        [&](const symbolBib_v200& h) { return equalIgnoringCase(h.beskrivning[0], text); });
}

// Whether symbol B can stand for symbol A. With the flag set equal types are enough; with it clear
// the connection, group, editable and IO figures must agree as well.
bool symbib_compare_symbols(bool flag, qint32 idA, qint32 idB)
{
    symbolBib_v200 a = readHeader(0, idA);
    const symbolBib_v200 b = readHeader(0, idB);
    if (a.typ <= 0) {
        if (!flag)
            return false;
        // With the flag set, a missing A takes B's type, so any valid B is accepted.
        a.typ = b.typ;
    }
    if (b.typ <= 0 || a.typ != b.typ)
        return false;
    if (flag)
        return true;
    if (a.info_connections != b.info_connections || a.info_groups != b.info_groups
        || a.info_editable != b.info_editable || a.info_ioPunkter2 != b.info_ioPunkter2
        || a.info_ioAnslutningar != b.info_ioAnslutningar)
        return false;
    // The group counts are stored in elements 1 to 50.
    const int groups = qBound(0, a.info_groups, int(a.info_groupAntal.size()) - 1);
    // The group totals were found equal above, so A's total serves for both. The bound keeps k
    // inside the array whatever total the record holds.
    for (int k = 1; k <= groups; ++k)
        if (a.info_groupAntal[size_t(k)] != b.info_groupAntal[size_t(k)])
            return false;
    return true;
}
