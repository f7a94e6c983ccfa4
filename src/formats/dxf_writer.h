// The DXF R14 text file of one page: the fixed frame of header variables, tables, blocks and
// objects around LINE and MTEXT entities; CR LF lines in Windows-1252, numbers written the
// same under every locale.
#pragma once

#include <QByteArray>
#include <QString>
#include <string>

struct DxfPage {
    // The drawing's extent in world units (the layout size on a layout page).
    int width = 0;
    int height = 0;
    // Entity y values are written as flipHeight - y: the page's y axis points down.
    int flipHeight = 0;
    int gridStep = 1;
    // The project font, written as the text style's font file (family + ".ttf").
    QString fontName;
};

class DxfWriter
{
public:
    explicit DxfWriter(const DxfPage& page);

    // A LINE from (x1, y1) to (x2, y2), world units.
    void line(int x1, int y1, int x2, int y2);
    // An MTEXT at (x, y) with capital height `height`, attachment point `justification`
    // (1-9) and `rotation` in degrees; "¤" in `text` breaks the line. An empty text writes
    // nothing.
    void mtext(int x, int y, long double height, int justification, int rotation, const QString& text);

    int entityCount() const { return static_cast<int>(m_handle - kFirstHandle); }
    // The whole file.
    QByteArray bytes() const;

    static constexpr unsigned kFirstHandle = 0x80;

private:
    void value(const std::string& text);
    void pair(int code, const std::string& text);

    DxfPage m_page;
    std::string m_entities;
    unsigned m_handle = kFirstHandle;
};

// The decimal forms of the file, never with a locale's separator: the shortest fixed form
// that reads back as `v`, and the short form of heights and directions (at most two
// decimals, no trailing zeros).
std::string float_to_dxf_text(double v);
std::string dxfShortDecimal(double v);
// The text of an MTEXT: "\", "{" and "}" escaped, control characters left out, then "¤" as
// the paragraph break "\P".
QString dxfMTextContent(const QString& text);
