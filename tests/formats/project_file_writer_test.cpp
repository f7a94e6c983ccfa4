// Saving the project file: the counter, the backup of the previous file and failed saves.
#include "formats/project_backups.h"
#include "formats/project_file_writer.h"
#include "model/e_global.h"
#include "model/project_document.h"
#include "project_store_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Runs saves against a temporary folder and compares the bytes on disk with images built in
// memory. Each test starts from a filled store, a Backup folder and a counter of 5, so a counter
// of 6 or 7 tells how many saves succeeded. A file that can't be opened reads as no bytes.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ProjectFileWriter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fillStoreWithEveryFamily(2);
        QDir(dir.path()).mkdir(QStringLiteral("Backup"));
        doc().projectSetting.backup_counter = 5;
        doc().projectSetting.backup_save_number_of_files = 1;
    }
    void TearDown() override { clear_project_lists(); }
    QTemporaryDir dir;
    // Built from dir, so it must stay declared after it: members are initialised in the order of
    // declaration.
    QString path = dir.filePath(QStringLiteral("Fixture.qlp"));
};

} // namespace

TEST_F(ProjectFileWriter, SaveWritesTheImageKeepsTheOldFileAndCountsUp)
{
    // Taken before the save, while the counter is still 5; building an image does not move the
    // counter.
    const QByteArray image5 = *build_project_file_image();
    ASSERT_EQ(write_project_file(path), 0);
    EXPECT_EQ(doc().projectSetting.backup_counter, 6);
    EXPECT_EQ(readAll(path), image5);
    EXPECT_TRUE(QDir(dir.filePath("Backup")).isEmpty()); // nothing to keep at the first save

    ASSERT_EQ(write_project_file(path), 0);
    EXPECT_EQ(doc().projectSetting.backup_counter, 7);
    EXPECT_EQ(readAll(projectBackupPath(path, 6)), image5);
    EXPECT_NE(readAll(path), image5); // the stored counter moved on
}

TEST_F(ProjectFileWriter, FailedSaveReportsError59AndChangesNothing)
{
    ASSERT_EQ(write_project_file(path), 0);
    const QByteArray before = readAll(path);
    // The first save needed no backup. Now there is an old file to keep and no folder for it, so
    // the save must stop before it replaces that file.
    QDir(dir.filePath("Backup")).removeRecursively();
    EXPECT_EQ(write_project_file(path), kProjectWriteError);
    EXPECT_EQ(doc().projectSetting.backup_counter, 6);
    EXPECT_EQ(readAll(path), before);
}

TEST_F(ProjectFileWriter, TextTooLongForTheFileFailsTheSave)
{
    columnTable& texts = doc().store.table(StoreFamily::pageText);
    texts.texts(texts.columnIndex("text", 0, 0)).set(1, QString(70000, QLatin1Char('x')));
    EXPECT_FALSE(build_project_file_image().has_value());
    EXPECT_EQ(write_project_file(path), kProjectWriteError);
    EXPECT_FALSE(QFile::exists(path));
    // The image fails before anything is written, so the counter stays at 5.
    EXPECT_EQ(doc().projectSetting.backup_counter, 5);
}
