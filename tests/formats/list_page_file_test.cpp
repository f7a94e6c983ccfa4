// The list page file: header and end mark, the accept rules, the reload skip, damaged and cut
// files, and the atomic replace.
#include "formats/list_page_file.h"
#include "model/project_document.h"
#include "platform/byte_stream.h"
#include "platform/files.h"
#include "support/file_bytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace
{

constexpr qint32 kProject = 4711;

class ListPageFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("Data")));
        doc().projectSetting.nuBibliotek = m_dir.path() + QLatin1Char('/');
        doc().projectSetting.projID = kProject;
        listaTables() = ListaTables {};
    }
    void TearDown() override
    {
        listaTables() = ListaTables {};
        doc().projectSetting = {};
    }

    // `rows` connection rows whose first text names the row.
    static void fillConnections(int rows)
    {
        ListaTable& t = listaTable();
        for (int i = 0; i < rows; ++i) {
            const int row = t.appendRow();
            t.key(0, row) = kProject;
            t.text(10, row) = QStringLiteral("-K%1").arg(i + 1);
            t.text(37, row) = QString::number(100 * i);
            t.trans(1, row)[3] = QStringLiteral("comment");
        }
    }

    static qint32 int32At(const QByteArray& bytes, int offset)
    {
        return qFromLittleEndian<qint32>(bytes.constData() + offset);
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(ListPageFileTest, WritesTheHeaderRowsAndEndMarkAndReadsThemBack)
{
    fillConnections(3);
    ASSERT_TRUE(write_lista_file(5, 10, -1));
    const QString path = m_dir.filePath(QStringLiteral("Data/P5.qlp21"));
    const QByteArray bytes = readAll(path);
    ASSERT_GE(bytes.size(), 20);
    EXPECT_EQ(int32At(bytes, 0), listaMagic_translated);
    EXPECT_EQ(int32At(bytes, 4), kProject);
    EXPECT_EQ(int32At(bytes, 8), 10);
    EXPECT_EQ(int32At(bytes, 12), 3);
    EXPECT_EQ(int32At(bytes, bytes.size() - 4), listaFile_endMark);
    // The first row starts right after the first count: t1010 "-K1" as a count and three units.
    EXPECT_EQ(bytes.mid(16, 8), QByteArray("\x03\x00-\x00K\x00\x31\x00", 8));

    clear_listaTable();
    qint32 magic = 0;
    EXPECT_EQ(read_lista_file(5, 10, magic), 3);
    EXPECT_EQ(magic, listaMagic_translated);
    ASSERT_EQ(listaTable().rowCount(), 3);
    EXPECT_EQ(listaTable().text(10, 2), QStringLiteral("-K3"));
    EXPECT_EQ(listaTable().text(37, 2), QStringLiteral("200"));
    EXPECT_EQ(listaTable().trans(1, 0)[3], QStringLiteral("comment"));

    // The same page and list again: answered from the table, even with the file gone.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(read_lista_file(5, 10, magic), 3);
    // The same page as another list id is not the loaded list: its file is looked for.
    EXPECT_EQ(read_lista_file(5, 16, magic), 0);
    EXPECT_EQ(listaTable().rowCount(), 0);
}

// The rows a list page shows, on the screen and in a PDF, come from the open project's own
// folder: once "Data" became a link to a folder elsewhere that holds a list file of that name,
// nothing of that file is read and the page has no rows.
TEST_F(ListPageFileTest, NoRowsAreReadThroughADataFolderThatBecameALink)
{
    fillConnections(3);
    ASSERT_TRUE(write_lista_file(5, 10, -1));
    const QString data = m_dir.filePath(QStringLiteral("Data"));
    QTemporaryDir outside;
    ASSERT_TRUE(QFile::copy(data + QStringLiteral("/P5.qlp21"), outside.filePath(QStringLiteral("P5.qlp21"))));
    ASSERT_TRUE(anchorWritesBelow(m_dir.path()));
    struct Release {
        ~Release() { releaseWriteAnchor(); }
    } release;
    ASSERT_TRUE(QFile::rename(data, data + QStringLiteral(".real")));
    ASSERT_TRUE(QFile::link(outside.path(), data));
    listaTables() = ListaTables {};

    qint32 magic = 0;
    EXPECT_EQ(read_lista_file(5, 10, magic), 0);
    EXPECT_EQ(listaTable().rowCount(), 0);
}

// A long list's file is encoded, written and read with a step for every row (and one for every
// piece written), which a progress window takes; the bytes are those of a write without steps.
TEST_F(ListPageFileTest, StepsForEveryRowWrittenOrReadAndWritesTheSameBytes)
{
    fillConnections(7);
    ASSERT_TRUE(write_lista_file(5, 10, -1));
    const QString path = m_dir.filePath(QStringLiteral("Data/P5.qlp21"));
    const QByteArray unstepped = readAll(path);
    int steps = 0;
    ASSERT_TRUE(write_lista_file(5, 10, -1, [&steps] { ++steps; }));
    EXPECT_EQ(steps, 7 + 1);
    EXPECT_TRUE(readAll(path) == unstepped);

    clear_listaTable();
    steps = 0;
    qint32 magic = 0;
    EXPECT_EQ(read_lista_file(5, 10, magic, [&steps] { ++steps; }), 7);
    EXPECT_EQ(steps, 7);
}

// A list file of several megabytes goes to disk a piece at a time while its rows are encoded:
// the file holds the bytes the encoder gives, with a step per row and per piece; a row that
// cannot be stored after pieces were written leaves the previous file and no temporary file.
TEST_F(ListPageFileTest, ALargeFileIsWrittenInPiecesAsItIsEncodedAndOnlyWholeReplacesTheFile)
{
    constexpr int kRows = 3000;
    fillConnections(kRows);
    for (int row = 0; row < kRows; ++row)
        listaTable().text(11, row) = QString(400 + row % 7, QLatin1Char('a' + row % 26));
    const std::optional<QByteArray> encoded = encode_lista_file(listaTable(), 10, -1, kProject);
    ASSERT_TRUE(encoded);
    ASSERT_GT(encoded->size(), 4 * kFileWritePieceBytes);
    int steps = 0;
    ASSERT_TRUE(write_lista_file(6, 10, -1, [&steps] { ++steps; }));
    const QString path = m_dir.filePath(QStringLiteral("Data/P6.qlp21"));
    EXPECT_TRUE(readAll(path) == *encoded);
    EXPECT_EQ(steps, kRows + (encoded->size() + kFileWritePieceBytes - 1) / kFileWritePieceBytes);

    listaTable().text(11, kRows - 10) = QString(65536, QLatin1Char('x'));
    steps = 0;
    EXPECT_FALSE(write_lista_file(6, 10, -1, [&steps] { ++steps; }));
    // A step for each row up to the one that failed and for the pieces written before it.
    EXPECT_GE(steps, kRows - 9 + 3);
    EXPECT_TRUE(readAll(path) == *encoded);
    EXPECT_EQ(QDir(m_dir.filePath(QStringLiteral("Data"))).entryList(QDir::Files),
        QStringList { QStringLiteral("P6.qlp21") });
}

TEST_F(ListPageFileTest, RefusesFilesOfAnotherProjectListOrEmptyAndLeavesTheTableEmpty)
{
    fillConnections(2);
    ASSERT_TRUE(write_lista_file(3, 10, -1));
    const QByteArray good = readAll(m_dir.filePath(QStringLiteral("Data/P3.qlp21")));

    struct Case {
        const char* name;
        QByteArray bytes;
    };
    auto patched = [&](int offset, qint32 value) {
        QByteArray b = good;
        qToLittleEndian<qint32>(value, b.data() + offset);
        return b;
    };
    std::vector<Case> cases = {
        { "another project", patched(4, kProject + 1) },
        { "another list id", patched(8, 16) },
        { "unknown magic", patched(0, 0x12345) },
        { "first count 0", patched(12, 0) },
        { "count past the rows", patched(12, 3) },
        { "a huge count", patched(12, 0x7FFFFFFF) },
        { "end mark wrong", patched(good.size() - 4, 1) },
        { "empty file", QByteArray() },
        { "header only", good.left(16) },
        { "text count past the end", good.left(16) + QByteArray("\xFF\xFF", 2) },
    };
    // Every cut through the file.
    for (int cut : { 4, 15, 17, 30, int(good.size()) / 2, int(good.size()) - 5, int(good.size()) - 1 })
        cases.push_back({ "cut", good.left(cut) });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeAll(m_dir.filePath(QStringLiteral("Data/P3.qlp21")), c.bytes);
        clear_listaTable();
        fillConnections(1); // rows of an earlier page do not survive a failed read
        qint32 magic = -1;
        EXPECT_EQ(read_lista_file(3, 10, magic), 0);
        EXPECT_EQ(magic, 0);
        EXPECT_EQ(listaTable().rowCount(), 0);
        EXPECT_NE(listaTables().lista_loadedPageID, 3);
    }
}

TEST_F(ListPageFileTest, ReadsCableSubTablesAsARowsFollowedByBRows)
{
    ListaTable& t = listaTable();
    for (qint32 kind :
        { kListaKindCableA, kListaKindCableA, kListaKindCableB, kListaKindCableB, kListaKindCableB }) {
        const int row = t.appendRow();
        t.key(1, row) = kind;
        for (int c : { 6, 14, 29 })
            t.text(c, row) = QStringLiteral("1");
    }
    ASSERT_TRUE(write_lista_file(8, kListaIdCableA, 2));
    ASSERT_TRUE(write_lista_file(8, kListaIdCableB, 3));
    EXPECT_TRUE(QFile::exists(m_dir.filePath(QStringLiteral("Data/P8A.qlp21"))));
    EXPECT_TRUE(QFile::exists(m_dir.filePath(QStringLiteral("Data/P8B.qlp21"))));

    clear_listaTable();
    qint32 magic = 0;
    EXPECT_EQ(read_lista_file(8, kListaIdCableA, magic), 2);
    EXPECT_EQ(magic, listaMagic_translated);
    EXPECT_EQ(read_lista_file(8, kListaIdCableB, magic), 3);
    EXPECT_EQ(magic, listaMagic_oneLang);
    ASSERT_EQ(t.rowCount(), 5);
    EXPECT_EQ(t.key(1, 1), kListaKindCableA);
    EXPECT_EQ(t.key(1, 2), kListaKindCableB);
    // Both sub-tables now stand in the table: asked again, they answer from it.
    EXPECT_EQ(read_lista_file(8, kListaIdCableA, magic), 2);
    EXPECT_EQ(read_lista_file(8, kListaIdCableB, magic), 3);
    // The cable list's main file of the same page is another list: its own (missing) file.
    EXPECT_EQ(read_lista_file(8, 12, magic), 0);
}

TEST_F(ListPageFileTest, AFailedReplaceKeepsThePreviousFile)
{
    fillConnections(2);
    ASSERT_TRUE(write_lista_file(4, 10, -1));
    const QString path = m_dir.filePath(QStringLiteral("Data/P4.qlp21"));
    const QByteArray before = readAll(path);

    struct Case {
        const char* name;
        std::function<void()> damage;
    };
    const Case cases[] = {
        // A text too long for its 16-bit count is refused, not written with a wrong count.
        { "text over 65,535 units", [] { listaTable().text(11, 0) = QString(65536, QLatin1Char('x')); } },
        // A decimal column that holds no number cannot be written as one.
        { "decimal column without a number", [] { listaTable().text(37, 1) = QStringLiteral("12a"); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listaTables() = ListaTables {};
        fillConnections(3);
        c.damage();
        EXPECT_FALSE(write_lista_file(4, 10, -1));
        EXPECT_EQ(readAll(path), before);
    }
    // A folder that cannot take the temporary file: the old file stays as well.
    listaTables() = ListaTables {};
    fillConnections(3);
    QFile::setPermissions(m_dir.filePath(QStringLiteral("Data")), QFile::ReadOwner | QFile::ExeOwner);
    const bool written = write_lista_file(4, 10, -1);
    QFile::setPermissions(
        m_dir.filePath(QStringLiteral("Data")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!written) { // (as root the folder stays writable)
        EXPECT_EQ(readAll(path), before);
    }
}

TEST_F(ListPageFileTest, DecimalTextsThatHoldNoNumberFailTheLoad)
{
    // A duct list row: count and length as decimal texts, then size unit, duct, name,
    // description (16 slots) and height and width as decimal texts.
    struct Case {
        const char* name;
        QString count;
        qint32 result;
    };
    const Case cases[] = {
        { "a number", QStringLiteral("12"), 1 },
        { "a negative number", QStringLiteral("-3"), 1 },
        { "letters", QStringLiteral("1x"), 0 },
        { "empty", QString(), 0 },
        { "blank", QStringLiteral(" 1"), 0 },
        { "too large", QStringLiteral("99999999999"), 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ByteWriter f;
        f.writeI32(listaMagic_translated); // magic
        f.writeI32(kProject); // project
        f.writeI32(19); // list id: cable ducts
        f.writeI32(1); // first count
        f.writeString16(c.count); // t1900
        f.writeString16(QStringLiteral("2000")); // t1901
        f.writeString16(QStringLiteral("mm")); // t1902
        f.writeI32(77); // bibID
        f.writeString16(QStringLiteral("Duct 60x60")); // t1910
        for (int s = 0; s < 16; ++s)
            f.writeString16(QString()); // t1911
        f.writeString16(QStringLiteral("60")); // t1912
        f.writeString16(QStringLiteral("60")); // t1913
        f.writeI32(listaFile_endMark);
        clear_listaTable();
        qint32 magic = 0;
        EXPECT_EQ(decode_lista_file(f.data(), 19, kProject, magic), c.result);
        EXPECT_EQ(listaTable().rowCount(), c.result);
    }
}

TEST_F(ListPageFileTest, ReadsAOneLanguageConnectionRowIntoSlotZero)
{
    ByteWriter f;
    f.writeI32(listaMagic_oneLang);
    f.writeI32(kProject);
    f.writeI32(10); // list id
    f.writeI32(1); // first count
    f.writeString16(QStringLiteral("-K1")); // t1010
    for (qint32 v : { 11, 12, 121, 13 }) // t1010_filID_EDS, _infoRefID, _anslutTyp, _symbol_bibID
        f.writeI32(v);
    f.writeString16(QStringLiteral("A1")); // t1011
    f.writeString16(QStringLiteral("3.4")); // t1012
    for (qint32 v : { 3, 400, 500 }) // t1012_ref_EDP, _x, _y
        f.writeI32(v);
    for (const char* s : { "=I", "+L", "-K1:A1", "-K1", "-X1" }) // t1014, t1015, t1016, t1018, t1020
        f.writeString16(QString::fromLatin1(s));
    for (qint32 v : { 21, 22, 120, 23 }) // t1020_filID_EDS, _infoRefID, _anslutTyp, _symbol_bibID
        f.writeI32(v);
    f.writeString16(QStringLiteral("1")); // t1021
    f.writeString16(QStringLiteral("3.5")); // t1022
    for (qint32 v : { 3, 600, 700 }) // t1022_ref_EDP, _x, _y
        f.writeI32(v);
    for (int i = 0; i < 9; ++i) // t1024 to t1034
        f.writeString16(QStringLiteral("w%1").arg(i));
    f.writeString16(QStringLiteral("Type text 1")); // t1035, slot 0 only
    f.writeString16(QStringLiteral("Type text 2")); // t1036
    f.writeI32(1500); // t1037
    f.writeString16(QStringLiteral("1.5")); // t1038
    f.writeString16(QStringLiteral("Wire comment")); // t1039
    for (int i = 0; i < 11; ++i) // t1040 to t1050
        f.writeString16(QStringLiteral("e%1").arg(i));
    f.writeI32(listaFile_endMark);

    qint32 magic = 0;
    ASSERT_EQ(decode_lista_file(f.data(), 10, kProject, magic), 1);
    EXPECT_EQ(magic, listaMagic_oneLang);
    const ListaTable& t = listaTable();
    EXPECT_EQ(t.key(0, 0), kProject);
    EXPECT_EQ(t.text(10, 0), QStringLiteral("-K1"));
    EXPECT_EQ(t.num(2, 0), 121);
    EXPECT_EQ(t.num(9, 0), 400);
    EXPECT_EQ(t.num(5, 0), 22);
    EXPECT_EQ(t.text(20, 0), QStringLiteral("-X1"));
    EXPECT_EQ(t.text(34, 0), QStringLiteral("w8"));
    EXPECT_EQ(t.text(37, 0), QStringLiteral("1500"));
    EXPECT_EQ(t.trans(2, 0)[0], QStringLiteral("Type text 1"));
    EXPECT_EQ(t.trans(3, 0)[0], QStringLiteral("Type text 2"));
    EXPECT_EQ(t.trans(1, 0)[0], QStringLiteral("Wire comment"));
    EXPECT_EQ(t.trans(1, 0)[1], QString());
    EXPECT_EQ(t.text(50, 0), QStringLiteral("e10"));
}

TEST_F(ListPageFileTest, ReadsPartsListSupplierRowsAndRefusesAWrongKindTag)
{
    // One supplier row: the company, its eleven texts slot by slot, the item count, the two
    // price sums with their texts, the dates and currency, and the kind tag.
    auto supplierFile = [](qint32 kindTag) {
        ByteWriter f;
        f.writeI32(listaMagic_translated);
        f.writeI32(kProject);
        f.writeI32(17); // list id
        f.writeI32(1); // first count: suppliers
        f.writeI32(0); // second count: items
        f.writeI32(42); // foretag_bibID
        for (int s = 0; s < 16; ++s) {
            for (int field = 0; field <= 10; ++field) // t1700 to t1710, slot s of each
                f.writeString16(QStringLiteral("%1/%2").arg(field).arg(s));
        }
        f.writeI32(5); // t1711
        f.writeI32(1234); // t1712_real in hundredths
        f.writeString16(QStringLiteral("12.34 SEK")); // t1712
        f.writeI32(2000); // t1713_real
        for (const char* s : { "20.00 SEK", "7.66 SEK", "20260101000000", "SEK", "SEK Krona" })
            f.writeString16(QString::fromLatin1(s)); // t1713, t1714, t1715, t1718, t1719
        f.writeI32(kindTag);
        f.writeI32(listaFile_endMark);
        return f.data();
    };
    qint32 magic = 0;
    ASSERT_EQ(decode_lista_file(supplierFile(17001), 17, kProject, magic), 1);
    const ListaTable& t = listaTable();
    EXPECT_EQ(t.key(1, 0), kListaKindPartsSupplier);
    EXPECT_EQ(t.key(2, 0), 42);
    EXPECT_EQ(t.trans(0, 0)[0], QStringLiteral("0/0"));
    EXPECT_EQ(t.trans(10, 0)[15], QStringLiteral("10/15"));
    EXPECT_EQ(t.trans(3, 0)[7], QStringLiteral("3/7"));
    EXPECT_EQ(t.text(11, 0), QStringLiteral("5"));
    EXPECT_EQ(t.num(0, 0), 1234);
    EXPECT_EQ(t.num(1, 0), 2000);
    EXPECT_EQ(t.text(19, 0), QStringLiteral("SEK Krona"));

    clear_listaTable();
    EXPECT_EQ(decode_lista_file(supplierFile(17002), 17, kProject, magic), 0);
    EXPECT_EQ(magic, 0);
    EXPECT_EQ(listaTable().rowCount(), 0);
}

TEST_F(ListPageFileTest, WritesTheSecondCountOfCompanyListsAndOfThePlacementList)
{
    struct Case {
        const char* name;
        qint32 listId;
        std::vector<qint32> kinds; // one row of each, in table order
        std::vector<const char*> numbers; // text column 0 of each row
        qint32 count; // the first count asked for
        qint32 first, second; // as written
    };
    const Case cases[] = {
        { "parts list", 17, { 17001, 17001, 17002, 17002, 17002, 17002, 17002 }, {}, 2, 2, 5 },
        { "placement list, row count", 75, { 75001, 75002, 75002 }, { "4", "-1", "0" }, -1, 3, 0 },
        { "placement list, count given", 75, { 75001, 75002, 75002 }, { "4", "-1", "0" }, 3, 3, 2 },
    };
    const QString path = m_dir.filePath(QStringLiteral("Data/P2.qlp21"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listaTables() = ListaTables {};
        ListaTable& t = listaTable();
        for (size_t i = 0; i < c.kinds.size(); ++i) {
            const int row = t.appendRow();
            t.key(1, row) = c.kinds[i];
            // Every text column holds a number, so every integer held as text is valid.
            for (int col = 0; col < kListaTextColumns; ++col)
                t.text(col, row) = QStringLiteral("1");
            if (i < c.numbers.size())
                t.text(0, row) = QString::fromLatin1(c.numbers[i]);
        }
        ASSERT_TRUE(write_lista_file(2, c.listId, c.count));
        const QByteArray bytes = readAll(path);
        EXPECT_EQ(int32At(bytes, 12), c.first);
        EXPECT_EQ(int32At(bytes, 16), c.second);
        clear_listaTable();
        qint32 magic = 0;
        EXPECT_EQ(read_lista_file(2, c.listId, magic), c.first);
        EXPECT_EQ(listaTable().rowCount(), int(c.kinds.size()));
        EXPECT_EQ(listaTable().key(1, 0), c.kinds[0]);
        EXPECT_EQ(listaTable().key(1, int(c.kinds.size()) - 1), c.kinds.back());

        // The placement list has the translated layout only: a one-language file reads as none.
        if (c.listId == 75) {
            QByteArray oneLang = bytes;
            qToLittleEndian<qint32>(listaMagic_oneLang, oneLang.data());
            writeAll(path, oneLang);
            clear_listaTable();
            EXPECT_EQ(read_lista_file(2, 75, magic), 0);
        }
    }
}

// A file that claims more rows than a list page reads, or is larger than one may be, is refused
// before its rows are read and named for the message; one at the bound is read as any other.
TEST_F(ListPageFileTest, AFilePastTheRowOrSizeBoundIsRefusedAndNamed)
{
    // The header alone: magic, project, list id, first count and, for a company list, the
    // second count; no rows follow.
    auto header = [](qint32 listId, qint32 first, std::optional<qint32> second) {
        ByteWriter f;
        f.writeI32(listaMagic_translated);
        f.writeI32(kProject);
        f.writeI32(listId);
        f.writeI32(first);
        if (second)
            f.writeI32(*second);
        return f.data();
    };
    struct Case {
        const char* name;
        qint32 listId;
        QByteArray bytes;
        qint64 sparseSize; // the file grown to this size with zeros (0: as it is)
        bool refused;
    };
    const Case cases[] = {
        { "three million rows", 10, header(10, 3'000'000, std::nullopt), 0, true },
        { "suppliers and items past the bound together", 17, header(17, 1, kListaMaxRows), 0, true },
        { "rows at the bound", 10, header(10, kListaMaxRows, std::nullopt), 0, false },
        { "a file past the size bound", 10, header(10, 1, std::nullopt), kListaMaxFileBytes + 1, true },
    };
    const QString path = m_dir.filePath(QStringLiteral("Data/P3.qlp21"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeAll(path, c.bytes);
        if (c.sparseSize > 0) {
            ASSERT_TRUE(QFile::resize(path, c.sparseSize));
        }
        listaTables() = ListaTables {};
        qint32 magic = -1;
        EXPECT_EQ(read_lista_file(3, c.listId, magic), 0);
        EXPECT_EQ(listaTable().rowCount(), 0);
        EXPECT_EQ(listaTables().lista_refusedFile, c.refused ? lista_file_name(3, c.listId) : QString());
        bool tooLarge = !c.refused;
        EXPECT_EQ(decode_lista_file(c.bytes, c.listId, kProject, magic, {}, &tooLarge), 0);
        EXPECT_EQ(tooLarge, c.refused && c.sparseSize == 0);
    }
}

// The sheets of a list page, read one by one in any order, each hold their own rows: those of
// the first read that takes the file's row positions and those of the later ones that seek to
// them alike, across the positions' stride. A file written anew, or cut short by another
// program, is read again from its start.
TEST_F(ListPageFileTest, EachSheetHoldsItsOwnRowsAndAFileChangedSinceIsReadAnew)
{
    const auto writeRows = [](const QString& prefix, int rows) {
        clear_listaTable();
        ListaTable& t = listaTable();
        for (int i = 0; i < rows; ++i) {
            const int row = t.appendRow();
            t.key(0, row) = kProject;
            t.text(10, row) = prefix + QString::number(i + 1);
            t.text(37, row) = QString::number(i);
        }
        return write_lista_file(6, 10, -1);
    };
    // The rows of one sheet: its first row and how many it asks for.
    struct Sheet {
        qint32 first;
        qint32 rows;
    };
    const Sheet sheets[] = { { 0, 40 }, { 40, 40 }, { 63, 2 }, { 64, 64 }, { 130, 40 }, { 120, 10 }, { 150, 10 },
        { 1, 128 }, { 200, 5 }, { 0, 40 } };
    const auto expectSheets = [&sheets](const QString& prefix, qint32 count) {
        for (const Sheet& sheet : sheets) {
            SCOPED_TRACE(testing::Message() << prefix.toStdString() << " sheet from " << sheet.first);
            const ListaSheetRows read = read_lista_sheet_rows(6, 10, sheet.first, sheet.rows);
            EXPECT_EQ(read.count, count);
            EXPECT_EQ(read.at, 0);
            const int kept = std::clamp(count - sheet.first, 0, sheet.rows);
            ASSERT_EQ(listaTable().rowCount(), kept);
            for (int i = 0; i < kept; ++i) {
                EXPECT_EQ(listaTable().text(10, i), prefix + QString::number(sheet.first + i + 1));
                EXPECT_EQ(listaTable().text(37, i), QString::number(sheet.first + i));
            }
        }
    };
    ASSERT_TRUE(writeRows(QStringLiteral("-K"), 150));
    expectSheets(QStringLiteral("-K"), 150);

    // Written anew with other rows: the sheets show the new ones.
    ASSERT_TRUE(writeRows(QStringLiteral("-Q"), 170));
    expectSheets(QStringLiteral("-Q"), 170);

    // Cut short by another program behind the reader's back: no sheet reads any row of it.
    const QString path = lista_file_name(6, 10);
    writeAll(path, readAll(path).chopped(9));
    for (const Sheet& sheet : sheets) {
        SCOPED_TRACE(sheet.first);
        EXPECT_EQ(read_lista_sheet_rows(6, 10, sheet.first, sheet.rows).count, 0);
        EXPECT_EQ(listaTable().rowCount(), 0);
    }
}
