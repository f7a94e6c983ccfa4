// The check log's findings and their filter.
#include "model/check_log.h"

#include "model/crossref_addresses.h"
#include "model/designations.h"
#include "model/language_texts.h"
#include "model/number_helpers.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/translation_slots.h"

#include <QSet>

namespace
{

// Collects the findings of a check in one shared state, drops repeats and hands out filtered
// copies. A finding keeps its message parameters beside the finished text, so that the same
// wording step serves both when it is added and when it is shown in a possibly different language.
// Clearing empties the findings, the reported keys and the duplicate keys together; a key left
// behind would suppress its finding in the next run.
constexpr int kErrorKindText = 4306;
constexpr int kWarningKindText = 4307;
constexpr int kTipKindText = 4308;

struct CheckLogState {
    std::vector<CheckFinding> findings;
    QStringList reported;
    // Page, point, code and message of every finding so far: two list pages of one scope, or two
    // lists that test one symbol alike, would otherwise write the same line twice.
    QSet<QString> written;
};

// Gives `f` its page text and message in `language`.
void writeTexts(CheckFinding& f, int language)
{
    // Of the page texts only that of the project settings is worded anew here; the others stay as
    // logg_add wrote them.
    if (f.page == -1)
        f.pageText = lang_get_text(4305, language);
    // The text number is the code plus 4000, so warning 2015 reads text 6015. Other codes leave
    // the message untouched, which is empty for a new finding.
    if (logg_severity(f.code) != CheckSeverity::None)
        f.message = lang_get_text_params(
            f.code + 4000, language, f.params[0], f.params[1], f.params[2], f.params[3]);
}

QString findingKey(const CheckFinding& f)
{
    // The spaces keep neighbouring numbers apart, so 1 and 23 cannot read like 12 and 3. With the
    // message in the key, equal codes at one point still count as different when their inserts
    // differ.
    return QString::number(f.page) + QLatin1Char(' ') + QString::number(f.x) + QLatin1Char(' ')
        + QString::number(f.y) + QLatin1Char(' ') + QString::number(f.code) + QLatin1Char(' ') + f.message;
}

CheckLogState& state()
{
    // Constructed on the first call, so the order in which other static objects are initialised
    // does not matter.
    static CheckLogState s;
    return s;
}

QString millimetres(qint32 world)
{
    // One millimetre is 10000 units, and the floating divisor keeps the fraction: 125000 becomes
    // 12.5.
    return shown_number_text(world / 10000.0);
}

} // namespace

QString language_description(qint32 id)
{
    return id >= 1 && id <= kLangNamesRows ? langNames[size_t(id)].description : QString::number(id);
}

QString projectLanguageInUseName()
{
    return language_description(doc().projectSetting.translationLang[size_t(projectTranslationSlot())]);
}

QString logg_position_pair(qint32 x, qint32 y)
{
    return millimetres(x) + QStringLiteral(", ") + millimetres(y);
}

QString open_page_position_text(qint32 x, qint32 y, const QString& gap)
{
    return get_crossRef_address(0, doc().pageSetting.ref_nuSida, 0, -1, 0, 0) + gap + QStringLiteral("xy(")
        + logg_position_pair(x, y) + QStringLiteral(")");
}

CheckSeverity logg_severity(qint32 code)
{
    if (code >= 1000 && code <= 1999)
        return CheckSeverity::Error;
    if (code >= 2000 && code <= 2999)
        return CheckSeverity::Warning;
    if (code >= 3000 && code <= 3999)
        return CheckSeverity::Tip;
    return CheckSeverity::None;
}

QString logg_kind_text(qint32 code)
{
    int kindText = 0;
    switch (logg_severity(code)) {
    case CheckSeverity::Error:
        kindText = kErrorKindText;
        break;
    case CheckSeverity::Warning:
        kindText = kWarningKindText;
        break;
    case CheckSeverity::Tip:
        kindText = kTipKindText;
        break;
    case CheckSeverity::None:
        // Returns at once, so no text is looked up with the initial kindText of 0.
        return QString::number(code);
    }
    return lang_get_text(kindText, programSettings().languageIndex) + QLatin1Char(' ')
        + QString::number(code);
}

bool CheckLogFilter::shows(qint32 code) const
{
    switch (logg_severity(code)) {
    case CheckSeverity::Error:
        return errors;
    case CheckSeverity::Warning:
        return warnings;
    case CheckSeverity::Tip:
        return tips;
    case CheckSeverity::None:
        break;
    }
    return false;
}

void logg_add(qint32 code, qint32 page, qint32 x, qint32 y, const QString& insert1, const QString& insert2,
    const QString& extra)
{
    const int language = programSettings().languageIndex;
    CheckFinding f;
    f.page = page;
    f.x = x;
    f.y = y;
    f.code = code;
    // Page -1 gets no text in this chain because writeTexts supplies it.
    if (page > 0)
        f.pageText = get_page_designation(page, -1, -1, false);
    else if (page == 0)
        f.pageText = QStringLiteral("-");
    // The point is stored as text here. Changing x and y later through logg_findings_for_update
    // does not alter this fourth parameter.
    f.params = { insert1, insert2, extra, logg_position_pair(x, y) };
    // Must come before findingKey, which reads the finished message.
    writeTexts(f, language);
    const QString key = findingKey(f);
    if (state().written.contains(key))
        return;
    state().written.insert(key);
    state().findings.push_back(std::move(f));
}

void logg_clear()
{
    state().findings.clear();
    state().reported.clear();
    state().written.clear();
}

bool logg_is_reported(const QString& key)
{
    return state().reported.contains(key);
}

void logg_mark_reported(const QString& key)
{
    state().reported.append(key);
}

const std::vector<CheckFinding>& logg_findings()
{
    return state().findings;
}

std::vector<CheckFinding>& logg_findings_for_update()
{
    return state().findings;
}

std::vector<CheckFinding> logg_shown(const CheckLogFilter& filter)
{
    std::vector<CheckFinding> shown;
    const int language = programSettings().languageIndex;
    for (const CheckFinding& f : state().findings)
        if (filter.shows(f.code)) {
            shown.push_back(f);
            // Rewords the copy just pushed; the stored finding and its duplicate key keep the
            // wording they were added with.
            writeTexts(shown.back(), language);
        }
    return shown;
}

int logg_print_page_count(int gridRows)
{
    // gridRows includes the title row, so gridRows - 2 is the last finding's index from 0. 28 rows
    // give 26 / 27 + 1 = 1 page, 29 rows give 2, and the empty log's 2 rows give 1.
    return (gridRows - 2) / kLogPrintLinesPerPage + 1;
}
