// Writes copy-record files as the seeds of the copy-record file fuzz target: a stream-format
// macro with a record of each shape (with and without the third point) and a record-format
// macro with its two header records and a scaled wire name.
#include "formats/copy_record_files.h"
#include "platform/byte_stream.h"

#include <QFile>
#include <cstdio>

namespace
{

bool writeSeed(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

copyRecord_Memory record(qint32 typ, const QString& text)
{
    copyRecord_Memory r;
    r.typ = typ;
    r.x1 = 25000;
    r.y1 = 40000;
    r.x3_symbib = 3;
    r.y3_symbib = 4;
    r.text = text;
    r.aktiv = true;
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_copy_record_file_seeds <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');

    ByteWriter stream;
    macroFileHeader header;
    header.description = QStringLiteral("Motor start");
    header.libraryId = 1234;
    header.pageType = 1;
    header.initials = QStringLiteral("AB");
    header.fullName = QStringLiteral("Anna Berg");
    header.created = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 6));
    bool ok = write_macroFileHeader(stream, header)
        && write_copyRecord_stream(stream, record(18, QStringLiteral("-K1")))
        && write_copyRecord_stream(stream, record(2, QString()))
        && write_copyRecord_stream(stream, record(160, QStringLiteral("L1")));

    copyRecord_Memory first;
    first.text = QStringLiteral("Old macro");
    copyRecord_Memory second;
    second.text = QStringLiteral("AB\rAnna Berg\r2001-02-03");
    const QByteArray fixed = encode_copyRecord_fixed(first) + encode_copyRecord_fixed(second)
        + encode_copyRecord_fixed(record(2, QStringLiteral("x")))
        + encode_copyRecord_fixed(record(160, QStringLiteral("L1")));

    ok = ok && writeSeed(folder + QStringLiteral("stream.qlm"), stream.data())
        && writeSeed(folder + QStringLiteral("record.qlm"), fixed);
    if (!ok) {
        std::fprintf(stderr, "make_copy_record_file_seeds: cannot write the seeds\n");
        return 1;
    }
    return 0;
}
