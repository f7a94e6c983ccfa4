// Windows-1252: bytes 0x80-0x9F map to the table below; every other byte is Latin-1.
#include "platform/cp1252.h"

namespace {

// 0x80..0x9F; the five unassigned bytes map to the C1 control with the same value.
constexpr char16_t kHighTable[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

QString cp1252ToUnicode(QByteArrayView bytes)
{
    // Latin-1 in one go, then the bytes where Windows-1252 differs from it.
    QString text = QString::fromLatin1(bytes);
    QChar* chars = text.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = chars[i].unicode();
        if (u >= 0x80 && u <= 0x9F)
            chars[i] = QChar(kHighTable[u - 0x80]);
    }
    return text;
}

QByteArray unicodeToCp1252(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar qc : text) {
        const char16_t u = qc.unicode();
        char out = '?';
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out = char(u);
        } else {
            for (int i = 0; i < 32; ++i) {
                if (kHighTable[i] == u) {
                    out = char(0x80 + i);
                    break;
                }
            }
        }
        bytes.append(out);
    }
    return bytes;
}
