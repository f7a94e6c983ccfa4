// The content stream of a PDF page, built in memory: the path, text and picture operators that
// PdfDocument draws with, written byte for byte as libharu's page operators write them, but
// without their cost per operator (a large page holds hundreds of thousands of them).
#pragma once

#include <QByteArray>
#include <string>
#include <utility>

class PdfContentStream
{
public:
    QByteArray bytes() const { return QByteArray(m_bytes.data(), qsizetype(m_bytes.size())); }
    bool isEmpty() const { return m_bytes.empty(); }
    // Hands the stream over and leaves it empty.
    std::string take() { return std::exchange(m_bytes, std::string()); }
    // Writes what follows into `buffer` (emptied first) when the stream is empty, so that its
    // room serves again.
    void reuse(std::string buffer)
    {
        if (!m_bytes.empty())
            return;
        buffer.clear();
        m_bytes = std::move(buffer);
    }

    void lineWidth(float width); // w
    void moveTo(float x, float y); // m
    void lineTo(float x, float y); // l
    void stroke(); // S
    void closeFillStroke(); // b
    void beginText(); // BT
    void endText(); // ET
    // Tf with the font's resource name on the page ("F1").
    void fontAndSize(const char* fontName, float size);
    void textMatrix(float a, float b, float c, float d, float x, float y); // Tm
    // Tj of 8-bit text: the bytes as a literal string, every byte that PDF syntax or 7-bit
    // ASCII would not keep written as an octal escape.
    void showText(const QByteArray& text);
    // Draws the image resource `name` ("X1") with its lower left corner at (x, y), scaled to
    // width x height: q, cm, Do, Q.
    void drawImage(const char* name, float x, float y, float width, float height);

    // Writes `value` as libharu writes a real: clamped to -32767..32767, rounded to at most five
    // decimals, without trailing zeros or a trailing point. Returns the end of what was written
    // (at most 12 characters).
    static char* writeReal(char* out, float value);

private:
    // "x y op", the path operators that take one point.
    void point(float x, float y, char op);
    void append(const char* begin, const char* end) { m_bytes.append(begin, std::size_t(end - begin)); }

    std::string m_bytes;
};
