// The typed spreadsheet export format through libxlsxwriter. The library writes a workbook to a
// file name of its own choosing only at the close; here that name is a memory file of the
// process, so that nothing reaches the disk before the caller writes the bytes where they belong.
#include "formats/xlsx_document.h"

#include "formats/xls_html_document.h"

#include <locale.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xlsxwriter.h>

namespace
{

// The most characters a cell's text holds.
constexpr qsizetype kMostCellChars = 32767;

// Closes the workbook, which writes its parts. The library prints its numbers with the C
// library's formatting, which follows the desktop's numeric locale: under a German one 12.5 would
// be written "12,5", which no reader takes for 12.5. The close runs under the C locale's
// numbers, in this thread only.
lxw_error closeWorkbook(lxw_workbook* workbook)
{
    const locale_t numbersC = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
    const locale_t before = numbersC ? uselocale(numbersC) : locale_t(nullptr);
    const lxw_error closed = workbook_close(workbook);
    if (numbersC) {
        uselocale(before);
        freelocale(numbersC);
    }
    return closed;
}

} // namespace

XlsxDocument::XlsxDocument(const QString& sheetName, const QString& dateFormat)
    : m_dateFormat(dateFormat)
{
    m_memory = memfd_create("quelt-xlsx", MFD_CLOEXEC);
    if (m_memory < 0) {
        m_failed = true;
        return;
    }
    const QByteArray path = "/proc/self/fd/" + QByteArray::number(m_memory);
    m_workbook = workbook_new(path.constData());
    if (!m_workbook) {
        m_failed = true;
        return;
    }
    const QByteArray name = xls_sheet_name(sheetName).toUtf8();
    if (!name.isEmpty())
        m_sheet = workbook_add_worksheet(m_workbook, name.constData());
    if (!m_sheet)
        m_sheet = workbook_add_worksheet(m_workbook, nullptr);
    if (!m_sheet)
        m_failed = true;
}

XlsxDocument::~XlsxDocument()
{
    if (m_workbook)
        closeWorkbook(m_workbook);
    if (m_memory >= 0)
        ::close(m_memory);
}

lxw_format* XlsxDocument::formatOf(const QString& numberFormat)
{
    auto it = m_formats.constFind(numberFormat);
    if (it != m_formats.cend())
        return *it;
    lxw_format* format = workbook_add_format(m_workbook);
    if (format)
        format_set_num_format(format, numberFormat.toUtf8().constData());
    m_formats.insert(numberFormat, format);
    return format;
}

void XlsxDocument::noteResult(int result)
{
    if (result != LXW_NO_ERROR)
        m_failed = true;
    ++m_column;
}

void XlsxDocument::text(const QString& text)
{
    if (m_failed)
        return;
    if (text.isEmpty()) {
        empty();
        return;
    }
    const QByteArray utf8 = text.left(kMostCellChars).toUtf8();
    noteResult(worksheet_write_string(m_sheet, m_row, m_column, utf8.constData(), nullptr));
}

void XlsxDocument::number(double value, const QString& numberFormat)
{
    if (m_failed)
        return;
    noteResult(worksheet_write_number(m_sheet, m_row, m_column, value, formatOf(numberFormat)));
}

void XlsxDocument::date(const QDate& date)
{
    if (m_failed)
        return;
    lxw_datetime at { date.year(), date.month(), date.day(), 0, 0, 0.0 };
    noteResult(worksheet_write_datetime(m_sheet, m_row, m_column, &at, formatOf(m_dateFormat)));
}

void XlsxDocument::empty()
{
    ++m_column;
}

void XlsxDocument::nextRow()
{
    ++m_row;
    m_column = 0;
}

std::optional<QByteArray> XlsxDocument::bytes()
{
    if (!m_workbook)
        return std::nullopt;
    const lxw_error closed = closeWorkbook(m_workbook);
    m_workbook = nullptr;
    if (m_failed || closed != LXW_NO_ERROR)
        return std::nullopt;
    struct stat info {
    };
    if (fstat(m_memory, &info) != 0 || info.st_size <= 0)
        return std::nullopt;
    QByteArray bytes(qsizetype(info.st_size), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = pread(m_memory, bytes.data() + done, size_t(bytes.size() - done), off_t(done));
        if (n <= 0)
            return std::nullopt;
        done += qsizetype(n);
    }
    return bytes;
}
