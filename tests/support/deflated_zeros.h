// A zlib stream that inflates to gigabytes of zeros between two pieces of data, made in a
// moment and in little memory: for the tests and benchmarks of readers that must refuse it.
#pragma once

#include <QByteArray>
#include <zlib.h>

// A zlib stream of `head`, `zeros` zero bytes and `tail`, built without ever holding or
// deflating all of the zeros: after a full flush the deflater starts afresh, so every whole MiB
// of zeros deflates to the same bytes, which are repeated; the checksum at the end is combined
// from the pieces' checksums.
inline QByteArray deflateWithZeros(const QByteArray& head, qint64 zeros, const QByteArray& tail = {})
{
    constexpr qint64 kChunk = 1 << 20;
    const QByteArray zeroChunk(kChunk, '\0');
    z_stream z {};
    if (deflateInit(&z, Z_BEST_COMPRESSION) != Z_OK)
        return {};
    QByteArray out;
    const auto feed = [&](const char* data, qint64 size, int flush) {
        char buffer[1 << 16];
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        z.avail_in = uInt(size);
        do {
            z.next_out = reinterpret_cast<Bytef*>(buffer);
            z.avail_out = sizeof buffer;
            deflate(&z, flush);
            out.append(buffer, qsizetype(sizeof buffer - z.avail_out));
        } while (z.avail_out == 0);
    };
    feed(head.constData(), head.size(), Z_FULL_FLUSH);
    uLong checksum = adler32(
        adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(head.constData()), uInt(head.size()));
    const qint64 chunks = zeros / kChunk;
    if (chunks > 0) {
        const qsizetype before = out.size();
        feed(zeroChunk.constData(), kChunk, Z_FULL_FLUSH);
        const QByteArray deflatedChunk = out.mid(before);
        const uLong chunkChecksum = adler32(
            adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(zeroChunk.constData()), uInt(kChunk));
        checksum = adler32_combine(checksum, chunkChecksum, kChunk);
        for (qint64 i = 1; i < chunks; ++i) {
            out.append(deflatedChunk);
            checksum = adler32_combine(checksum, chunkChecksum, kChunk);
        }
    }
    const qint64 rest = zeros % kChunk;
    feed(zeroChunk.constData(), rest, Z_NO_FLUSH);
    checksum = adler32_combine(checksum,
        adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(zeroChunk.constData()), uInt(rest)),
        rest);
    feed(tail.constData(), tail.size(), Z_FINISH);
    checksum = adler32_combine(checksum,
        adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(tail.constData()), uInt(tail.size())),
        tail.size());
    deflateEnd(&z);
    // The stream ends with its checksum, big-endian.
    for (int k = 0; k < 4; ++k)
        out[out.size() - 4 + k] = char((checksum >> (24 - 8 * k)) & 0xff);
    return out;
}
