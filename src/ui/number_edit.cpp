// A numeric edit that shows its value with fewer decimals than it keeps.
#include "ui/number_edit.h"

#include "model/number_helpers.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <utility>

namespace
{

// Where the number stands in `text`: between `prefix` and `suffix` when the text has them.
std::pair<qsizetype, qsizetype> numberSpan(const QString& text, const QString& prefix, const QString& suffix)
{
    const qsizetype start = text.startsWith(prefix) ? prefix.size() : 0;
    const qsizetype end = text.size() - start >= suffix.size() && text.endsWith(suffix)
        ? text.size() - suffix.size()
        : text.size();
    return { start, end };
}

// `text` with "," and "." between `prefix` and `suffix` both written as the decimal separator
// of `locale`; a unit text around the number keeps its own points.
QString withDecimalSeparatorOf(
    const QLocale& locale, const QString& text, const QString& prefix, const QString& suffix)
{
    const QString point = locale.decimalPoint();
    if (point != u"." && point != u",")
        return text;
    const auto [start, end] = numberSpan(text, prefix, suffix);
    QString number = text.mid(start, end - start);
    number.replace(u'.', point);
    number.replace(u',', point);
    return text.left(start) + number + text.mid(end);
}

} // namespace

NumberEdit::NumberEdit(QWidget* parent)
    : QDoubleSpinBox(parent)
{
    // A number typed outside the range becomes the nearest bound, never silently the value the
    // field held before the user typed.
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

void NumberEdit::setShownDecimals(int digits)
{
    m_shown = digits;
    // The value is set again as it is, which writes the text anew.
    setValue(value());
}

int NumberEdit::shownDecimals() const
{
    return m_shown < 0 ? decimals() : std::min(m_shown, decimals());
}

QString NumberEdit::textFromValue(double value) const
{
    const int shown = shownDecimals();
    const bool showsZero = std::abs(value) < 0.5 * std::pow(10.0, -shown);
    QString text = value != 0 && showsZero ? locale().toString(value, 'f', QLocale::FloatingPointShortest)
                                           : locale().toString(value, 'f', shown);
    if (!isGroupSeparatorShown())
        text.remove(locale().groupSeparator());
    // The minus the program writes everywhere else and the keyboard types, also where the
    // locale's own is another sign (Swedish writes U+2212).
    return text.replace(locale().negativeSign(), QStringLiteral("-"));
}

double NumberEdit::valueFromText(const QString& text) const
{
    const double current = value();
    const QString shown = textFromValue(current);
    if (text == shown || text == prefix() + shown + suffix())
        return current;
    // The program's one reading of a typed number, as in its grids and imports.
    const auto [start, end] = numberSpan(text, prefix(), suffix());
    QString number = text.mid(start, end - start);
    number.replace(locale().negativeSign(), QStringLiteral("-"));
    const double typed = parse_decimal_text(number, locale());
    if (typed != kInvalidDecimal)
        return typed;
    // Digits of the desktop's own script, which the edit shows under such a locale.
    return QDoubleSpinBox::valueFromText(withDecimalSeparatorOf(locale(), text, prefix(), suffix()));
}

QValidator::State NumberEdit::validate(QString& text, int& pos) const
{
    // A number the program reads (with "," or "." before the decimals, in digit groups or not)
    // stays as typed until it is taken; then the edit shows it in the desktop's form.
    const auto [start, end] = numberSpan(text, prefix(), suffix());
    QString number = text.mid(start, end - start);
    number.replace(locale().negativeSign(), QStringLiteral("-"));
    const double typed = parse_decimal_text(number, locale());
    const bool hasDigit = std::any_of(number.begin(), number.end(), [](QChar c) { return c.isDigit(); });
    if (typed != kInvalidDecimal && hasDigit)
        return typed >= minimum() && typed <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
    // On the way to such a number: a sign, a separator or a digit group still being typed
    // ("1 24" before "1 245"). A text no typing can make a number of ("1.245," where a comma
    // groups digits) is refused as the desktop's reading refuses it.
    for (const QLatin1String more : { QLatin1String("0"), QLatin1String("00"), QLatin1String("000") })
        if (parse_decimal_text(number + more, locale()) != kInvalidDecimal)
            return QValidator::Intermediate;
    text = withDecimalSeparatorOf(locale(), text, prefix(), suffix());
    return QDoubleSpinBox::validate(text, pos);
}
