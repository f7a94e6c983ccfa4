// The copy-target dispatch: records written to the current file target land at the end of that
// file after its header, while the buffers and the undo list keep taking their own names.
#include "formats/copy_record_files.h"
#include "formats/copy_target.h"
#include "model/copy_buffer_a.h"
#include "support/copy_tables_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

class CopyTargetTest : public CopyTablesFixture
{
protected:
    QTemporaryDir m_dir;
};

// x1 is derived from typ, so a record read back can be told by its number as well as its text:
// type 4 gives x1 = 4000, which the check on the second record in the file relies on.
copyRecord_Memory record(qint32 typ, const QString& text)
{
    copyRecord_Memory r;
    r.typ = typ;
    r.x1 = 1000 * typ;
    r.text = text;
    r.aktiv = true;
    return r;
}

} // namespace

TEST_F(CopyTargetTest, RecordsForTheCurrentFileTargetAreAppendedBehindTheHeader)
{
    ASSERT_TRUE(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("m.qlm"));
    macroFileHeader header;
    header.description = QStringLiteral("motor start");
    ASSERT_TRUE(create_macro_file(path, header));
    set_currentCopyTarget(path);

    // The two writes to the file enclose one to copy buffer A and one to the undo list, all while
    // the same current target is set. A record sent by the target alone, without regard to the
    // name passed, would show up in the wrong place and break the counts below.
    put_copyRecord_target(path, record(1, QStringLiteral("first")));
    put_copyRecord_target(programSettings().copyBufferAFileName, record(2, QStringLiteral("buffer")));
    put_copyRecord_target(programSettings().undoFileName, record(3, QStringLiteral("undo")));
    put_copyRecord_target(path, record(4, QStringLiteral("second")));

    EXPECT_EQ(copyBufferA().size(), 1u);
    EXPECT_EQ(copyRecordTables().undoList.size(), 1u);
    // The position returned for the header is where the records start, so it has to be positive
    // before the file is parsed from it.
    const qint64 start = read_makro_header(path);
    ASSERT_GT(start, 0);
    std::vector<copyRecord_Memory> inFile;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_TRUE(read_copyRecord_file_all(file.readAll(), start, inFile));
    ASSERT_EQ(inFile.size(), 2u);
    EXPECT_EQ(inFile[0].typ, 1);
    EXPECT_EQ(inFile[0].text, QStringLiteral("first"));
    EXPECT_EQ(inFile[1].x1, 4000);
    EXPECT_EQ(inFile[1].text, QStringLiteral("second"));
}
