// Writes the seed files of the library fuzz targets into the folder given (fuzz/seeds): a
// container file and an object-block input built from one library that holds an object of every
// kind the readers distinguish, a small old two-file library, and an old library holding one
// object of each kind the upgrade converts through the byte file.
#include "formats/library_objects_fixture.h"
#include "formats/old_library_fixture.h"
#include "formats/library/symbib_container.h"
#include "formats/library/symbib_old_format.h"

#include <QDir>
#include <QFile>
#include <cstdio>

namespace
{

// Builds libraries in shared slots, turns them into byte arrays and writes each array as one seed
// file. Slot 1 must be filled before containerBytes and objectBlockInput read it, as both lay out
// the same index entries and stream in different ways. The two old-format inputs are made
// separately, one field by field and one from the upgrade fixture. Slot 2 supplies a library with
// no objects added here, and the program returns 0 only if every write succeeded.
bool writeSeed(const QString& folder, const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Objects refer to each other by the ids the add functions return, so the company, currency, unit
// and symbol come before the objects that point at them.
void buildLibrary(int n)
{
    makeLibrary(n, { { 1, 44 } });
    const qint32 maker = addCompany(n, QStringLiteral("Maker AB"));
    const qint32 eur = addCurrency(n, QStringLiteral("EUR"), 100, 1150);
    const qint32 mm = addUnit(n, QStringLiteral("mm"), QStringLiteral("millimetre"));
    symbibSlot(n).index[0].start_E1[1] = eur;
    symbibSlot(n).index[0].start_E1[2] = mm;
    const qint32 symbol = addSymbol(n, newHeader(140, QStringLiteral("K")), 2);
    addSymbol(n, newHeader(142, QStringLiteral("X")), 1);
    symbolBib_v200 component = newHeader(191, QStringLiteral("K-100"));
    component.info_symID = maker;
    component.info_groups = symbol;
    component.info_editable = eur;
    addObject(n, component);
    symbibObjectExtras cable;
    cable.colours.kabelFarger = { QStringLiteral("BN"), QStringLiteral("BK") };
    cable.cableRows = { cableRow(1, 3, true, false, 150, mm) };
    addTypeObject(n, 195, QStringLiteral("EKK"), maker, maker, eur, cable);
    symbibObjectExtras wire;
    wire.wireRows = { wireRow(1, 150, mm) };
    addTypeObject(n, 197, QStringLiteral("RK"), maker, maker, eur, wire);
    symbolBib_v200 picture = newHeader(199, QStringLiteral("LOGO"));
    picture.status = 5;
    symbibObjectExtras bytes;
    bytes.import_bild_bildTyp = 3;
    bytes.import_bild_stream = QByteArray("\x89PNG\r\n\x1a\n", 8);
    addObject(n, picture, bytes);
    symbolBib_v200 plate = newHeader(194, QStringLiteral("PLATE"));
    // The variant block needs the id of the entry the plate is about to take, so the count is read
    // before addObject and nothing may be added in between. The block comes first because the
    // header stores its position.
    const qint32 id = symbibSlot(n).entryCount();
    plate.start_E1[1] = qint32(symbib_append_variant_block(n, id, 1, plate, { element(146, 0, 0, "A") }));
    addObject(n, plate);
}

QByteArray containerBytes(int n)
{
    ByteWriter out;
    const symbib_slot& s = symbibSlot(n);
    for (int i = 0; i < s.entryCount(); ++i)
        container_encode_record(out, symbib_make_index_record(n, i));
    out.writeBytes(*symbib_deflate(s.stream));
    return out.take();
}

// The count byte covers the entries from 2 on: 12 entries give 10, followed by records 2 to 11.
// One byte counts to 255, so the library may hold at most 257 entries.
QByteArray objectBlockInput(int n)
{
    ByteWriter out;
    const symbib_slot& s = symbibSlot(n);
    out.writeU8(quint8(s.entryCount() - 2));
    for (int i = 2; i < s.entryCount(); ++i)
        container_encode_record(out, symbib_make_index_record(n, i));
    out.writeBytes(s.stream.mid(1));
    return out.take();
}

// Record 0, a company with its byte-file data, and a symbol with one variant.
QByteArray oldLibraryInput()
{
    ByteWriter data;
    for (qint32 v : { symbibOld_byteFileMarker, 1, 2, 8, 0 })
        data.writeI32(v);
    // Five 4-byte integers come before, so the company data starts at offset 20, and its 24 bytes
    // put the variant at 44. Records 1 and 2 store these offsets.
    const qint32 company = qint32(data.size());
    data.writeU8(190);
    data.writeU8(1);
    data.writeI32(190);
    for (int i = 0; i < 9; ++i) {
        data.writeU8(1);
        data.writeU8('a');
    }
    const qint32 variant = qint32(data.size());
    for (quint8 b : { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 })
        data.writeU8(b);
    data.writeU8(2 | 64);
    data.writeI32(1);
    data.writeI32(10);
    data.writeI32(20);
    data.writeU8(2);
    data.writeBytes("-K", 2);
    data.writeU8(0);

    QByteArray records(3 * symbibOld_recordSize, '\0');
    // Stores v little endian at a byte offset within record r: 44 becomes the bytes 44, 0, 0, 0.
    // Fields not put stay zero.
    const auto put = [&records](int r, int offset, qint32 v) {
        for (int i = 0; i < 4; ++i)
            records[r * symbibOld_recordSize + offset + i] = char(quint32(v) >> (8 * i));
    };
    put(0, 8, symbibOld_recordMarker);
    put(1, 228, 190);
    put(1, 548, company);
    put(2, 228, 140);
    put(2, 548, variant);
    ByteWriter input;
    input.writeU16(quint16(records.size()));
    input.writeBytes(records);
    input.writeBytes(data.data());
    return input.take();
}

// The old library of the upgrade tests, with every kind whose data lies in the byte file.
QByteArray oldObjectsInput()
{
    const OldLibraryFiles files = oldLibraryWithObjects({ 1, 2, 8 });
    ByteWriter input;
    // The length has 16 bits, so the records must stay below 65536 bytes: 70000 would be stored as
    // 4464, and the target would split the input there.
    input.writeU16(quint16(files.records.size()));
    input.writeBytes(files.records);
    input.writeBytes(files.bytes);
    return input.take();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_library_seeds <seeds folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    buildLibrary(1);
    const bool ok = writeSeed(folder + QStringLiteral("/library_container"), QStringLiteral("full.qld"),
                        containerBytes(1))
        && writeSeed(
            folder + QStringLiteral("/library_object_block"), QStringLiteral("full.bin"), objectBlockInput(1))
        && writeSeed(
            folder + QStringLiteral("/library_old_format"), QStringLiteral("full.bin"), oldLibraryInput())
        && writeSeed(
            folder + QStringLiteral("/library_old_format"), QStringLiteral("objects.bin"), oldObjectsInput());
    makeLibrary(2);
    // Runs even when a write above failed, as that chain stops at its first failure.
    const bool empty = writeSeed(
        folder + QStringLiteral("/library_container"), QStringLiteral("empty.qld"), containerBytes(2));
    return ok && empty ? 0 : 1;
}
