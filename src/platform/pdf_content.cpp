// A PDF page's content stream written in memory, operator for operator as libharu writes it.
#include "platform/pdf_content.h"

#include <QtGlobal>
#include <array>
#include <cstring>

namespace
{

// The largest real libharu writes; larger values are written as this.
constexpr float kLargestReal = 32767.0f;

template <std::size_t N> char* putText(char* out, const char (&text)[N])
{
    std::memcpy(out, text, N - 1);
    return out + N - 1;
}

char* putName(char* out, const char* name)
{
    *out++ = '/';
    const std::size_t length = std::strlen(name);
    std::memcpy(out, name, length);
    return out + length;
}

// The bytes a PDF literal string cannot hold as they are.
bool needsEscape(quint8 c)
{
    return c < 0x20 || c > 0x7E || c == '\\' || c == '%' || c == '#' || c == '/' || c == '(' || c == ')'
        || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}';
}

} // namespace

namespace
{

// libharu's digits of a real whose whole and fractional parts are already taken apart, step by
// step as it writes them; used for the values whose fraction came out of range.
char* writeRealDigitsAsLibharu(char* out, char* const start, qint32 whole, qint32 fraction)
{
    // The digits are made backwards: five decimals, the point, then the whole part.
    char digits[12];
    char* t = digits + 11;
    *t-- = 0;
    for (int i = 0; i < 5; ++i) {
        *t-- = char(char(fraction % 10) + '0');
        fraction /= 10;
    }
    *t-- = '.';
    *t = '0';
    if (whole == 0)
        --t;
    while (whole > 0) {
        *t-- = char(char(whole % 10) + '0');
        whole /= 10;
    }
    ++t;
    while (*t != 0)
        *out++ = *t++;
    // Trailing zeros go, and the point when no decimal is left.
    --out;
    while (out > start) {
        if (*out == '0') {
            *out = 0;
        } else {
            if (*out == '.')
                *out = 0;
            break;
        }
        --out;
    }
    return *out == 0 ? out : out + 1;
}

// "00" to "99", the digits of each number below 100.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs {};
    for (int i = 0; i < 100; ++i) {
        pairs[std::size_t(2 * i)] = char('0' + i / 10);
        pairs[std::size_t(2 * i + 1)] = char('0' + i % 10);
    }
    return pairs;
}();

// Writes the two digits of `value` (below 100).
void putDigitPair(char* out, quint32 value)
{
    std::memcpy(out, kDigitPairs.data() + 2 * value, 2);
}

// Writes `value` (below 100000) without leading zeros; returns the end.
char* writeWholeNumber(char* out, quint32 value)
{
    if (value < 10) {
        *out = char('0' + value);
        return out + 1;
    }
    if (value < 100) {
        putDigitPair(out, value);
        return out + 2;
    }
    if (value < 1000) {
        *out = char('0' + value / 100);
        putDigitPair(out + 1, value % 100);
        return out + 3;
    }
    if (value < 10000) {
        putDigitPair(out, value / 100);
        putDigitPair(out + 2, value % 100);
        return out + 4;
    }
    *out = char('0' + value / 10000);
    putDigitPair(out + 1, value / 100 % 100);
    putDigitPair(out + 3, value % 100);
    return out + 5;
}

} // namespace

char* PdfContentStream::writeReal(char* out, float value)
{
    // The same float and double arithmetic as libharu, so that every value rounds to the same
    // digits.
    if (value > kLargestReal)
        value = kLargestReal;
    else if (value < -kLargestReal)
        value = -kLargestReal;
    char* const start = out;
    if (value < 0) {
        *out++ = '-';
        value = -value;
    }
    const qint32 whole = qint32(double(value) + 0.000005);
    const qint32 fraction = qint32(float(double(value - float(whole)) + 0.000005) * 100000.0f);
    if (fraction < 0 || fraction > 99999)
        return writeRealDigitsAsLibharu(out, start, whole, fraction);
    // The whole part (at most 32767), then the decimals without their trailing zeros. Digits go
    // two at a time from a table: a page holds hundreds of thousands of coordinates.
    out = writeWholeNumber(out, quint32(whole));
    if (fraction == 0)
        return out;
    *out = '.';
    out[1] = char('0' + fraction / 10000);
    putDigitPair(out + 2, quint32(fraction / 100 % 100));
    putDigitPair(out + 4, quint32(fraction % 100));
    int decimals = 5;
    while (out[decimals] == '0')
        --decimals;
    return out + decimals + 1;
}

void PdfContentStream::lineWidth(float width)
{
    char line[24];
    char* p = writeReal(line, width);
    p = putText(p, " w\n");
    append(line, p);
}

void PdfContentStream::moveTo(float x, float y)
{
    point(x, y, 'm');
}

void PdfContentStream::lineTo(float x, float y)
{
    point(x, y, 'l');
}

void PdfContentStream::point(float x, float y, char op)
{
    char line[32];
    char* p = writeReal(line, x);
    *p++ = ' ';
    p = writeReal(p, y);
    *p++ = ' ';
    *p++ = op;
    *p++ = '\n';
    append(line, p);
}

void PdfContentStream::stroke()
{
    m_bytes.append("S\n");
}

void PdfContentStream::closeFillStroke()
{
    m_bytes.append("b\n");
}

void PdfContentStream::beginText()
{
    m_bytes.append("BT\n");
}

void PdfContentStream::endText()
{
    m_bytes.append("ET\n");
}

void PdfContentStream::fontAndSize(const char* fontName, float size)
{
    m_bytes += '/';
    m_bytes += fontName;
    char line[24];
    char* p = line;
    *p++ = ' ';
    p = writeReal(p, size);
    p = putText(p, " Tf\n");
    append(line, p);
}

void PdfContentStream::textMatrix(float a, float b, float c, float d, float x, float y)
{
    char line[96];
    char* p = line;
    for (float value : { a, b, c, d, x, y }) {
        p = writeReal(p, value);
        *p++ = ' ';
    }
    p = putText(p, "Tm\n");
    append(line, p);
}

void PdfContentStream::showText(const QByteArray& text)
{
    m_bytes += '(';
    for (const char c : text) {
        const quint8 byte = quint8(c);
        if (!needsEscape(byte)) {
            m_bytes += c;
            continue;
        }
        const char escaped[4] = { '\\', char('0' + (byte >> 6)), char('0' + ((byte & 0x38) >> 3)),
            char('0' + (byte & 0x07)) };
        m_bytes.append(escaped, 4);
    }
    m_bytes.append(") Tj\n");
}

void PdfContentStream::drawImage(const char* name, float x, float y, float width, float height)
{
    char line[256];
    char* p = putText(line, "q\n");
    for (float value : { width, 0.0f, 0.0f, height, x, y }) {
        p = writeReal(p, value);
        *p++ = ' ';
    }
    p = putText(p, "cm\n");
    p = putName(p, name);
    p = putText(p, " Do\nQ\n");
    append(line, p);
}
