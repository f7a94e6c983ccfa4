// The spreadsheet export format: cell texts escaped so that no entity is broken, and the file's
// bytes in the charset its head declares.
#include "formats/xls_html_document.h"

#include <gtest/gtest.h>

// Checks the export from single cell texts up to the finished bytes. Cell texts go through the
// escaping alone first; then a small sheet is built cell by cell and row by row, and its bytes are
// decoded again to compare markup, charset and line ends.
TEST(XlsHtmlDocumentTest, EscapesTheAmpersandBeforeTheAngles)
{
    struct Case {
        const char* name;
        QString text;
        QString html;
    };
    // Escaping the angles first would turn "<" into "&lt;" and then into "&amp;lt;", which shows
    // as "&lt;" in the cell.
    const Case cases[] = {
        { "angles", QStringLiteral("<K1>"), QStringLiteral("&lt;K1&gt;") },
        { "ampersand", QStringLiteral("R&D"), QStringLiteral("R&amp;D") },
        { "a text that looks like an entity stays text", QStringLiteral("&lt;"), QStringLiteral("&amp;lt;") },
        { "line-break marker and others unchanged", QStringLiteral("a\u00a4b \"c\""),
            QStringLiteral("a\u00a4b \"c\"") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(xls_html_text(c.text), c.html);
    }
}

TEST(XlsHtmlDocumentTest, WritesUtf8WithItsMarkItsCharsetAndCrLfLines)
{
    XlsHtmlDocument sheet(QStringLiteral("Cable list"));
    sheet.cell(QStringLiteral("\u00c5 < 1"));
    sheet.nextRow();
    const QByteArray bytes = sheet.bytes();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // Skips the three bytes of the mark, which would otherwise decode to a character before the
    // text.
    const QString text = QString::fromUtf8(bytes.mid(3));
    EXPECT_TRUE(text.contains(QStringLiteral("charset=utf-8")));
    EXPECT_FALSE(text.contains(QStringLiteral("windows-1252")));
    // nextRow() leaves a second row without cells, and the finished bytes still close it.
    EXPECT_TRUE(text.contains(QStringLiteral("  <tr>\r\n") + QLatin1String(kXlsTextCellStart)
        + QStringLiteral("\u00c5 &lt; 1</td>\r\n  </tr>\r\n  <tr>\r\n   </tr>\r\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("</table>\r\n</body>\r\n</html>\r\n")));
    // With each CRLF pair removed, a remaining line feed would be one written alone.
    EXPECT_FALSE(QString(text).remove(QStringLiteral("\r\n")).contains(QLatin1Char('\n')));
}
