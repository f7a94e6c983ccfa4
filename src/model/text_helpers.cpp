// Text helpers: the "¤" line-break marker, fields of exported tables, justification names and
// the terminal sign.
#include "model/text_helpers.h"

#include "model/e_global.h"
#include "model/project_document.h"

#include <array>
#include <optional>

namespace
{

// Converts texts between CR LF line breaks and the one-character marker for a break, and prepares
// or splits them for tables, justification choices and terminal names. Inputs are left unchanged.
// The converters disagree on what counts as a break, a CR LF pair in one and any CR in others, so
// they are not interchangeable. Justification labels and the terminal sign are read from shared
// program state at each call, so results follow the current language texts and project settings.
constexpr QChar kCr = QChar(0x0D);
constexpr QChar kLf = QChar(0x0A);
constexpr QChar kSpace = QChar(0x20);
const QString kCrLf = QStringLiteral("\r\n");

// Removes every run of spaces that touches a marker. A single pass gives the same text as
// dropping neighbouring spaces until nothing changes, once both ends are trimmed afterwards.
QString dropSpacesAroundMarkers(const QString& text)
{
    QString result;
    result.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.at(i) != kSpace) {
            result.append(text.at(i++));
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && text.at(end) == kSpace)
            ++end;
        // Both tests look at the input, not at the result, so a run between two markers goes as a
        // whole: "a ¤ b" becomes "a¤b", while the spaces in "a  b" stay.
        const bool markerBefore = i > 0 && text.at(i - 1) == kLineBreakMarker;
        const bool markerAfter = end < text.size() && text.at(end) == kLineBreakMarker;
        if (!markerBefore && !markerAfter)
            result.append(QStringView(text).mid(i, end - i));
        i = end;
    }
    return result;
}

// The terminal sign as a single character; nothing when the sign has another length.
std::optional<QChar> terminalSign()
{
    // An empty setting counts as ":". A longer sign yields no character, and the two splitting
    // functions then act as if the text held no sign.
    const QString sign
        = doc().projectSetting.sign_term.isEmpty() ? QStringLiteral(":") : doc().projectSetting.sign_term;
    if (sign.size() != 1)
        return std::nullopt;
    return sign.at(0);
}

std::array<const QString*, 3> justificationColumns()
{
    return { &text20, &text21, &text22 };
}

std::array<const QString*, 3> justificationRows()
{
    return { &text23, &text24, &text25 };
}

} // namespace

QString trimSpacesAndControls(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    // The comparison takes in tabs, CR, LF and the other characters below the space, but not a
    // non-breaking space.
    while (start < end && text.at(start) <= kSpace)
        ++start;
    while (end > start && text.at(end - 1) <= kSpace)
        --end;
    return text.mid(start, end - start);
}

QString text_crlf_to_marker(const QString& text)
{
    QString line;
    line.reserve(text.size());
    int pendingBreaks = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Only a CR directly followed by LF is a break. A lone LF is dropped, and a lone CR is
        // kept as an ordinary character.
        if (c == kCr && i + 1 < text.size() && text.at(i + 1) == kLf) {
            ++pendingBreaks;
            ++i;
        } else if (c != kLf) {
            line.append(QString(pendingBreaks, kLineBreakMarker));
            pendingBreaks = 0;
            line.append(c);
        }
    }
    // Breaks still pending at the end are dropped: the text never ends with a marker.
    return trimSpacesAndControls(dropSpacesAroundMarkers(line));
}

QString text_marker_to_crlf(const QString& text)
{
    return QString(text).replace(kLineBreakMarker, kCrLf);
}

QString text_marker_to_space(const QString& text)
{
    return QString(text).replace(kLineBreakMarker, kSpace);
}

QString text_cr_to_marker(const QString& text)
{
    QString result = text;
    // Removing LF first lets a CR LF pair leave one marker. Nothing is trimmed here, so breaks at
    // either end stay as markers.
    result.remove(kLf);
    result.replace(kCr, kLineBreakMarker);
    return result;
}

QString text_trim_lines(const QString& text)
{
    QString result;
    result.reserve(text.size());
    bool started = false; // a line with a visible character was written
    bool pendingBreak = false;
    qsizetype heldSpaces = 0;
    for (const QChar c : text) {
        if (c == kLf)
            continue;
        if (c == kCr) {
            // Spaces still held at a CR ended their line and are discarded; those followed by a
            // visible character are written, so indentation survives.
            heldSpaces = 0;
            if (!started)
                continue;
            // The earlier break is written before this one is held, which keeps blank lines
            // between texts: "a", CR, CR, "b" gives two breaks.
            if (pendingBreak)
                result.append(kCrLf);
            pendingBreak = true;
        } else if (c == kSpace) {
            ++heldSpaces;
        } else {
            if (pendingBreak)
                result.append(kCrLf);
            pendingBreak = false;
            result.append(QString(heldSpaces, kSpace));
            heldSpaces = 0;
            result.append(c);
            started = true;
        }
    }
    return result;
}

QString text_to_csv_field(const QString& text, QChar separator)
{
    // Decided before the markers turn into LF. With a null separator, raw line breaks alone do not
    // cause quoting, but a marker or a quote still does.
    const bool quoted = text.contains(kLineBreakMarker) || text.contains(QLatin1Char('"'))
        || (!separator.isNull()
            && (text.contains(separator) || text.contains(kLf) || text.contains(QChar(0x0D))));
    QString field = text;
    field.replace(kLineBreakMarker, kLf);
    if (!quoted)
        return field;
    // Inner quotes are doubled before the outer pair is added, so 5" becomes "5""".
    field.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

void textJust_to_texts(qint32 code, QString& first, QString& second)
{
    if (code < 1 || code > 9) {
        first.clear();
        second.clear();
        return;
    }
    // Codes run row by row, three to a row: code 6 gives column index 2 and row index 1, so text22
    // and text24.
    first = *justificationColumns()[(code - 1) % 3];
    second = *justificationRows()[(code - 1) / 3];
}

qint32 texts_to_textJust(const QString& first, const QString& second)
{
    // Inverts textJust_to_texts by trial, so both use the same labels. If labels coincide the
    // lowest code wins, and a pair that matches none gives 1.
    for (qint32 code = 1; code <= 9; ++code) {
        QString a;
        QString b;
        textJust_to_texts(code, a, b);
        if (a == first && b == second)
            return code;
    }
    return 1;
}

QString text_before_sign_term(const QString& text)
{
    const std::optional<QChar> sign = terminalSign();
    // Splits at the first sign, whereas text_after_sign_term uses the last: with ":", "X1:2:3"
    // gives "X1" here and "3" there.
    const qsizetype at = sign ? text.indexOf(*sign) : -1;
    return at < 0 ? text : text.left(at);
}

QString text_after_sign_term(const QString& text)
{
    const std::optional<QChar> sign = terminalSign();
    const qsizetype at = sign ? text.lastIndexOf(*sign) : -1;
    return at < 0 ? QString() : text.mid(at + 1);
}

QString text_right(const QString& text, qsizetype n)
{
    // QString::right returns the whole text for a negative count, so this case must be caught
    // first.
    if (n <= 0)
        return {};
    return n >= text.size() ? text : text.right(n);
}
