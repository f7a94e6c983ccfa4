// Tests of the library file probes with files built byte by byte.
#include "formats/library_file_probes.h"
#include "model/bib_id.h"
#include "model/e_global.h"
#include "model/program_settings.h"
#include "platform/byte_stream.h"
#include "platform/files.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Checks the functions that read stamps, versions and object names out of library files, both in
// the container layout (.qld) and in the older layout of 632-byte records (.qlb). Each test
// assembles a file from integers and records, writes it into the fixture's temporary folder and
// hands its path to the probes. An old file is checked against a companion whose name adds "00",
// so those tests write the pair before they ask.
constexpr qint32 kMagic = 1745619922;

// Each value takes four bytes, so the value at index n lands at offset 4 * n: in a container the
// magic, index 2, is at 8 and the stamp, index 10, at 40.
QByteArray ints(std::initializer_list<qint32> values)
{
    ByteWriter out;
    for (qint32 v : values)
        out.writeI32(v);
    return out.data();
}

// Record 0 of an old-format record file: check value at 0, marker at 8, version at 12..20.
QByteArray oldRecord0(qint32 check, qint32 major, qint32 minor, qint32 build)
{
    QByteArray record = ints({ check, 0, 9997, major, minor, build });
    // The six integers fill 24 bytes; zeros pad the record to its full size, so that record n of a
    // file starts at 632 * n.
    record.resize(632, '\0');
    return record;
}

// An object record: typ at 228, name and description as short strings at 232 and 263.
QByteArray oldObject(qint32 typ, quint8 nameLength, const QByteArray& name, const QByteArray& description)
{
    QByteArray record(632, '\0');
    const QByteArray t = ints({ typ });
    record.replace(228, 4, t);
    // The length byte is passed apart from the name so that a test can store a length that does
    // not match the text.
    record[232] = char(nameLength);
    record.replace(233, name.size(), name);
    record[263] = char(description.size());
    record.replace(264, description.size(), description);
    return record;
}

// GoogleTest builds a new fixture for each test, so every test gets its own folder and no file is
// left over from another.
class LibraryFileProbesTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.path() + "/" + name;
        EXPECT_TRUE(writeFileAtomically(path, bytes));
        return path;
    }
};

} // namespace

TEST_F(LibraryFileProbesTest, ContainerStampAndVersion)
{
    const QString good = write("a.qld", ints({ 7, 12, kMagic, 2, 3, 5, 0, 0, 0, 0, 25101234 }));
    EXPECT_EQ(symbib_read_file_stamp(good), 25101234);
    qint32 major = 0, minor = 0, build = 0;
    read_version_from_file(good, major, minor, build);
    EXPECT_EQ(QString("%1.%2.%3").arg(major).arg(minor).arg(build), "2.3.5");

    const QString shortFile = write("short.qld", ints({ 7, 12, kMagic, 2, 3 }));
    EXPECT_EQ(symbib_read_file_stamp(shortFile), 0);
    // The variables still hold 2, 3 and 5 here, so a sum of 0 shows that a file too short for a
    // version overwrites them.
    read_version_from_file(shortFile, major, minor, build);
    EXPECT_EQ(major + minor + build, 0);
    EXPECT_EQ(symbib_read_file_stamp(""), 0);
    EXPECT_EQ(symbib_read_file_stamp(dir.path() + "/missing.qld"), 0);
}

TEST_F(LibraryFileProbesTest, VersionCheck)
{
    write("old.qlb00", ints({ 9998, 1, 2, 10, 4711 }));
    write("badcompanion.qlb00", ints({ 9998, 1, 2, 9, 4711 }));
    struct Case {
        const char* name;
        QByteArray bytes;
        int result;
        const char* text;
    };
    // Checked against 2.3.2, a later build of 2.3 gives 3, the same or an earlier version 0, and
    // the next major version 1. An old file whose companion agrees gives 2. In badcompanion only
    // the build differs, 9 against 10, and that is enough for 1 and an empty text.
    const Case cases[] = {
        { "newer.qld", ints({ 1, 12, kMagic, 2, 3, 5 }), 3, "2.3.5" },
        { "older21.qld", ints({ 1, 12, kMagic, 2, 1, 7 }), 0, "2.1.7" },
        { "same.qld", ints({ 1, 12, kMagic, 2, 3, 2 }), 0, "2.3.2" },
        { "nextmajor.qld", ints({ 1, 12, kMagic, 3, 0, 0 }), 1, "3.0.0" },
        { "fewobjects.qld", ints({ 1, 2, kMagic, 2, 3, 2 }), 1, "2.3.2" },
        { "foreign.qld", ints({ 1, 12, 1234, 2, 3, 2 }), 1, "2.3.2" },
        { "tiny.qld", QByteArray("ab"), 1, "0.0.-1" },
        { "old.qlb", oldRecord0(4711, 1, 2, 10), 2, "1.2.10" },
        { "badcompanion.qlb", oldRecord0(4711, 1, 2, 10), 1, "" },
        { "nocompanion.qlb", oldRecord0(4711, 1, 2, 10), 1, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString text;
        EXPECT_EQ(symbib_check_file_version(2, 3, 2, write(c.name, c.bytes), text), c.result);
        EXPECT_EQ(text, QString(c.text));
    }
    QString text;
    EXPECT_EQ(symbib_check_file_version(2, 3, 2, dir.path() + "/missing.qld", text), 1);
}

TEST_F(LibraryFileProbesTest, CheckFileKnowsBothFormats)
{
    const QString container = write("c.qld", ints({ 1, 12, kMagic, 2, 3, 2 }));
    const QString old = write("o.qlb", oldRecord0(55, 1, 2, 10));
    write("o.qlb00", ints({ 9998, 1, 2, 10, 55 }));
    const QString wrongCheck = write("w.qlb", oldRecord0(56, 1, 2, 10));
    write("w.qlb00", ints({ 9998, 1, 2, 10, 55 }));
    // The cut keeps the check value and version, which end at byte 24, so the refusal comes from
    // the incomplete record alone.
    const QString truncatedOld = write("t.qlb", oldRecord0(55, 1, 2, 10).left(100));
    write("t.qlb00", ints({ 9998, 1, 2, 10, 55 }));
    EXPECT_TRUE(symbib_check_file(container, 2));
    EXPECT_FALSE(symbib_check_file(container, 1));
    EXPECT_TRUE(symbib_check_file(old, 2));
    EXPECT_FALSE(symbib_check_file(wrongCheck, 2));
    EXPECT_FALSE(symbib_check_file(truncatedOld, 2));
    EXPECT_FALSE(symbib_check_file(write("e.qld", QByteArray()), 2));
}

TEST_F(LibraryFileProbesTest, OldRecordNamesStayInsideTheirField)
{
    QByteArray file = oldRecord0(55, 1, 2, 10);
    file += oldObject(192, 3, "SEK", "Kronor");
    // A length byte of 200 in the 31-byte name field: the name is cut at the field's end.
    file += oldObject(192, 200, QByteArray(30, 'N'), "D");
    const QString path = write("names.qlb", file);
    // The setting is shared by the whole program, so the test sets it itself before comparing
    // names.
    programSettings().computerSetting.showSID = false;
    EXPECT_EQ(symbib_get_objekt_name_old(path, 1), "SEK");
    EXPECT_EQ(valuta_get_name_old(true, path, 1), "SEK, Kronor");
    EXPECT_EQ(symbib_get_objekt_name_old(path, 2), QString(30, 'N'));
    // Three records make 1896 bytes, which is exactly where record 3 would start.
    EXPECT_EQ(symbib_get_objekt_name_old(path, 3), ""); // beyond the end
    EXPECT_EQ(symbib_get_objekt_name_old(path, 0), "");
    EXPECT_EQ(symbib_get_objekt_name_old("", 1), ""); // no project path for library 1
}
