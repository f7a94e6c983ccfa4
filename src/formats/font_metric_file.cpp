// Reading and writing the font metric table file: 6007 little-endian 32-bit integers.
#include "formats/font_metric_file.h"

#include "platform/byte_stream.h"
#include "platform/files.h"

// Builds the file name for a font and moves a FontMetricTable to and from a file of fixed size.
// Writer and reader share one layout: three fixed integers, the start magic, 3001 pairs of cell
// height and top offset, then the end magic. The filled count is not stored; the reader finds it
// again from where the nonzero cell heights stop.
QString fontMetricFileName(const QString& fontName)
{
    QString name;
    for (const QChar c : fontName) {
        if (c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'_') {
            name += c;
            continue;
        }
        // "/" becomes "%2F" and "%" itself becomes "%25", so an escape cannot be confused with a
        // literal percent sign.
        for (const char byte : QString(c).toUtf8())
            name += QStringLiteral("%%1").arg(quint8(byte), 2, 16, QLatin1Char('0')).toUpper();
    }
    // A lone "%" cannot come from a nonempty name, since an escape has two digits after it.
    return name.isEmpty() ? QStringLiteral("%") : name;
}

bool write_font_metric_file(const QString& path, const FontMetricTable& table)
{
    ByteWriter out;
    out.reserve(kFontMetricFileSize);
    // The first three values are fixed and not read back.
    out.writeI32(2);
    out.writeI32(3);
    out.writeI32(0);
    out.writeI32(kFontMetricStartMagic);
    for (int k = 0; k < kFontMetricFileEntries; ++k) {
        const bool filled = k < table.filled;
        out.writeI32(filled ? table.cellHeight[size_t(k)] : 0);
        out.writeI32(filled ? table.top[size_t(k)] : 0);
    }
    out.writeI32(kFontMetricEndMagic);
    return writeFileAtomically(path, out.data());
}

bool read_font_metric_file(const QString& path, FontMetricTable& table)
{
    auto in = ByteReader::fromFile(path);
    // The 12 bytes skipped are the three fixed integers; 3 + 1 + 2 * 3001 + 1 integers of 4 bytes
    // make 24028.
    if (!in || in->size() != kFontMetricFileSize || !in->skip(12))
        return false;
    qint32 magic = 0;
    if (!in->readI32(magic) || magic != kFontMetricStartMagic)
        return false;
    FontMetricTable read;
    for (int k = 0; k < kFontMetricFileEntries; ++k) {
        qint32& cell = read.cellHeight[size_t(k)];
        qint32& top = read.top[size_t(k)];
        if (!in->readI32(cell) || !in->readI32(top))
            return false;
        if (k == read.filled && cell != 0) {
            // Entry 0 is compared with 1, which refuses negative cell heights; later entries must
            // not fall below the one before.
            const qint32 previous = k > 0 ? read.cellHeight[size_t(k - 1)] : 1;
            if (cell < previous || cell > kFontMetricMaxCellHeight || top < 0 || top > cell)
                return false;
            read.filled = k + 1;
        } else if (k >= read.filled && (cell != 0 || top != 0)) {
            return false; // a value after the filled run
        }
    }
    if (read.filled == 0)
        return false;
    if (!in->readI32(magic) || magic != kFontMetricEndMagic)
        return false;
    // Copied only after the end magic has matched, so a failed read leaves the caller's table
    // alone.
    table = read;
    return true;
}
