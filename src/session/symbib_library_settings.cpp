// The library properties dialog's logic and the in-place rewrite of the library header.
#include "session/symbib_library_settings.h"

#include "formats/library/symbib_lookups.h"
#include "formats/library/symbib_object_family.h"
#include "formats/library/symbib_object_reader.h"
#include "model/error_service.h"
#include "model/project_settings.h"
#include "model/translation_slots.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace
{

constexpr int kErrorNoFont = 294;
constexpr int kErrorLineType = 581;
constexpr qint32 kLibrary = 1;

void showError(int nr, const QString& text1 = {})
{
    errorMsg().text1 = text1;
    errorMsg().visa(nr);
}

qint32 toWorld(double millimetres)
{
    return qint32(std::lround(millimetres * 10000));
}

bool isCurrency(qint32 id)
{
    return id >= 2 && symbibSlot(kLibrary).hasEntry(id)
        && symbib_get_symbolBib(kLibrary, id).typ == symbibTyp_currency;
}

// A rate as the two amounts a currency keeps (x 10000), the smaller one 1: "1 EUR = 11.1111 SEK"
// keeps the digits that "0.0001 EUR = 0.0011 SEK" loses.
std::pair<qint32, qint32> rateAmounts(double rate)
{
    constexpr double kOne = 10000;
    constexpr double kLargest = std::numeric_limits<qint32>::max();
    if (rate >= 1)
        return { qint32(kOne), qint32(std::min(std::round(kOne * rate), kLargest)) };
    return { qint32(std::min(std::round(kOne / rate), kLargest)), qint32(kOne) };
}

// A currency's rate is the amount in the default currency that equals its own amount. When
// another currency becomes the default, every rate is divided by the new default's old rate, so
// that a price keeps its value and the new default counts 1:1. The old default counts 1:1 before
// the change, whatever it stored.
void rebaseCurrencies(qint32 oldDefault, qint32 newDefault)
{
    const double base = valuta_get_rate(kLibrary, newDefault);
    if (!(base > 0) || !std::isfinite(base))
        return;
    const QDateTime now = QDateTime::currentDateTime();
    for (qint32 id = 2; id < symbibSlot(kLibrary).entryCount(); ++id) {
        symbibObjectRecord record;
        if (symbibSlot(kLibrary).index[size_t(id)].typ != symbibTyp_currency
            || !symbib_object_load(kLibrary, symbibTyp_currency, id, record))
            continue;
        const double stored = valuta_get_rate(kLibrary, id);
        const double rate = id == newDefault ? 1.0 : (id == oldDefault ? 1.0 : stored) / base;
        if (!(rate > 0) || !std::isfinite(rate) || rate == stored)
            continue;
        const auto [own, inDefault] = rateAmounts(rate);
        record.values[currencyField::amount] = own;
        record.values[currencyField::defaultAmount] = inDefault;
        symbib_object_store(kLibrary, id, record, true, now);
    }
}

} // namespace

QString symBibProp_reference_name(int k, qint32 id)
{
    if (k < 0 || k >= int(symBibProp_references.size()) || id < 2 || !symbibSlot(kLibrary).hasEntry(id))
        return {};
    const symbolBib_v200 h = symbib_get_symbolBib(kLibrary, id);
    return h.typ == symBibProp_references[size_t(k)].typ ? h.symbolNamn : QString();
}

void symBibProp_show(symBibPropDialog& d)
{
    for (size_t k = 0; k < d.references.size(); ++k) {
        if (d.references[k] > 0 && symBibProp_reference_name(int(k), d.references[k]).isEmpty())
            d.references[k] = 0;
    }
}

void count_translations(symBibPropDialog& d)
{
    d.res_trans_counter = 0;
    for (size_t i = 1; i < d.transBox.size(); ++i) {
        if (d.transBox[i] > 0)
            ++d.res_trans_counter;
    }
}

bool symBibProp_accept(symBibPropDialog& d)
{
    bool failed = false;
    // 1. No languages at all, or a base language with further languages none of which repeats it.
    if (const int error = translation_check_languages(d.transBox, {}, true); error != 0) {
        showError(error);
        failed = true;
    }
    // 2-3.
    d.e_Besk = d.e_Besk.trimmed();
    if (d.fontEdit.isEmpty()) {
        showError(kErrorNoFont);
        failed = true;
    }
    // 4. A new library has no references yet: they name its default objects once it exists.
    if (d.mode == 1) {
        for (size_t k = 0; k < d.references.size(); ++k) {
            if (d.references[k] < 1) {
                showError(symBibProp_references[k].missingError);
                failed = true;
            }
        }
    }
    // 5-6. Only the first incomplete line type is reported.
    for (int i = 1; i <= symBibProp_lineTypes; ++i) {
        symbibLineType& t = d.res_lineTypes[size_t(i)];
        t.name = d.lineText[size_t(i)].trimmed();
        t.line_type_1 = toWorld(d.lineA[size_t(i)]);
        t.line_type_break = toWorld(d.lineB[size_t(i)]);
        t.line_type_2 = toWorld(d.lineC[size_t(i)]);
    }
    for (int i = 1; i <= symBibProp_lineTypes; ++i) {
        const symbibLineType& t = d.res_lineTypes[size_t(i)];
        if (!t.name.isEmpty() && line_type_incomplete(t.line_type_1, t.line_type_break, t.line_type_2)) {
            showError(kErrorLineType, t.name);
            failed = true;
            break;
        }
    }
    // 7.
    d.res_trans_translationLang = d.transBox;
    return !failed;
}

symbibHeaderObject symBibProp_header(const symBibPropDialog& d)
{
    symbibHeaderObject header;
    header.description = d.e_Besk;
    header.fontName = d.fontEdit;
    header.lineTypes = d.res_lineTypes;
    header.trans_counter = d.res_trans_counter;
    header.translationLang = d.res_trans_translationLang;
    return header;
}

bool symbib_read_library_settings(symBibPropDialog& d)
{
    symbibHeaderObject header;
    if (!symbib_read_slot_header(1, header))
        return false;
    const symbib_slot& slot = symbibSlot(1);
    const symbibIndexEntry& entry0 = slot.index[0];
    d.mode = 1;
    d.e_Besk = header.description;
    d.fontEdit = header.fontName;
    for (size_t k = 0; k < symBibProp_references.size(); ++k)
        d.references[k] = entry0.start_E1[size_t(symBibProp_references[k].start_E1Entry)];
    d.created = entry0.created;
    d.modified = entry0.modified;
    for (int i = 1; i <= symBibProp_lineTypes; ++i) {
        const symbibLineType& t = slot.symbib_lineTypes[size_t(i)];
        d.lineText[size_t(i)] = t.name;
        d.lineA[size_t(i)] = t.line_type_1 / 10000.0;
        d.lineB[size_t(i)] = t.line_type_break / 10000.0;
        d.lineC[size_t(i)] = t.line_type_2 / 10000.0;
    }
    d.transBox = slot.symbib_translationLang;
    return true;
}

bool symbib_store_library_settings(const symBibPropDialog& d)
{
    const qint32 oldCurrency = symbibSlot(1).index[0].start_E1[size_t(symBibProp_references[0].start_E1Entry)];
    if (!symbib_replace_slot_header(1, symBibProp_header(d)))
        return false;
    if (d.references[0] != oldCurrency && isCurrency(d.references[0]))
        rebaseCurrencies(oldCurrency, d.references[0]);
    symbib_slot& slot = symbibSlot(1);
    for (size_t k = 0; k < symBibProp_references.size(); ++k)
        slot.index[0].start_E1[size_t(symBibProp_references[k].start_E1Entry)] = d.references[k];
    slot.symbib_lineTypes = d.res_lineTypes;
    slot.symbib_trans_counter = d.res_trans_counter;
    symbib_set_translation_languages(1, d.res_trans_translationLang);
    return true;
}
