// The program shows decimal numbers with the desktop's decimal separator (and never digit
// groups): tests write the English text and compare with what the desktop's locale shows.
#pragma once

#include <QLocale>
#include <QRegularExpression>
#include <QString>

// `english` with every point between two digits written as the locale's decimal separator.
inline QString shown_decimals(const QString& english)
{
    static const QRegularExpression point(QStringLiteral("(?<=\\d)\\.(?=\\d)"));
    QString text = english;
    return text.replace(point, QLocale().decimalPoint());
}
