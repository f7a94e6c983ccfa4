// The check log: the findings that the project check and the page analyses write, one per
// call with its page, point and coded message; the filter of the log window; the page count of
// its print.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <vector>

// One finding. `page` is a pageSummary row, -1 for the project settings (x then holds the tab
// of the project settings dialog to open), 0 for none.
struct CheckFinding {
    qint32 page = 0;
    qint32 x = 0;
    qint32 y = 0;
    qint32 code = 0;
    QString pageText;
    QString message; // empty for codes outside 1000 to 3999
    // The message's ##1 to ##4 as written (the two inserts, the extra text and the point), so
    // that the log shows the message in the interface language of the moment.
    std::array<QString, 4> params;
};

enum class CheckSeverity { None, Error, Warning, Tip };
// Errors 1000-1999, warnings 2000-2999, tips 3000-3999; other codes are never shown.
CheckSeverity logg_severity(qint32 code);

// What the log's kind column shows of a finding: its kind ("Error", "Warning", "Tip") and its
// code, which the double click reads back; the code alone outside the three ranges.
QString logg_kind_text(qint32 code);

// Which kinds of finding the log window shows.
struct CheckLogFilter {
    bool errors = true;
    bool warnings = true;
    bool tips = true;
    bool shows(qint32 code) const;
};

// Appends one finding; the message is text code + 4000 with ##1 = insert1, ##2 = insert2,
// ##3 = the extra text and ##4 = the point in millimetres.
void logg_add(qint32 code, qint32 page, qint32 x, qint32 y, const QString& insert1 = QString(),
    const QString& insert2 = QString(), const QString& extra = QString());
// A language as findings name it: the language table's description, or the number when `id` is
// no row of the table; and the language of the project's translation slot in use.
QString language_description(qint32 id);
QString projectLanguageInUseName();
// "x, y": a point of the open page in millimetres, as findings and error windows show it.
QString logg_position_pair(qint32 x, qint32 y);
// Where an object of the open page lies, as error windows show it: the page's address, `gap`,
// then "xy(x, y)".
QString open_page_position_text(qint32 x, qint32 y, const QString& gap = QStringLiteral("  "));
// Empties the findings and the list of reported keys.
void logg_clear();
// Keys (for example a library object) already reported during the running check.
bool logg_is_reported(const QString& key);
void logg_mark_reported(const QString& key);

const std::vector<CheckFinding>& logg_findings();
// The same findings for the check's own corrections of their points.
std::vector<CheckFinding>& logg_findings_for_update();
// The findings that `filter` shows, in the order written, with their page texts and messages
// in the interface language.
std::vector<CheckFinding> logg_shown(const CheckLogFilter& filter);

// Printed lines per page of the log print.
inline constexpr int kLogPrintLinesPerPage = 27;
// Pages of the log print for a grid of `gridRows` rows: the title row, then the findings (an
// empty log still has its one empty line).
int logg_print_page_count(int gridRows);
