// Reading and writing the one-line file of the program's web server address.
#include "formats/web_address_file.h"

#include "model/program_settings.h"
#include "platform/files.h"

#include <QFile>

QString web_address_file_path()
{
    return programSettings().programFolder + QStringLiteral("Quelt_web.txt");
}

QString read_web_address_file(const QString& path)
{
    QFile file(path);
    if (!openRegularFile(file))
        return {};
    // An address is one short line; a byte-order mark written by an editor is dropped.
    QString line = QString::fromUtf8(file.readLine(4096)).trimmed();
    if (line.startsWith(QChar(0xFEFF)))
        line.remove(0, 1);
    return line;
}

bool write_web_address_file(const QString& path, const QString& address)
{
    QString line = address.trimmed();
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return writeFileAtomically(path, line.toUtf8() + '\n');
}
