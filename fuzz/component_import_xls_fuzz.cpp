// Feeds arbitrary bytes, written to a temporary file, to the spreadsheet reader of the component
// import (the reader takes a path, as the import gives it one).
#include "platform/spreadsheet_reader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstddef>
#include <cstdint>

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
