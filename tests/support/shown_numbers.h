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

// Makes `locale` the default (the desktop's, as the program sees it) for the scope, and puts
// the one before back at its end.
class ScopedDesktopLocale
{
public:
    explicit ScopedDesktopLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~ScopedDesktopLocale() { QLocale::setDefault(m_before); }
    ScopedDesktopLocale(const ScopedDesktopLocale&) = delete;
    ScopedDesktopLocale& operator=(const ScopedDesktopLocale&) = delete;

private:
    QLocale m_before;
};
