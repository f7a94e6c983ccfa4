// The spreadsheet export format: head, cells, rows and tail of the HTML table.
#include "formats/xls_html_document.h"

// Builds the export as a list of text lines. The constructor writes the head and opens the first
// row, cell and nextRow append to the list, and bytes joins it with the closing tail. Cell texts
// and the sheet name both pass through xls_html_text before they enter the markup.
QString xls_html_text(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    t.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    t.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    return t;
}

namespace
{

// The longest worksheet name spreadsheet programs take.
constexpr qsizetype kMostSheetNameChars = 31;

} // namespace

QString xls_sheet_name(const QString& name)
{
    QString cleaned;
    for (const QChar c : name)
        if (!QStringView(u":\\/?*[]").contains(c))
            cleaned += c;
    // Trimming comes before the cut, so blanks at the start use up none of the 31 characters. A
    // name made only of forbidden characters or blanks comes out empty.
    return cleaned.trimmed().left(kMostSheetNameChars);
}

XlsHtmlDocument::XlsHtmlDocument(const QString& sheetName)
{
    // The name is cut first and escaped second. The other way round, the cut could fall inside an
    // entity such as "&amp;" and leave broken markup.
    const QString nameLine = QStringLiteral("    <x:Name>") + xls_html_text(xls_sheet_name(sheetName))
        + QStringLiteral("</x:Name>");
    m_lines << QStringLiteral("<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
                              "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
                              "xmlns=\"http://www.w3.org/TR/REC-html40\">")
            << QStringLiteral("<head>")
            << QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">")
            << QStringLiteral("<!--[if gte mso 9]><xml>") << QStringLiteral(" <x:ExcelWorkbook>")
            << QStringLiteral("  <x:ExcelWorksheets>") << QStringLiteral("   <x:ExcelWorksheet>") << nameLine
            << QStringLiteral("    <x:WorksheetOptions>") << QStringLiteral("     <x:Selected/>")
            << QStringLiteral("     <x:ProtectContents>False</x:ProtectContents>")
            << QStringLiteral("     <x:ProtectObjects>False</x:ProtectObjects>")
            << QStringLiteral("     <x:ProtectScenarios>False</x:ProtectScenarios>")
            << QStringLiteral("    </x:WorksheetOptions>") << QStringLiteral("   </x:ExcelWorksheet>")
            << QStringLiteral("  </x:ExcelWorksheets>") << QStringLiteral(" </x:ExcelWorkbook>")
            << QStringLiteral("</xml><![endif]-->") << QStringLiteral("</head>") << QStringLiteral("<body>")
            << QString() << QStringLiteral("<table x:str>") << QStringLiteral("  <tr>");
}

void XlsHtmlDocument::cell(const QString& text)
{
    m_lines << QLatin1String(kXlsTextCellStart) + xls_html_text(text) + QStringLiteral("</td>");
}

void XlsHtmlDocument::nextRow()
{
    m_lines << QStringLiteral("  </tr>") << QStringLiteral("  <tr>");
}

QByteArray XlsHtmlDocument::bytes() const
{
    // The tail goes onto a copy, so the document itself stays open and further cells can follow a
    // call.
    QStringList lines = m_lines;
    lines << QStringLiteral("   </tr>") << QStringLiteral("</table>") << QStringLiteral("</body>")
          << QStringLiteral("</html>");
    // The byte-order mark stands ahead of the encoded text. The join sets line ends only between
    // lines, so the last line gets its own.
    QByteArray bytes("\xEF\xBB\xBF");
    bytes += (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    return bytes;
}
