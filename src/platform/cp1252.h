// Windows-1252, the 8-bit code page of the strings in older file formats. Qt 6 has no codec
// for it, and the locale's code page must never be used for these files.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

QString cp1252ToUnicode(QByteArrayView bytes);
// Characters with no Windows-1252 byte become '?'.
QByteArray unicodeToCp1252(const QString& text);
