// Library pictures as their dialog stores them: the kind taken from the file's content, files
// that cannot be stored refused before the library changes, a withdrawn picture without bytes,
// and a copy whose temporary file is gone refused at paste.
#include "formats/library/symbib_picture_objects.h"
#include "formats/library/symbib_pictures.h"
#include "formats/library/symbib_slot.h"
#include "library_objects_fixture.h"
#include "model/copy_buffer_a.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/symbib_state.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

constexpr int kSlot = 1;

class SymbibPictureObjectsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        symbib_reset_state();
        makeLibrary(kSlot);
        savedTemp = programSettings().tempFolder;
        programSettings().tempFolder = dir.path() + QLatin1Char('/');
        doc().projectSetting.symbolDatabas_A1[kSlot] = QStringLiteral("/libs/Plant.qld");
        pageFormat = addObject(kSlot, newHeader(189, QStringLiteral("A4")));
    }
    void TearDown() override
    {
        programSettings().tempFolder = savedTemp;
        doc().projectSetting.symbolDatabas_A1[kSlot].clear();
        symbib_reset_state();
    }
    QString write(const char* name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    bitmapRecord record(const QString& file)
    {
        bitmapRecord r;
        r.name = QStringLiteral("LOGO");
        r.description = QStringLiteral("Our logo");
        r.pageFormat = pageFormat;
        r.file = file;
        return r;
    }
    QTemporaryDir dir;
    QString savedTemp;
    qint32 pageFormat = 0;
    const QByteArray png { "\x89PNG\r\n\x1A\nIHDR-and-more", 21 };
    const QByteArray jpeg { "\xFF\xD8\xFF\xE0JFIF-data" };
};

} // namespace

TEST_F(SymbibPictureObjectsTest, TheKindComesFromTheContent)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        int error;
        qint32 kind;
    };
    const Case cases[] = {
        { "photo.jpeg", jpeg, 0, 2 },
        { "photo.jpe", jpeg, 0, 2 },
        { "photo.JPG", png, 0, 3 }, // a PNG under another name is a PNG
        { "plan.bmp", "BM\x36\x00\x00\x00", 0, 1 },
        { "notes.png", "just text", bitmap_error_unknown_kind, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qint32 kind = -1;
        EXPECT_EQ(bitmap_check_file(write(c.name, c.bytes), kind), c.error);
        EXPECT_EQ(kind, c.kind);
    }
    qint32 kind = -1;
    EXPECT_EQ(bitmap_check_file(dir.filePath("gone.png"), kind), bitmap_error_unreadable);
    // A file whose byte count does not fit the index (made sparse, so it takes no room).
    QFile huge(write("huge.png", png));
    ASSERT_TRUE(huge.open(QIODevice::ReadWrite));
    ASSERT_TRUE(huge.resize(bitmap_max_file_size + 1));
    huge.close();
    EXPECT_EQ(bitmap_check_file(huge.fileName(), kind), bitmap_error_too_large);
}

TEST_F(SymbibPictureObjectsTest, StoresLoadsAndRefusesAReplacementItCannotRead)
{
    int error = -1;
    const qint32 id = bitmap_spara(kSlot, 0, record(write("logo.jpeg", jpeg)), true, fixedNow(), error);
    ASSERT_GT(id, 1);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(symbibSlot(kSlot).index[size_t(id)].start_E1[4], 2);
    bitmapRecord loaded;
    ASSERT_TRUE(bitmap_load(kSlot, id, loaded));
    EXPECT_EQ(loaded.name, "LOGO");
    EXPECT_EQ(loaded.pageFormat, pageFormat);
    QFile extracted(loaded.file);
    ASSERT_TRUE(extracted.open(QIODevice::ReadOnly));
    EXPECT_EQ(extracted.readAll(), jpeg);
    extracted.close();

    // Replacing with a file that is gone or is no picture leaves the library as it was.
    const QByteArray before = symbibSlot(kSlot).stream;
    for (const QString& file : { dir.filePath("gone.png"), write("text.png", "text") }) {
        bitmapRecord r = loaded;
        r.file = file;
        EXPECT_EQ(bitmap_spara(kSlot, id, r, true, fixedNow(), error), 0);
        EXPECT_NE(error, 0);
        EXPECT_EQ(symbibSlot(kSlot).stream, before);
    }

    // An edit that keeps the picture takes the bytes from the extracted file.
    loaded.name = QStringLiteral("LOGO2");
    EXPECT_EQ(bitmap_spara(kSlot, id, loaded, true, fixedNow(), error), id);
    bitmapRecord again;
    ASSERT_TRUE(bitmap_load(kSlot, id, again));
    EXPECT_EQ(again.name, "LOGO2");
    QFile kept(again.file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), jpeg);

    // Withdrawn, it keeps no bytes and needs no file.
    again.status = 2;
    again.file.clear();
    EXPECT_EQ(bitmap_spara(kSlot, id, again, true, fixedNow(), error), id);
    EXPECT_EQ(symbibSlot(kSlot).index[size_t(id)].start_E1[5], 0);
}

TEST_F(SymbibPictureObjectsTest, APasteNeedsTheCopysTemporaryFile)
{
    int error = 0;
    const qint32 id = bitmap_spara(kSlot, 0, record(write("logo.png", png)), true, fixedNow(), error);
    ASSERT_GT(id, 1);
    ASSERT_EQ(bitmap_copy(kSlot, id), 0);
    bitmapRecord pasted;
    ASSERT_TRUE(bitmap_paste_read(pasted, error));
    EXPECT_EQ(pasted.name, "LOGO");
    EXPECT_EQ(pasted.description, "Our logo");
    EXPECT_EQ(pasted.pageFormat, pageFormat);
    ASSERT_TRUE(QFile::remove(pasted.file));
    EXPECT_FALSE(bitmap_paste_read(pasted, error));
    EXPECT_EQ(error, bitmap_error_unreadable);
}
