// Field codes of text objects as one table of code ranges, each with the text it shows.
#include "render/text_fields.h"

#include "model/e_global.h"
#include "model/editor_state.h"
#include "model/program_settings.h"
#include "model/program_version.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "model/time_stamps.h"
#include "model/translation_slots.h"
#include "render/project_tree.h"

#include <QDateTime>
#include <array>
#include <functional>

namespace
{

// The lookups below reach a text object through this reference, without a copy. The index is used
// as it comes, so callers must pass an existing entry of e_txt.
const textRecord& entry(int i)
{
    return doc().openPage.e_txt[i];
}

// The slot-0 text of the entry: pages put the text of the slot in use there when they open.
QString slotZero(int i, int)
{
    return entry(i).Text[0];
}

// Unlike slotZero, this goes through get_textObjekt_text, so in the symbol editor the header list
// filter, the placeholder and the translation slot apply.
QString ownText(int i, int)
{
    return get_textObjekt_text(i);
}

QString projectText(int, int code)
{
    // egnaTexter keeps its stored index range 1..20 for project texts 0..19.
    return translation_get_current_text(doc().projectSetting.egnaTexter[size_t(code - 800 + 1)], true);
}

// The stored index starts at 1 here as well: code 820 reads sidTexter[1] and code 839 reads
// sidTexter[20].
QString pageText(int, int code)
{
    return doc().pageSetting.sidTexter[size_t(code - 820 + 1)];
}

// Codes 945..949 become k = 1..5, the range get_projektData_text accepts.
QString projectDataText(int, int code)
{
    return get_projektData_text(code - 944);
}

QString versionText()
{
    return programVersionText();
}

// One field of a settings record per code.
template <typename Record> using Field = QString Record::*;

// Handles codes 900..919 by position: the code minus 900 is the index, so 917 reads element 17,
// nuInstallation_desc. The two null entries hold the places of 915 and 916, which kFieldRanges
// answers with the current date and time; removing them would shift the three descriptions.
QString pageField(int code)
{
    static const std::array<Field<pageSetting_Memory>, 20> fields { &pageSetting_Memory::nuInstallation,
        &pageSetting_Memory::nuLocation, &pageSetting_Memory::nuFunction, &pageSetting_Memory::nuSidnummer,
        &pageSetting_Memory::nuInstLoc, &pageSetting_Memory::nuInstLocFunc,
        &pageSetting_Memory::nuInstLocFuncSida, &pageSetting_Memory::nuPageBeskrivning1,
        &pageSetting_Memory::nuPageBeskrivning2, &pageSetting_Memory::nuSidaSkapad,
        &pageSetting_Memory::nuSidaAndrad, &pageSetting_Memory::nuListaSkapad,
        &pageSetting_Memory::nu_created_anvandare_initialer,
        &pageSetting_Memory::nu_modified_anvandare_initialer,
        &pageSetting_Memory::nu_list_created_anvandare_initialer, nullptr, nullptr,
        &pageSetting_Memory::nuInstallation_desc, &pageSetting_Memory::nuLocation_desc,
        &pageSetting_Memory::nuFunction_desc };
    const auto field = fields[size_t(code - 900)];
    // A null member pointer must not be applied to a record, so a gap in the table gives an empty
    // text.
    return field ? doc().pageSetting.*field : QString();
}

// Position again decides the field: 940 - 930 = 10 gives kundNamn, and 951 - 930 = 21 gives
// foretag_lev_namn. The nulls between keep those distances; 945..950 are answered by other rows of
// kFieldRanges. A code outside 930..954 would index past the array.
QString projectField(int code)
{
    using P = projectSetting_Memory;
    static const std::array<Field<P>, 25> fields { &P::projektNamn, &P::ritningsnummer, &P::projektNummer,
        &P::godsmarke, &P::byggAr, &P::ritningsVersion, nullptr, nullptr, nullptr, nullptr, &P::kundNamn,
        &P::fabrik, &P::avdelning, &P::produktionslinje, &P::maskinnummer, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr, &P::foretag_lev_namn, &P::foretag_lev_adress1, &P::foretag_lev_adress2,
        &P::foretag_lev_adress3 };
    const auto field = fields[size_t(code - 930)];
    return field ? doc().projectSetting.*field : QString();
}

QString computerField(int code)
{
    using C = computerSettingRecord_Memory;
    // 962 is the title and 966 the mobile number; 967-969 show nothing.
    static const std::array<Field<C>, 21> fields { &C::anvandare_fullname, &C::anvandare_initialer,
        &C::anvandare_titel, &C::anvandare_email, &C::anvandare_telefon, &C::anvandare_fax,
        &C::anvandare_mobil, nullptr, nullptr, nullptr, &C::foretag_namn, &C::foretag_faktura_adress1,
        &C::foretag_faktura_adress2, &C::foretag_faktura_adress3, &C::foretag_lev_adress1,
        &C::foretag_lev_adress2, &C::foretag_lev_adress3, &C::foretag_org_nummer, &C::foretag_telefon,
        &C::foretag_fax, &C::foretag_web_adress };
    // Only 960..980 may arrive here, giving indexes 0..20. The row in kFieldRanges keeps to that.
    const auto field = fields[size_t(code - 960)];
    return field ? programSettings().computerSetting.*field : QString();
}

// One row of the table: both ends of the range belong to it, and the function receives the entry's
// index as well as the code, so that it can read either the object or a setting. A plain function
// pointer is enough because the lambdas in the table capture nothing.
struct FieldRange {
    int from;
    int to;
    QString (*text)(int i, int code);
};

// Every code that shows something; any other code shows the empty text.
const std::array<FieldRange, 21> kFieldRanges { {
    { 1, 19, ownText },
    { 66, 66, ownText },
    { 90, 93, ownText },
    { 120, 123, ownText },
    { 800, 819, projectText },
    { 820, 839, pageText },
    { 900, 914, [](int, int code) { return pageField(code); } },
    { 915, 915, [](int, int) { return date_text(QDateTime::currentDateTime()); } },
    { 916, 916, [](int, int) { return date_time_text(QDateTime::currentDateTime()); } },
    { 917, 919, [](int, int code) { return pageField(code); } },
    { 920, 923, slotZero },
    { 930, 935, [](int, int code) { return projectField(code); } },
    { 940, 944, [](int, int code) { return projectField(code); } },
    { 945, 949, projectDataText },
    { 950, 950, [](int, int) { return QString::number(count_page_nodes()); } },
    { 951, 954, [](int, int code) { return projectField(code); } },
    { 960, 980, [](int, int code) { return computerField(code); } },
    { 990, 990, [](int, int) { return QStringLiteral("Quelt ") + versionText(); } },
    { 991, 991, [](int, int) { return versionText(); } },
    { 1000, 1999, slotZero },
    { 7000, 7999, slotZero },
} };

bool inRange(int r, int from, int to)
{
    return r >= from && r <= to;
}

// Element field codes whose texts are not translated: the editor shows their slot 0.
bool untranslatedElementCode(int r)
{
    static constexpr std::array<std::array<int, 2>, 17> ranges { { { 10, 11 }, { 20, 31 }, { 90, 93 },
        { 108, 108 }, { 110, 110 }, { 112, 112 }, { 114, 118 }, { 120, 123 }, { 130, 136 }, { 141, 143 },
        { 145, 146 }, { 150, 157 }, { 401, 419 }, { 450, 458 }, { 470, 474 }, { 800, 1999 },
        { 7000, 7999 } } };
    // The pairs are inclusive at both ends, so a single code such as 108 is written as { 108, 108
    // }.
    for (const auto& range : ranges)
        if (inRange(r, range[0], range[1]))
            return true;
    return false;
}

} // namespace

// Takes the first row whose range holds the entry's typ. The rows do not overlap, so their order
// has no effect; a new row must keep that or stand before the one it overrides. A code in a gap,
// such as 936, ends in the empty text.
QString get_textObjekt_fieldText(int i)
{
    const int code = entry(i).typ;
    for (const auto& range : kFieldRanges)
        if (inRange(code, range.from, range.to))
            return range.text(i, code);
    return {};
}

// The order of the tests decides the result. An open project wins over a symbol library, and with
// neither open the text is empty. In the symbol editor, typ 7 bypasses the header list filter and
// the translation; the other types pass the filter, then the placeholder, and only then is a slot
// chosen.
QString get_textObjekt_text(int i)
{
    const textRecord& text = entry(i);
    if (!doc().projectFolder.isEmpty())
        return text.Text[0];
    if (openSymbibPath.isEmpty())
        return {};
    if (text.typ == 7)
        return text.Text[0];
    if (!textObjekt_fits_header_list(i))
        return {};
    const int r = text.RefID;
    // Slot 0 decides this even when another translation slot is in use. It must come before the
    // untranslated codes, which would otherwise return the empty slot 0 and leave nothing visible
    // to click on.
    if (r >= 10 && text.Text[0].isEmpty())
        return QString::number(r); // the element shows its field code as a placeholder
    if (untranslatedElementCode(r))
        return text.Text[0];
    // A translation index outside the slots falls back to slot 0 instead of reading beyond the
    // array. If the chosen slot is empty, the missing-translation text is shown, not the text of
    // slot 0.
    const QString shown = text.Text[symbib_useTranslation >= 0 && symbib_useTranslation < kTranslationSlots
            ? symbib_useTranslation
            : 0];
    return shown.isEmpty() ? defaultMissingTranslationText : shown;
}

// References 0..999 fit every header. List fields carry their list type in the hundreds: 1234 /
// 100 = 12 fits only when headerListTyp is 12, and 7050 needs 70. Negative references and those in
// neither list range never fit.
bool textObjekt_fits_header_list(int i)
{
    const int r = entry(i).RefID;
    if (inRange(r, 0, 999))
        return true;
    if (inRange(r, 1000, 1999) || inRange(r, 7000, 7999))
        return r / 100 == editorState().headerListTyp;
    return false;
}

QString get_projektData_text(int k)
{
    // Checked before the index is converted to size_t, where a negative k would become a huge
    // number.
    if (k < 1 || k > 5)
        return {};
    return translation_get_current_text(doc().projectSetting.projektData[size_t(k)], false);
}
