// Reading and writing the line ink file: little-endian, a start magic number, the stamp, the
// count of lines, each line as cell height, width, start and text, and an end magic number.
#include "formats/line_ink_file.h"

#include "formats/font_metric_file.h"
#include "platform/byte_stream.h"
#include "platform/files.h"

namespace
{

constexpr qint32 kStartMagic = 51938207;
constexpr qint32 kEndMagic = 70283915;

bool plausible(const LineInk& line)
{
    return line.cellHeight >= 1 && line.width >= 1 && line.start >= 0
        && line.text.size() <= kLineInkFileMaxText && !line.text.isEmpty();
}

} // namespace

QString lineInkFileName(const QString& fontName)
{
    return fontMetricFileName(fontName) + QStringLiteral(".lines");
}

bool write_line_ink_file(const QString& path, const QString& stamp, const std::vector<LineInk>& lines)
{
    ByteWriter out;
    out.writeI32(kStartMagic);
    if (!out.writeString32(stamp))
        return false;
    qint32 count = 0;
    for (const LineInk& line : lines)
        count += plausible(line) && count < kLineInkFileMaxLines ? 1 : 0;
    out.writeI32(count);
    qint32 written = 0;
    for (const LineInk& line : lines) {
        if (!plausible(line) || written == count)
            continue;
        out.writeI32(line.cellHeight);
        out.writeI32(line.width);
        out.writeI32(line.start);
        if (!out.writeString32(line.text))
            return false;
        ++written;
    }
    out.writeI32(kEndMagic);
    return writeFileAtomically(path, out.data());
}

bool read_line_ink_file(const QString& path, const QString& stamp, std::vector<LineInk>& lines)
{
    auto in = ByteReader::fromFile(path);
    qint32 magic = 0;
    QString written;
    qint32 count = 0;
    if (!in || !in->readI32(magic) || magic != kStartMagic || !in->readString32(written) || written != stamp
        || !in->readI32(count) || count < 0 || count > kLineInkFileMaxLines)
        return false;
    std::vector<LineInk> read;
    // Each line takes at least 16 bytes: a count beyond what is left is not believed.
    read.reserve(size_t(std::min<qint64>(count, in->remaining() / 16)));
    for (qint32 i = 0; i < count; ++i) {
        LineInk line;
        if (!in->readI32(line.cellHeight) || !in->readI32(line.width) || !in->readI32(line.start)
            || !in->readString32(line.text) || !plausible(line))
            return false;
        read.push_back(std::move(line));
    }
    if (!in->readI32(magic) || magic != kEndMagic || !in->atEnd())
        return false;
    lines = std::move(read);
    return true;
}
