// A numeric edit that shows its value with fewer decimals than it keeps.
#include "ui/number_edit.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

NumberEdit::NumberEdit(QWidget* parent)
    : QDoubleSpinBox(parent)
{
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
    return text;
}

double NumberEdit::valueFromText(const QString& text) const
{
    const double current = value();
    const QString shown = textFromValue(current);
    if (text == shown || text == prefix() + shown + suffix())
        return current;
    return QDoubleSpinBox::valueFromText(text);
}
