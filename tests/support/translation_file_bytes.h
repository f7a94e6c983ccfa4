// Translation files for tests, seeds and fuzzing: texts as the file's UTF-16LE bytes, and editor
// rows over three languages in slots 0, 2 and 9.
#pragma once

#include "model/translation_rows.h"

#include <QByteArray>
#include <QString>

// The byte-order mark followed by the text, each code unit low byte first.
inline QByteArray translationFileUtf16(const QString& text)
{
    QByteArray out("\xFF\xFE", 2);
    for (QChar c : text) {
        out.append(char(c.unicode() & 0xFF));
        out.append(char(c.unicode() >> 8));
    }
    return out;
}

// Rows over slot 0 Swedish (5), slot 2 English (2) and slot 9 German (3).
inline TranslationRows threeLanguageRows()
{
    std::array<qint32, kTranslationSlots> languages {};
    languages[0] = 5;
    languages[2] = 2;
    languages[9] = 3;
    return TranslationRows(languages);
}
