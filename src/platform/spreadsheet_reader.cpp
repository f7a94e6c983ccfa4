// The spreadsheet reader through FreeXL, which parses the compound file and its BIFF records
// itself and reports a damaged file as an error code. FreeXL does not survive every crafted file
// (a damaged string table can make it write outside its buffers), so it runs in a child process:
// whatever the file does to it, the program only sees the cells or a failure.
#include "platform/spreadsheet_reader.h"

#include "platform/files.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <freexl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

// Larger sheets than this are no component list; refusing them keeps a crafted dimension record
// from asking for billions of cells.
constexpr unsigned kMaxRows = 200000;
constexpr unsigned kMaxCells = 4000000;

class Workbook
{
public:
    explicit Workbook(const QString& path)
    {
        m_status = freexl_open(QFile::encodeName(path).constData(), &m_handle);
    }
    ~Workbook()
    {
        // FreeXL wants the handle closed even after a failed open.
        if (m_handle)
            freexl_close(m_handle);
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    int status() const { return m_status; }
    const void* handle() const { return m_handle; }

private:
    const void* m_handle = nullptr;
    int m_status = FREEXL_OK;
};

QString cellText(const FreeXL_CellValue& cell)
{
    switch (cell.type) {
    case FREEXL_CELL_INT:
        return QString::number(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return QString::number(cell.value.double_value, 'g', 15);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return cell.value.text_value ? QString::fromUtf8(cell.value.text_value) : QString();
    default:
        return {};
    }
}

SpreadsheetCells failed(const QString& what, int code)
{
    SpreadsheetCells result;
    result.error = QStringLiteral("%1 (%2)").arg(what).arg(code);
    return result;
}

SpreadsheetCells tooLarge(int rows)
{
    SpreadsheetCells result = failed(QStringLiteral("the worksheet is too large"), rows);
    result.tooLarge = true;
    return result;
}

SpreadsheetCells readInThisProcess(const QString& path, qint64 maxCharacters)
{
    Workbook book(path);
    if (book.status() != FREEXL_OK)
        return failed(QStringLiteral("not a readable spreadsheet file"), book.status());
    unsigned sheets = 0;
    int status = freexl_get_info(book.handle(), FREEXL_BIFF_SHEET_COUNT, &sheets);
    if (status != FREEXL_OK || sheets == 0)
        return failed(QStringLiteral("the file has no worksheet"), status);
    status = freexl_select_active_worksheet(book.handle(), 0);
    if (status != FREEXL_OK)
        return failed(QStringLiteral("the first worksheet cannot be read"), status);
    unsigned rows = 0;
    unsigned short columns = 0;
    status = freexl_worksheet_dimensions(book.handle(), &rows, &columns);
    if (status != FREEXL_OK)
        return failed(QStringLiteral("the first worksheet cannot be read"), status);
    if (rows > kMaxRows || quint64(rows) * columns > kMaxCells)
        return tooLarge(int(rows));
    SpreadsheetCells result;
    // The used range ends at the last row and column that hold a value.
    int lastRow = -1;
    int lastColumn = -1;
    QList<QStringList> cells;
    cells.reserve(int(rows));
    qint64 characters = 0;
    for (unsigned r = 0; r < rows; ++r) {
        QStringList row;
        row.reserve(columns);
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue cell {};
            if (freexl_get_cell_value(book.handle(), r, c, &cell) != FREEXL_OK)
                cell.type = FREEXL_CELL_NULL;
            row << cellText(cell);
            characters += row.back().size();
            if (characters > maxCharacters)
                return tooLarge(int(rows));
            if (!row.back().isEmpty()) {
                lastRow = int(r);
                lastColumn = std::max(lastColumn, int(c));
            }
        }
        cells << row;
    }
    for (int r = 0; r <= lastRow; ++r)
        result.rows << cells[r].mid(0, lastColumn + 1);
    result.ok = true;
    return result;
}

// What the child hands back: the cells or the error, as one stream.
QByteArray encode(const SpreadsheetCells& cells)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << cells.ok << cells.tooLarge << cells.error << cells.rows;
    return bytes;
}

SpreadsheetCells decode(const QByteArray& bytes)
{
    SpreadsheetCells cells;
    QDataStream in(bytes);
    in >> cells.ok >> cells.tooLarge >> cells.error >> cells.rows;
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return failed(QStringLiteral("the spreadsheet reader gave no answer"), -1);
    return cells;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// A sheet of the largest accepted size takes well under this; a reader that hangs is stopped.
constexpr int kReaderTimeoutMs = 20000;

} // namespace

SpreadsheetCells read_spreadsheet_cells(const QString& path, qint64 maxCharacters)
{
    // A FIFO or a device would hold the reader until its time runs out.
    QFile file(path);
    int error = 0;
    if (!openRegularFile(file, &error))
        return failed(QStringLiteral("the file cannot be read"), error);
    file.close();
    // The most an answer within the limits takes: each text as its length and UTF-16 units, each
    // row as its count, and the flags and error text.
    const qint64 maxAnswerBytes = 2 * maxCharacters + 4 * qint64(kMaxCells) + 4 * qint64(kMaxRows) + 4096;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return failed(QStringLiteral("the spreadsheet reader cannot start"), errno);
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return failed(QStringLiteral("the spreadsheet reader cannot start"), errno);
    }
    if (child == 0) {
        ::close(fds[0]);
        // A damaged file may crash the library: the child then just dies, whatever crash
        // handler (a debugger's, a sanitizer's) the program inherited, and the parent reports
        // the failure.
        for (const int deadly : { SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL })
            ::signal(deadly, SIG_DFL);
        // What the library prints about a damaged file is no message of the program's.
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0)
            ::dup2(null, STDERR_FILENO);
        const bool written = writeAll(fds[1], encode(readInThisProcess(path, maxCharacters)));
        ::_exit(written ? 0 : 1);
    }
    ::close(fds[1]);
    QByteArray answer;
    QElapsedTimer clock;
    clock.start();
    bool timedOut = false;
    for (;;) {
        const qint64 left = kReaderTimeoutMs - clock.elapsed();
        if (left <= 0 || answer.size() > maxAnswerBytes) {
            timedOut = true;
            break;
        }
        pollfd p { fds[0], POLLIN, 0 };
        const int ready = ::poll(&p, 1, int(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            timedOut = true;
            break;
        }
        char buffer[65536];
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        answer.append(buffer, n);
    }
    ::close(fds[0]);
    if (timedOut)
        ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    if (timedOut || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return failed(QStringLiteral("the file stopped the spreadsheet reader"),
            WIFSIGNALED(status) ? WTERMSIG(status) : -1);
    return decode(answer);
}
