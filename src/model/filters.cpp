// Filters and comparisons of the dialog grids.
#include "model/filters.h"

#include "model/number_helpers.h"
#include "model/text_helpers.h"

#include <QLocale>
#include <cmath>
#include <optional>

namespace
{

// Changes A to Z only. Any other letter, such as "Å", stays as it is, and its case is left to the
// locale-aware comparison in text_sort_fold's caller.
QString lowerAsciiLetters(const QString& text)
{
    QString result = text;
    for (QChar& c : result) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return result;
}

} // namespace

// Rewrites the filter in place: one that typed_number cannot read becomes "*" and lets x pass.
// Bounds are inclusive: "<2,5" is read as 2.5, passes x = 2.5 and is handed back as "<2,5".
void match_number_filter(QString& filter, bool& passes, double x)
{
    const bool hadComma = filter.contains(QLatin1Char(','));
    filter.replace(QLatin1Char(','), QLatin1Char('.'));
    passes = true;
    const QChar first = filter.isEmpty() ? QChar() : filter.at(0);
    if (filter.size() >= 2 && (first == QLatin1Char('<') || first == QLatin1Char('>'))) {
        if (const std::optional<double> bound = typed_number(filter.mid(1)))
            passes = first == QLatin1Char('<') ? x <= *bound : x >= *bound;
        else
            filter = QStringLiteral("*");
    } else if (const std::optional<double> value = filter.isEmpty() ? std::nullopt : typed_number(filter)) {
        passes = x == *value;
    } else {
        filter = QStringLiteral("*");
    }
    if (hadComma)
        filter.replace(QLatin1Char('.'), QLatin1Char(','));
}

bool match_wildcard(const QString& rawText, const QString& rawPattern)
{
    return match_wildcard_upper(wildcard_text_key(rawText), QLocale().toUpper(rawPattern));
}

// Drops "*" and "?" from the text so that they are special in the pattern alone.
QString wildcard_text_key(const QString& rawText)
{
    QString text = QLocale().toUpper(rawText);
    text.remove(QLatin1Char('*'));
    text.remove(QLatin1Char('?'));
    return text;
}

// Compares code units exactly, so both arguments must be upper-cased beforehand. An empty pattern
// matches only an empty text.
bool match_wildcard_upper(const QString& text, const QString& pattern)
{
    // Our own matcher rather than a regular expression: only "*" and "?" are special here.
    // Backtracking to the last "*" alone suffices and keeps the work bounded for any length.
    qsizetype t = 0;
    qsizetype p = 0;
    qsizetype star = -1;
    qsizetype resume = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern.at(p) == QLatin1Char('*')) {
            star = p++;
            resume = t;
        } else if (p < pattern.size() && (pattern.at(p) == QLatin1Char('?') || pattern.at(p) == text.at(t))) {
            ++t;
            ++p;
        } else if (star >= 0) {
            // The last "*" takes one more character and matching restarts behind it. With "ABAC"
            // and "*AC", the try at index 0 fails on "B", the one at 1 fails at once, and the one
            // at 2 matches.
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    // Trailing stars may stand for nothing: "AB" matches "AB**".
    while (p < pattern.size() && pattern.at(p) == QLatin1Char('*'))
        ++p;
    return p == pattern.size();
}

QString text_sort_fold(const QString& text)
{
    return lowerAsciiLetters(trimSpacesAndControls(text));
}

bool text_sorts_before(bool beforeOrEqual, const QString& a, const QString& b)
{
    // Identical texts give true in both directions. "abc" and "ABC" differ here but fold alike, so
    // they give true only with beforeOrEqual.
    if (a == b)
        return true;
    const int order = QString::localeAwareCompare(text_sort_fold(a), text_sort_fold(b));
    return beforeOrEqual ? order <= 0 : order > 0;
}
