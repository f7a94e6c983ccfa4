// Writes the seed files of the component import fuzz targets into the folder given (fuzz/seeds):
// a small ";"-separated text file and a small spreadsheet file.
#include "support/xls_bytes.h"

#include <QDir>
#include <QFile>
#include <cstdio>

namespace
{

bool writeSeed(const QString& folder, const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_component_import_seeds <seeds folder>\n");
        return 2;
    }
    const QString seeds = QString::fromLocal8Bit(argv[1]);
    const bool ok
        = writeSeed(seeds + QStringLiteral("/component_import_text"), QStringLiteral("list.csv"),
              QByteArrayLiteral("Order number;Description;Price\r\nK-1; Contactor ;12,5\r\nK-2;;3\n"))
        && writeSeed(seeds + QStringLiteral("/component_import_xls"), QStringLiteral("list.xls"),
            xls_bytes::workbook({ { QStringLiteral("Order"), QStringLiteral("Price") },
                { QStringLiteral("K-1"), 12.5 }, { QVariant(), QString::fromUtf8("Säkring") } }));
    return ok ? 0 : 1;
}
