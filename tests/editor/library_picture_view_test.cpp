// The viewing page of a library picture: the picture centred on a page of its page format,
// framed and named, locked; a removed picture or one without a page format is refused, and
// nothing of the viewing page is ever stored into the picture.
#include "editor/library_picture_view.h"
#include "editor/symbol_editor_store.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library/symbib_picture_objects.h"
#include "formats/library/symbib_slot.h"
#include "model/error_service.h"
#include "model/language_texts.h"
#include "model/open_page.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/symbib_state.h"
#include "render/open_page_model.h"
#include "render/picture_cache.h"
#include "support/symbol_editor_fixture.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

class LibraryPictureViewTest : public SymbolEditorLibraryTest
{
protected:
    void SetUp() override
    {
        SymbolEditorLibraryTest::SetUp();
        m_savedTemp = programSettings().tempFolder;
        programSettings().tempFolder = m_temp.path() + QLatin1Char('/');
        doc().projectSetting.symbolDatabas_A1[1] = QStringLiteral("/libs/Plant.qld");
        clear_bitmap_cache();
        symbolBib_v200 a4 = newHeader(189, QStringLiteral("A4"));
        a4.edit_XSize = 2970000; // landscape, 297 x 210 mm
        a4.edit_ySize = 2100000;
        pageFormat = addObject(1, a4);
    }
    void TearDown() override
    {
        clear_bitmap_cache();
        programSettings().tempFolder = m_savedTemp;
        SymbolEditorLibraryTest::TearDown();
    }

    // A picture of 40 x 40 mm on the page format, its file a 60 x 30 pixel PNG.
    qint32 storePicture(qint32 format)
    {
        const QString file = m_temp.filePath(QStringLiteral("logo.png"));
        QImage image(60, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        EXPECT_TRUE(image.save(file, "PNG"));
        bitmapRecord r;
        r.name = QStringLiteral("LOGO");
        r.width = 400000;
        r.height = 400000;
        r.pageFormat = format;
        r.file = file;
        int error = 0;
        const qint32 id = bitmap_spara(1, 0, r, true, fixedNow(), error);
        EXPECT_GT(id, 1) << error;
        return id;
    }
    void withdraw(qint32 id)
    {
        bitmapRecord r;
        ASSERT_TRUE(bitmap_load(1, id, r));
        r.status = 2;
        int error = 0;
        ASSERT_EQ(bitmap_spara(1, id, r, true, fixedNow(), error), id);
    }

    qint32 pageFormat = 0;

private:
    QTemporaryDir m_temp;
    QString m_savedTemp;
};

} // namespace

TEST_F(LibraryPictureViewTest, ShowsThePictureCentredFramedAndNamedOnItsPageFormat)
{
    const qint32 id = storePicture(pageFormat);
    ASSERT_TRUE(bitmap_open(id));
    EXPECT_TRUE(messages.errors.isEmpty());
    EXPECT_EQ(symbolEditor().openSymbibObjekt, id);
    EXPECT_EQ(symbolEditor().openSymbibVariant, 1);
    EXPECT_EQ(openSymbibObjectType, symbibTyp_picture);
    const pageSetting_Memory& ps = doc().pageSetting;
    EXPECT_EQ(ps.nuSidaTyp, sidaTyp_libraryObject);
    EXPECT_EQ(QPoint(ps.ritningsHuvudX, ps.ritningsHuvudY), QPoint(2970000, 2100000));

    const OpenPageState& p = doc().openPage;
    ASSERT_EQ(p.bmpNasta, 1);
    ASSERT_EQ(p.objektNasta, 1);
    ASSERT_EQ(p.textNasta, 1);
    const bmpRecord& b = p.e_bmp[0];
    EXPECT_TRUE(b.aktiv && b.lock);
    EXPECT_EQ(b.typ, 11);
    EXPECT_EQ(QPoint(b.x1, b.y1), QPoint(1285000, 850000)) << "corner at (128.5 mm, 85 mm)";
    EXPECT_EQ(QPoint(b.xSize, b.ySize), QPoint(400000, 400000));
    const objektRecord& frame = p.e_gfx[0];
    EXPECT_TRUE(frame.aktiv && frame.lock);
    EXPECT_EQ(frame.typ, 1);
    EXPECT_EQ(QRect(QPoint(frame.x1, frame.y1), QPoint(frame.x2, frame.y2)),
        QRect(QPoint(1285000, 850000), QPoint(1685000, 1250000)));
    const textRecord& name = p.e_txt[0];
    EXPECT_TRUE(name.Aktiv && name.Lock);
    EXPECT_EQ(name.Text[0], QStringLiteral("LOGO"));
    EXPECT_EQ(QPoint(name.X1, name.Y1), QPoint(1485000, 810000)) << "centred, 4 mm beyond the picture";
    EXPECT_EQ(name.Size, 20000);
    EXPECT_EQ(name.Just, 2);
    // Nothing of the page is the object's own: the select tool finds nothing to change.
    EXPECT_EQ(p.objektStart, 1);
    EXPECT_EQ(p.textStart, 1);
    EXPECT_EQ(p.bmpStart, 1);

    // Every picture of the page is drawn from the first cache slot, which holds this one.
    EXPECT_EQ(bitmap_cache_slot_for_object(0), 1);
    EXPECT_EQ(bitmap_cache_image(1).size(), QSize(60, 30));
}

TEST_F(LibraryPictureViewTest, ARemovedPictureOrAMissingPageFormatIsRefused)
{
    const qint32 removed = storePicture(pageFormat);
    withdraw(removed);
    // A picture whose page format number names an object of another kind.
    const qint32 company = addObject(1, newHeader(190, QStringLiteral("Maker")));
    const qint32 noFormat = storePicture(company);
    // Error 615 names the picture (by its number until it is read) and the reason.
    struct Case {
        const char* name;
        qint32 id;
        int error;
        QString picture;
        int reason;
    };
    const Case cases[] = {
        { "removed", removed, 616, {}, 0 },
        { "no page format", noFormat, 615, symbib_get_symbolBib(1, noFormat).symbolNamn, 13704 },
        { "not a picture", pageFormat, 615, symbib_get_symbolBib(1, pageFormat).symbolNamn, 13702 },
        { "no object", 0, 615, QStringLiteral("#0"), 13701 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.errors.clear();
        QString picture;
        QString reason;
        messages.onError = [&picture, &reason](qint32) {
            picture = errorMsg().text1;
            reason = errorMsg().text2;
        };
        EXPECT_FALSE(bitmap_open(c.id));
        messages.onError = {};
        EXPECT_EQ(messages.errors, QList<int> { c.error });
        if (c.error == 615) {
            EXPECT_EQ(picture, c.picture);
            EXPECT_FALSE(picture.isEmpty());
            EXPECT_EQ(reason, lang_get_text(c.reason, programSettings().languageIndex));
        }
        EXPECT_EQ(symbolEditor().openSymbibObjekt, 0);
        EXPECT_EQ(openSymbibObjectType, 0);
    }
}

TEST_F(LibraryPictureViewTest, StoringTheEditorLeavesAViewedPictureAsItWas)
{
    const qint32 id = storePicture(pageFormat);
    const QByteArray before = symbibSlot(1).stream;
    const symbibIndexEntry entry = symbibSlot(1).index[size_t(id)];
    ASSERT_TRUE(bitmap_open(id));
    EXPECT_TRUE(symbib_store_symbol(1, true));
    EXPECT_EQ(symbibSlot(1).stream, before);
    EXPECT_EQ(symbibSlot(1).index[size_t(id)], entry);
}
