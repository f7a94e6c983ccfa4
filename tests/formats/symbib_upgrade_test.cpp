// The old-format library upgrade: libraries of each old version, built byte by byte, pass the
// chain of steps and open as containers; invalid pairs are refused untouched; an upgrade stopped
// at any file replacement runs again to the same result.
#include "formats/library/drawing_head_properties.h"
#include "formats/library/symbib_cable_wire_types.h"
#include "formats/library/symbib_components.h"
#include "formats/library/symbib_container.h"
#include "formats/library/symbib_header_object.h"
#include "formats/library/symbib_layout_symbols.h"
#include "formats/library/symbib_object_family.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_picture_objects.h"
#include "formats/library/symbib_slot.h"
#include "formats/library/symbib_upgrade.h"
#include "formats/library/symbib_variant_blocks.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/symbib_types.h"
#include "old_library_fixture.h"
#include "support/cancelling_window.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstring>
#include <gtest/gtest.h>

namespace
{

// Upgrades old libraries, each a record file and a byte file named like it with "00" added, and
// checks the container that comes out. The tests build a pair in memory, write it to a temporary
// folder and run the upgrade; then they open the result in slot 1 and read its objects, or look at
// which files are on disk. The time is fixed because the name of the backup is derived from the
// path and that time, and the tests must be able to ask for the same name. Library slots, the
// interruption hook and the progress window are shared state that has to be put back.
const QDateTime kNow(QDate(2025, 6, 7), QTime(8, 9, 10));

// A file that cannot be opened gives an empty array, the same as an empty file, so the tests ask
// QFile::exists when absence is the point.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SymbibUpgradeTest : public ::testing::Test
{
protected:
    void SetUp() override { symbib_reset_state(); }
    void TearDown() override
    {
        // The hook installed by a test captures that test's local variables by reference, so it
        // must not stay installed after the test ends, even when an assertion ends it early.
        symbibUpgrade_set_interruption(nullptr);
        symbib_reset_state();
    }
    // Every call writes to the same path and replaces what is there. The files close when the
    // function returns, so the upgrade finds their full contents. EXPECT is used because ASSERT
    // cannot stand in a function that returns a value.
    QString write(const QByteArray& records, const QByteArray& bytes)
    {
        const QString path = dir.filePath(QStringLiteral("Old.qld"));
        QFile r(path), b(path + "00");
        EXPECT_TRUE(r.open(QIODevice::WriteOnly) && r.write(records) == records.size());
        EXPECT_TRUE(b.open(QIODevice::WriteOnly) && b.write(bytes) == bytes.size());
        return path;
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(SymbibUpgradeTest, EveryOldVersionUpgradesToAContainerThatOpens)
{
    // Versions from the 1.0, 1.1 and 1.2 series enter the chain of steps at different points and
    // must all come out as the same current form.
    const symbibOldVersion versions[] = { { 1, 0, 3 }, { 1, 0, 5 }, { 1, 0, 6 }, { 1, 1, 2 }, { 1, 1, 7 },
        { 1, 1, 9 }, { 1, 2, 3 }, { 1, 2, 7 }, { 1, 2, 10 } };
    for (const symbibOldVersion& v : versions) {
        SCOPED_TRACE(testing::Message() << v[0] << "." << v[1] << "." << v[2]);
        const OldLibraryFiles old = oldLibraryWithObjects(v);
        const QString path = write(old.records, old.bytes);
        ASSERT_TRUE(symbibUpgrade_run(path, kNow));
        ASSERT_TRUE(symbib_open_slot(1, path, true));
        const symbib_slot& slot = symbibSlot(1);
        // The two header entries and one per later record, deleted ones included.
        ASSERT_EQ(slot.entryCount(), 13);
        EXPECT_EQ(slot.index[0].typ, 13);
        EXPECT_EQ(slot.index[0].revision, 7);
        EXPECT_EQ(slot.index[0].start_E1[1], 21);
        EXPECT_EQ(slot.index[0].start_E1[4], 11);
        EXPECT_EQ(slot.index[0].start_E1[5], 12);
        // The 1.1.6 and 1.2.8 steps clear the defaults at 32, 36 and 40.
        EXPECT_EQ(slot.index[0].start_E1[6], (v < symbibOldVersion { 1, 2, 8 } ? 0 : 13));
        // The header's creation time differs from the 41000.5 of the objects, so a time taken from
        // the wrong record would show.
        EXPECT_EQ(slot.index[0].created, 40000.5);
        for (qint32 r = 4; r <= 12; ++r)
            EXPECT_EQ(slot.index[size_t(r)].created, 41000.5) << r;
        EXPECT_EQ(container_read_version(path), (std::array<qint32, 3> { 2, 3, 2 }));
        // The line types of a new project, in the header read back.
        EXPECT_EQ(symbib_get_symbolBib(1, 0).typ, symbib_header);
        EXPECT_EQ(slot.symbib_lineTypes[1], (symbibLineType { QStringLiteral("Dashed line 2-2mm"), 20000, 20000, 0 }));
        EXPECT_EQ(slot.symbib_lineTypes[3], (symbibLineType { QStringLiteral("Dots 0.2-1mm"), -2000, 20000, 0 }));
        EXPECT_TRUE(slot.symbib_lineTypes[5].name.isEmpty());
        // The old pair stays under the backup name; the update file is gone.
        const QString backup = symbibUpgrade_backup_path(path, kNow);
        // 13 records of 632 bytes, 8216 in all, even for versions whose records began at 624
        // bytes. The backup therefore holds the pair as the steps left it, not as it was first
        // written.
        EXPECT_EQ(readAll(backup).size(), 13 * 632);
        EXPECT_TRUE(QFile::exists(backup + "00"));
        EXPECT_FALSE(QFile::exists(path + "00"));
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Update Old.qld"))));
        // Path and time are the same in every round, and so is the backup name. Without the
        // removal, a file from the previous version could satisfy the checks of the next.
        QFile::remove(backup);
        QFile::remove(backup + "00");
    }
}

// Every kind read through the byte file arrives with its texts, its references (record numbers
// keep their objects) and its lengths in the current unit.
TEST_F(SymbibUpgradeTest, ObjectsWithDataAndGraphicsConvertIntoTheirCurrentForm)
{
    // This version still has 624-byte records, so its objects pass through the change of record
    // size as well as the conversion into a container.
    const OldLibraryFiles old = oldLibraryWithObjects({ 1, 1, 2 });
    const QString path = write(old.records, old.bytes);
    ASSERT_TRUE(symbibUpgrade_run(path, kNow));
    ASSERT_TRUE(symbib_open_slot(1, path, true));

    symbibObjectRecord format;
    ASSERT_TRUE(symbib_object_load(1, symbibTyp_pageFormat, 4, format));
    // Lengths are in ten-thousandths of a millimetre: 2100000 is 210 mm and 2970000 is 297 mm.
    EXPECT_EQ(format.values, (std::vector<qint32> { 2100000, 2970000 }));

    komponentRecord component;
    ASSERT_TRUE(komponent_load(1, 5, component));
    EXPECT_EQ(component.orderNumber, QStringLiteral("K-1"));
    EXPECT_EQ(component.description[0], QStringLiteral("Relay"));
    EXPECT_EQ(component.partNumber, QStringLiteral("P-100"));
    EXPECT_EQ(component.tech2[0], QStringLiteral("2 A"));
    EXPECT_EQ(component.price, 1250);
    EXPECT_EQ(component.discount, 500);
    EXPECT_EQ(component.pack, 10);
    EXPECT_EQ(component.weight, 25000); // 2.5 in ten-thousandths
    EXPECT_EQ(component.sizeX, 1234000);
    EXPECT_EQ(component.created, 41000.5);

    symbibTypeObject cable;
    ASSERT_TRUE(symbib_type_object_load(1, symbibTyp_cableType, 6, cable));
    EXPECT_EQ(cable.name, QStringLiteral("EKK"));
    EXPECT_EQ(cable.descriptions[0], QStringLiteral("technical data"));
    EXPECT_EQ(cable.conductors.kabelFarger, (std::vector<QString> { "BN", "BK" }));
    // The highest row number is kept apart from the number of rows: there is one row, and its
    // number is 3.
    EXPECT_EQ(cable.highestRow, 3);
    ASSERT_EQ(cable.cableRows.size(), 1u);
    EXPECT_EQ(cable.cableRows[0].c0_rowId, 3);
    EXPECT_EQ(cable.cableRows[0].c2_text, QStringLiteral("2x1,5"));
    EXPECT_EQ(cable.cableRows[0].c14_x100, 880);
    EXPECT_EQ(cable.cableRows[0].c13_date, (symbibDateFields { 1999, 12, 31, 10, 20, 30 }));

    // The picture's bytes come back as its extracted file.
    const QString savedTemp = programSettings().tempFolder;
    // The picture is extracted into the temporary folder, and the library's path is taken from the
    // project settings. The folder is used as a prefix, hence the slash at its end.
    programSettings().tempFolder = dir.path() + QLatin1Char('/');
    doc().projectSetting.symbolDatabas_A1[1] = path;
    bitmapRecord picture;
    // EXPECT and not ASSERT, so that the two shared settings below are put back even if the load
    // fails.
    EXPECT_TRUE(bitmap_load(1, 7, picture));
    programSettings().tempFolder = savedTemp;
    doc().projectSetting.symbolDatabas_A1[1].clear();
    EXPECT_EQ(picture.name, QStringLiteral("LOGO"));
    EXPECT_EQ(picture.width, 500000);
    EXPECT_EQ(picture.height, 300000);
    EXPECT_EQ(picture.pageFormat, 4);
    EXPECT_EQ(readAll(picture.file), oldPictureBytes());

    // The symbol: its sizes and origin, and its drawing with the text's angle at a quarter turn.
    const symbolBib_v200 symbol = symbib_get_symbolBib(1, 8);
    EXPECT_EQ(symbol.typ, 140);
    EXPECT_EQ(symbol.beskrivning[0], QStringLiteral("Relay coil"));
    EXPECT_EQ(symbol.edit_XSize, 200000);
    EXPECT_EQ(symbol.origoX, 100000);
    std::vector<symbolFil> elements;
    ASSERT_TRUE(symbib_read_variant(1, 8, 1, elements));
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0].typ, 1);
    // From -30000 to 30000 is a line of 6 mm centred on 0, so the sign has to survive the
    // conversion too.
    EXPECT_EQ(elements[0].x1, -30000);
    EXPECT_EQ(elements[0].x2, 30000);
    EXPECT_EQ(elements[1].typ, 133);
    EXPECT_EQ(elements[1].text, QStringLiteral("-K"));
    EXPECT_EQ(elements[1].textH, 25000);
    EXPECT_EQ(elements[1].textRot, 90);
    // Only variant 1 was drawn; reading one that is absent returns false.
    EXPECT_FALSE(symbib_read_variant(1, 8, 2, elements));

    EXPECT_EQ(layoutSym_variants(1, 9), std::vector<int> { 1 });
    ASSERT_TRUE(symbib_read_variant(1, 9, 1, elements));
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0].typ, 200);
    EXPECT_EQ(elements[1].x2, 450000);

    drawingHeadProperties head;
    ASSERT_TRUE(drawing_head_load(10, head));
    EXPECT_EQ(head.name, QStringLiteral("HEAD"));
    EXPECT_EQ(head.pageType, 1);
    EXPECT_EQ(head.pageRef, 4);
    // The reference is followed to its object, which shows that number 4 still means the page
    // format and not just that the number was copied.
    EXPECT_EQ(symbib_get_symbolBib(1, head.pageRef).symbolNamn, QStringLiteral("A4"));
    EXPECT_FALSE(head.marginsUsed);
    EXPECT_EQ(symbib_get_symbolBib(1, 10).info_connections, 100000); // the frame's start, 10 mm
    ASSERT_TRUE(symbib_read_variant(1, 10, 1, elements));
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0].x2, 2970000);
    EXPECT_EQ(elements[1].text, QStringLiteral("Title"));

    symbibTypeObject wire;
    ASSERT_TRUE(symbib_type_object_load(1, symbibTyp_wireType, 11, wire));
    EXPECT_EQ(wire.descriptions[0], QStringLiteral("wire data"));
    ASSERT_EQ(wire.wireRows.size(), 1u);
    EXPECT_EQ(wire.wireRows[0].c5_text, QStringLiteral("1,5"));

    symbibObjectRecord sign;
    ASSERT_TRUE(symbib_object_load(1, symbibTyp_engraving, 12, sign));
    // 600000 is 60 mm, in the same unit as the page format above.
    EXPECT_EQ(sign.values[0], 600000);
    ASSERT_TRUE(symbib_read_variant(1, 12, 1, elements));
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0].text, QStringLiteral("MAIN SWITCH"));
    EXPECT_EQ(elements[0].textH, 50000);
}

TEST_F(SymbibUpgradeTest, PairsThatAreNoOldLibraryAreRefusedUntouched)
{
    struct Case {
        const char* what;
        QByteArray records;
        QByteArray bytes;
        bool result;
    };
    // Each case is a pair that differs from a regular one in a single respect: a field in one of
    // the files, a cut, or the version. A cut to 632 * 3 + 5 bytes leaves three records and a
    // piece of a fourth. The last two pairs agree with themselves and fail only because no step
    // starts from their version.
    const Case cases[] = {
        { "versions differ", recordFile({ 1, 2, 10 }), byteFile({ 1, 2, 9 }), false },
        { "record marker", recordFile({ 1, 2, 8 }, 9996), byteFile({ 1, 2, 8 }), false },
        { "negative count", recordFile({ 1, 2, 8 }), byteFile({ 1, 2, 8 }, -1), false },
        { "short byte file", recordFile({ 1, 2, 8 }), byteFile({ 1, 2, 8 }).left(12), false },
        { "short record file", recordFile({ 1, 2, 8 }).left(20), byteFile({ 1, 2, 8 }), false },
        { "record size", recordFile({ 1, 2, 8 }).left(632 * 3 + 5), byteFile({ 1, 2, 8 }), false },
        // A 1.x version no step knows cannot be upgraded: the open then says so instead of
        // "upgraded" followed by a library that does not open.
        { "no step applies to 1.3.0", recordFile({ 1, 3, 0 }), byteFile({ 1, 3, 0 }), false },
        { "no step applies to 1.2.11", recordFile({ 1, 2, 11 }), byteFile({ 1, 2, 11 }), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round writes both files again, so no case sees what the upgrade left from the one
        // before.
        const QString path = write(c.records, c.bytes);
        EXPECT_EQ(symbibUpgrade_run(path, kNow), c.result);
        if (c.records.size() > 632 * 3) // the record-size case gets as far as 1.2.8's conversion
            continue;
        EXPECT_EQ(readAll(path), c.records);
        EXPECT_EQ(readAll(path + "00"), c.bytes);
    }
}

TEST_F(SymbibUpgradeTest, ComponentDatabaseObjectsKeepTheirNumbersTextsAndDates)
{
    const symbibOldVersion v { 1, 1, 2 };
    // The record size depends on the version, so every position below is computed from it; a fixed
    // size would put the fields in the wrong record.
    const int size = symbibUpgrade_record_size(v);
    QByteArray records = recordFile(v);
    // Two blank records after the four from recordFile make the numbers 0 to 5 available, which
    // gives the six entries expected below.
    records.append(QByteArray(2 * size, '\0'));
    // Writes one old record field by field: the type at 228, then name and description, each as a
    // length byte followed by its characters. The name starts at 233 and the description's length
    // byte is at 263, so a name can have at most 30 bytes before it runs into the next field.
    auto object = [&](int r, qint32 typ, const QByteArray& name, const QByteArray& description) {
        putInt(records, r * size + 228, typ);
        records[r * size + 232] = char(name.size());
        std::memcpy(records.data() + r * size + 233, name.constData(), size_t(name.size()));
        records[r * size + 263] = char(description.size());
        std::memcpy(records.data() + r * size + 264, description.constData(), size_t(description.size()));
        // Every record gets its own time, 41002.25 for record 2 for example. Quarters are exact in
        // a double, so the test can compare for equality.
        const double created = 41000.25 + r;
        std::memcpy(records.data() + r * size + 592, &created, 8);
    };
    object(2, 192, "SEK", "Krona");
    // The currency's amount, read back below as 10.
    putInt(records, 2 * size + 4, 10);
    putInt(records, 2 * size + 8, 1);
    object(4, 196, "mm", "millimetre");
    // In an old company record the first text is the phone number and the second the company's
    // name, the reverse of what the other kinds suggest. The literal is split because "\xc5B"
    // would be read as one escape, with B as a further hex digit; the byte c5 alone is Å in
    // Latin-1.
    object(5, 190, "+46 8 1",
        "Maker \xc5"
        "B");
    const QString path = write(records, byteFile(v));
    ASSERT_TRUE(symbibUpgrade_run(path, kNow));
    ASSERT_TRUE(symbib_open_slot(1, path, true));
    ASSERT_EQ(symbibSlot(1).entryCount(), 6);
    // Record 3 was left blank and still takes up its number. If it were dropped, objects 4 and 5
    // would move and every reference to them would be wrong.
    EXPECT_EQ(symbib_get_index_typ(1, 3), 0);
    symbibObjectRecord currency, unit, company;
    ASSERT_TRUE(symbib_object_load(1, 192, 2, currency));
    EXPECT_EQ(currency.texts[currencyField::shortName][0], QStringLiteral("SEK"));
    EXPECT_EQ(currency.values[currencyField::amount], 10);
    EXPECT_EQ(currency.created, 41002.25);
    ASSERT_TRUE(symbib_object_load(1, 196, 4, unit));
    EXPECT_EQ(unit.texts[unitField::description][0], QStringLiteral("millimetre"));
    ASSERT_TRUE(symbib_object_load(1, 190, 5, company));
    EXPECT_EQ(company.texts[companyField::name][0], QString::fromUtf8("Maker ÅB"));
    EXPECT_EQ(company.texts[companyField::phone][0], QStringLiteral("+46 8 1"));
}

TEST_F(SymbibUpgradeTest, ACancelledConversionSavesAndMovesNothing)
{
    CancellingWindow window;
    // installWindow returns the window that was there before. It is put back straight after the
    // run, because the cancelling one is a local variable and ceases to exist with the test.
    ProgressWindowView* before = utskriftProgress().installWindow(&window);
    // 1.2.9 lies beyond 1.2.8, the version at which a failed conversion leaves an older library,
    // so the record file can be compared with exactly what was written.
    const QString path = write(recordFile({ 1, 2, 9 }), byteFile({ 1, 2, 9 }));
    EXPECT_FALSE(symbibUpgrade_run(path, kNow));
    utskriftProgress().installWindow(before);
    EXPECT_EQ(readAll(path), recordFile({ 1, 2, 9 }));
    EXPECT_TRUE(QFile::exists(path + "00"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Update Old.qld"))));
    EXPECT_FALSE(QFile::exists(symbibUpgrade_backup_path(path, kNow)));
    // The progress state is shared with the rest of the program and must be back at 0 after a
    // cancelled run.
    EXPECT_EQ(utskriftProgress().utskriftTyp, 0);
}

TEST_F(SymbibUpgradeTest, AnObjectThatCannotBeConvertedLeavesTheLibraryAt128)
{
    // A picture whose data position names no picture data.
    QByteArray records = recordFile({ 1, 1, 2 });
    // Turns record 2 into a picture, type 199, whose data position is 20. The offsets use 624, the
    // record size of version 1.1.2.
    putInt(records, 2 * 624 + 228, 199);
    putInt(records, 2 * 624 + 548, 20);
    const QString path = write(records, byteFile({ 1, 1, 2 }));
    EXPECT_FALSE(symbibUpgrade_run(path, kNow));
    const QByteArray after = readAll(path);
    // Four records of 632 bytes instead of 624: the steps before the conversion have run and their
    // result is kept, although the upgrade as a whole reports failure.
    ASSERT_EQ(after.size(), 4 * 632);
    // The second and third numbers of the version stand at 16 and 20, so 2 and 8 here mean 1.2.8.
    EXPECT_EQ(qFromLittleEndian<qint32>(after.constData() + 16), 2);
    EXPECT_EQ(qFromLittleEndian<qint32>(after.constData() + 20), 8);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Update Old.qld"))));
    EXPECT_FALSE(QFile::exists(symbibUpgrade_backup_path(path, kNow)));
}

TEST_F(SymbibUpgradeTest, AnUpgradeStoppedAtAnyReplacementRunsAgainToTheSameResult)
{
    const symbibOldVersion v { 1, 0, 3 };
    const OldLibraryFiles old = oldLibraryWithObjects(v);
    QStringList points;
    // The first run stops nowhere, since the hook returns false, and only collects the name of
    // every point it passes. That list then drives the loop, so a new point in the upgrade is
    // tested without any change here.
    symbibUpgrade_set_interruption([&](const QString& point) {
        points << point;
        return false;
    });
    const QString path = write(old.records, old.bytes);
    ASSERT_TRUE(symbibUpgrade_run(path, kNow));
    const QByteArray expected = readAll(path);
    const QByteArray expectedBackup = readAll(symbibUpgrade_backup_path(path, kNow));
    // Stamps and rewrites of both files per step, then the container, backup, rename and removal.
    ASSERT_GE(points.size(), 16);
    for (int k = 0; k < points.size(); ++k) {
        SCOPED_TRACE(points[k].toStdString() + " #" + std::to_string(k));
        // The whole folder is emptied, because a backup or half-finished file from the previous
        // round would change how the next one starts. It has to be made again by hand before
        // anything can be written to it.
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        write(old.records, old.bytes);
        int seen = 0;
        // Counting from 0, the hook returns true at call k and nowhere else: with k = 2 the first
        // two points pass and the third stops the run.
        symbibUpgrade_set_interruption([&](const QString&) { return seen++ == k; });
        // Only a stop after the container took the library's name leaves a current library.
        EXPECT_EQ(symbibUpgrade_run(path, kNow), points[k] == QStringLiteral("byte file removal"));
        symbibUpgrade_set_interruption(nullptr);
        // The second run has no hook and must succeed from whatever the first one left. That
        // includes the stop at the byte file removal, where the library has already become a
        // container.
        EXPECT_TRUE(symbibUpgrade_run(path, kNow));
        EXPECT_EQ(readAll(path), expected);
        EXPECT_EQ(readAll(symbibUpgrade_backup_path(path, kNow)), expectedBackup);
        // A file under this name may not be left over once the second run has finished.
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Old.qld0"))));
    }
}
