// The typed spreadsheet export: each cell the list's sheets show is written as the kind its field
// is (number, price and currency, date or text), read back from the text the list shows, so that
// the cells always hold what the ".xls" export and the sheets hold. A text that does not read as
// its kind stays text.
#include "lists/lista_export_xlsx.h"

#include "formats/xlsx_document.h"
#include "lists/lista_export_sheet.h"
#include "model/e_global.h"
#include "model/language_texts.h"
#include "model/number_helpers.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/project_settings.h"
#include "model/record_families_pages.h"
#include "model/time_stamps.h"
#include "platform/files.h"

#include <QRegularExpression>
#include <algorithm>
#include <initializer_list>
#include <optional>

namespace
{

// The heading of the currency column after each price column.
constexpr int kTextCurrencyHeading = 14850;

// The fields of every list by their kind; a field not named here is text (designations, order
// and part numbers, descriptions, page numbers, positions).
struct KindCodes {
    ListaCellKind kind;
    std::initializer_list<qint32> codes;
};
const KindCodes kKinds[] = {
    { ListaCellKind::Count,
        { 1041, 1114, 1121, 1214, 1221, 1310, 1324, 1506, 1641, 1711, 1720, 1734, 1744, 1746, 1900, 7000,
            7111, 7131, 7137, 7139, 7211, 7225, 7234, 7241, 7243, 7400, 7401, 7424, 7500, 7501, 7508, 7509,
            7524 } },
    { ListaCellKind::Decimal,
        { 1037, 1043, 1106, 1123, 1206, 1223, 1318, 1323, 1331, 1332, 1523, 1524, 1637, 1643, 1728, 1733,
            1741, 1742, 1901, 1912, 1913, 7001, 7012, 7120, 7130, 7220, 7233, 7418, 7423, 7431, 7432, 7518,
            7523, 7531, 7532 } },
    { ListaCellKind::Money,
        { 1042, 1122, 1222, 1322, 1642, 1712, 1713, 1714, 1732, 7112, 7113, 7114, 7129, 7212, 7213, 7214,
            7232, 7422, 7522 } },
    { ListaCellKind::Price,
        { 1046, 1047, 1126, 1127, 1226, 1227, 1327, 1328, 1646, 1647, 1737, 1738, 1745, 7134, 7135, 7138,
            7237, 7238, 7242, 7427, 7428, 7527, 7528 } },
    { ListaCellKind::Date,
        { 1319, 1320, 1321, 1403, 1715, 1729, 1730, 1731, 7115, 7136, 7215, 7239, 7419, 7420, 7421, 7519,
            7520, 7521 } },
};

const QString kMoneyFormat = QStringLiteral("0.00");
const QString kCountFormat = QStringLiteral("0");

// A number as the lists write it, maybe followed by a unit or a currency without digits:
// "12.50 SEK", "2,5 m", "-3".
struct ShownNumber {
    double value = 0;
    QString suffix;
};

std::optional<ShownNumber> readShownNumber(const QString& text)
{
    static const QRegularExpression shape(
        QStringLiteral("^\\s*(-?[0-9]+(?:[.,][0-9]+)?)\\s*([^0-9]*?)\\s*$"));
    const QRegularExpressionMatch m = shape.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const double value = parse_decimal_text(m.captured(1));
    if (value == kInvalidDecimal)
        return std::nullopt;
    return ShownNumber { value, m.captured(2) };
}

// The project's decimals (0 to 4) as a number format, with `unit` shown after the number.
QString decimalFormat(const QString& unit)
{
    const int decimals = std::clamp(int(doc().projectSetting.dec_digits), 0, 4);
    QString format = decimals > 0 ? QStringLiteral("0.") + QString(decimals, QLatin1Char('0')) : kCountFormat;
    if (!unit.isEmpty())
        format += QStringLiteral("\" ") + QString(unit).remove(QLatin1Char('"')) + QLatin1Char('"');
    return format;
}

// The workbook sheet of the typed export.
class XlsxListaSheet : public ListaExportSheet
{
public:
    explicit XlsxListaSheet(const QString& sheetName)
        : m_document(sheetName, xlsx_date_format())
        , m_currencyHeading(lang_get_text(kTextCurrencyHeading, programSettings().languageIndex))
    {
    }
    void heading(qint32 code, const QString& title) override
    {
        m_document.text(title);
        if (lista_cell_kind(code) == ListaCellKind::Price)
            m_document.text(m_currencyHeading);
    }
    void cell(qint32 code, const QString& text) override
    {
        const ListaCellKind kind = lista_cell_kind(code);
        switch (kind) {
        case ListaCellKind::Text:
            m_document.text(text);
            return;
        case ListaCellKind::Date: {
            const QDate date = parse_date_text(text.trimmed());
            if (date.isValid() && date.year() >= 1900)
                m_document.date(date);
            else
                m_document.text(text);
            return;
        }
        case ListaCellKind::Price: {
            const std::optional<ShownNumber> n = readShownNumber(text);
            if (n) {
                m_document.number(n->value, kMoneyFormat);
                m_document.text(n->suffix);
            } else {
                m_document.text(text);
                m_document.empty();
            }
            return;
        }
        case ListaCellKind::Count:
        case ListaCellKind::Decimal:
        case ListaCellKind::Money:
            break;
        }
        const std::optional<ShownNumber> n = readShownNumber(text);
        const bool whole = n && n->value == double(qint64(n->value));
        if (!n || (kind != ListaCellKind::Decimal && !n->suffix.isEmpty())
            || (kind == ListaCellKind::Count && !whole)) {
            m_document.text(text);
            return;
        }
        m_document.number(n->value,
            kind == ListaCellKind::Count       ? kCountFormat
                : kind == ListaCellKind::Money ? kMoneyFormat
                                               : decimalFormat(n->suffix));
    }
    void nextRow() override { m_document.nextRow(); }
    std::optional<QByteArray> bytes() { return m_document.bytes(); }

private:
    XlsxDocument m_document;
    QString m_currencyHeading;
};

} // namespace

ListaCellKind lista_cell_kind(qint32 code)
{
    for (const KindCodes& k : kKinds)
        if (std::find(k.codes.begin(), k.codes.end(), code) != k.codes.end())
            return k.kind;
    return ListaCellKind::Text;
}

QString xlsx_date_format()
{
    QStringView pattern(text5);
    const bool padded = pattern.startsWith(QLatin1Char('0'));
    if (padded)
        pattern = pattern.mid(1);
    QString format;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern.mid(i, 2) == QLatin1String("##") && i + 2 < pattern.size()) {
            const QChar which = pattern.at(i + 2);
            if (which == QLatin1Char('1') || which == QLatin1Char('2') || which == QLatin1Char('3')) {
                format += which == QLatin1Char('1') ? QStringLiteral("yyyy")
                    : which == QLatin1Char('2')     ? (padded ? QStringLiteral("mm") : QStringLiteral("m"))
                                                    : (padded ? QStringLiteral("dd") : QStringLiteral("d"));
                i += 2;
                continue;
            }
        }
        // Every other character of the pattern is shown as it is.
        format += QLatin1Char('\\') + pattern.at(i);
    }
    return format.isEmpty() ? QStringLiteral("yyyy\\-mm\\-dd") : format;
}

qint32 lista_export_xlsx_file(qint32 pageRow, const QString& path, int* error)
{
    if (!canReplaceFile(path, error))
        return -1;
    XlsxListaSheet sheet(page_type_name(get_pageSummary(pageRow).typ));
    const qint32 count = lista_export_rows(sheet, pageRow);
    const std::optional<QByteArray> bytes = sheet.bytes();
    if (!bytes) {
        if (error)
            *error = 0;
        return -1;
    }
    return writeFileAtomically(path, *bytes, error) ? count : -1;
}
