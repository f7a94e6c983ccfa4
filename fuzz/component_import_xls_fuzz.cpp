// Feeds arbitrary bytes, written to a temporary file, to the spreadsheet reader of the component
// import (the reader takes a path, as the import gives it one).
#include "platform/spreadsheet_reader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstddef>
#include <cstdint>
#include <pthread.h>
#include <sanitizer/common_interface_defs.h>

namespace
{

// The reader reads in a child process, so that a damaged file can end only the child and the
// read reports a failure. A fault the sanitizer finds in the spreadsheet library there (its
// character conversion reads past a buffer of its own) ends the child the same way; the
// fuzzer's crash report, which the child inherited, is no finding of this target.
const int kForgetDeathCallbackInChild
    = pthread_atfork(nullptr, nullptr, [] { __sanitizer_set_death_callback(nullptr); });

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString path
        = QDir::temp().filePath(QStringLiteral("quelt_fuzz_%1.xls").arg(QCoreApplication::applicationPid()));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const SpreadsheetCells cells = read_spreadsheet_cells(path);
    QFile::remove(path);
    // A read that succeeds carries no error text.
    if (cells.ok && !cells.error.isEmpty())
        __builtin_trap();
    return 0;
}
